// Services for the types that callers create at run time.
#pragma once

#include <pelmarix/Export.h>
#include <platform/knowledge/ZEFIAttributesDescription.h>
#include <platform/knowledge/ZEFIDruType.h>

#include <memory>

class PELMARIX_EXPORT ZEFDruVolatileType {
public:
    ZEFDruVolatileType() = delete;

    // The type of that name, else a new object type, which joins the session dictionary. Empty when
    // the supertype is not an engine type. The flag has no effect.
    static ZEFIDruType_var Create(const ZEFUnicodeString& name, const ZEFIDruType_var& superType,
                                  const ZEFUnicodeString& userName,
                                  ZEFDru::Boolean = ZEFDru::False);

    // Finds an attribute and the type that defines it. E_INVALIDARG when the description is not an
    // engine object type, E_FAIL when there is no such attribute.
    static HRESULT FindByNameAndExactType(const ZEFIAttributesDescription_var& description,
                                          const ZEFUnicodeString& name,
                                          std::unique_ptr<ZEFAttributeInfos>& found,
                                          ZEFIAttributesDescription_var& definingType);

    // Whether a value of the type can be given for an argument. Any real does for a magnitude.
    static ZEFDru::Boolean FulfillArgumentType(const ZEFIDruType_var& type,
                                               const ZEFIDruType_var& argumentType);
};
