/*
 * Answers the questions about a type that follow from its name and its chain of supertypes.
 * Identity is a matter of names, not of objects, and the kind tests climb through GetSuperType
 * until it returns null. A null type to compare with gets an answer and is not dereferenced.
 */
#include <pelmarix/types/ZEFDruBaseType.h>
#include <pelmarix/units/ZEFDruMKSUnit.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>

ZEFUnicodeString ZEFDruBaseType::Show() const {
    return Name();
}

ZEFUnicodeString ZEFDruBaseType::UserName() const {
    return Name();
}

// With Integer below Real this answers Real; a type with no Real above it, such as String, answers
// itself.
ZEFIDruType_var ZEFDruBaseType::GetValueType() const {
    for (ZEFIDruType_var type = this; type; type = type->GetSuperType())
        if (type->IsaReal()) return type;
    return this;
}

ZEFIDruMKSUnit_var ZEFDruBaseType::MKS() const {
    // The root of the magnitudes has no dimension, and a file can make it a parameter's type.
    if (Name() == DruMagnitudeStr) return nullptr;
    // Asked before the Real test, because magnitudes descend from Real too and would come out as
    // scalars.
    if (const ZEFIDruMagnitude_var magnitude = this) return magnitude->MKS();
    if (IsaKindOf(DruRealStr)) return ZEFDruMKSUnit::CreateScalarMKS();
    return ZEFDruMKSUnit::CreateDimensionlessMKS(false);
}

ZEFDru::Boolean ZEFDruBaseType::Isa(const ZEFIDruType_var& other) const {
    return other && Name() == other->Name();
}

ZEFDru::Boolean ZEFDruBaseType::IsaKindOf(const ZEFUnicodeString& name) const {
    for (ZEFIDruType_var type = this; type; type = type->GetSuperType())
        if (type->Name().Compare(name) != ZEFUnicodeString::kDifferent) return true;
    return false;
}

ZEFDru::Boolean ZEFDruBaseType::IsaKindOf(const ZEFIDruType_var& other) const {
    return other && IsaKindOf(other->Name());
}

ZEFDru::Boolean ZEFDruBaseType::IsaReal() const {
    return Name() == DruRealStr;
}

ZEFDru::Boolean ZEFDruBaseType::IsaBoolean() const {
    return Name() == DruBooleanStr;
}

ZEFDru::Boolean ZEFDruBaseType::IsaInteger() const {
    return Name() == DruIntegerStr;
}

ZEFDru::Boolean ZEFDruBaseType::IsaString() const {
    return Name() == DruStringStr;
}

// Unlike in IsaKindOf, having no type to compare with counts as a match.
bool ZEFDruBaseType::IsaSortOf(const ZEFIType_var& other) const {
    return !other || IsaKindOf(other->Name());
}

ZEFIType* ZEFDruBaseType::SuperType() const {
    // Detach hands the reference to the caller, who must adopt or release it, as ZEFDruGetKind
    // does.
    return ZEFIType_var(GetSuperType()).Detach();
}

HRESULT ZEFDruBaseType::ScanSubTypes(ZEFListValZEFIType_var&) const {
    return E_NOTIMPL;
}
