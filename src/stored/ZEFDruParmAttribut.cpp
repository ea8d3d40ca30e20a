// Names, value, rights, facets and events. The type and the relation have files of their own.
#include "src/parameters/ZEFDruParmValuation.h"
#include "src/stored/SharedServices.h"
#include "src/stored/ZEFDruUAVAccess.h"

#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/errors/ZEFDruRaiseExc.h>
#include <pelmarix/parameters/ZEFDruNotification.h>
#include <pelmarix/parameters/ZEFDruParmManipulator.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <pelmarix/stored/ZEFDruFacetId.h>
#include <pelmarix/stored/ZEFDruParmAttribut.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/collections/ZEFVutAny.h>
#include <platform/component/Registration.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/features/FeatureNames.h>
#include <platform/features/ZEFWFelLiteral.h>
#include <platform/knowledge/ZEFGlobalFunctions2.h>
#include <platform/knowledge/ZEFIDruMKSUnit.h>
#include <platform/knowledge/ZEFIInstance.h>
#include <platform/knowledge/ZEFIParmFormat.h>
#include <platform/knowledge/ZEFIParmValuator.h>
#include <platform/resources/Environment.h>
#include <platform/resources/ZEFMsgCatalog.h>

ZEF_REGISTER(Implementation<ZEFDruParmAttribut, ZEFSpecNewLitt>()
                 .Adapts<ZEFIDruMKS, ZEFIDruParm, ZEFIParmEvents>());

namespace {

using Valuation = ZEFDruParmValuation<ZEFDruParmAttribut>;

// The rights of an attribute that has none stored.
constexpr int kDefaultRights = static_cast<int>(ZEFIDruParm::UserAccessMode::Full);

// What the maximum number of steps reads as until it is written.
constexpr double kNoMaxNbSteps = -1;

// The variable is read once, at the first call; a later change to it has no effect in the process.
bool IsSetMustBeConsistent() {
    static const bool consistent =
        ZEFVutGetIntEnvValue("ZEFDruEnableConsistentIsSetOnAttributeParameter", 0) != 0;
    return consistent;
}

// Inverse of WriteValue: the type decides how the stored content is read. A kind without a case
// gives null.
ZEFHandle<ZEFDruUsrAny> ToTypedValue(const ZEFVutAny& stored, const ZEFIDruType_var& type) {
    switch (ZEFDruGetKind(type)) {
        case DruRealKind:
            return ZEFMake<ZEFDruUsrAny>(stored.GetDouble());
        case DruMagnitudeKind:
            return ZEFMake<ZEFDruUsrAny>(type, stored.GetDouble());
        case DruBooleanKind:
            // A Boolean may be stored as such or as an index: 1 reads as false, 2 as true.
            return ZEFMake<ZEFDruUsrAny>(stored.GetKind() == ZEFVutAny::Kind::Boolean
                                             ? stored.GetBoolean()
                                             : stored.GetInteger() != zef::kFalseIndex);
        case DruEnumereKind:
            return ZEFMake<ZEFDruUsrAny>(type, stored.GetInteger());
        case DruIntegerKind:
            return ZEFMake<ZEFDruUsrAny>(stored.GetInteger());
        case DruStringKind:
            return ZEFMake<ZEFDruUsrAny>(stored.GetString());
        default:
            return nullptr;
    }
}

}  // namespace

// The new parameter is returned with its reference, which the caller takes over.
ZEFSpecNewLitt* ZEFDruCreateNewLitt(ZEFSpecVirtualRoot* feature, const ZEFFelAttrKey& key) {
    return ZEFMake<ZEFDruParmAttribut>(feature, key).Detach();
}

// Meant for the start of an operation: a deleted parameter is logged as used at each call, so this
// is no silent query.
bool ZEFDruParmAttribut::IsDeleted() const {
    if (!IsNull()) return false;
    ZEF_LOG("DRU_DELETED_ATTRIBUTE_PARAMETER_USE", Information,
            "Use of deleted attribute parameter");
    return true;
}

bool ZEFDruParmAttribut::IsWritable() const {
    // Deletion is tested first, so no literal is built on an attribute that is gone. Setters
    // without a result return quietly when this is false.
    return !IsDeleted() && !ZEFWFelLiteral(GetObjPtr()).IsReadOnly();
}

// Names and roles.

ZEFUnicodeString ZEFDruParmAttribut::GetVarFacet(VarFacet which) const {
    const auto texts = ZEFSpecGetFacetString(GetObj(), GetKey(), ZEFSpecFacet::Variable);
    // Positions count from 1. With one text stored, position 2 lies past the end and reads as
    // empty.
    const int position = static_cast<int>(which);
    return position <= texts.Size() ? texts[position] : ZEFUnicodeString();
}

void ZEFDruParmAttribut::SetVarFacet(VarFacet which, const ZEFUnicodeString& text) {
    auto texts = ZEFSpecGetFacetString(GetObj(), GetKey(), ZEFSpecFacet::Variable);
    // The list is padded up to the position before the text is put in. Writing position 2 to an
    // empty list appends two empty texts and then replaces the second; without the padding the
    // index would lie outside the list.
    const int position = static_cast<int>(which);
    while (texts.Size() < position) texts.Append(ZEFUnicodeString());
    texts[position] = text;
    // The facet is written as a whole, so the other texts read above are kept.
    ZEFSpecSetFacetString(GetObj(), GetKey(), ZEFSpecFacet::Variable, texts);
}

ZEFUnicodeString ZEFDruParmAttribut::Name() const {
    if (IsDeleted()) return {};
    const ZEFUnicodeString name = GetVarFacet(VarFacet::Name);
    // Without a stored name, the path serves as the name.
    return name.IsNull() ? Pathname(nullptr) : name;
}

void ZEFDruParmAttribut::Rename(const ZEFUnicodeString& name) {
    if (!IsWritable() || name == GetVarFacet(VarFacet::Name)) return;
    SetVarFacet(VarFacet::Name, zef::WithoutBackQuotes(name));
    // Comes after the write, so that whoever asks for the name while being notified gets the new
    // one.
    ZEFGlobalFunctions2::GetNamingManager()->NotifyNameChanged(this);
    ZEFDruSendNotification(this, ZEFDruNotifType::Rename, /*redraw=*/true);
}

// Tells whether a name is stored; Name() may return a path even when this is false.
ZEFDru::Boolean ZEFDruParmAttribut::IsNamed() const {
    return !IsDeleted() && !GetVarFacet(VarFacet::Name).IsNull();
}

ZEFUnicodeString ZEFDruParmAttribut::Pathname(const ZEFIParmPublisher_var& publisher) const {
    if (IsDeleted()) return {};
    return ZEFGlobalFunctions2::GetNamingManager()->GetPathname(this, publisher, /*relative=*/false,
                                                                /*plain=*/true);
}

ZEFUnicodeString ZEFDruParmAttribut::RelativeName(const ZEFIParmPublisher_var& publisher) const {
    if (IsDeleted()) return {};
    return ZEFGlobalFunctions2::GetNamingManager()->GetPathname(this, publisher, /*relative=*/true,
                                                                /*plain=*/true);
}

// Returns a text for the user. A role stored as an encoded catalog key is looked up in that
// catalog; another role, or failing that the name of the attribute, is translated through the
// feature that declares the attribute.
ZEFUnicodeString ZEFDruParmAttribut::Role(const ZEFIParmPublisher_var&) const {
    if (IsDeleted()) return {};
    const ZEFUnicodeString stored = GetVarFacet(VarFacet::InternalRole);
    if (ZEFUnicodeString catalog, key; SUCCEEDED(ZEFFelDecodeNlsKey(stored, catalog, key)))
        return ZEFMsgCatalog::BuildMessage(catalog, key, {}, key);

    ZEFUnicodeString translation;
    ZEFDruParmServices::FindNLSAttributeNameFromFeature(
        GetKey()->GetDeclaringFeature(), stored.IsNull() ? GetKey()->GetName() : stored,
        translation, /*withSuperTypes=*/true);
    return translation;
}

ZEFUnicodeString ZEFDruParmAttribut::InternalRole() const {
    if (IsDeleted()) return {};
    const ZEFUnicodeString stored = GetVarFacet(VarFacet::InternalRole);
    if (stored.IsNull()) return GetKey()->GetName();
    ZEFUnicodeString catalog;
    ZEFUnicodeString key;
    // An encoded role is reduced to its key and a plain one is returned as stored, so callers do
    // not see the encoding.
    return SUCCEEDED(ZEFFelDecodeNlsKey(stored, catalog, key)) ? key : stored;
}

void ZEFDruParmAttribut::SetInternalRole(const ZEFUnicodeString& role) {
    if (!IsWritable()) return;
    SetVarFacet(VarFacet::InternalRole, role);
    // The translation belongs to the former role and must not outlive it. The test saves a write
    // when there is none.
    if (!GetVarFacet(VarFacet::TranslatedRole).IsNull()) SetVarFacet(VarFacet::TranslatedRole, {});
    ZEFGlobalFunctions2::GetNamingManager()->NotifyNameChanged(this);
    if (const ZEFIInstance_var owner = GetObj()) {
        // Read back through InternalRole, so the owner gets the key and not the encoded form.
        const ZEFUnicodeString name = InternalRole();
        owner->AdviseDynamicAttributeRenamed(name, name);
    }
}

HRESULT ZEFDruSetNLSNamingInfos(ZEFBaseUnknown* object, const ZEFUnicodeString& catalog,
                                const ZEFUnicodeString& key) {
    if (!object) return E_INVALIDARG;
    auto* parameter = ZEFSysDynamicCast<ZEFDruParmAttribut>(object);
    // Objects other than attribute parameters are left to the service for features.
    if (!parameter) return ZEFFelSetNLSNamingInfos(object, catalog, key);
    ZEFUnicodeString role;
    ZEF_RETURN_IF_FAILED(ZEFFelEncodeNlsKey(catalog, key, role));
    parameter->SetInternalRole(role);
    // A read-only or deleted parameter keeps its role, and the caller must know.
    return parameter->InternalRole() == key ? S_OK : E_FAIL;
}

ZEFDru::Boolean ZEFDruParmAttribut::IsLocal() const {
    // A deleted parameter counts as local. Its owner must not be asked, and the order of the test
    // sees to that.
    return IsDeleted() || GetSpecObject()->IsSubTypeOf(ZEFDRU_SPEC_Relation);
}

// Value.

ZEFIDruInst_var ZEFDruParmAttribut::Value() const {
    const ZEFIDruType_var type = Type();
    // Without a type the stored content cannot be interpreted, so there is no value.
    if (!type) return nullptr;
    const ZEFHandle<ZEFDruUsrAny> value = ToTypedValue(GetFinalFelValue(), type);
    // Ties the value to this parameter; a kind that ToTypedValue does not know has given null.
    if (value) value->SetParm(this);
    return value;
}

void ZEFDruParmAttribut::Valuate(ZEFDru::Boolean value) {
    Valuation::Valuate(*this, value);
}

void ZEFDruParmAttribut::Valuate(const ZEFUnicodeString& text) {
    Valuation::Valuate(*this, text);
}

void ZEFDruParmAttribut::Valuate(double mksValue) {
    Valuation::Valuate(*this, mksValue);
}

void ZEFDruParmAttribut::Valuate(int value) {
    Valuation::Valuate(*this, value);
}

void ZEFDruParmAttribut::Valuate(const ZEFIDruInst_var& value) {
    Valuation::Valuate(*this, value);
}

void ZEFDruParmAttribut::ValuateReal(const ZEFUnicodeString& text) {
    Valuation::ValuateReal(*this, text);
}

// None of the kinds that WriteValue stores is a time or an object, so this overload and
// ValuateObject refuse.
void ZEFDruParmAttribut::Valuate(const ZEFTime&) {
    ZEF_RAISE(InvalidType);
}

void ZEFDruParmAttribut::ValuateObject(const ZEFBaseUnknown_var&) {
    ZEF_RAISE(InvalidType);
}

// Stores the value, then marks the parameter as set, then notifies, so that listeners find both in
// place. If the write fails, neither the rights nor the listeners are touched.
void ZEFDruParmAttribut::DoValuate(ZEFDru::Boolean changed, const ZEFIDruInst_var& value) {
    if (!IsWritable()) return;
    const ZEFBaseUnknown_var keepAlive = this;  // A listener may drop the parameter.
    // An equal value is still written when the attribute is not valuated yet; otherwise the
    // parameter would be marked as set without holding anything.
    if ((changed || !ZEFSpec_IsValuated(this)) && FAILED(WriteValue(*value))) return;

    ZEFDruUAV rights = GetUAV();
    rights.set = true;
    // Becoming set is a change even if the value is the same. With changed false and the flag
    // going from false to true, listeners get an effective notification and then an ineffective
    // one; with changed true they get a single effective one.
    if (SetUAV(rights, /*notify=*/false) && !changed) SendChangeValueNotification(true);
    SendChangeValueNotification(changed);
}

// The type picks the setter, and ToTypedValue must read back what is written here.
HRESULT ZEFDruParmAttribut::WriteValue(const ZEFIDruInst& value) {
    const ZEFISpecAttrAccess_var access = GetAccess();
    switch (ZEFDruGetKind(Type())) {
        case DruRealKind:
        case DruMagnitudeKind:
            return access->SetDouble(GetKey(), value.AsStored());
        case DruBooleanKind:
            // Only an attribute of Boolean type takes a Boolean; elsewhere the value is stored as
            // an integer, like an enumeration.
            if (GetAttributeType() == TCKind::Boolean)
                return access->SetBoolean(GetKey(), value.AsBoolean());
            [[fallthrough]];
        case DruEnumereKind:
        case DruIntegerKind:
            return access->SetInteger(GetKey(), value.AsInteger());
        case DruStringKind:
            return access->SetString(GetKey(), value.AsString());
        default:
            // Nothing is written, yet this is no failure code, so DoValuate goes on to set the
            // flag and notify.
            return S_FALSE;
    }
}

bool ZEFDruParmAttribut::HoldsValue() const {
    return GetAccess()->HasValue(GetKey());
}

// A stored value settles the question. If just the flag says set, the case is logged and the
// environment variable decides: by default the answer is true, with a value other than 0 it is
// false.
ZEFDru::Boolean ZEFDruParmAttribut::IsSet() const {
    if (IsDeleted()) return false;
    if (HoldsValue()) return true;
    if (!GetUAV().set) return false;
    ZEF_LOG("DRU_ZEFDRUPARMATTRIBUT_INCONSISTENT_IS_SET", Information,
            "ZEFDruParmAttribut::IsSet returns inconsistent value.");
    return !IsSetMustBeConsistent();
}

void ZEFDruParmAttribut::Unset() {
    if (!IsWritable()) return;
    ZEFDruUAV rights = GetUAV();
    rights.set = false;
    // SetUAV returns false when the flag was already clear. If no value is held either, there is
    // nothing to undo and nobody is notified.
    if (!SetUAV(rights, /*notify=*/false) && !HoldsValue()) return;
    GetAccess()->UnsetValue(GetKey());
    SendChangeValueNotification(true);
}

// The format is a member of this object and is not written to the attribute, unlike the names and
// facets.
ZEFIParmFormat_var ZEFDruParmAttribut::Format() const {
    return IsDeleted() ? nullptr : _format;
}

void ZEFDruParmAttribut::SetFormat(const ZEFIParmFormat_var& format) {
    if (IsWritable()) _format = format;
}

// Rights.

ZEFDruUAV ZEFDruParmAttribut::GetUAV() const {
    // Deletion has rights of its own, so callers can go on without a test.
    if (IsDeleted()) return ZEFDruUAV::Deleted();
    // Rights are stored only once they have been changed; until then the default applies.
    return ZEFDruUAV(ZEFSpecGetRights(GetObj(), GetKey()).value_or(kDefaultRights));
}

// Returns whether new rights were stored. DoValuate and Unset use this to learn that the set flag
// really changed, and pass notify as false because they send a change of value themselves.
bool ZEFDruParmAttribut::SetUAV(const ZEFDruUAV& rights, bool notify) {
    if (!IsWritable() || rights.GetRights() == GetUAV().GetRights()) return false;
    if (FAILED(ZEFSpecSetRights(GetObj(), GetKey(), rights.GetRights()))) return false;
    if (notify) SendChangeVisuNotification();
    return true;
}

ZEFDru::Boolean ZEFDruParmAttribut::IsReadOnly() const {
    return ZEFDruUAVAccess::IsReadOnly(this, GetUAV());
}

void ZEFDruParmAttribut::SetConst(ZEFDru::Boolean constant) {
    ZEFDruUAVAccess(*this).SetConst(constant);
}

void ZEFDruParmAttribut::SetUserAccess(UserAccessMode mode) {
    ZEFDruUAVAccess(*this).SetUserAccess(mode);
}

void ZEFDruParmAttribut::SetVisibility(ZEFDru::Boolean visible) {
    ZEFDruUAVAccess(*this).SetVisibility(visible);
}

void ZEFDruParmAttribut::SetHidden(ZEFDru::Boolean hidden) {
    ZEFDruUAVAccess(*this).SetHidden(hidden);
}

// Dimension and facets.

HRESULT ZEFDruParmAttribut::GetFacet(FacetType kind, ZEFListValZEFUnicodeString& texts) const {
    if (IsDeleted()) return E_ACCESSDENIED;
    const ZEFDruFacetId facet(kind, this);
    // The list must suit the facet. A tolerance holds numbers, so asking for it as texts fails; a
    // list of values gives texts only for a parameter with text values.
    if (facet.kind != TCKind::String) return E_FAIL;
    texts = ZEFSpecGetFacetString(GetObj(), GetKey(), facet.number);
    return S_OK;
}

HRESULT ZEFDruParmAttribut::GetFacet(FacetType kind, ZEFRawColldouble& numbers) const {
    if (IsDeleted()) return E_ACCESSDENIED;
    const ZEFDruFacetId facet(kind, this);
    if (facet.kind != TCKind::Double) return E_FAIL;
    numbers = ZEFSpecGetFacetDouble(GetObj(), GetKey(), facet.number);
    return S_OK;
}

// The caller must pass a list of the type that the facet has for this parameter: texts when its
// kind is string, else numbers. The pointer is cast unchecked, and a failure of the typed call is
// not reported.
void ZEFDruParmAttribut::GetFacet(FacetType kind, void* list) const {
    if (IsDeleted() || !list) return;
    if (ZEFDruFacetId(kind, this).kind == TCKind::String)
        GetFacet(kind, *static_cast<ZEFListValZEFUnicodeString*>(list));
    else
        GetFacet(kind, *static_cast<ZEFRawColldouble*>(list));
}

HRESULT ZEFDruParmAttribut::SetFacet(FacetType kind, const ZEFListValZEFUnicodeString& texts) {
    // A read-only parameter is refused with the same code as a deleted one.
    if (!IsWritable()) return E_ACCESSDENIED;
    const ZEFDruFacetId facet(kind, this);
    if (facet.kind != TCKind::String) return E_FAIL;
    return ZEFSpecSetFacetString(GetObj(), GetKey(), facet.number, texts);
}

HRESULT ZEFDruParmAttribut::SetFacet(FacetType kind, const ZEFRawColldouble& numbers) {
    if (!IsWritable()) return E_ACCESSDENIED;
    const ZEFDruFacetId facet(kind, this);
    if (facet.kind != TCKind::Double) return E_FAIL;
    return ZEFSpecSetFacetDouble(GetObj(), GetKey(), facet.number, numbers);
}

void ZEFDruParmAttribut::SetFacet(FacetType kind, const void* list) {
    if (!IsWritable()) return;
    // A null pointer becomes an empty list, which is then written as the content of the facet.
    if (ZEFDruFacetId(kind, this).kind == TCKind::String)
        SetFacet(kind, zef::ListOrEmpty<ZEFListValZEFUnicodeString>(list));
    else
        SetFacet(kind, zef::ListOrEmpty<ZEFRawColldouble>(list));
}

ZEFIDruMKSUnit_var ZEFDruParmAttribut::GetMKS() const {
    const ZEFIDruType_var type = Type();
    return type ? type->MKS() : nullptr;
}

// The manipulator is made at the first call and kept, so later calls return the same one and skip
// the handling of steps.
ZEFIParmManipulator_var ZEFDruParmAttribut::CreateManipulator() {
    if (IsDeleted()) return nullptr;
    if (_manipulator) return _manipulator;

    _manipulator = ZEFDruValueServices::CreateManipulator(this);
    if (ZEFDruParmManipulator::IsStepPersistencyActivated() &&
        !ZEFWFelLiteral(GetObjPtr()).IsReadOnly(/*strictly=*/true)) {
        ZEFRawColldouble maximum;
        // Default steps are written if the maximum cannot be read or was not written yet. A
        // maximum of -1 gets the defaults, while one of 20 stays, together with the steps stored
        // beside it.
        if (FAILED(GetFacet(FacetType::MaxNbSteps, maximum)) ||
            maximum == ZEFRawColldouble{kNoMaxNbSteps})
            zef::WriteDefaultSteps(this);
    }
    return _manipulator;
}

void ZEFDruParmAttribut::SetManipulator(const ZEFIParmManipulator_var& manipulator) {
    // After a null manipulator, the next CreateManipulator makes a new one and looks at the steps
    // again.
    if (!IsDeleted()) _manipulator = manipulator;
}

ZEFIParmManipulator_var ZEFDruParmAttribut::Manipulator() const {
    return IsDeleted() ? nullptr : _manipulator;
}

// Events and life cycle.

void ZEFDruParmAttribut::DefineSendBehavior(SendBehavior behavior) {
    // Kept in this object and used by SendChangeValueNotification; a read-only parameter keeps the
    // behavior it had.
    if (IsWritable()) _sendBehavior = behavior;
}

void ZEFDruParmAttribut::SendChangeValueNotification(ZEFDru::Boolean effective) {
    SendParmChangeValue(*this, _sendBehavior, effective, GetObj());
}

// Tells listeners and nothing more; the relation and the type are released in
// ChangeComponentState.
void ZEFDruParmAttribut::OnRemove() {
    ZEFDruSendNotification(this, ZEFDruNotifType::Delete, /*redraw=*/true);
}

HRESULT ZEFDruParmAttribut::ChangeComponentState(ZEFComponentState from, ZEFComponentState to,
                                                 const void* context) {
    // Both references are dropped before the base class handles the destruction. Other transitions
    // go to it unchanged.
    if (to == ZEFComponentState::Destroyed) {
        _relation.Reset();
        _type.Reset();
    }
    return ZEFSpecNewLitt::ChangeComponentState(from, to, context);
}
