// A type of the knowledge language, as values and parameters see it. Types are told apart by name.
#pragma once

#include <platform/knowledge/ZEFDru.h>
#include <platform/knowledge/ZEFIType.h>

ZEF_DECLARE_HANDLE(ZEFIDruMKSUnit);
ZEF_DECLARE_HANDLE(ZEFIDruType);
using ZEFListValZEFIDruType_var = ZEFListOf<ZEFIDruType_var>;

class ZEFIDruType : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruType, ZEFBaseUnknown)

public:
    virtual ZEFUnicodeString Name() const = 0;
    virtual ZEFUnicodeString Show() const = 0;

    // The name that a person sees.
    virtual ZEFUnicodeString UserName() const = 0;

    // "Real" for whatever derives from it, otherwise the type itself.
    virtual ZEFIDruType_var GetValueType() const = 0;

    // The dimension of the type's values. May be empty for a type that is not a number.
    virtual ZEFIDruMKSUnit_var MKS() const = 0;

    // Whether the other type has exactly this name. False for an empty handle.
    virtual ZEFDru::Boolean Isa(const ZEFIDruType_var& other) const = 0;

    // Whether this type or one of its supertypes has that name, in any case. False for an empty
    // handle.
    virtual ZEFDru::Boolean IsaKindOf(const ZEFUnicodeString& name) const = 0;
    virtual ZEFDru::Boolean IsaKindOf(const ZEFIDruType_var& other) const = 0;

    // These four hold for the basic type itself, not for its sub-types.
    virtual ZEFDru::Boolean IsaReal() const = 0;
    virtual ZEFDru::Boolean IsaBoolean() const = 0;
    virtual ZEFDru::Boolean IsaInteger() const = 0;
    virtual ZEFDru::Boolean IsaString() const = 0;

    // As in ZEFIType.
    virtual bool IsaSortOf(const ZEFIType_var& other) const = 0;
    [[nodiscard]] virtual ZEFIType* SuperType() const = 0;

    // Empty for a root type.
    virtual ZEFIDruType_var GetSuperType() const = 0;

    // Appends the direct sub-types, sorted by name.
    virtual HRESULT ScanSubTypes(ZEFListValZEFIType_var& subTypes) const = 0;
};
