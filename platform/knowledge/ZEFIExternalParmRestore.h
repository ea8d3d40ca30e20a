// A parameter whose external link has to be set up again once it is loaded.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIExternalParmRestore);

class ZEFIExternalParmRestore : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIExternalParmRestore, ZEFBaseUnknown)

public:
    virtual void RestoreExternalLink() = 0;
};
