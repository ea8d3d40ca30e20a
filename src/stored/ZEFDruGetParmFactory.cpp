/*
 * Gets the parameter factory from a function that is looked up by name at run time; a failed
 * lookup is an assertion.
 */
#include <pelmarix/stored/ZEFDruGetParmFactory.h>
#include <platform/component/FunctionLookup.h>
#include <platform/diagnostics/Assert.h>

ZEFIDruParmFactory_var ZEFDruGetParmFactory() {
    auto* const provide = ZEFGetFunctionAddress<void(ZEFIDruParmFactory_var&)>(
        "DR0RES", "__ZEFDruGetParmFactoryForQtr");
    ZEF_ASSERT_AS(provide, "__ZEFDruGetParmFactoryForQtr");
    ZEFIDruParmFactory_var factory;
    provide(factory);
    return factory;
}
