// How much of a product is loaded: enough to look at it, or enough to edit it.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIPrdWorkMode);

class ZEFIPrdWorkMode : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIPrdWorkMode, ZEFBaseUnknown)

public:
    static constexpr const char* kEditMode = "EditMode";

    virtual HRESULT GetWorkMode(ZEFUnicodeString& mode) const = 0;
    virtual HRESULT SetWorkMode(const ZEFUnicodeString& mode) = 0;
};
