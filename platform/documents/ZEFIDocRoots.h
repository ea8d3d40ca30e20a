// Gives the features at the top of a document's tree.
#pragma once

#include <platform/collections/Lists.h>

ZEF_DECLARE_HANDLE(ZEFIDocRoots);

class ZEFIDocRoots : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDocRoots, ZEFBaseUnknown)

public:
    virtual ZEFListValZEFBaseUnknown_var GiveDocRoots() const = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIDocRoots, Impl> final : ZEFIDocRoots {
    ZEF_DECLARE_ADAPTER(Impl)
    ZEFListValZEFBaseUnknown_var GiveDocRoots() const override { return _impl.GiveDocRoots(); }
};
