// Show, Content and ShowReal of ZEFIDruParm, for the classes that implement it. A failure gives the
// empty text.
#pragma once

#include <pelmarix/Export.h>
#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIDruUnit);

class PELMARIX_EXPORT ZEFDruParmDisplay {
public:
    static ZEFUnicodeString Show(const ZEFBaseUnknown* object, bool iso);
    static ZEFUnicodeString Content(const ZEFBaseUnknown* object, bool iso);
    static ZEFUnicodeString ShowReal(const ZEFBaseUnknown* object, const ZEFIDruUnit_var& unit,
                                     bool iso);
};
