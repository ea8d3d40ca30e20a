// A relation that can be switched off.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFITxoActivable);

class ZEFITxoActivable : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFITxoActivable, ZEFBaseUnknown)

public:
    virtual HRESULT IsActive(bool& active) const = 0;
};
