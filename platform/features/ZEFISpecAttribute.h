// One attribute of one feature. Narrowed to ZEFISpecAttrKey it gives the attribute's key.
#pragma once

#include <platform/features/ZEFISpecAttrKey.h>

ZEF_DECLARE_HANDLE(ZEFISpecAttribute);

class ZEFISpecAttribute : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFISpecAttribute, ZEFBaseUnknown)

public:
    virtual ZEFISpecObject_var GetOwner() const = 0;
    virtual const ZEFUnicodeString& GetName() const = 0;
};

struct ZEFAttributeDeclaration {
    ZEFUnicodeString name;
    TCKind kind = TCKind::None;
    TCKind elementKind = TCKind::None;
    ZEFInOutMode mode = ZEFInOutMode::Neutral;
    ZEFUnicodeString typeName = {};  // Makes the attribute a parameter of that type.
};
