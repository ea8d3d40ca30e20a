// Named values that a feature carries beside its attributes. They are saved, copied and undone.
#pragma once

#include <platform/collections/ZEFVutAny.h>
#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIProperty);

class ZEFIProperty : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIProperty, ZEFBaseUnknown)

public:
    // Takes an integer, a double, a Boolean or a text; anything else removes the property.
    virtual void SetProperty(const ZEFUnicodeString& name, const ZEFVutAny& value) = 0;

    // Holds nothing when there is no such property.
    virtual ZEFVutAny GetProperty(const ZEFUnicodeString& name) const = 0;
};
