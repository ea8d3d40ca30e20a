// The way to the engine for libraries that do not link against it. Every result is empty when no
// engine is loaded.
#pragma once

#include <platform/Export.h>
#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIDruFunctionFactory);
ZEF_DECLARE_HANDLE(ZEFIDruParmFactory);
ZEF_DECLARE_HANDLE(ZEFIParmDictionary);

class PLATFORM_EXPORT ZEFDruGlobalFunctions {
public:
    static ZEFIParmDictionary_var GetParmDictionary();

    // These two start the language. There is a function factory only if some library supplies one.
    static ZEFIDruParmFactory_var GetVolatileFactory();
    static ZEFIDruFunctionFactory_var GetFunctionFactory();

    // Sets the engine up for documents, unless that is done.
    static void InitializeLiteralsEnvironment();
};
