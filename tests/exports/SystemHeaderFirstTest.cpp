// clang-format off
#ifdef _WIN32
#define UNICODE
#include <windows.h>
#endif
#include "AllHeaders.h"
#include "tests/exports/Caller.h"
// clang-format on

TEST(Headers, MayFollowTheSystemHeader) {
    // On Windows the macros already exist when AllHeaders.h is read.
    CallTheRenamedOperations();
}
