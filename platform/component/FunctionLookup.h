// Finds a function by the names of its library and of itself, so that a lower library can call one
// that it cannot link against.
#pragma once

#include <platform/component/Registration.h>

#include <string_view>

using ZEFFunctionAddress = void (*)();

// A function registered under these names, else the one that the library of that name exports by
// plain name; null when there is none. The library is named without prefix, suffix or directory.
PLATFORM_EXPORT ZEFFunctionAddress ZEFGetFunctionAddress(std::string_view library,
                                                         std::string_view function);

template <class Signature>
Signature* ZEFGetFunctionAddress(std::string_view library, std::string_view function) {
    return reinterpret_cast<Signature*>(ZEFGetFunctionAddress(library, function));
}

namespace zef::registration {

struct FunctionDescription {
    const char* library;
    const char* name;
    ZEFFunctionAddress address;
};

PLATFORM_EXPORT void Commit(const FunctionDescription& description, const char* framework);

// For ZEF_REGISTER: offers a function in the name of another library.
template <class Signature>
FunctionDescription Function(const char* library, const char* name, Signature* function) {
    return {library, name, reinterpret_cast<ZEFFunctionAddress>(function)};
}

}  // namespace zef::registration
