// Leads from a container to the one that holds it.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIAscendant);

class ZEFIAscendant : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIAscendant, ZEFBaseUnknown)

public:
    // Empty for a document's compound container, which is the top.
    virtual ZEFBaseUnknown_var GetFather() const = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIAscendant, Impl> final : ZEFIAscendant {
    ZEF_DECLARE_ADAPTER(Impl)
    ZEFBaseUnknown_var GetFather() const override { return _impl.GetFather(); }
};
