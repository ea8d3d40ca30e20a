#include <host/Host.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <platform/component/FunctionLookup.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>

namespace {

// ZEFDruGetParmFactory asks the resource library for this, and cannot do without it.
void GetResourceFactory(ZEFIDruParmFactory_var& factory) {
    factory = ZEFParmDictionary::GetVolatileFactory();
}

ZEF_REGISTER(Function("DR0RES", "__ZEFDruGetParmFactoryForQtr", GetResourceFactory));

}  // namespace

void ZEFUseHost() {}
