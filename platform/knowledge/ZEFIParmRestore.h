// Answered by the members of a container that have work to do once it is loaded.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIParmRestore);

class ZEFIParmRestore : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIParmRestore, ZEFBaseUnknown)

public:
    virtual void Restore() = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIParmRestore, Impl> final : ZEFIParmRestore {
    ZEF_DECLARE_ADAPTER(Impl)
    void Restore() override { _impl.Restore(); }
};
