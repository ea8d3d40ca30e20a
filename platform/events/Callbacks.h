// Subscriptions between any two objects.
//
// Both sides count by component, whichever face is given, and a subscription keeps neither alive:
// it ends with the first of them to die. Dispatch is synchronous and re-entrant. A handler may add
// and remove subscriptions, its own too, and release objects; one added during a dispatch does not
// run in it.
#pragma once

#include <platform/component/ZEFHandle.h>

#include <cstdint>
#include <functional>
#include <string_view>

class ZEFNotification;

// The name of an event. In a subscription, null stands for every event.
using ZEFCallbackEvent = const char*;

// Identifies a subscription; 0 is none.
using ZEFCallback = std::int64_t;

// What a handler is told. Nothing in it outlives the call.
struct ZEFEventCall {
    ZEFCallbackEvent event;
    ZEFNotification* notification;  // May be null.
    void* data;                     // Whatever the publisher sent along.
    ZEFCallback callback;
};

using ZEFEventHandler = std::function<void(const ZEFEventCall&)>;

// Answers 0 when either side is null. `interfaceName` says through which events interface the
// subscription was made, if any.
PLATFORM_EXPORT ZEFCallback AddCallback(const ZEFBaseUnknown* subscriber,
                                        const ZEFBaseUnknown* publisher, ZEFCallbackEvent event,
                                        ZEFEventHandler handler,
                                        std::string_view interfaceName = {});

// A null publisher and an identifier that it does not know are harmless.
PLATFORM_EXPORT void RemoveCallback(const ZEFBaseUnknown* publisher, ZEFCallback callback);

// Removes all that a subscriber has on a publisher, or only those of one event or one interface.
PLATFORM_EXPORT void RemoveSubscriberCallbacks(const ZEFBaseUnknown* subscriber,
                                               const ZEFBaseUnknown* publisher,
                                               ZEFCallbackEvent event = nullptr,
                                               std::string_view interfaceName = {});

// Calls the handlers of an event, oldest first.
PLATFORM_EXPORT void DispatchCallbacks(const ZEFBaseUnknown& publisher, ZEFCallbackEvent event,
                                       ZEFNotification* notification, void* data = nullptr);

// The event is the notification's class name; subscriptions to its base classes hear it too.
PLATFORM_EXPORT void DispatchCallbacks(const ZEFBaseUnknown& publisher,
                                       ZEFNotification& notification, void* data = nullptr);

// False when a dispatch could reach nobody, so that a sender can spare itself the notification.
inline bool MayHaveSubscribers(const ZEFBaseUnknown& publisher) {
    return publisher.SideIfAny() && publisher.SideIfAny()->subscriptions;
}
