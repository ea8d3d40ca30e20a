// The name of a knowledge object that is not a parameter, such as a relation or a set.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIDruNaming);

class ZEFIDruNaming : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruNaming, ZEFBaseUnknown)

public:
    virtual ZEFUnicodeString GetName() const = 0;
    virtual void SetName(const ZEFUnicodeString& name) = 0;
};
