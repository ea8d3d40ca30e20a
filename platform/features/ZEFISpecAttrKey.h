// Names an attribute by the feature that declares it and its name. The key of a startup works on
// its instances and subtypes; the keys of two types differ even where their names do not.
#pragma once

#include <platform/collections/Lists.h>
#include <platform/features/TCKind.h>

ZEF_DECLARE_HANDLE(ZEFISpecAttrKey);
ZEF_DECLARE_HANDLE(ZEFISpecObject);
using ZEFListValZEFISpecAttrKey_var = ZEFListOf<ZEFISpecAttrKey_var>;
using ZEFFelAttrKey = ZEFISpecAttrKey_var;

class ZEFISpecAttrKey : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFISpecAttrKey, ZEFBaseUnknown)

public:
    // A key does not keep that feature alive: empty once it is gone.
    virtual ZEFISpecObject_var GetDeclaringFeature() const = 0;

    virtual const ZEFUnicodeString& GetName() const = 0;
    virtual TCKind GetKind() const = 0;
    virtual TCKind GetElementKind() const = 0;

    // The parameter type that the declaration names, such as "LENGTH"; may be empty.
    virtual const ZEFUnicodeString& GetTypeName() const = 0;
};

// These three are empty for a null key.
inline ZEFUnicodeString ZEFVutKeyString(const ZEFISpecAttrKey_var& key) {
    return key ? key->GetName() : ZEFUnicodeString();
}
inline ZEFUnicodeString ZEFFelGetSharpTypeIdentification(const ZEFISpecAttrKey_var& key) {
    return key ? key->GetTypeName() : ZEFUnicodeString();
}
inline ZEFUnicodeString ZEFSpecGetMagnitude(const ZEFISpecAttrKey_var& key) {
    return ZEFFelGetSharpTypeIdentification(key);
}
