// The base of the interfaces that name an object's events. Its operations work on the component's
// own subscriptions, so neither an implementer nor an adapter has to write them.
#pragma once

#include <platform/events/ZEFCallbackManager.h>

#include <utility>

class ZEFInterfaceEvents : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFInterfaceEvents, ZEFBaseUnknown)

public:
    ZEFCallback AddSubscription(const ZEFBaseUnknown* subscriber, ZEFCallbackEvent event,
                                ZEFEventHandler handler) const {
        return AddCallback(subscriber, this, event, std::move(handler), IsA());
    }

    // These two remove only what was subscribed through this interface.
    void RemoveSubscriptionsOn(const ZEFBaseUnknown* subscriber, ZEFCallbackEvent event) const {
        RemoveSubscriberCallbacks(subscriber, this, event, IsA());
    }
    void RemoveInterfaceSubscriptions(const ZEFBaseUnknown* subscriber) const {
        RemoveSubscriberCallbacks(subscriber, this, nullptr, IsA());
    }

    ZEFCallbackManager* GetCallbackManager() const { return GetDefaultCallbackManager(this); }
};
