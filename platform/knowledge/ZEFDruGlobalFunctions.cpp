#include <platform/component/FunctionLookup.h>
#include <platform/knowledge/ZEFDruGlobalFunctions.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFIDruFunctionFactory.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>
#include <platform/knowledge/ZEFIParmDictionary.h>

ZEFIParmDictionary_var ZEFDruGlobalFunctions::GetParmDictionary() {
    return ZEFGlobalFunctions::GetTypeDictionary();
}

ZEFIDruParmFactory_var ZEFDruGlobalFunctions::GetVolatileFactory() {
    const ZEFIParmDictionary_var dictionary = GetParmDictionary();
    return dictionary ? dictionary->GetVolatileFactory() : nullptr;
}

ZEFIDruFunctionFactory_var ZEFDruGlobalFunctions::GetFunctionFactory() {
    return GetVolatileFactory();
}

void ZEFDruGlobalFunctions::InitializeLiteralsEnvironment() {
    if (auto* initialize = ZEFGetFunctionAddress<void()>("ZEFPelmarix", "InitLiteralDictionary"))
        initialize();
}
