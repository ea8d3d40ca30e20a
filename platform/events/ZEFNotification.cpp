#include <platform/component/Registration.h>
#include <platform/events/ZEFNotification.h>

ZEF_REGISTER(Implementation<ZEFNotification>());

ZEFNotification::~ZEFNotification() = default;
