// Reads and writes an attribute that a type describes. The description names the accessor's class,
// and one object of that class serves every instance.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIAttributeAccess);
ZEF_DECLARE_HANDLE(ZEFIInstance);
ZEF_DECLARE_HANDLE(ZEFIValue);

class ZEFIAttributeAccess : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIAttributeAccess, ZEFBaseUnknown)

public:
    virtual HRESULT SetValue(const ZEFIInstance_var& instance, const ZEFUnicodeString& name,
                             const ZEFIValue_var& value) = 0;
    virtual ZEFIValue_var GetValue(const ZEFIInstance_var& instance,
                                   const ZEFUnicodeString& name) const = 0;
};
