// Answers the queries of ZEFIDruType for a subclass that supplies a name and a supertype.
#pragma once

#include <pelmarix/Export.h>
#include <pelmarix/types/BasicTypeNames.h>
#include <platform/knowledge/ZEFIDruType.h>

class PELMARIX_EXPORT ZEFDruBaseType : public ZEFIDruType {
public:
    // Both are the name.
    ZEFUnicodeString Show() const override;
    ZEFUnicodeString UserName() const override;

    ZEFIDruType_var GetValueType() const override;
    ZEFIDruMKSUnit_var MKS() const override;
    ZEFDru::Boolean Isa(const ZEFIDruType_var& other) const override;
    ZEFDru::Boolean IsaKindOf(const ZEFUnicodeString& name) const override;
    ZEFDru::Boolean IsaKindOf(const ZEFIDruType_var& other) const override;
    ZEFDru::Boolean IsaReal() const override;
    ZEFDru::Boolean IsaBoolean() const override;
    ZEFDru::Boolean IsaInteger() const override;
    ZEFDru::Boolean IsaString() const override;
    bool IsaSortOf(const ZEFIType_var& other) const override;
    [[nodiscard]] ZEFIType* SuperType() const override;

    // E_NOTIMPL.
    HRESULT ScanSubTypes(ZEFListValZEFIType_var& subTypes) const override;
};
