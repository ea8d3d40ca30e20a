// The result codes of interface operations. They are the system's own on Windows, so that our
// headers and <windows.h> can be included in either order.
#pragma once

#include <cstdint>

#ifdef _WIN32

using HRESULT = long;  // 32 bits wide there, and it must be the very type of <windows.h>.
#include <winerror.h>

// <windows.h> renames these three wherever it is in force. Renaming them always gives our
// operations of the same names one spelling in the libraries' symbols and in every caller.
#ifndef LoadLibrary
#define LoadLibrary LoadLibraryW
#endif
#ifndef CreateEvent
#define CreateEvent CreateEventW
#endif
#ifndef GetObject
#define GetObject GetObjectW
#endif

#else

using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
inline constexpr HRESULT E_ACCESSDENIED = static_cast<HRESULT>(0x80070005);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);

constexpr bool SUCCEEDED(HRESULT result) {
    return result >= 0;
}
constexpr bool FAILED(HRESULT result) {
    return result < 0;
}

#endif

static_assert(sizeof(HRESULT) == 4 && E_FAIL < 0);

// Leaves the enclosing function with the code of a call that failed.
#define ZEF_RETURN_IF_FAILED(...)                                                         \
    do {                                                                                  \
        if (const HRESULT zefResult = (__VA_ARGS__); FAILED(zefResult)) return zefResult; \
    } while (false)
