// A caller's own way of writing a parameter. Given to SetFormat, it replaces the text of Show.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIParmFormat);
ZEF_DECLARE_HANDLE(ZEFIDruParm);

class ZEFIParmFormat : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIParmFormat, ZEFBaseUnknown)

public:
    // May use the parameter's Content and ShowReal, which ignore the format, but not its Show.
    virtual ZEFUnicodeString TextOf(const ZEFIDruParm_var& parameter) const = 0;
};
