// A node of a product structure: an instance of a reference product, whose children are the
// instances of other products.
#pragma once

#include <platform/collections/Lists.h>

ZEF_DECLARE_HANDLE(MORVAProduct);

class MORVAProduct : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(MORVAProduct, ZEFBaseUnknown)

public:
    // The text that identifies a reference product.
    virtual ZEFUnicodeString GetPartNumber() const = 0;

    // The product that this one instantiates, which is itself for a reference. Empty while the
    // document of the reference is not loaded.
    virtual MORVAProduct_var GetReferenceProduct() const = 0;

    // Fills the list with the children.
    virtual HRESULT GetProducts(ZEFListValZEFBaseUnknown_var& children) const = 0;

    // The object that answers ZEFIContextualLinkManager for this product; may be empty.
    virtual ZEFBaseUnknown_var GetContextualLinkManager() const = 0;
};
