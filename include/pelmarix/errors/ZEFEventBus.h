// Where the engine publishes what concerns no one object: the events of the error manager, and any
// ZEFTXOEvent. A subscription names the class of the notification.
#pragma once

#include <pelmarix/Export.h>
#include <platform/events/ZEFCallbackManager.h>

class PELMARIX_EXPORT ZEFEventBus final : public ZEFCallbackManager {
    ZEF_DECLARE_CLASS(ZEFEventBus)

public:
    // The one bus, made on first need. No reference is added.
    static ZEFEventBus* ZEFEventBusInstance();

    // Lets go of the bus. The next one starts without subscriptions.
    static void ZEFEventBusDelete();

    // Calls the subscribers at once, with the bus as their data. A null notification is ignored.
    void SendEvent(ZEFNotification* notification);

private:
    ZEFEventBus() = default;
    ~ZEFEventBus() override;
};
