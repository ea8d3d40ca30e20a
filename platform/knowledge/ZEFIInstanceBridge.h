// Answered by a feature whose changes are also those of another object's instance.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIInstance);
ZEF_DECLARE_HANDLE(ZEFIInstanceBridge);

class ZEFIInstanceBridge : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIInstanceBridge, ZEFBaseUnknown)

public:
    virtual ZEFIInstance_var GetInstance() const = 0;
};
