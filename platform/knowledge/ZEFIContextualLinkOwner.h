// A feature that holds a link to an object of another product, and is told when that object moves
// or changes.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/events/ZEFNotification.h>

ZEF_DECLARE_HANDLE(ZEFIContextualLinkOwner);

class ZEFIContextualLinkOwner : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIContextualLinkOwner, ZEFBaseUnknown)

public:
    virtual HRESULT ContextChange(ZEFNotification* notification) = 0;

    // The link now designates another object.
    virtual HRESULT PathChange(ZEFNotification* notification) = 0;

    // The object that it designates has changed.
    virtual HRESULT ValueChange(ZEFNotification* notification) = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIContextualLinkOwner, Impl> final : ZEFIContextualLinkOwner {
    ZEF_DECLARE_ADAPTER(Impl)
    HRESULT ContextChange(ZEFNotification* notification) override {
        return _impl.ContextChange(notification);
    }
    HRESULT PathChange(ZEFNotification* notification) override {
        return _impl.PathChange(notification);
    }
    HRESULT ValueChange(ZEFNotification* notification) override {
        return _impl.ValueChange(notification);
    }
};
