/*
 * Reads and writes environment variables as UTF-8, with one pair of functions for Windows and one
 * for other systems, and reads integers on top of either pair.
 */
#include <platform/resources/Environment.h>
#include <platform/text/Numbers.h>
#include <platform/text/ZEFUnicodeString.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdlib>

#ifdef _WIN32

// The C runtime's environment can hold neither an empty value nor every character, so the system's
// is used.
namespace {

std::wstring SystemText(const char* utf8) {
    // wchar_t has 16 bits on Windows, so the UTF-16 units are copied one for one.
    const std::u16string wide = ZEFUnicodeString(utf8).ToWide();
    return {wide.begin(), wide.end()};
}

}  // namespace

std::optional<std::string> ZEFGetEnv(const char* name) {
    const std::wstring systemName = SystemText(name);
    // A successful call need not reset the last error, and a stale ERROR_ENVVAR_NOT_FOUND could
    // make an empty variable look unset.
    SetLastError(ERROR_SUCCESS);
    const DWORD size = GetEnvironmentVariableW(systemName.c_str(), nullptr, 0);
    if (size == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;

    std::wstring value(size, L'\0');
    // The size from the first call counts the terminator, the length from this one does not: for
    // "abc", size is 4 and the text is cut to 3.
    value.resize(GetEnvironmentVariableW(systemName.c_str(), value.data(), size));
    return std::string(ZEFUnicodeString(std::u16string(value.begin(), value.end())).View());
}

void ZEFSetEnv(const char* name, const char* value) {
    SetEnvironmentVariableW(SystemText(name).c_str(), value ? SystemText(value).c_str() : nullptr);
}

#else

std::optional<std::string> ZEFGetEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return value;
}

void ZEFSetEnv(const char* name, const char* value) {
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

#endif

int ZEFVutGetIntEnvValue(const char* name, int defaultValue) {
    int value;
    // An unset variable is read as empty text and gives the default. `value` is uninitialized
    // until a number is found, so it is used only after a nonzero result.
    return ZEFReadLeadingInteger(ZEFGetEnv(name).value_or(""), value) != 0 ? value : defaultValue;
}
