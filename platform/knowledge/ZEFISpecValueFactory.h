// Gives the texts under which the values of feature attributes are shown to the user.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFISpecAttrAccess);
ZEF_DECLARE_HANDLE(ZEFISpecAttrKey);
ZEF_DECLARE_HANDLE(ZEFISpecValueFactory);

class ZEFISpecValueFactory : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFISpecValueFactory, ZEFBaseUnknown)

public:
    // Answers whether it knew the request and wrote the text.
    virtual bool GetValueText(const ZEFUnicodeString& attribute, const ZEFBaseUnknown_var& feature,
                              const ZEFUnicodeString& request, ZEFUnicodeString& text) const = 0;

    // The bare number of a quantity in its current unit. S_FALSE for a value that has no unit.
    virtual HRESULT GetValueInCurrentUnit(const ZEFISpecAttrAccess_var& access,
                                          const ZEFISpecAttrKey_var& key,
                                          ZEFUnicodeString& text) const = 0;
};
