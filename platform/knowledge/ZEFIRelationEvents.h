// The events of a relation.
#pragma once

#include <platform/events/ZEFInterfaceEvents.h>

ZEF_DECLARE_HANDLE(ZEFIRelationEvents);

class ZEFIRelationEvents : public ZEFInterfaceEvents {
    ZEF_DECLARE_INTERFACE(ZEFIRelationEvents, ZEFInterfaceEvents)

public:
    // Tells the subscribers that the relation looks different.
    virtual void SendChangeVisuNotification() = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIRelationEvents, Impl> final : ZEFIRelationEvents {
    ZEF_DECLARE_ADAPTER(Impl)
    void SendChangeVisuNotification() override { _impl.SendChangeVisuNotification(); }
};
