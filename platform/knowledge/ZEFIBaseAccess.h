// An object that scripts reach through an automation interface.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIBaseAccess);

class ZEFIBaseAccess : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIBaseAccess, ZEFBaseUnknown)

public:
    // Gives that interface, with a reference for the caller.
    virtual HRESULT GetAutomationObject(ZEFBaseUnknown** object) const = 0;
};
