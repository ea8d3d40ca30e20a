// Makes a feature whose type derives from "ObjectType" act as a type of the language.

#include <pelmarix/dictionary/FeatureTypeConditions.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <pelmarix/types/BasicTypeNames.h>
#include <pelmarix/types/ZEFDruBadQI.h>
#include <pelmarix/types/ZEFDruType.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <platform/component/Registration.h>
#include <platform/documents/ZEFDocument.h>
#include <platform/documents/ZEFILinkableObject.h>
#include <platform/features/StartUps.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/features/ZEFSpecObjServices.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>
#include <platform/knowledge/ZEFIEnumereType.h>
#include <platform/knowledge/ZEFIType.h>

#include <unordered_set>

namespace {

constexpr const char* kValuesAttribute = "values";

// Tests the type of the implementation object behind the interface, including its supertypes. The
// object must not be null.
bool IsKindOf(const ZEFBaseUnknown* impl, const ZEFUnicodeString& typeName) {
    ZEF_ASSERT(impl);
    return impl->GetImpl()->IsAKindOf(typeName.View());
}

bool IsStartUpOfDocument(const ZEFISpecObject_var& feature) {
    // Only S_OK counts as yes. S_FALSE would pass SUCCEEDED, so the code is compared directly.
    if (ZEFSpecIsAStartUp(feature) != S_OK) return false;
    const ZEFDocument* doc = ZEFILinkableObject_var(feature->GetFeatContainer())->GetDocument();
    ZEF_ASSERT(doc);
    // A startup that lives in a catalog document does not count, which keeps catalog contents out
    // of the subtypes.
    return !IsCatalogFileType(doc->IsA());
}

// Index 0 stands for "not found" and is also written on failure, so a found position is never 0.
HRESULT Locate(const ZEFListValZEFUnicodeString& texts, const ZEFUnicodeString& text, int& index) {
    index = texts.Locate(text);
    return index != 0 ? S_OK : E_FAIL;
}

// Sits on the feature as an extension, so converting this to another interface asks the feature
// itself. Names and values come from the feature, subtypes from both the registry and the
// startups, and magnitude questions go to the registry.
class ZEFDruFeatSimpleType final : public ZEFDruBaseType {
    ZEF_DECLARE_CLASS(ZEFDruFeatSimpleType)

public:
    ZEFUnicodeString Name() const override { return GetImpl()->IsA(); }
    ZEFUnicodeString UserName() const override { return Feature()->GetDisplayName(); }
    ZEFIDruType_var GetSuperType() const override;
    HRESULT ScanSubTypes(ZEFListValZEFIType_var& subTypes) const override;

    // ZEFIEnumereType, on the feature's list of values.
    HRESULT GetValues(ZEFListValZEFUnicodeString& values) const;
    HRESULT GetNLSValues(ZEFListValZEFUnicodeString& texts) const;
    HRESULT SetValues(const ZEFListValZEFUnicodeString& values);
    HRESULT SetNLSCatalog(const ZEFUnicodeString&) { return E_FAIL; }
    HRESULT IndexOf(const ZEFUnicodeString& value, int& index) const;
    HRESULT IndexOfNLS(const ZEFUnicodeString& text, int& index) const;

    // ZEFIDruMagnitude, answered by the registry's magnitude of the same name.
    ZEFIDruMKSUnit_var MKS() const override {
        // Every type of this class can be asked for its dimension, but only a magnitude has a
        // counterpart in the registry. The others get the answer of the base class.
        if (!IsKindOf(this, DruMagnitudeStr)) return ZEFDruBaseType::MKS();
        return ZEFIDruType_var(Magnitude())->MKS();
    }
    // This and the forwards below use the result of Magnitude() directly, so they need a magnitude
    // of this name in the registry. MKS() tests the kind first because it can also be called on
    // other types.
    double Epsilon() const { return Magnitude()->Epsilon(); }
    const ZEFListValZEFBaseUnknown_var* Units() const { return Magnitude()->Units(); }
    void SetUnits(const ZEFListValZEFBaseUnknown_var* units) { Magnitude()->SetUnits(units); }
    void Add(const ZEFIDruUnit_var& unit) { Magnitude()->Add(unit); }
    ZEFIDruUnit_var StorageUnit() const { return Magnitude()->StorageUnit(); }
    void SetMKS(const ZEFIDruMKSUnit_var& dimension) { Magnitude()->SetMKS(dimension); }
    ZEFIDruUnit_var CurrentUnit() const { return Magnitude()->CurrentUnit(); }
    void SetCurrentUnit(const ZEFIDruUnit_var& unit, ZEFDru::Boolean notify) {
        Magnitude()->SetCurrentUnit(unit, notify);
    }
    ZEFCallbackEvent GetChangeUnitNotification() const {
        return Magnitude()->GetChangeUnitNotification();
    }
    ZEFDru::Boolean DecodeReal(const ZEFUnicodeString& text, double& mksValue) const {
        return Magnitude()->DecodeReal(text, mksValue);
    }
    ZEFDru::Boolean Compare(double a, double b) const { return Magnitude()->Compare(a, b); }
    ZEFIDruUnit_var MKSUnit() const { return Magnitude()->MKSUnit(); }

private:
    ZEFISpecObject_var Feature() const { return this; }
    ZEFIDruMagnitude_var Magnitude() const;
};

ZEF_REGISTER(CodeExtension<ZEFDruFeatSimpleType, ZEFIDruType>("ObjectType")
                 .Adapts<ZEFIType, ZEFIDruMagnitude, ZEFIEnumereType>());
// ZEFIDruMagnitude is answered only where the function finds a magnitude, and the next line does
// the same for enumerations. Without these conditions every feature type would claim both
// interfaces.
ZEF_REGISTER(Condition<ZEFIDruMagnitude>("ObjectType", ZEFTxoTypeIsAMagnitude));
ZEF_REGISTER(Condition<ZEFIEnumereType>("ObjectType", ZEFTxoTypeIsEnumere));

ZEFIDruType_var ZEFDruFeatSimpleType::GetSuperType() const {
    const ZEFISpecObject_var superType = ZEFSpecObjServices::GetSuperType(this);
    if (!superType) return nullptr;
    // The registry's object is preferred, so that walking up the types meets the same objects as a
    // lookup by name. Only an unregistered supertype is answered by its own feature. Null means
    // that there is no supertype.
    if (const ZEFIDruType* registered = ZEFDruTypeDico::FindType(superType->GetImpl()->IsA()))
        return registered;
    return superType;
}

HRESULT ZEFDruFeatSimpleType::ScanSubTypes(ZEFListValZEFIType_var& subTypes) const {
    // On failure the caller's list is left untouched.
    if (!IsStartUpOfDocument(this)) return E_FAIL;

    ZEFListValZEFIType_var found;
    std::unordered_set<ZEFUnicodeString> names;
    const auto collect = [&](const ZEFIType_var& type) {
        // insert reports whether the name is new, so the first type of a name wins. If the
        // registry gives A and B and the startups give B and C, the result is A, the registry's B,
        // and C.
        if (type && names.insert(type->Name()).second) found.Append(type);
    };
    // The registry is asked before the startups, which makes its types win over startups of the
    // same name.
    if (const ZEFHandle<ZEFDruType> registered = ZEFDruTypeDico::FindType(Name()))
        for (const ZEFIDruType_var& type : ZEFDruTypeDico::GetSubTypes(*registered)) collect(type);
    for (const ZEFISpecObject_var& startUp : ZEFSpecListSubTypes(this))
        if (IsStartUpOfDocument(startUp)) collect(startUp);

    // Only the types found here are sorted. What the caller's list held before stays in front, in
    // its own order.
    ZEFDruType::SortListOfZEFIType(found);
    subTypes.Append(found);
    return S_OK;
}

HRESULT ZEFDruFeatSimpleType::GetValues(ZEFListValZEFUnicodeString& values) const {
    values = ZEFISpecAttrAccess_var(this)->GetStrings(ZEFUnicodeString(kValuesAttribute));
    // Having no values counts as failure, which is how the methods below learn that there is
    // nothing to translate.
    return values.IsEmpty() ? E_FAIL : S_OK;
}

HRESULT ZEFDruFeatSimpleType::GetNLSValues(ZEFListValZEFUnicodeString& texts) const {
    ZEFListValZEFUnicodeString values;
    ZEF_RETURN_IF_FAILED(GetValues(values));
    // Translations are looked up on the startup, or on the feature itself when it has none.
    ZEFISpecObject_var reference = Feature()->GetStartUp();
    if (!reference) reference = Feature();
    // Texts replace the values in place, and a value without a translation stays as it is.
    // Positions therefore match those of GetValues, so IndexOf for a value and IndexOfNLS for its
    // text agree as long as the texts are distinct.
    for (ZEFUnicodeString& value : values) {
        ZEFUnicodeString text;
        ZEFDruParmServices::FindNLSAttributeNameFromFeature(reference, value, text);
        if (!text.IsNull()) value = text;
    }
    texts = std::move(values);
    return S_OK;
}

// Callers know this operation to answer E_FAIL although it writes.
HRESULT ZEFDruFeatSimpleType::SetValues(const ZEFListValZEFUnicodeString& values) {
    const ZEFISpecAttrAccess_var access = this;
    access->SetStrings(access->GetAttrKey(kValuesAttribute), values);
    return E_FAIL;
}

HRESULT ZEFDruFeatSimpleType::IndexOf(const ZEFUnicodeString& value, int& index) const {
    ZEFListValZEFUnicodeString values;
    // The result need not be tested: a failure leaves the list empty, and Locate then answers
    // index 0 and E_FAIL.
    GetValues(values);
    return Locate(values, value, index);
}

HRESULT ZEFDruFeatSimpleType::IndexOfNLS(const ZEFUnicodeString& text, int& index) const {
    ZEFListValZEFUnicodeString texts;
    // On failure the list was never written and is still empty, so Locate reports "not found".
    GetNLSValues(texts);
    return Locate(texts, text, index);
}

ZEFIDruMagnitude_var ZEFDruFeatSimpleType::Magnitude() const {
    ZEFDruBadQI(this, ZEFIDruMagnitude::ClassName());
    // The search goes by name, so a registered type that is no magnitude converts to null and is
    // returned as such.
    const ZEFIDruMagnitude_var registered = ZEFDruTypeDico::FindType(Name());

    // A magnitude that only a startup defines is registered as that startup: asking it would never
    // end.
    return ZEFSysDynamicCast<ZEFDruFeatSimpleType>(registered.Get()) ? nullptr : registered;
}

}  // namespace

// Outside the unnamed namespace because the condition registered above refers to it by its public
// declaration. The interface asked for is ignored, and only the object's type decides.
int ZEFTxoTypeIsAMagnitude(ZEFBaseUnknown* object, ZEFIID) {
    return IsKindOf(object, DruMagnitudeStr);
}

int ZEFTxoTypeIsEnumere(ZEFBaseUnknown* object, ZEFIID) {
    return IsKindOf(object, DruEnumereStr);
}
