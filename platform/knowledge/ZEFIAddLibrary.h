// A plug-in library that adds functions to the knowledge language. Its class is creatable by name.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIAddLibrary);

class ZEFIAddLibrary : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIAddLibrary, ZEFBaseUnknown)

public:
    // Registers the library's functions. Called once for each start of the language.
    virtual void Add() = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIAddLibrary, Impl> final : ZEFIAddLibrary {
    ZEF_DECLARE_ADAPTER(Impl)
    void Add() override { _impl.Add(); }
};
