// The events that a proxy parameter sends about the document of its target.
#pragma once

#include <platform/events/ZEFInterfaceEvents.h>

ZEF_DECLARE_HANDLE(ZEFIProxyParmEvents);

class ZEFIProxyParmEvents : public ZEFInterfaceEvents {
    ZEF_DECLARE_INTERFACE(ZEFIProxyParmEvents, ZEFInterfaceEvents)

public:
    // Sent just before that document leaves the session.
    virtual ZEFCallbackEvent GetTargetUnloadNotification() const = 0;

    // Sent once that document is loaded and the proxy has caught up with its target.
    virtual ZEFCallbackEvent GetTargetLoadNotification() const = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIProxyParmEvents, Impl> final : ZEFIProxyParmEvents {
    ZEF_DECLARE_ADAPTER(Impl)
    ZEFCallbackEvent GetTargetUnloadNotification() const override {
        return _impl.GetTargetUnloadNotification();
    }
    ZEFCallbackEvent GetTargetLoadNotification() const override {
        return _impl.GetTargetLoadNotification();
    }
};
