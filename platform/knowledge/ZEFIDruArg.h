// One formal argument of a signature.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIDruArg);
ZEF_DECLARE_HANDLE(ZEFIDruType);

class ZEFIDruArg : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruArg, ZEFBaseUnknown)

public:
    enum class Mode { In, Out, InOut };

    virtual ZEFUnicodeString Name() const = 0;
    virtual ZEFIDruType_var Type() const = 0;
    virtual Mode GetMode() const = 0;
};
