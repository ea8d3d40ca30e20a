// Lets an enumeration that is defined outside the engine serve as one of its types.
#include <pelmarix/stored/ZEFDruPrivateServices.h>
#include <pelmarix/types/ZEFDruBaseType.h>
#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFIDruMKSUnit.h>
#include <platform/knowledge/ZEFIEnumere.h>
#include <platform/knowledge/ZEFIEnumereType.h>

namespace {

class ZEFDruQOPEnumere final : public ZEFBaseUnknown {
    ZEF_DECLARE_CLASS(ZEFDruQOPEnumere)

public:
    explicit ZEFDruQOPEnumere(const ZEFBaseUnknown& enumeration) : _enumeration(&enumeration) {
        ZEF_ASSERT_AS(_enumeration, "m_enumere");
    }

    const ZEFIEnumere_var& Wrapped() const { return _enumeration; }

    const ZEFListValZEFUnicodeString* GetEnumValues(ZEFListValZEFUnicodeString* translated) const {
        return _enumeration->GetEnumValues(translated);
    }
    int LocateValue(const ZEFUnicodeString& name) const { return _enumeration->LocateValue(name); }
    HRESULT SetEnumValues(const ZEFListValZEFUnicodeString& names) {
        return _enumeration->SetEnumValues(names);
    }

private:
    ZEFIEnumere_var _enumeration;
};

// An interface that the enumeration lacks is reported at once, and throws when it is needed.
class ZEFEDruQOPEnumereType final : public ZEFDruBaseType {
    ZEF_DECLARE_CLASS(ZEFEDruQOPEnumereType)

public:
    using ZEFDruBaseType::IsaKindOf;

    ZEFUnicodeString Name() const override { return _druType->Name(); }
    ZEFUnicodeString Show() const override { return _druType->Show(); }
    ZEFUnicodeString UserName() const override { return _druType->UserName(); }
    ZEFIDruType_var GetValueType() const override { return this; }
    ZEFIDruMKSUnit_var MKS() const override { return _druType->MKS(); }
    ZEFDru::Boolean Isa(const ZEFIDruType_var& other) const override {
        return _druType->Isa(other);
    }
    ZEFDru::Boolean IsaKindOf(const ZEFUnicodeString& name) const override {
        return _druType->IsaKindOf(name);
    }
    ZEFDru::Boolean IsaReal() const override { return _druType->IsaReal(); }
    ZEFDru::Boolean IsaBoolean() const override { return _druType->IsaBoolean(); }
    ZEFDru::Boolean IsaInteger() const override { return _druType->IsaInteger(); }
    ZEFDru::Boolean IsaString() const override { return _druType->IsaString(); }
    bool IsaSortOf(const ZEFIType_var& other) const override { return _type->IsaSortOf(other); }
    ZEFIType* SuperType() const override { return _type->SuperType(); }
    ZEFIDruType_var GetSuperType() const override { return _druType->GetSuperType(); }

    HRESULT GetValues(ZEFListValZEFUnicodeString& values) const {
        return _enumereType->GetValues(values);
    }
    HRESULT GetNLSValues(ZEFListValZEFUnicodeString& texts) const {
        return _enumereType->GetNLSValues(texts);
    }
    HRESULT SetValues(const ZEFListValZEFUnicodeString& values) {
        return _enumereType->SetValues(values);
    }
    HRESULT SetNLSCatalog(const ZEFUnicodeString& catalog) {
        return _enumereType->SetNLSCatalog(catalog);
    }
    HRESULT IndexOf(const ZEFUnicodeString& value, int& index) const {
        return _enumereType->IndexOf(value, index);
    }
    HRESULT IndexOfNLS(const ZEFUnicodeString& text, int& index) const {
        return _enumereType->IndexOfNLS(text, index);
    }

private:
    void OnAttached() override {
        const ZEFIEnumere_var& enumeration = ZEFHandle<ZEFDruQOPEnumere>(GetImpl())->Wrapped();
        _druType = enumeration;
        _type = enumeration;
        _enumereType = enumeration;
        ZEF_CHECK_AS(_druType, "m_druType");
        ZEF_CHECK_AS(_type, "m_type");
        ZEF_CHECK_AS(_enumereType, "m_enumereType");
    }

    ZEFIDruType_var _druType;
    ZEFIType_var _type;
    ZEFIEnumereType_var _enumereType;
};

}  // namespace

ZEF_REGISTER(Implementation<ZEFDruQOPEnumere>().Adapts<ZEFIEnumere>());
ZEF_REGISTER(CodeExtension<ZEFEDruQOPEnumereType, ZEFIDruType>("ZEFDruQOPEnumere")
                 .Adapts<ZEFIType, ZEFIEnumereType>());

ZEFIEnumere_var ZEFDruGetQOPEnumereType(const ZEFBaseUnknown& enumeration) {
    return ZEFMake<ZEFDruQOPEnumere>(enumeration);
}
