// Where a parameter that is a feature takes its value from, and when it must be built again:
//
//     "Valby"           the relation that valuates it
//     "Equals"          a parameter that it copies, whose father is the relation
//     "ContextualLink"  a link to an object of another product
//     "RefRefLink"      a link to a parameter of another document
//     "Reference"       the object itself, or with "ReferenceAttributeName" one of its attributes
#include "src/stored/SharedServices.h"

#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/parameters/ZEFDruNotification.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <pelmarix/stored/ZEFDruParmFeatureSimple.h>
#include <pelmarix/stored/ZEFDruPrivateServices.h>
#include <platform/component/ScopeExit.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/documents/LinkServices.h>
#include <platform/documents/ZEFDocument.h>
#include <platform/documents/ZEFDocumentServices.h>
#include <platform/documents/ZEFIDocLifeEvents.h>
#include <platform/documents/ZEFSession.h>
#include <platform/features/ZEFSpecObjServices.h>
#include <platform/features/ZEFSpecTransaction.h>
#include <platform/knowledge/ZEFIActivateInternal.h>
#include <platform/knowledge/ZEFIContextualLinkManager.h>
#include <platform/knowledge/ZEFIContextualLinkOwner.h>
#include <platform/knowledge/ZEFIExternalLink.h>
#include <platform/knowledge/ZEFIExternalParmRestore.h>
#include <platform/knowledge/ZEFIParmValuator.h>
#include <platform/knowledge/ZEFIQFLInput.h>
#include <platform/knowledge/ZEFIQFLLinkFactory.h>
#include <platform/knowledge/ZEFIRedrawEvent.h>
#include <platform/knowledge/ZEFISynchronize.h>
#include <platform/resources/Environment.h>
#include <platform/resources/SettingsSheets.h>
#include <platform/resources/ZEFIYrbPartInfrastructureSettingAtt.h>
#include <platform/structure/MORVAProduct.h>
#include <platform/structure/ZEFIExecLogEnv.h>
#include <platform/structure/ZEFIPrtContainer.h>
#include <platform/structure/ZEFIPrtPart.h>

namespace {

using LinkStatus = ZEFDruExternalLinkStatus;

// The update stamp that the input had when its link was found broken.
const ZEFUnicodeString kBrokenStamp = "brokenStamp";

ZEFBaseUnknown_var Held(const ZEFISpecAttrAccess_var& access, const ZEFUnicodeString& attribute) {
    return access->GetSpecObject(attribute);
}

// Does not load the document that the reference leads to.
ZEFBaseUnknown_var HeldReference(const ZEFISpecAttrAccess_var& access) {
    return access->GetSpecObject(ZEFDRU_SPECATTR_Reference, 0,
                                 ZEFBindParameters::GetInSessionBindParameters());
}

ZEFBaseUnknown_var GetExternalLinkTarget(const ZEFIExternalLink_var& link) {
    return link ? link->GetTarget() : nullptr;
}

bool IsBrokenAndOutOfDate(const ZEFISpecObject_var& link) {
    return !GetExternalLinkTarget(link) && !link->IsUpToDate();
}

bool IsLinkDeactivated(const ZEFIActivateInternal_var& parameter) {
    auto state = ZEFIActivateInternal::State::Unknown;
    if (parameter) parameter->GetActivationState(state);
    return state == ZEFIActivateInternal::State::Deactivated;
}

bool KeepsBrokenLinksSynchronized() {
    static const bool keeps = ZEFGetEnv("DRU_KEEP_BROKEN_CTX_LINKS_SYNCHRONIZED").has_value();
    return keeps;
}

// Makes a parameter set depend on its parameters, so that updating it follows their links.
void MakeInputOfSet(const ZEFISpecAttrAccess_var& father) {
    const ZEFISpecAttrKey_var& key = ZEFDRU_SPECKEY_paramcomp;
    if (father && father->TestAttributeKey(key) && father->GetInOutMode(key) != ZEFInOutMode::In)
        father->SetInOutMode(key, ZEFInOutMode::In);
}

ZEFIContextualLinkManager_var LinkManagerOfPart(const ZEFIPrtContainer_var& container) {
    const ZEFIPrtPart_var part = container ? container->GetPart() : nullptr;
    const MORVAProduct_var product = part ? part->GetProduct() : nullptr;
    if (!product) return nullptr;
    ZEFIExecLogEnv::LogForbidden();
    const ZEFScopeExit authorize(ZEFIExecLogEnv::LogAuthorized);
    return product->GetContextualLinkManager();
}

ZEFIContextualLinkManager_var FindLinkManager(const ZEFISpecObject_var& feature) {
    if (auto manager = LinkManagerOfPart(feature->GetFeatContainer())) return manager;
    const ZEFBaseUnknown_var root = ZEFDruParmServices::GetLocalLiteralsRoot(feature);
    bool inPDM = false;
    int kind = ZEFDruParmServices::kNoPDMContext;
    return SUCCEEDED(ZEFDruParmServices::GetPDMContext(root, inPDM, kind)) || inPDM ? root
                                                                                    : nullptr;
}

}  // namespace

// The relation.

ZEFIParmValuator_var ZEFDruParmFeatureSimple::Relation() const {
    if (IsFeatureParameterNull()) return nullptr;
    if (const ZEFBaseUnknown_var stored = Held(this, ZEFDRU_SPECATTR_valby)) _valuator = stored;
    if (_valuator && _valuator->IsNull()) _valuator.Reset();
    if (!_valuator)
        if (const ZEFISpecObject_var equal = Held(this, ZEFDRU_SPECATTR_Equals))
            _valuator = equal->GetFather();
    return _valuator;
}

void ZEFDruParmFeatureSimple::SetRelation(const ZEFIParmValuator_var& relation,
                                          ZEFDru::Boolean checkDocument) {
    if (!IsWritable()) return;
    const ZEFIParmValuator_var before = Relation();
    const bool wasStored = Held(this, ZEFDRU_SPECATTR_valby) == relation;
    const ZEFIParmValuator_var after =
        relation && wasStored ? relation : StoreValuator(relation, checkDocument);

    RecordRelationChange(this, nullptr, before, after);
    PrivateSetRelation(after, /*notify=*/true);
    if (after && !wasStored)
        ZEFDruSendNotification(this, ZEFDruNotifType::ChangeParmValuator, /*redraw=*/false);
}

// Answers what "Valby" holds afterwards.
ZEFIParmValuator_var ZEFDruParmFeatureSimple::StoreValuator(const ZEFIParmValuator_var& relation,
                                                            bool checkDocument) {
    const ZEFISpecAttrAccess_var access = this;
    ZEFISpecAttrKey_var key = access->GetAttrKey(ZEFDRU_SPECATTR_valby);

    if (const ZEFISpecObject_var feature = relation;
        feature && (!checkDocument || IsInSameDocument(feature))) {
        if (!key) key = AddAttribute(ZEFDRU_SPECATTR_valby, TCKind::Reference, ZEFInOutMode::In);
        if (SUCCEEDED(access->SetSpecObject(key, feature))) return relation;
    }
    if (access->HasValue(key)) access->UnsetValue(key);
    return nullptr;
}

// Only a measure may lie in another container.
bool ZEFDruParmFeatureSimple::IsInSameDocument(const ZEFISpecObject_var& other) const {
    if (GetFeatContainer() == other->GetFeatContainer()) return true;
    return ZEFDruParmServices::IsAMeasure(other) &&
           ZEFDruParmServices::GetDocument(this) == ZEFDruParmServices::GetDocument(other);
}

void ZEFDruParmFeatureSimple::PrivateSetRelation(const ZEFIParmValuator_var& relation,
                                                 bool notify) {
    if (relation == _valuator) return;
    _valuator = relation;
    if (notify && !ZEFSpecObjServices::IsUnderRemoveForCloseContext(this))
        SendChangeVisuNotification();
}

std::unique_ptr<ZEFListValZEFBaseUnknown_var> ZEFDruParmFeatureSimple::ImpactedRelations(
    int mode) const {
    return ZEFDruParmServices::ImpactedRelations(GetImpl(), mode);
}

// The update.

ZEFDru::Boolean ZEFDruParmFeatureSimple::HasAnInput() const {
    const ZEFISpecAttrAccess_var access = this;
    if (Held(access, ZEFDRU_SPECATTR_valby)) return true;
    const bool linked =
        (access->GetAttrKey(ZEFDRU_SPECATTR_ContextualLink) && GetExternalLinkTarget(_input)) ||
        HeldReference(access) ||
        GetExternalLinkTarget(ZEFIQFLInput_var(Held(access, ZEFDRU_SPECATTR_RefRefLink)));
    return linked && NeedExternalSynchro();
}

// The user can have parts ignore their links; other documents always follow them.
bool ZEFDruParmFeatureSimple::NeedExternalSynchro() const {
    const ZEFDocument* document = ZEFDruParmServices::GetDocument(this);
    if (document && document->GetType() != "ZEFPart") return true;
    const auto settings = ZEFOpenSettingsSheet<ZEFIYrbPartInfrastructureSettingAtt>();
    return !settings || settings->GetSynchronizeExternalLinks();
}

// What was known of another link no longer holds.
void ZEFDruParmFeatureSimple::SetInput(const ZEFISpecObject_var& input) {
    if (input == _input) return;
    if (_input) RemoveINObject(_input);
    SetReference(nullptr);
    _input = input;
    _analysis = LinkAnalysis::Pending;
}

int ZEFDruParmFeatureSimple::Build() {
    if (const ZEFISynchronize_var copy = this) {
        if (NeedExternalSynchro()) copy->Synchronize();
        bool linked = false;
        const ZEFISpecObject_var input = ZEFDruParmServices::GetInputFromSpec(this, linked);
        SetInput(input);
        if (input) input->Build();
    } else if (const ZEFIDruParm_var equal = Held(this, ZEFDRU_SPECATTR_Equals)) {
        const ZEFIDruInst_var value = equal->Value();
        if (!value || FAILED(WriteLiteral(*value, ZEFWFelLiteral::WriteMode::Build))) return 0;
        SendChangeValueNotification(true);
        SendChangeVisuNotification();
    }
    return 0;
}

int ZEFDruParmFeatureSimple::Update(const ZEFBaseUnknown_var& context) {
    const ZEFISpecAttrAccess_var access = this;
    const ZEFISpecAttrKey_var link = access->GetAttrKey(ZEFDRU_SPECATTR_RefRefLink);
    if (link && access->GetInOutMode(link) == ZEFInOutMode::In)
        access->SetInOutMode(link, ZEFInOutMode::Neutral);

    const int result = ZEFSpecObjectExt::Update(context);
    if (result == 0 && _input && ZEFSpecObjectExt::IsUpToDate()) RecordBrokenStamp();
    return result;
}

void ZEFDruParmFeatureSimple::RecordBrokenStamp() {
    const ZEFISpecAttrAccess_var access = this;
    const int stamp = _input->GetUpdateStamp();
    const LinkStatus status = ZEFDruParmServices::GetLinkStatus(this);
    if (status == LinkStatus::Broken)
        access->SetInteger(
            ZEFDruGetOrAddKey(this, kBrokenStamp, TCKind::Integer, TCKind::None, /*add=*/true),
            stamp);
    else if (status == LinkStatus::Synchronized && access->GetInteger(kBrokenStamp) != 0)
        access->UnsetValue(access->GetAttrKey(kBrokenStamp));
}

bool ZEFDruParmFeatureSimple::IsUpToDate(const ZEFBaseUnknown_var& context) {
    if (_analysis == LinkAnalysis::Pending) ReleaseDeadDocumentLink();
    if (_analysis == LinkAnalysis::Excused) DependOnInputUnlessBroken();
    const bool upToDate = ZEFSpecObjectExt::IsUpToDate(context);
    if (_analysis != LinkAnalysis::Pending) return upToDate;

    AnalyseLinks();
    const ZEFISpecObject_var input = _input;
    if (!input || _analysis == LinkAnalysis::NothingExternal) return upToDate;

    if (IsInputUpToDate(input)) {
        DependOnInputUnlessBroken();
        return ZEFSpecObjectExt::IsUpToDate(context);
    }
    AddINObject(input);
    SetUpToDate(false);
    return false;
}

// As an input, a broken link that waits for an update would put the parameter out of date.
void ZEFDruParmFeatureSimple::DependOnInputUnlessBroken() {
    const ZEFISpecObject_var input = _input;
    const bool excused = ZEFAnswers<ZEFIExternalLink>(input) && IsBrokenAndOutOfDate(input);
    _analysis = excused ? LinkAnalysis::Excused : LinkAnalysis::Linked;
    if (excused)
        RemoveINObject(input);
    else
        AddINObject(input);
}

// An input that designates nothing can never be updated, so the parameter stops depending on it.
// Nobody asked for that change: it is kept out of the undo history.
void ZEFDruParmFeatureSimple::ReleaseDeadDocumentLink() {
    const ZEFISpecAttrAccess_var access = this;
    const ZEFISpecAttrKey_var key = ZEFDruGetKey(this, ZEFDRU_SPECATTR_RefRefLink, kDruValuedKey);
    if (!key || access->GetInOutMode(key) != ZEFInOutMode::In) return;
    const ZEFISpecObject_var input = access->GetSpecObject(key);
    if (!ZEFAnswers<ZEFIQFLInput>(input) || !IsBrokenAndOutOfDate(input)) return;

    const ZEFIContainer_var container = GetFeatContainer();
    const bool wasLogging = ZEFSpecTransacServices::SetLoggingMode(container, false) == S_OK;
    access->SetInOutMode(key, ZEFInOutMode::Neutral);
    if (wasLogging) ZEFSpecTransacServices::SetLoggingMode(container, true);
}

void ZEFDruParmFeatureSimple::AnalyseLinks() {
    bool linked = false;
    const ZEFISpecObject_var input = ZEFDruParmServices::GetInputFromSpec(this, linked);
    if (input) SetInput(input);
    if (linked) {
        if (IsLinkDeactivated(this)) {
            _analysis = LinkAnalysis::NothingExternal;
            return;
        }
        if (const ZEFIExternalParmRestore_var restorable = this) restorable->RestoreExternalLink();
    }

    const bool refers = !_input && ZEFDruGetKey(this, ZEFDRU_SPECATTR_Reference, kDruValuedKey);
    if (input || (refers && FindReference())) {
        _analysis = LinkAnalysis::Linked;
        MakeInputOfSet(GetFather());
    } else if (!linked && !refers) {
        _analysis = LinkAnalysis::NothingExternal;
    }
}

// Starts to follow the object of "Reference", or else waits for its document.
bool ZEFDruParmFeatureSimple::FindReference() {
    if (const ZEFBaseUnknown_var reference = HeldReference(this)) {
        SetReference(reference);
        return true;
    }
    if (ZEFDruParmServices::GetLinkStatus(this) != LinkStatus::Broken && GetDocId())
        ManageCBOnContainerLoaded(true);
    return false;
}

bool ZEFDruParmFeatureSimple::IsInputUpToDate(const ZEFISpecObject_var& input) {
    if (!ZEFAnswers<ZEFIExternalLink>(input) || !NeedExternalSynchro()) return true;
    const bool hasTarget = static_cast<bool>(GetExternalLinkTarget(input));
    bool upToDate = input->IsUpToDate();

    // A link that is as broken as at the last update gives no reason for another.
    if (const int stamp = ZEFISpecAttrAccess_var(this)->GetInteger(kBrokenStamp); stamp != 0) {
        if (stamp == input->GetUpdateStamp() &&
            ZEFDruParmServices::GetLinkStatus(this) != LinkStatus::Synchronized)
            upToDate = true;
        else
            SetUpToDate(false);
    }
    if (hasTarget) return upToDate;

    ManageCBOnContainerLoaded(true);

    // Of the links without target, only a contextual one that a load finds broken is worth showing.
    const bool foundBroken = !upToDate && ZEFIsOpenStarted() &&
                             ZEFSpecObjServices::MustBeRebuilt(input) &&
                             ZEFDruParmServices::GetLinkStatus(this) == LinkStatus::Broken &&
                             !ZEFAnswers<ZEFIQFLInput>(input);
    return !foundBroken || KeepsBrokenLinksSynchronized();
}

// Subscriptions.

ZEFIDocId_var ZEFDruParmFeatureSimple::GetDocId() const {
    const ZEFIExternalLink_var link = this;
    ZEFOctets name;
    if (!link || FAILED(link->GetLinkName(name))) return nullptr;
    return ZEFCreateDocIdFromNameB(name);
}

void ZEFDruParmFeatureSimple::ManageCBOnContainerLoaded(bool subscribe) {
    if (subscribe == _awaitsDocument) return;
    const ZEFSession* session = ZEFSession::GetPtrSession();
    _awaitsDocument = subscribe && session;
    if (!session) return;
    if (subscribe)
        AddCallback(this, session, ZEFIDocLifeEvents::DocumentLoaded(),
                    [this](const ZEFEventCall&) { RespondingToContainerLoaded(); });
    else
        RemoveSubscriberCallbacks(this, session, ZEFIDocLifeEvents::DocumentLoaded());
}

// Follows the changes of value of an object, in place of the one before.
void ZEFDruParmFeatureSimple::SetReference(const ZEFISpecObject_var& reference) {
    if (_reference)
        RemoveSubscriberCallbacks(this, _reference.Get(), _reference->GetChangeValueNotification());

    ZEFIDruParm_var attribute;
    _reference = zefdru_isnewlittref(this, reference, attribute) ? ZEFIParmEvents_var(attribute)
                                                                 : ZEFIParmEvents_var(reference);
    if (!_reference) return;

    AddCallback(this, _reference.Get(), _reference->GetChangeValueNotification(),
                [this](const ZEFEventCall&) { RespondingToReferenceModified(); });
    ManageCBOnContainerLoaded(false);
}

void ZEFDruParmFeatureSimple::RespondingToContainerLoaded() {
    if (!ZEFAnswers<ZEFIExternalLink>(_input)) {
        const ZEFIDocId_var id = GetDocId();
        ZEFDocument_var document;
        if (!id || FAILED(ZEFDocumentServices::GetDocumentInSession(id, document)) ||
            !HeldReference(this))
            return;
    }
    CleanUp();
    IsUpToDate();
}

void ZEFDruParmFeatureSimple::RespondingToReferenceModified() {
    if (!IsWritable()) return;
    SetUpToDate(false);
    ZEFRequestRedraw(this);
}

HRESULT ZEFDruParmFeatureSimple::PathChange(ZEFNotification*) {
    const bool linked = static_cast<bool>(ZEFDruGetKey(this, ZEFDRU_SPECATTR_ContextualLink));
    if (linked) SetInput(Held(this, ZEFDRU_SPECATTR_ContextualLink));
    if (_input) AddINObject(_input);
    SetReference(linked ? GetExternalLinkTarget(_input) : nullptr);

    SetUpToDate(false);
    ZEFDruRedraw(this, static_cast<int>(ZEFDruNotifType::ChangeVisu));
    return S_OK;
}

HRESULT ZEFDruParmFeatureSimple::ValueChange(ZEFNotification* notification) {
    if (IsLinkDeactivated(this)) return S_OK;
    if (notification && notification->IsAKindOf("ZEFPrdSetWorkModeNotification")) {
        // A change of work mode matters only when it has left the link behind.
        const ZEFISpecObject_var link = Held(this, ZEFDRU_SPECATTR_ContextualLink);
        if (!link || link->IsUpToDate()) return S_OK;
    }
    MarkForRebuild();
    ZEFRequestRedraw(this);
    return S_OK;
}

// Cutting the links.

// Has the next IsUpToDate analyse the links again. False when there was known to be none.
bool ZEFDruParmFeatureSimple::CleanUp() {
    const bool mayBeLinked = _analysis == LinkAnalysis::Pending || _reference || _input;
    ManageCBOnContainerLoaded(false);
    SetReference(nullptr);
    SetInput(nullptr);
    _analysis = LinkAnalysis::Pending;
    return mayBeLinked;
}

void ZEFDruParmFeatureSimple::RemoveLink(int mode) {
    if (!CleanUp() || mode != LifeCycleObject::kDelete) return;

    if (const ZEFBaseUnknown_var link = Held(this, ZEFDRU_SPECATTR_ContextualLink)) {
        if (const ZEFIContextualLinkManager_var manager = FindLinkManager(this))
            manager->RemoveContextualLink(link);
    } else if (const ZEFIQFLInput_var input = Held(this, ZEFDRU_SPECATTR_RefRefLink)) {
        if (const ZEFIQFLLinkFactory_var factory = ZEFISpecObject_var(input)->GetFeatContainer())
            factory->RemoveInput(input);
    }
}

void ZEFDruParmFeatureSimple::CleanExternalLink() {
    RemoveLink(LifeCycleObject::kDelete);
    for (const ZEFUnicodeString& name :
         {ZEFDRU_SPECATTR_RefRefLink, ZEFDRU_SPECATTR_ReferenceUpdateStamp,
          ZEFDRU_SPECATTR_ReferenceAttributeName, ZEFDRU_SPECATTR_Reference,
          ZEFDRU_SPECATTR_ContextualLink})
        if (const ZEFISpecAttribute_var attribute = GetAttribute(name)) RemoveAttribute(attribute);
}

void ZEFDruParmFeatureSimple::Break() {
    if (!IsWritable()) return;
    SetUserAccess(UserAccessMode::Dynamic);
    CleanExternalLink();
}
