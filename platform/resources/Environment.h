// The environment variables of the process. A variable that is set but empty counts as set.
#pragma once

#include <platform/Export.h>

#include <optional>
#include <string>

// The value in UTF-8, or nothing when the variable is not set.
PLATFORM_EXPORT std::optional<std::string> ZEFGetEnv(const char* name);

// The integer that the value starts with; the default when there is none.
PLATFORM_EXPORT int ZEFVutGetIntEnvValue(const char* name, int defaultValue);

// A null value unsets the variable.
PLATFORM_EXPORT void ZEFSetEnv(const char* name, const char* value);
