#include <platform/component/Registration.h>
#include <platform/events/ZEFApplication.h>

ZEF_REGISTER(Implementation<ZEFApplication, ZEFCommand>());

namespace {

ZEFApplication* mainApplication = nullptr;

ZEFCallbackEvent EventOf(ZEFApplication::SubscriptionKind) {
    return "OnIdle";
}

}  // namespace

ZEFApplication::ZEFApplication(const ZEFUnicodeString& name) : ZEFCommand(nullptr, name) {
    if (!mainApplication) mainApplication = this;
}

ZEFApplication::~ZEFApplication() {
    if (mainApplication == this) mainApplication = nullptr;
}

ZEFApplication* ZEFApplication::MainApplication() {
    return mainApplication;
}

void ZEFApplication::Subscribe(SubscriptionKind kind, ZEFCommand& subscriber, Callback callback,
                               void* data) {
    subscriber.AddCallback(this, EventOf(kind), [=, &subscriber](const ZEFEventCall&) {
        callback(&subscriber, static_cast<int>(kind), data);
    });
}

void ZEFApplication::RemoveSubscribe(SubscriptionKind kind, const ZEFCommand* subscriber) {
    ::RemoveSubscriberCallbacks(subscriber, this, EventOf(kind));
}

void ZEFApplication::RunIdle() {
    DispatchCallbacks(EventOf(SubscriptionKind::Idle), nullptr);
    // The list is taken first, as a command may ask for the destruction of others when it goes.
    std::vector<ZEFBaseUnknown_var>().swap(_commandsToDestroy);
}
