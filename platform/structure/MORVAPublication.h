// A name under which a product offers one of its elements to other products.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(MORVAPublication);

class MORVAPublication : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(MORVAPublication, ZEFBaseUnknown)

public:
    virtual ZEFUnicodeString GetName() const = 0;
};
