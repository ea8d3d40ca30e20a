// The request that precedes everything for which the language's functions may be needed.
#pragma once

#include <platform/knowledge/ZEFDruGlobalFunctions.h>
#include <platform/knowledge/ZEFIDruFunctionFactory.h>

namespace zef {

// Starts the language, then lets the function factory, if there is one, add its methods. This may
// load plug-in libraries, and so register types.
inline void InitMethods() {
    if (const auto functions = ZEFDruGlobalFunctions::GetFunctionFactory())
        functions->InitMethods();
}

}  // namespace zef
