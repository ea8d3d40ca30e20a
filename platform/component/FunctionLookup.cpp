/*
 * Resolves a library name and a function name to an address: first in a process-wide table that
 * Commit fills, then among the exports of a dynamic library, which is loaded if need be. A
 * registered function therefore wins over an exported one of the same names.
 */
#include <platform/component/FunctionLookup.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <algorithm>
#include <map>
#include <string>

namespace {

using FunctionTable = std::map<std::pair<std::string_view, std::string_view>, ZEFFunctionAddress>;

// Made at first use, so registrations that run during static initialization find it in any order,
// and never deleted, so lookups still work while the process exits.
FunctionTable& RegisteredFunctions() {
    static auto* const table = new FunctionTable;
    return *table;
}

bool IsBareName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

// The library stays loaded, as the caller keeps the address.
ZEFFunctionAddress ExportedFunction(const std::string& library, const std::string& function) {
#ifdef _WIN32
    const std::string file = library + ".dll";
    HMODULE module = GetModuleHandleA(file.c_str());
    // The default directories leave out the current one, where anybody could have put a library.
    if (!module) module = LoadLibraryExA(file.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    if (!module) return nullptr;
    return reinterpret_cast<ZEFFunctionAddress>(GetProcAddress(module, function.c_str()));
#else
    void* module = dlopen(("lib" + library + ".so").c_str(), RTLD_LAZY);
    if (!module) return nullptr;
    return reinterpret_cast<ZEFFunctionAddress>(dlsym(module, function.c_str()));
#endif
}

}  // namespace

ZEFFunctionAddress ZEFGetFunctionAddress(std::string_view library, std::string_view function) {
    const FunctionTable& table = RegisteredFunctions();
    if (const auto found = table.find({library, function}); found != table.end())
        return found->second;
    // Registered names may hold any characters; only a name that becomes a file name is checked.
    // "shapes" passes, "../shapes" and "shapes.dll" do not.
    if (!IsBareName(library)) return nullptr;
    return ExportedFunction(std::string(library), std::string(function));
}

void zef::registration::Commit(const FunctionDescription& description, const char*) {
    // The key views both names without copying them, so they must last as long as the process, as
    // literals do. A second registration of the same pair replaces the address.
    RegisteredFunctions()[{description.library, description.name}] = description.address;
}
