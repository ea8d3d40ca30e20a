// A base for objects that listen to others. It adds no data.
#pragma once

#include <platform/events/Callbacks.h>

class PLATFORM_EXPORT ZEFEventSubscriber : public ZEFBaseUnknown {
    ZEF_DECLARE_CLASS(ZEFEventSubscriber)

public:
    ZEFCallback AddCallback(const ZEFBaseUnknown* publisher, ZEFCallbackEvent event,
                            ZEFEventHandler handler) const;
    void RemoveSubscriberCallbacks(const ZEFBaseUnknown* publisher,
                                   ZEFCallbackEvent event = nullptr) const;
};
