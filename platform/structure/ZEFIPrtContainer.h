// The container in which a part document keeps its part.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIPrtContainer);

class ZEFIPrtContainer : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIPrtContainer, ZEFBaseUnknown)

public:
    // The part feature; may be empty.
    virtual ZEFBaseUnknown_var GetPart() const = 0;
};
