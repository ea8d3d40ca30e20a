// An object that stands for a parameter when the user picks it.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIDruParm);
ZEF_DECLARE_HANDLE(ZEFIParmSelector);

class ZEFIParmSelector : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIParmSelector, ZEFBaseUnknown)

public:
    virtual ZEFIDruParm_var SelectedLiteral() const = 0;
};
