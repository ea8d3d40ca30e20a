// ZEFDruParmServices: the relations around a parameter, its links and its units.

#include "src/stored/SharedServices.h"

#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <pelmarix/stored/ZEFDruParmAttribut.h>
#include <pelmarix/stored/ZEFDruParmFeatureSimple.h>
#include <pelmarix/stored/ZEFDruPrivateServices.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <platform/documents/LinkServices.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/features/ZEFSpecObjServices.h>
#include <platform/knowledge/ZEFIBreak.h>
#include <platform/knowledge/ZEFIDruKnowledgeCalvexLink.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruRelation.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIDruUnit.h>
#include <platform/knowledge/ZEFIExternalLink.h>
#include <platform/knowledge/ZEFIInstance.h>
#include <platform/knowledge/ZEFIInstanceBridge.h>
#include <platform/knowledge/ZEFISynchronize.h>
#include <platform/knowledge/ZEFIValue.h>
#include <platform/structure/ZEFIDruCalvexObjectFinder.h>

namespace {

// Whether an attribute that points at an object makes its feature a user in the sense of the mode.
bool IsUse(const ZEFSpecPointing& pointing, int mode) {
    // Callers must have checked that the key exists, since its name is read at once. The name
    // decides which use is meant, and the object that holds the attribute decides whether that use
    // counts.
    const ZEFUnicodeString& attribute = pointing.key->GetName();
    const bool isRelation = ZEFAnswers<ZEFIDruRelation>(pointing.access);
    // kAnyUse accepts either use; otherwise the mode must equal the use that the attribute stands
    // for.
    const auto wanted = [mode](int use) { return mode == ZEFIDruParm::kAnyUse || mode == use; };

    // An output counts only when a relation holds the attribute. A parameter pointing through
    // relparamout is not a user.
    if (attribute == ZEFDRU_SPECATTR_relparamout)
        return wanted(ZEFIDruParm::kUsedAsOutput) && isRelation;
    if (attribute != ZEFDRU_SPECATTR_relparamin && attribute != ZEFDRU_SPECATTR_Equals)
        return false;
    // Inputs are wider than outputs: a parameter that points here through relparamin or Equals is
    // a user as well as a relation.
    return wanted(ZEFIDruParm::kUsedAsInput) &&
           (isRelation || ZEFAnswers<ZEFIDruParm>(pointing.access));
}

}  // namespace

// Frees the parameter only from the relation that drives it now. S_FALSE means that another
// relation, or none, drives it and nothing was changed; E_FAIL means a null argument or an
// unsupported parameter class.
HRESULT ZEFDruParmServices::FreeValuating(ZEFIDruParm* parameter, const ZEFBaseUnknown* relation) {
    if (!parameter || !relation) return E_FAIL;
    if (parameter->Relation().Identity() != relation->GetImpl()) return S_FALSE;

    // LibereValuant is called on the concrete classes, so the parameter must be cast to each of
    // them in turn.
    if (auto* attribute = ZEFSysDynamicCast<ZEFDruParmAttribut>(parameter))
        attribute->LibereValuant();
    else if (auto* feature = ZEFSysDynamicCast<ZEFDruParmFeatureSimple>(parameter))
        feature->LibereValuant();
    else
        return E_FAIL;
    return S_OK;
}

// A parameter without a father cannot be hidden. Membership of the external parameter set lifts
// the demand for dynamic user access, but the father must still be a parameter set or a relation
// set.
bool ZEFDruParmServices::CanHideParameter(const ZEFIDruParm_var& parameter) {
    const ZEFISpecObject_var father = parameter ? ZEFDru_GetFather(parameter) : nullptr;
    if (!father) return false;
    const bool isExternal = father->GetName() == ZEFDRU_SPEC_ExternalParameterSet;
    if (!isExternal && parameter->UserAccess() != ZEFIDruParm::UserAccessMode::Dynamic)
        return false;
    return ZEFAnswers<ZEFIDruParameterSet>(father) || ZEFAnswers<ZEFIDruRelationSet>(father);
}

// The list is never null: an object that is not a feature gives an empty one. Users are found by
// following attribute links backwards from the object.
std::unique_ptr<ZEFListValZEFBaseUnknown_var> ZEFDruParmServices::ImpactedRelations(
    const ZEFBaseUnknown_var& object, int mode) {
    auto users = std::make_unique<ZEFListValZEFBaseUnknown_var>();
    if (!ZEFAnswers<ZEFISpecObject>(object)) return users;
    for (const ZEFSpecPointing& pointing : ZEFSpecObjServices::InverseAttrLink(object)) {
        // The key test must stay first, because IsUse dereferences the key.
        if (!pointing.key || !IsUse(pointing, mode)) continue;
        const ZEFISpecObject_var user = pointing.access;
        if (zef::CanBeImpacted(user)) users->Append(user);
    }
    // A feature can point at the object through several attributes. With kAnyUse, a relation that
    // has it in both relparamin and relparamout is appended twice and must be reported once.
    users->RemoveDuplicates();
    return users;
}

HRESULT ZEFDruParmServices::PropagateChange(const ZEFISpecObject_var& feature,
                                            const ZEFIDruParm_var& parameter, KindOfChange kind) {
    if (!feature || !parameter) return E_FAIL;
    const ZEFIInstanceBridge_var bridge = feature;
    // The feature and the instance behind its bridge may both need telling. Either entry can be
    // null, and the loop passes over it.
    const ZEFIInstance_var instances[] = {feature, bridge ? bridge->GetInstance() : nullptr};

    HRESULT result = E_FAIL;
    for (const ZEFIInstance_var& instance : instances) {
        if (!instance) continue;
        // A value change names the attribute by the parameter's internal role; other kinds of
        // change are announced as a general modification.
        if (kind == KindOfChange::Value)
            instance->AdviseAttributeChanged(parameter->InternalRole(), parameter);
        else
            instance->AdviseModification();
        result = S_OK;
    }
    // The document is marked even when no instance could be told, so E_FAIL from here does not
    // mean that nothing happened.
    ZEFMarkModified(feature->GetFeatContainer(), parameter, "ZEFDruParmServices::PropagateChange",
                    feature);
    return result;
}

ZEFDru::Boolean ZEFDruParmServices::ParmDrivenByEquivalentDimensions(
    const ZEFIDruParm_var& parameter) {
    const ZEFIDruRelation_var relation = parameter ? parameter->Relation() : nullptr;
    const ZEFIDruType_var type = relation ? relation->Type() : nullptr;
    // A missing parameter, relation or type ends up here as a null type and answers false.
    return type && type->IsaKindOf(ZEFDruContext::EquivalentDimensionsType);
}

bool ZEFDruParmServices::IsUnitConsistentWithParm(const ZEFIDruParm_var& parameter,
                                                  const ZEFIDruUnit_var& unit) {
    if (!parameter || !unit) return false;
    const ZEFIDruMagnitude_var magnitude = parameter->Type();
    if (!magnitude) return false;
    // The unit's own magnitude settles the common case without a search through the lists.
    if (unit->Magnitude() == magnitude) return true;

    // Magnitudes can share a unit, which names only one of them.
    const ZEFListValZEFBaseUnknown_var* magnitudeList =
        ZEFDruDictionary::GetDictionary().Magnitudes();
    ZEF_ASSERT(magnitudeList);
    // A magnitude that the dictionary does not list is refused before its units are read.
    if (!magnitudeList->Contains(magnitude)) return false;
    const ZEFListValZEFBaseUnknown_var* unitList = magnitude->Units();
    ZEF_ASSERT(unitList);
    return unitList->Contains(unit);
}

HRESULT ZEFDruParmServices::ShowParameterWithGivenUnit(const ZEFIDruParm_var& parameter,
                                                       const ZEFIDruUnit_var& unit,
                                                       ZEFUnicodeString& text) {
    // The text is emptied first, so a caller never keeps an old value after E_FAIL.
    text = {};
    // The consistency check also rejects a null parameter or unit, which makes the later use of
    // both valid.
    const ZEFIDruInst_var value =
        IsUnitConsistentWithParm(parameter, unit) ? parameter->Value() : nullptr;
    if (!value) return E_FAIL;
    text = unit->Show(value->AsReal(), ZEFIDruUnit::kDefaultDecimals);
    return S_OK;
}

bool ZEFDruParmServices::IsAMeasure(const ZEFBaseUnknown_var& object, int* measureType) {
    const ZEFISpecAttrAccess_var access = object;
    if (!access) return false;
    const ZEFBaseUnknown* feature = access.Identity();
    if (!feature->IsAKindOf("MEASURE") && !feature->IsAKindOf("QMZ_MEASURE")) return false;

    const ZEFISpecAttrKey_var key = access->GetAttrKey("MeasureType");
    // The output is optional and is written only when the feature has the attribute, so callers
    // should set a default beforehand.
    if (measureType && key) *measureType = access->GetInteger(key);
    return true;
}

ZEFISpecObject_var ZEFDruParmServices::GetInputFromSpec(const ZEFISpecObject_var& feature,
                                                        bool& linked) {
    ZEFISpecAttrKey_var key = ZEFDruGetKey(feature.Get(), ZEFDRU_SPECATTR_RefRefLink);
    if (!key) key = ZEFDruGetKey(feature.Get(), ZEFDRU_SPECATTR_ContextualLink);
    // The flag reports that a link attribute exists, not that it leads anywhere: it can be true
    // while the returned object is null. RefRefLink takes precedence over ContextualLink.
    linked = static_cast<bool>(key);
    if (!linked) return nullptr;
    return ZEFISpecAttrAccess_var(feature)->GetSpecObject(key);
}

// The order of the tests sets the precedence: a broken state hides all others, and the document is
// looked up only for a copy that is not synchronized.
ZEFDruExternalLinkStatus ZEFDruParmServices::GetLinkStatus(const ZEFISpecObject_var& feature) {
    using Status = ZEFDruExternalLinkStatus;
    const ZEFIBreak_var breakable = feature;
    if (breakable && breakable->GetBreakState() == ZEFIBreak::State::Broken) return Status::Broken;

    const ZEFISynchronize_var copy = feature;
    if (!copy) return Status::Unknown;
    // Presetting the state lets a call that leaves it untouched fall through to the link tests.
    auto state = ZEFISynchronize::State::NotSynchronized;
    copy->GetSynchronizationState(state);
    if (state == ZEFISynchronize::State::Synchronized) return Status::Synchronized;

    const ZEFIExternalLink_var link = feature;
    if (!link) return Status::Unknown;
    ZEFOctets name;
    if (FAILED(link->GetLinkName(name)) || name.empty()) return Status::Broken;
    const ZEFLinkInfo info = ZEFGetInfoOnLink(name);
    // A document that is there but cannot be read says nothing about the link, hence Unknown and
    // not DocumentNotFound.
    if (!info.document) return info.isUnreadable ? Status::Unknown : Status::DocumentNotFound;
    // The target is asked for without loading, so querying a status does not pull in documents.
    return link->GetTarget(/*load=*/false) ? Status::Linked : Status::Broken;
}

// Accepts a parameter, which is returned as it is, or a link to one. Other objects give null.
ZEFIDruParm_var ZEFDruParmServices::getParmFromSemanticLink(
    const ZEFBaseUnknown_var& object, const ZEFIDruKnowledgeCalvexLinkListener_var& listener) {
    if (ZEFIDruParm_var parameter = object) return parameter;
    const ZEFIDruKnowledgeCalvexLink_var link = object;
    if (!link) return nullptr;

    ZEFBaseUnknown_var target;
    // A resolved target ends the search, so the listener is registered only when the link could
    // not supply its target without loading.
    if (SUCCEEDED(link->GetTarget(target, /*load=*/false))) return target;
    ZEFBaseUnknown_var standIn;
    if (FAILED(link->GetStoredParameter(standIn))) standIn.Reset();
    if (listener) link->AddListener(listener);
    return standIn;
}
