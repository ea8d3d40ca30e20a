#include <platform/component/Registration.h>
#include <platform/events/ZEFEventSubscriber.h>

ZEF_REGISTER(Implementation<ZEFEventSubscriber>());

ZEFCallback ZEFEventSubscriber::AddCallback(const ZEFBaseUnknown* publisher, ZEFCallbackEvent event,
                                            ZEFEventHandler handler) const {
    return ::AddCallback(this, publisher, event, std::move(handler));
}

void ZEFEventSubscriber::RemoveSubscriberCallbacks(const ZEFBaseUnknown* publisher,
                                                   ZEFCallbackEvent event) const {
    ::RemoveSubscriberCallbacks(this, publisher, event);
}
