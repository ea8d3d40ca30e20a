// A document that holds a product structure.
#pragma once

#include <platform/structure/MORVAProduct.h>

ZEF_DECLARE_HANDLE(MORVAProductDocument);

class MORVAProductDocument : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(MORVAProductDocument, ZEFBaseUnknown)

public:
    // The root of the structure; may be empty.
    virtual MORVAProduct_var GetProduct() const = 0;
};
