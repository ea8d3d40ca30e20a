// The way to the process's type dictionary.
#pragma once

#include <platform/Export.h>
#include <platform/knowledge/ZEFITypeDictionary.h>

class PLATFORM_EXPORT ZEFGlobalFunctions {
public:
    // Made on demand, with or without a session. Empty when no engine is loaded.
    static ZEFITypeDictionary_var GetTypeDictionary();

    // Ends the dictionary, whatever references are outstanding. Harmless when there is none.
    static void FreeDictionary();

    // Instanciator names that stand for no class: they say who makes a type's instances.
    static const ZEFUnicodeString InstanciatorFromContainer;
    static const ZEFUnicodeString InstanciatorFromFather;
    static const ZEFUnicodeString InstanciatorFromStartup;
};
