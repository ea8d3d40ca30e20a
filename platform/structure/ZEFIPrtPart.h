// The feature at the top of a part document.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIPrtPart);

class ZEFIPrtPart : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIPrtPart, ZEFBaseUnknown)

public:
    // The reference product that stands for the part in product structures; may be empty.
    virtual ZEFBaseUnknown_var GetProduct() const = 0;
};
