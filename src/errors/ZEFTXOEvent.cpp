#include <pelmarix/errors/ZEFEventBus.h>
#include <pelmarix/errors/ZEFTXOEvent.h>
#include <pelmarix/errors/ZEFTXOEventHideShowParameter.h>
#include <platform/component/Registration.h>

ZEF_REGISTER(Implementation<ZEFTXOEvent, ZEFNotification>());
ZEF_REGISTER(Implementation<ZEFTXOEventHideShowParameter, ZEFTXOEvent>());

ZEFTXOEvent& ZEFTXOEvent::operator=(const ZEFTXOEvent& other) {
    if (this != &other) _source = other.GetSource();
    return *this;
}

bool ZEFTXOEvent::IsEqual(const ZEFTXOEvent& other) const {
    return GetSource() == other.GetSource() && GetMetaObject() == other.GetMetaObject();
}

int ZEFTXOEvent::SendEvent() {
    ZEFEventBus::ZEFEventBusInstance()->SendEvent(this);
    return 1;
}
