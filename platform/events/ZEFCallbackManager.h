// The publishing side of a component: a base for objects that send events, and a face attached on
// demand to any other. It adds no data, so subscribing on it is subscribing on the component.
#pragma once

#include <platform/events/ZEFEventSubscriber.h>

class PLATFORM_EXPORT ZEFCallbackManager : public ZEFEventSubscriber {
    ZEF_DECLARE_CLASS(ZEFCallbackManager)

public:
    void DispatchCallbacks(ZEFCallbackEvent event, ZEFNotification* notification,
                           void* data = nullptr) const;
    void DispatchCallbacks(ZEFNotification& notification, void* data = nullptr) const;
};

// The manager of an object's component, which lives as long as the component does; no reference is
// added. Null only for a null object, or one that is being destroyed.
PLATFORM_EXPORT ZEFCallbackManager* GetDefaultCallbackManager(const ZEFBaseUnknown* object);
