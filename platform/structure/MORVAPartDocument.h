// A document that holds one part.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(MORVAPartDocument);

class MORVAPartDocument : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(MORVAPartDocument, ZEFBaseUnknown)

public:
    // May be empty.
    virtual ZEFBaseUnknown_var GetPart() const = 0;
};
