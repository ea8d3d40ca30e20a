// A plug-in library that adds types to the knowledge language. Its class is creatable by name.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIAddTypeLibrary);

class ZEFIAddTypeLibrary : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIAddTypeLibrary, ZEFBaseUnknown)

public:
    // Registers the library's types. Called once for each start of the language.
    virtual void Add() = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIAddTypeLibrary, Impl> final : ZEFIAddTypeLibrary {
    ZEF_DECLARE_ADAPTER(Impl)
    void Add() override { _impl.Add(); }
};
