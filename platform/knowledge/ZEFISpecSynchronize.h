// A feature that is told before and after it is brought in line with the one it was copied from.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFISpecSynchronize);

class ZEFISpecSynchronize : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFISpecSynchronize, ZEFBaseUnknown)

public:
    // Both answer 0 on success.
    virtual int BeforeSynchronize() = 0;
    virtual int AfterSynchronize() = 0;
};
