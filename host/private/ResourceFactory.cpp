// Stands in for the resource library, without whose factory ZEFDruGetParmFactory cannot answer.

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <platform/component/FunctionLookup.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>

namespace {

void GetResourceFactory(ZEFIDruParmFactory_var& factory) {
    factory = ZEFParmDictionary::GetVolatileFactory();
}

ZEF_REGISTER(Function("DR0RES", "__ZEFDruGetParmFactoryForQtr", GetResourceFactory));

}  // namespace
