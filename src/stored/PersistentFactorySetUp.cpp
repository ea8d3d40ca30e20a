// ZEFDruPersistentParmFactory: setting the engine up for documents, undoing that, and waking
// containers.

#include "src/dictionary/InitMethods.h"
#include "src/parameters/DirectChildren.h"
#include "src/stored/ZEFDruPersistentParmFactory.h"

#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/dictionary/ZEFDruRelationFeatureFactory.h>
#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/errors/ZEFDruRaiseExc.h>
#include <pelmarix/errors/ZEFEventBus.h>
#include <pelmarix/errors/ZEFPmxErrorManager.h>
#include <pelmarix/instances/ZEFDruBasicAdapter.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/documents/ZEFIContainer.h>
#include <platform/events/Callbacks.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/features/ZEFSpecContStream.h>
#include <platform/knowledge/Sets.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFIActivateInternal.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruRelationFactory.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIDruUnit.h>
#include <platform/knowledge/ZEFILiteralsRoot.h>
#include <platform/knowledge/ZEFIParmRestore.h>
#include <platform/knowledge/ZEFISynchronize.h>
#include <platform/resources/Environment.h>
#include <platform/resources/MORVAKnowledgeSheetSettingAtt.h>
#include <platform/resources/SettingsSheets.h>
#include <platform/resources/ZEFIWuxUnitsSheetSettingAtt.h>

namespace {

using Engine = ZEFDruRelationFeatureFactory;

void StartLanguage(const ZEFIContainer_var& container) {
    // Taken before Init, so that it reflects the state the call finds and not the one Init leaves
    // behind.
    const bool startedEarlier = static_cast<bool>(ZEFDruContext::ObjectType);
    ZEFDruDictionary::GetDictionary().Init(container);
    if (!startedEarlier) return;
    zef::InitMethods();
    ZEFDruDictionary::CreateConstantFromEnum(ZEFDruTypeDico::GetBasicType(DruBooleanKind));
}

// The first unit of that name becomes the current one. An empty name, a magnitude without units or
// a name that matches none leaves the current unit as it was.
void ChooseUnit(const ZEFIDruMagnitude_var& magnitude, const ZEFUnicodeString& unitName) {
    if (unitName.IsNull() || !magnitude->Units()) return;
    for (const ZEFIDruUnit_var unit : *magnitude->Units())
        if (unit->Name() == unitName) return magnitude->SetCurrentUnit(unit, ZEFDru::False);
}

void ApplySettingsSheets() {
    const auto units = ZEFOpenSettingsSheet<ZEFIWuxUnitsSheetSettingAtt>();
    if (!units) return;
    // The first is the type "Magnitude" itself, which has no units.
    const ZEFListValZEFBaseUnknown_var magnitudes = *ZEFParmDictionary::Magnitudes();
    // Positions count from 1, so starting at 2 skips that entry, and a list of one element runs no
    // pass.
    for (int position = 2; position <= magnitudes.Size(); ++position) {
        const ZEFIDruType_var type = magnitudes[position];
        ChooseUnit(type, units->GetUnitName(type->Name()));
    }

    using KnowledgeSheet = MORVAKnowledgeSheetSettingAtt;
    if (const auto knowledge = ZEFOpenSettingsSheet<KnowledgeSheet>())
        Engine::_pathEncadres = knowledge->GetEnclosedPaths() == KnowledgeSheet::kEnclosed;
}

// Looks only at the direct children of the root and returns the first one with the reserved name,
// or null.
ZEFISpecObject_var FindExternalParameterSet(const ZEFILiteralsRoot_var& root) {
    if (!root) return nullptr;
    for (const ZEFISpecObject_var& set : zef::DirectChildren<ZEFIDruParameterSet>(root->GetRoot()))
        if (set->GetName() == ZEFDRU_SPEC_ExternalParameterSet) return set;
    return nullptr;
}

// Whether a copy lags behind its original while its link is not suspended.
bool IsStale(const ZEFISynchronize_var& copy) {
    if (!copy) return false;
    // Both states start with the values that mean "not stale", so a call that leaves its argument
    // untouched cannot make a copy look stale. A copy without an activation interface counts as
    // active: if it is not synchronized, it is stale.
    auto synchronization = ZEFISynchronize::State::Synchronized;
    copy->GetSynchronizationState(synchronization);
    auto activation = ZEFIActivateInternal::State::Activated;
    if (const ZEFIActivateInternal_var link = copy) link->GetActivationState(activation);
    return synchronization == ZEFISynchronize::State::NotSynchronized &&
           activation != ZEFIActivateInternal::State::Deactivated;
}

}  // namespace

void ZEFDruPersistentParmFactory::MakeContainerCurrent() {
    const ZEFIContainer_var container = GetContainer();
    // Raising here keeps a null container from replacing the current one.
    if (!container) ZEF_RAISE(AssertFailed);
    Engine::current_ = container;
}

void ZEFDruPersistentParmFactory::InitLiteralsContainer() {
    // The set-up belongs to the literal catalogue, which outlives every document.
    if (Engine::nbinit_ == 0) {
        // While the count is 0, a factory other than the catalogue's passes the call on first. The
        // catalogue's own call raises the count from 0 to 1 and sets the engine up. Back here the
        // count goes from 1 to 2, so the set-up is not run again for this factory.
        const ZEFIDruParmFactory_var literals = ZEFDruTypeDico::GetLiteralsContainer();
        if (literals.Identity() != GetImpl()) literals->InitLiteralsContainer();
    }
    // Only the step from 0 to 1 sets the engine up; later calls just add to the count.
    if (++Engine::nbinit_ == 1) SetUpEngine();
}

// Runs on the catalogue's factory, once for each time the count leaves 0.
// OnLiteralsContainerRemoved is its counterpart, so what is added here and must not outlive the
// container has to be undone there.
void ZEFDruPersistentParmFactory::SetUpEngine() {
    ZEFParmDictionary::SetRelationFeatureFactoryInitialized(true);
    ZEFEventBus::ZEFEventBusInstance();
    const ZEFUnicodeString traces = ZEFGetEnv("DRU_LOAD_LIBRARIES_TRACES").value_or("");
    ZEFDruDictionary::SetLoadLibraryTraces(ZEFDruContext::AtoI(traces) != 0);
    if (const ZEFIDruRelationFactory_var relations = this) relations->OnEngineSetUp();

    StartLanguage(GetContainer());
    ZEFParmDictionary::LoadLibrary("ZEFDruAddTypeLibrary");
    ZEFGlobalFunctions::GetTypeDictionary()->LoadPackage("UserDefinedType");
    // Comes after the type library and the package, so that any magnitude they add is already in
    // the list when the units are chosen.
    ApplySettingsSheets();

    // Ties the clean-up to the removal of this container, whatever the count has reached by then.
    AddCallback(this, this, ZEFSpecContStream::EvtRemoveContainer(),
                [this](const ZEFEventCall&) { OnLiteralsContainerRemoved(); });
    MakeContainerCurrent();
    // A raw pointer owned by the engine, which the clean-up deletes.
    Engine::_SheetsList = new ZEFListPtrZEFBaseUnknown;
}

void ZEFDruPersistentParmFactory::OnLiteralsContainerRemoved() {
    // A count of 0 means that the engine is not set up, so a repeated removal event does nothing.
    if (Engine::nbinit_ == 0) return;
    const ZEFIContainer_var container = GetContainer();  // Outlasts the references dropped below.
    // Set straight to 0 rather than counted down: with the catalogue gone, the calls made so far
    // no longer matter, and the next InitLiteralsContainer runs the full set-up again.
    Engine::nbinit_ = 0;
    ZEFParmDictionary::SetRelationFeatureFactoryInitialized(false);
    delete std::exchange(Engine::_SheetsList, nullptr);
    if (const ZEFIDruRelationFactory_var relations = container) relations->OnEngineCleanUp();

    ZEFDruDictionary::GetDictionary().Clear();
    ZEFGlobalFunctions::FreeDictionary();
    ZEFPmxErrorManager::Delete();
    Engine::current_.Reset();
    // This also drops the removal callback that led here; the next set-up adds it anew.
    RemoveSubscriberCallbacks(this, this);
    ZEFEventBus::ZEFEventBusDelete();
    ZEFDruBasicAdapter::CleanAccessors();
}

// The engine is set up first, then the undo events and the external parameters are dealt with, and
// only then are the members restored.
void ZEFDruPersistentParmFactory::InitAndWakeUp() {
    const ZEFIDruParmFactory_var literals = ZEFDruTypeDico::GetLiteralsContainer();
    if (literals) literals->InitLiteralsContainer();
    // The test follows the set-up, so a call on the catalogue itself still initializes the engine,
    // but it is logged as an error and wakes no members.
    if (literals.Identity() == GetImpl()) {
        ZEF_LOG("DRU_WRONG_CATALOG_INITIALIZATION", Error,
                "InitAndWakeUp must not be called on Literals.feat.");
        return;
    }
    InitUndoAndParameterSets();
    for (const ZEFIParmRestore_var member :
         ZEFKezBaseListMembers(GetContainer(), ZEFIParmRestore::ClassName()))
        member->Restore();
}

void ZEFDruPersistentParmFactory::InitUndoAndParameterSets() {
    SubscribeUndoRedo();
    // Only direct children of the external parameter set are visited. A copy whose link is
    // deactivated is left alone even when it lags behind, because IsStale rejects it.
    for (const ZEFISpecObject_var& parameter :
         zef::DirectChildren<ZEFIDruParm>(FindExternalParameterSet(this)))
        if (IsStale(parameter)) parameter->SetUpToDate(false);
}
