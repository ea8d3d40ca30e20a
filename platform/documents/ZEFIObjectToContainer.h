// Leads from an object to the container that holds it.
#pragma once

#include <platform/documents/ZEFIContainer.h>

ZEF_DECLARE_HANDLE(ZEFIObjectToContainer);

class ZEFIObjectToContainer : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIObjectToContainer, ZEFBaseUnknown)

public:
    virtual ZEFIContainer_var GetContainer() const = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIObjectToContainer, Impl> final : ZEFIObjectToContainer {
    ZEF_DECLARE_ADAPTER(Impl)
    ZEFIContainer_var GetContainer() const override { return _impl.GetContainer(); }
};
