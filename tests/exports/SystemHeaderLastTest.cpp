// clang-format off
#ifdef _WIN32
#define UNICODE
#endif
#include "AllHeaders.h"
#ifdef _WIN32
#include <windows.h>
#endif
#include "tests/exports/Caller.h"
// clang-format on

TEST(Headers, MayPrecedeTheSystemHeader) {
    // On Windows the macros appear only after AllHeaders.h was read.
    CallTheRenamedOperations();
}
