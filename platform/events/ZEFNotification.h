// The base of what is sent with an event. A dispatch only borrows it, so it may be a local.
#pragma once

#include <platform/component/ZEFBaseUnknown.h>

class PLATFORM_EXPORT ZEFNotification : public ZEFBaseUnknown {
    ZEF_DECLARE_CLASS(ZEFNotification)

public:
    ~ZEFNotification() override;
};
