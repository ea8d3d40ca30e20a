/*
 * Implements a parameter stored as a literal feature. Its value and rights are read from the
 * platform literal at each call, while its name and its lists of values or steps are attributes of
 * the feature. Readers first ask IsDeleted, and writers ask CanWrite before they touch the
 * feature. Whether the parameter is set is one of the rights, so unsetting goes through SetUAV
 * before the literal is reset. The manipulator is held by the object itself and is made on demand,
 * taking part of its settings from the facets.
 */
#include "src/stored/ZEFDruParmFeatureLiteral.h"

#include "src/stored/SharedServices.h"
#include "src/stored/ZEFDruUAVAccess.h"

#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/errors/ZEFDruRaiseExc.h>
#include <pelmarix/parameters/ZEFDruParmManipulator.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <pelmarix/stored/ZEFDruFacetId.h>
#include <pelmarix/stored/ZEFDruPrivateServices.h>
#include <pelmarix/types/BasicTypeNames.h>
#include <pelmarix/values/ZEFDruUsrAny.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/component/Registration.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/features/FeatureNames.h>
#include <platform/knowledge/ZEFGlobalFunctions2.h>
#include <platform/knowledge/ZEFIContextualLinkOwner.h>
#include <platform/knowledge/ZEFIExternalLink.h>
#include <platform/knowledge/ZEFIInstance.h>
#include <platform/knowledge/ZEFIParmValuator.h>
#include <platform/structure/ZEFIDruCalvexObjectFinder.h>

#include <type_traits>

namespace {

// Holds the name given by Rename. The name of the feature, which InternalRole returns, is a
// separate one.
const ZEFUnicodeString kNameAttribute = "name";

// Used as the condition of the ZEFIContextualLinkOwner adapter below, so that a literal answers to
// that interface only while its contextual link has a value.
int HasContextualLink(ZEFBaseUnknown* feature, ZEFIID) {
    return static_cast<bool>(ZEFDruGetKey(feature, ZEFDRU_SPECATTR_ContextualLink, kDruValuedKey));
}

// Turns the stored literal into a value object. The type must not be null, as the enumeration case
// uses it unchecked. Null means that there is no value to show, whereas a literal of an unexpected
// kind raises an error.
ZEFHandle<ZEFDruUsrAny> ReadLiteral(const ZEFWFelLiteral& literal, const ZEFIDruType_var& type) {
    switch (literal.GetLiteralType()) {
        case TCKind::Any:
            return nullptr;
        case TCKind::Magnitude:
            // The name of the type comes from a file.
            if (ZEFDruGetKind(type) != DruMagnitudeKind) return nullptr;
            return ZEFMake<ZEFDruUsrAny>(type, literal.AsReal());
        case TCKind::Integer:
            return ZEFMake<ZEFDruUsrAny>(literal.AsInteger());
        case TCKind::Double:
            return ZEFMake<ZEFDruUsrAny>(literal.AsReal());
        case TCKind::String:
            return ZEFMake<ZEFDruUsrAny>(literal.AsString());
        case TCKind::Enumere:
            // A boolean is stored as an enumeration index. An index other than kFalseIndex reads
            // as true, not just the one for true.
            if (type->IsaBoolean())
                return ZEFMake<ZEFDruUsrAny>(literal.AsInteger() != zef::kFalseIndex);
            return ZEFMake<ZEFDruUsrAny>(type, literal.AsInteger());
        default:
            ZEF_RAISE(InvalidType);
    }
}

// The steps held by the manipulator come first, then those stored in the facet of its parameter.
// With neither, the list is empty.
ZEFRawColldouble StepsOf(const ZEFIParmManipulator& manipulator) {
    if (const ZEFRawColldouble* steps = manipulator.GetSteps()) return *steps;
    ZEFRawColldouble steps;
    if (const ZEFIDruMKS_var facets = manipulator.GetParameter())
        facets->GetFacet(ZEFIDruMKS::FacetType::ListOfSteps, steps);
    return steps;
}

// If the source has no authorized values or cannot give them, those of the target stay as they are
// rather than being emptied.
template <class List>
void CopyAuthorizedValues(const ZEFIParmManipulator& from, ZEFIParmManipulator& to) {
    List values;
    if (SUCCEEDED(from.GetAuthorizedValues(values)) && !values.IsEmpty())
        to.SetAuthorizedValues(values);
}

void CopyRangeAndSteps(const ZEFIParmManipulator& from, ZEFIParmManipulator& to) {
    double lower = 0;
    double upper = 0;
    auto lowerKind = ZEFIParmManipulator::BoundKind::None;
    auto upperKind = ZEFIParmManipulator::BoundKind::None;
    from.GetRange(lower, lowerKind, upper, upperKind);
    to.SetRange(lower, lowerKind, upper, upperKind);
    // The limits are set before the steps and the history are added, so that both lists are filled
    // under the limits of the source.
    to.SetMaxNbSteps(from.GetMaxNbSteps());
    to.SetHistorySize(from.GetHistorySize());

    // The steps of a manipulator that has never been used are only its defaults.
    const ZEFRawColldouble* history = from.GetHistory();
    ZEF_ASSERT_AS(history, "lastStepsNew && lastValuesNew");
    // An empty history is the sign of a manipulator not yet used: the range and the limits have
    // been copied by now, but its steps are left out.
    if (history->IsEmpty()) return;
    for (const double step : StepsOf(from)) to.SetStep(step);
    for (const double value : *history) to.AddToHistory(value);
}

}  // namespace

ZEF_REGISTER(DataExtension<ZEFDruParmFeatureLiteral, ZEFDruParmFeatureSimple>("Literal")
                 .Adapts<ZEFIDruMKS, ZEFIDruParm, ZEFIContextualLinkOwner, ZEFIParmEvents>());
ZEF_REGISTER(Condition<ZEFIContextualLinkOwner>("Literal", HasContextualLink));

// A feature that is gone is logged, but the answer then depends on whether such use is prevented.
// If it is not, the answer is false and the calling method carries on as for a live parameter.
bool ZEFDruParmFeatureLiteral::IsDeleted() const {
    if (!IsNull()) return false;
    ZEF_LOG("DRU_DELETED_LITERAL_FEATURE_PARAMETER_USE", Information,
            "Use of deleted literal feature parameter");
    return zef::IsDeletedParameterUsePrevented();
}

// Names and roles.

ZEFUnicodeString ZEFDruParmFeatureLiteral::StoredName() const {
    return ZEFISpecAttrAccess_var(this)->GetString(kNameAttribute);
}

ZEFUnicodeString ZEFDruParmFeatureLiteral::Name() const {
    if (IsDeleted()) return {};
    const ZEFUnicodeString name = StoredName();
    // Without a stored name, the path is shown instead. If that is empty too, Pathname falls back
    // to the role, and Role to the family.
    return name.IsNull() ? Pathname(nullptr) : name;
}

// A name between back-quotes is the same name without them, so giving it again changes nothing.
void ZEFDruParmFeatureLiteral::Rename(const ZEFUnicodeString& name) {
    const ZEFUnicodeString stored = zef::WithoutBackQuotes(name);
    if (!CanWrite() || stored == StoredName()) return;
    const ZEFISpecAttrAccess_var access = this;
    access->SetString(access->GetAttrKey(kNameAttribute), stored);
    // The naming manager receives only the parameter and not the new name, so it must be told
    // after the attribute has been written.
    ZEFGlobalFunctions2::GetNamingManager()->NotifyNameChanged(this);
    SendRenameNotification();
}

// Tests the stored name and not Name, which also gives a text to a parameter without a name.
ZEFDru::Boolean ZEFDruParmFeatureLiteral::IsNamed() const {
    return !IsDeleted() && !StoredName().IsNull();
}

ZEFUnicodeString ZEFDruParmFeatureLiteral::Pathname(const ZEFIParmPublisher_var& publisher,
                                                    ZEFUnicodeString* localName) const {
    const ZEFUnicodeString path = ZEFDruParmFeatureSimple::Pathname(publisher, localName);
    return path.IsNull() ? Role(publisher) : path;
}

ZEFUnicodeString ZEFDruParmFeatureLiteral::Role(const ZEFIParmPublisher_var& publisher) const {
    if (IsDeleted()) return {};
    const ZEFUnicodeString function = ZEFDruParmServices::GetFunction(publisher, this);
    // The function that the publisher gives to the parameter is preferred, as it says more than
    // the family.
    return function.IsNull() ? Family() : function;
}

ZEFUnicodeString ZEFDruParmFeatureLiteral::InternalRole() const {
    return IsDeleted() ? ZEFUnicodeString() : GetName();
}

void ZEFDruParmFeatureLiteral::SetInternalRole(const ZEFUnicodeString& role) {
    if (!CanWrite()) return;
    // The internal role can be changed only for a parameter with dynamic user access or one that
    // is an external link. For others the call does nothing.
    if (UserAccess() != UserAccessMode::Dynamic && !ZEFAnswers<ZEFIExternalLink>(this)) return;
    ZEFFelSetName(this, role);
    ZEFGlobalFunctions2::GetNamingManager()->NotifyNameChanged(this);
    if (const ZEFIInstance_var owner = GetFather())
        owner->AdviseDynamicAttributeRenamed(role, role);
    SendRenameNotification();
}

// Value.

ZEFIDruInst_var ZEFDruParmFeatureLiteral::Value() const {
    if (IsDeleted()) return nullptr;
    const ZEFIDruType_var type = Type();
    if (!type) return nullptr;
    // A new object is built at each call, so there is no cached value to refresh when the literal
    // changes.
    const ZEFHandle<ZEFDruUsrAny> value = ReadLiteral(Literal(), type);
    if (value) value->SetParm(this);
    return value;
}

void ZEFDruParmFeatureLiteral::Unset() {
    // A parameter that is already unset stops here, before it is marked for a rebuild it does not
    // need.
    if (!GetUAV().set || !CanWrite()) return;
    MarkForRebuild();
    ChangeSetState(/*unset=*/true, /*quiet=*/true);
}

// Returns true only if the state has changed. With unset true on a parameter already unset, the
// rights come out equal, SetUAV answers false, and nothing is reset or notified. The quiet flag
// matters only when setting: unsetting sends its notification in either case.
ZEFDru::Boolean ZEFDruParmFeatureLiteral::ChangeSetState(ZEFDru::Boolean unset,
                                                         ZEFDru::Boolean quiet) {
    ZEFDruUAV rights = GetUAV();
    rights.set = !unset;
    if (!SetUAV(rights, /*notify=*/false)) return false;
    // The value is cleared only after the rights have been accepted, so a refused change leaves it
    // intact.
    if (unset) ResetLiteral();
    if (unset || !quiet) SendChangeValueNotification(true);
    return true;
}

// Writes a neutral value that suits the literal: an empty text for a string, zero for the others.
// It does not mark the parameter as unset, which is done through the rights.
void ZEFDruParmFeatureLiteral::ResetLiteral() {
    constexpr auto kEdit = ZEFWFelLiteral::WriteMode::Edit;
    const ZEFWFelLiteral literal = Literal();
    if (literal.GetLiteralType() == TCKind::String)
        literal.SetLiteralValue(kEdit, ZEFUnicodeString());
    else
        literal.SetLiteralValue(kEdit, 0);
}

// Rights.

ZEFDruUAV ZEFDruParmFeatureLiteral::GetUAV() const {
    return IsDeleted() ? ZEFDruUAV::Deleted() : ZEFDruUAV(Literal().GetRights());
}

// Returns true only when the rights have been written. Rights equal to the present ones give
// false, which keeps callers from announcing a change that did not happen.
bool ZEFDruParmFeatureLiteral::SetUAV(const ZEFDruUAV& rights, bool notify) {
    const ZEFWFelLiteral literal = Literal();
    if (!CanWrite() || rights.GetRights() == literal.GetRights()) return false;
    if (FAILED(literal.SetRights(rights.GetRights()))) return false;
    // The container is marked after the write has succeeded, so a refused change does not make the
    // document look modified.
    ZEFMarkModified(GetFeatContainer(), this, "ZEFDruParmFeatureLiteral::SetUAV");
    if (notify) SendChangeVisuNotification();
    return true;
}

ZEFDru::Boolean ZEFDruParmFeatureLiteral::IsReadOnly() const {
    return ZEFDruUAVAccess::IsReadOnly(this, GetUAV());
}

// This setter and the three below hand over to ZEFDruUAVAccess, which also answers IsReadOnly, so
// the rules on rights are kept in one place.
void ZEFDruParmFeatureLiteral::SetConst(ZEFDru::Boolean constant) {
    ZEFDruUAVAccess(*this).SetConst(constant);
}

void ZEFDruParmFeatureLiteral::SetUserAccess(UserAccessMode mode) {
    ZEFDruUAVAccess(*this).SetUserAccess(mode);
}

void ZEFDruParmFeatureLiteral::SetVisibility(ZEFDru::Boolean visible) {
    ZEFDruUAVAccess(*this).SetVisibility(visible);
}

void ZEFDruParmFeatureLiteral::SetHidden(ZEFDru::Boolean hidden) {
    ZEFDruUAVAccess(*this).SetHidden(hidden);
}

// Facets.

HRESULT ZEFDruParmFeatureLiteral::GetFacet(FacetType kind,
                                           ZEFListValZEFUnicodeString& texts) const {
    if (IsDeleted()) return E_ACCESSDENIED;
    // The same kind of facet can hold texts or numbers depending on the parameter, so the
    // identifier is worked out from both.
    const ZEFDruFacetId facet(kind, this);
    if (facet.kind != TCKind::String) return E_FAIL;
    texts = ZEFISpecAttrAccess_var(this)->GetStrings(facet.name);
    return S_OK;
}

// S_FALSE tells that the facet exists for this parameter but has no value. CreateManipulator
// relies on it, so a caller testing only for success cannot tell this case from a filled list.
HRESULT ZEFDruParmFeatureLiteral::GetFacet(FacetType kind, ZEFRawColldouble& numbers) const {
    if (IsDeleted()) return E_ACCESSDENIED;
    const ZEFDruFacetId facet(kind, this);
    if (facet.kind != TCKind::Double) return E_FAIL;
    const ZEFISpecAttrAccess_var access = this;
    const ZEFISpecAttrKey_var key = access->GetAttrKey(facet.name);
    numbers = access->GetDoubles(key);
    return access->HasValue(key) ? S_OK : S_FALSE;
}

// The caller must pass a ZEFListValZEFUnicodeString for a facet of texts and a ZEFRawColldouble
// otherwise, as the cast is not checked. A failure is not reported: a null pointer or a deleted
// parameter simply leaves the list alone.
void ZEFDruParmFeatureLiteral::GetFacet(FacetType kind, void* list) const {
    if (!list || IsDeleted()) return;
    if (ZEFDruFacetId(kind, this).kind == TCKind::String)
        GetFacet(kind, *static_cast<ZEFListValZEFUnicodeString*>(list));
    else
        GetFacet(kind, *static_cast<ZEFRawColldouble*>(list));
}

// Shared by the SetFacet methods. The type of the list must match the kind of the facet, so
// numbers given for a facet of texts fail before a key is added.
template <class List>
HRESULT ZEFDruParmFeatureLiteral::WriteFacet(FacetType kind, const List& list) {
    constexpr bool kNumbers = std::is_same_v<List, ZEFRawColldouble>;
    if (!CanWrite()) return E_ACCESSDENIED;
    const ZEFDruFacetId facet(kind, this);
    if (facet.kind != (kNumbers ? TCKind::Double : TCKind::String)) return E_FAIL;
    // The attribute is added on the first write, as a list of the facet's kind.
    const ZEFISpecAttrKey_var key =
        ZEFDruGetOrAddKey(this, facet.name, TCKind::List, facet.kind, /*add=*/true);
    if (!key) return E_FAIL;

    const ZEFISpecAttrAccess_var access = this;
    HRESULT written = E_FAIL;
    // The choice must be made at compile time, as each list type fits only one of the two setters.
    if constexpr (kNumbers)
        written = access->SetDoubles(key, list);
    else
        written = access->SetStrings(key, list);
    if (FAILED(written)) return written;

    // The facet is already written at this point. The test decides only whether the change is
    // shown and passed on to the father.
    if (ZEFDruValueServices::AreTXOUIEventsEnabled() || ZEFDruParmServices::IsEvaluationForced()) {
        SendChangeVisuNotification();
        if (const ZEFISpecObject_var father = GetFather())
            ZEFDruParmServices::PropagateChange(father, this,
                                                ZEFDruParmServices::KindOfChange::Modification);
    }
    return written;
}

HRESULT ZEFDruParmFeatureLiteral::SetFacet(FacetType kind,
                                           const ZEFListValZEFUnicodeString& texts) {
    return WriteFacet(kind, texts);
}

HRESULT ZEFDruParmFeatureLiteral::SetFacet(FacetType kind, const ZEFRawColldouble& numbers) {
    return WriteFacet(kind, numbers);
}

void ZEFDruParmFeatureLiteral::SetFacet(FacetType kind, const void* list) {
    if (!CanWrite()) return;
    const ZEFDruFacetId facet(kind, this);
    // Stopping here matters because WriteFacet would add the attribute just to store an empty list
    // in it.
    if (!list && !ZEFDruGetKey(this, facet.name)) return;  // There is nothing to empty.
    if (facet.kind == TCKind::String)
        WriteFacet(kind, zef::ListOrEmpty<ZEFListValZEFUnicodeString>(list));
    else
        WriteFacet(kind, zef::ListOrEmpty<ZEFRawColldouble>(list));
}

// Manipulator.

ZEFIParmManipulator_var ZEFDruParmFeatureLiteral::Manipulator() const {
    return IsDeleted() ? nullptr : _manipulator;
}

ZEFIParmManipulator_var ZEFDruParmFeatureLiteral::CreateManipulator() {
    if (IsDeleted()) return nullptr;
    // The manipulator is created once and then shared by later callers.
    if (_manipulator) return _manipulator;

    _manipulator = ZEFDruValueServices::CreateManipulator(this);
    ZEFRawColldouble steps;
    // Default steps are stored only if the facet of steps exists and has no value, which S_FALSE
    // tells. Steps already stored give S_OK and are kept, and a strictly read-only literal is not
    // written to.
    if (ZEFDruParmManipulator::IsStepPersistencyActivated() &&
        !Literal().IsReadOnly(/*strictly=*/true) &&
        GetFacet(FacetType::ListOfSteps, steps) == S_FALSE)
        zef::WriteDefaultSteps(this);
    return _manipulator;
}

void ZEFDruParmFeatureLiteral::SetManipulator(const ZEFIParmManipulator_var& manipulator) {
    if (IsDeleted() || manipulator == _manipulator) return;
    const ZEFIParmManipulator_var own = _manipulator;
    // With no manipulator yet, the given one is adopted as it is, and a null one drops the present
    // one.
    if (!own || !manipulator) {
        _manipulator = manipulator;
        return;
    }
    // Otherwise the present manipulator stays and takes over the settings, so code that already
    // holds it sees them too. The given one is not kept.
    CopyRangeAndSteps(*manipulator, *own);
    if (ZEFDruFacetId(FacetType::ListOfValues, this).kind == TCKind::String)
        CopyAuthorizedValues<ZEFListValZEFUnicodeString>(*manipulator, *own);
    else
        CopyAuthorizedValues<ZEFRawColldouble>(*manipulator, *own);
}

// As a feature.

std::unique_ptr<ZEFListValZEFBaseUnknown_var> ZEFDruParmFeatureLiteral::ImpactedRelations(
    int mode) const {
    auto relations = ZEFDruParmFeatureSimple::ImpactedRelations(mode);
    FindPointingRelations(this, mode, *relations);
    // FindPointingRelations appends to the list of the base class, which may already hold the same
    // relations.
    relations->RemoveDuplicates();
    return relations;
}

ZEFISpecObject_var ZEFDruParmFeatureLiteral::Instanciate(const ZEFUnicodeString& name,
                                                         const ZEFIContainer_var& container) {
    const ZEFISpecObject_var instance = ZEFSpecObjectExt::Instanciate(name, container);
    const ZEFUnicodeString magnitude = ZEFDruGetTypeAsProperty(this);
    // The type kept as a property is written onto the new instance. This is skipped if the
    // instantiation failed or if the source has no such property.
    if (instance && !magnitude.IsNull()) zef::WriteTypeProperty(instance.Get(), magnitude);
    return instance;
}
