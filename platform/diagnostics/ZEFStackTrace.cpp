/*
 * The constructor stores bare code addresses, and Print does the slower work of finding the module
 * for each. Capture and ModuleAt exist in two versions, of which one is compiled for the platform.
 * A module may be loaded elsewhere in each run, so Print gives offsets from its base, which stay
 * the same.
 */
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/diagnostics/ZEFStackTrace.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <execinfo.h>
#endif

#include <sstream>

namespace {

constexpr int kMaxFrames = 48;

// The file of the code at an address, and where that file is loaded.
struct Module {
    // These defaults serve when no module is found: the name is "?" and the offset is the whole
    // address.
    std::string name = "?";
    const void* base = nullptr;
};

#ifdef _WIN32

int Capture(void** frames) {
    return CaptureStackBackTrace(0, kMaxFrames, frames, nullptr);
}

Module ModuleAt(const void* address) {
    constexpr DWORD kByAddress =
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    HMODULE module = nullptr;
    if (!GetModuleHandleExA(kByAddress, static_cast<const char*>(address), &module)) return {};
    char name[MAX_PATH];
    return {std::string(name, GetModuleFileNameA(module, name, MAX_PATH)), module};
}

#else

int Capture(void** frames) {
    return backtrace(frames, kMaxFrames);
}

Module ModuleAt(const void* address) {
    Dl_info info;
    if (dladdr(address, &info) == 0 || !info.dli_fname) return {};
    return {info.dli_fname, info.dli_fbase};
}

#endif

}  // namespace

// The vector is full size for the capture, then cut to the count returned. Calls beyond 48 are
// lost.
ZEFStackTrace::ZEFStackTrace() : _frames(kMaxFrames) {
    _frames.resize(static_cast<std::size_t>(Capture(_frames.data())));
}

void ZEFStackTrace::Print() const {
    std::ostringstream text;
    for (const void* frame : _frames) {
        const Module module = ModuleAt(frame);
        const auto offset =
            reinterpret_cast<std::uintptr_t>(frame) - reinterpret_cast<std::uintptr_t>(module.base);
        text << "    at " << module.name << "+0x" << std::hex << offset << '\n';
    }
    ZEFPrintDiagnostic(text.str());
}
