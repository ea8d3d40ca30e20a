// A feature whose attributes can designate a technological parameter, which is no feature, by its
// path.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFISpecAttrKey);
ZEF_DECLARE_HANDLE(ZEFISpecAttrTechno);

class ZEFISpecAttrTechno : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFISpecAttrTechno, ZEFBaseUnknown)

public:
    // The position counts from 1 in a list, where 0 appends.
    virtual HRESULT SetTechnicalPath(const ZEFISpecAttrKey_var& key, const ZEFUnicodeString& path,
                                     int position) = 0;
};
