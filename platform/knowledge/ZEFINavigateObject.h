// The nodes of a browser's tree, and the filter by which a child says where it shows.
#pragma once

#include <platform/collections/Lists.h>

#include <memory>

ZEF_DECLARE_HANDLE(ZEFINavigateFilter);
ZEF_DECLARE_HANDLE(ZEFINavigateObject);

class ZEFINavigateObject : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFINavigateObject, ZEFBaseUnknown)

public:
    virtual std::unique_ptr<ZEFListValZEFBaseUnknown_var> GetChildren() const = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFINavigateObject, Impl> final : ZEFINavigateObject {
    ZEF_DECLARE_ADAPTER(Impl)
    std::unique_ptr<ZEFListValZEFBaseUnknown_var> GetChildren() const override {
        return _impl.GetChildren();
    }
};

class ZEFINavigateFilter : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFINavigateFilter, ZEFBaseUnknown)

public:
    // The parent may be null.
    virtual bool IsShownUnder(const ZEFINavigateObject_var& parent) const = 0;
};
