// Keeps the calls that a library makes for its own needs out of the record of a user's actions.
#pragma once

#include <platform/Export.h>

class PLATFORM_EXPORT ZEFIExecLogEnv {
public:
    // The pairs nest.
    static void LogForbidden();
    static void LogAuthorized();

    static bool IsLogAuthorized();
};
