#include <pelmarix/errors/ZEFEventBus.h>
#include <platform/component/Registration.h>
#include <platform/component/ScopeExit.h>

#include <utility>

ZEF_REGISTER(Implementation<ZEFEventBus, ZEFCallbackManager>());

namespace {

ZEFEventBus* bus = nullptr;

const ZEFScopeExit releaseAtExit(&ZEFEventBus::ZEFEventBusDelete);

}  // namespace

ZEFEventBus* ZEFEventBus::ZEFEventBusInstance() {
    if (!bus) bus = new ZEFEventBus;
    return bus;
}

void ZEFEventBus::ZEFEventBusDelete() {
    if (const ZEFEventBus* old = std::exchange(bus, nullptr)) old->Release();
}

ZEFEventBus::~ZEFEventBus() {
    if (bus == this) bus = nullptr;
}

void ZEFEventBus::SendEvent(ZEFNotification* notification) {
    if (notification) DispatchCallbacks(*notification, this);
}
