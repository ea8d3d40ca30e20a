#include <pelmarix/types/BasicTypeNames.h>
#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIEnumere.h>
#include <platform/knowledge/ZEFIEnumereType.h>

namespace {

// The values of an enumeration, on its type and on the stored parameters of that type. They are
// read once: only SetEnumValues on this very object makes it read them again.
class ZEFEDruEnumere final : public ZEFIEnumere {
    ZEF_DECLARE_CLASS(ZEFEDruEnumere)

public:
    const ZEFListValZEFUnicodeString* GetEnumValues(
        ZEFListValZEFUnicodeString* translated) const override {
        const ZEFListValZEFUnicodeString& names = Names();
        if (translated) EnumereType()->GetNLSValues(*translated);
        return &names;
    }

    int LocateValue(const ZEFUnicodeString& name) const override { return Names().Locate(name); }

    HRESULT SetEnumValues(const ZEFListValZEFUnicodeString& names) override {
        // The cache goes last, since the caller may have passed the very list that it was given.
        const HRESULT result = EnumereType()->SetValues(names);
        _names.RemoveAll();
        return result;
    }

private:
    ZEFIEnumereType_var EnumereType() const {
        if (ZEFIEnumereType_var type = this) return type;
        return ZEFIDruParm_var(this)->Type();
    }

    const ZEFListValZEFUnicodeString& Names() const {
        if (_names.IsEmpty()) EnumereType()->GetValues(_names);
        return _names;
    }

    mutable ZEFListValZEFUnicodeString _names;
};

int IsEnumereType(ZEFBaseUnknown* type, ZEFIID) {
    return ZEFIDruType_var(type)->IsaKindOf(DruEnumereStr);
}

int HasEnumereType(ZEFBaseUnknown* parameter, ZEFIID) {
    const ZEFIDruType_var type = ZEFIDruParm_var(parameter)->Type();
    return type && type->IsaKindOf(DruEnumereStr);
}

}  // namespace

ZEF_REGISTER(DataExtension<ZEFEDruEnumere, ZEFIEnumere>("Enumere", "ZEFDruAttributesTypeImpl",
                                                        "ZEFSpecNewLitt"));
ZEF_REGISTER(Condition<ZEFIEnumere>("ZEFDruAttributesTypeImpl", IsEnumereType));
ZEF_REGISTER(Condition<ZEFIEnumere>("ZEFSpecNewLitt", HasEnumereType));
