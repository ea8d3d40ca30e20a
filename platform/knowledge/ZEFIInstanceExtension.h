// Answered by an extension of a feature that gives the feature's instance more types and values.
#pragma once

#include <platform/collections/Lists.h>

ZEF_DECLARE_HANDLE(ZEFIInstanceExtension);
ZEF_DECLARE_HANDLE(ZEFIType);
ZEF_DECLARE_HANDLE(ZEFIValue);

using ZEFListValZEFIType_var = ZEFListOf<ZEFIType_var>;

class ZEFIInstanceExtension : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIInstanceExtension, ZEFBaseUnknown)

public:
    // Appends to the list.
    virtual HRESULT ListSupportedTypes(ZEFListValZEFIType_var& types) const = 0;

    // A name that the extension does not know gives a failure, or null.
    virtual HRESULT SetValue(const ZEFUnicodeString& name, const ZEFIValue_var& value) = 0;
    virtual ZEFIValue_var GetValue(const ZEFUnicodeString& name) const = 0;
};
