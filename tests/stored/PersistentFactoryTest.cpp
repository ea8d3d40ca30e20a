/*
 * Exercises the factory that makes parameters in a document, and how those parameters fare through
 * copying, undo and reload. Small test doubles are registered under type, container or session
 * names, and the platform reaches them by asking an object for an interface. The undo tests share
 * one path: change values inside Edit, call Undo, then count the events, manager calls or redraws
 * that follow. UndoWatcher keeps its record in the watched object, whereas the redraw counts sit
 * in one map that has to be cleared before the step being measured.
 */
#include "tests/support/DocumentTest.h"
#include "tests/support/FakeRelation.h"

#include <pelmarix/dictionary/ZEFDruRelationFeatureFactory.h>
#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/instances/ZEFDruInstanceAdapter.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <platform/component/Registration.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/events/Callbacks.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/features/ZEFSpecNotification.h>
#include <platform/features/ZEFSpecObjServices.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFIActivateInternal.h>
#include <platform/knowledge/ZEFIDruInst.h>
#include <platform/knowledge/ZEFIDruManageUndo.h>
#include <platform/knowledge/ZEFIDruRelationFactory.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIInstance.h>
#include <platform/knowledge/ZEFIList.h>
#include <platform/knowledge/ZEFIParmTolerance.h>
#include <platform/knowledge/ZEFIRedrawEvent.h>
#include <platform/knowledge/ZEFIRelationEvents.h>
#include <platform/knowledge/ZEFISynchronize.h>
#include <platform/knowledge/ZEFIType.h>
#include <platform/resources/SettingsSheets.h>
#include <platform/resources/ZEFIWuxToleranceSheetSettingAtt.h>
#include <platform/structure/ZEFKezClusterUndoRedoNotif.h>
#include <platform/structure/ZEFKezSessionContextFactory.h>

#include <map>
#include <string>

namespace {

using PersistentFactory = DocumentTest;

TEST_F(PersistentFactory, MakesADefaultParameterOfEachLiteralType) {
    // The text shown stands for the default value: a new MASS reads "0kg" and a new CheckSeverity
    // "Silent".
    const struct {
        const char *type, *shown;
    } cases[] = {{"Integer", "0"}, {"String", ""},       {"Real", "0"},
                 {"MASS", "0kg"},  {"Boolean", "false"}, {"CheckSeverity", "Silent"}};
    for (const auto& [type, shown] : cases) {
        // The type name also serves as the parameter's name, which is why Find can look it up by
        // type.
        const ZEFIDruParm_var parameter =
            factory->CreateOfType(ZEFParmDictionary::FindType(type), type);
        EXPECT_EQ(parameter->Type()->Name(), type);
        EXPECT_EQ(parameter->Show(), shown);
        EXPECT_EQ(Find(type), parameter);
    }
    EXPECT_TRUE(ZEFAnswers<ZEFIList>(factory->CreateOfType(ZEFDruContext::ListType, "Items")));
    // Given no name, the parameter displays one that begins with its type.
    EXPECT_TRUE(
        ZEFISpecObject_var(factory->CreateTime({}, 1))->GetDisplayName().StartsWith("TIME."));
}

// Has no behaviour of its own: it lets an integer parameter answer ZEFIInstance, the interface
// through which makeGauge hands back its result.
class GaugeInstance final : public ZEFDruInstanceAdapter {
    ZEF_DECLARE_CLASS(GaugeInstance)
};

TEST_F(PersistentFactory, LetsAnObjectTypeMakeItsOwnParameterUnderTheDocument) {
    ZEF_REGISTER(DataExtension<GaugeInstance>("Integer").Adapts<ZEFIInstance>());
    // The father has to be the document, since the function converts it to one to reach the root
    // container and its factory.
    const ZEFInstanciationFunction makeGauge = [](const ZEFIInstance_var& father,
                                                  const ZEFUnicodeString& name,
                                                  ZEFIInstance_var& instance) -> HRESULT {
        const ZEFIDruParmFactory_var maker = ZEFDocument_var(father)->GetRootContainer();
        instance = maker->CreateInteger(name, 2);
        return S_OK;
    };
    ZEFIType_var gauge;
    ZEFGlobalFunctions::GetTypeDictionary()->CreateType("Gauge", {}, nullptr, gauge, nullptr,
                                                        makeGauge);
    const ZEFIDruParm_var parameter = factory->CreateOfType(gauge, "Gap");
    // The 2 comes from makeGauge, which shows that the factory called the type's own function
    // instead of making a default parameter.
    EXPECT_EQ(parameter->Show(), "2");
    EXPECT_EQ(Find("Gap"), parameter);
}

TEST_F(PersistentFactory, LeavesNothingBehindWhenItMakesNoParameter) {
    // Listing by the base interface counts members whatever their type, so a feature half made by
    // a refused call would raise the number.
    const int members = container->ListMembers("ZEFBaseUnknown").Size();
    for (const char* type : {"Unknown", "Date", "ParameterSet", "METER"})
        EXPECT_FALSE(factory->CreateParameter(type, nullptr, "P", nullptr)) << type;
    EXPECT_FALSE(factory->CreateOfType(ZEFParmDictionary::FeatureType, "P"));
    EXPECT_EQ(container->ListMembers("ZEFBaseUnknown").Size(), members);
}

TEST_F(PersistentFactory, GivesLengthsAndAnglesTheDefaultTolerances) {
    const auto sheet = ZEFOpenSettingsSheet<ZEFIWuxToleranceSheetSettingAtt>();
    sheet->SetLengthTolerances({2, -1});  // The maximum comes first.
    sheet->SetAngleTolerances({4, -3});
    // The tolerances are already set here, but without activation a new length gets none.
    EXPECT_FALSE(ZEFIParmTolerance_var(factory->CreateLength("Off", 1))->Exist());

    sheet->SetActivation(1);
    const ZEFIParmTolerance_var length = factory->CreateLength("L", 1),
                                angle = factory->CreateAngle("A", 1);
    EXPECT_DOUBLE_EQ(length->GetMinimumTolerance(), -1);
    EXPECT_DOUBLE_EQ(length->GetMaximumTolerance(), 2);
    EXPECT_DOUBLE_EQ(angle->GetMaximumTolerance(), 4);
    // A time gets no tolerance even while the sheet is active.
    EXPECT_FALSE(ZEFIParmTolerance_var(factory->CreateTime("T", 1))->Exist());
}

TEST_F(PersistentFactory, CopiesAParameterWhereverItLives) {
    // The three sources differ in where they live: a volatile factory, an attribute of a feature,
    // and a stored parameter that a relation drives.
    const ZEFISpecObject_var pad =
        NewFeature("Pad", {{.name = "Height", .kind = TCKind::Double, .typeName = "LENGTH"}});
    const ZEFIDruParm_var attribute = AttributeParameter(pad, "Height");
    attribute->Valuate(0.025);
    const ZEFIDruParm_var driven = factory->CreateLength("Driven", 0.025);
    driven->SetRelation(FakeRelation::Create(container, {}, {driven}));

    // A second document makes the destination visible: each copy must lie in its container, not in
    // that of the source.
    const TestDocument other;
    for (const ZEFIDruParm_var& source :
         {ZEFParmDictionary::GetVolatileFactory()->CreateLength("V", 0.025), attribute, driven}) {
        // With false the copy comes without a relation, even from the driven source, which keeps
        // its own.
        const ZEFIDruParm_var copy = other.factory->CopyParameter(source, false);
        EXPECT_EQ(copy->Show(), "25mm");
        EXPECT_EQ(ZEFISpecObject_var(copy)->GetFeatContainer(), other.container);
        EXPECT_FALSE(copy->Relation());
    }
    EXPECT_TRUE(driven->Relation());
}

// The relation factory of containers whose relations are fakes.
class FakeCopier final : public ZEFIDruRelationFactory {
    ZEF_DECLARE_CLASS(FakeCopier)

public:
    using Definition = const ZEFRelationDefinition&;
    using Name = const ZEFUnicodeString&;

    // Builds a new fake over the same inputs and outputs. The extension passes itself as the
    // container, since it is attached to the one that receives the copy.
    ZEFIDruRelation_var CopyRelation(const ZEFIDruRelation_var& relation) override {
        return FakeRelation::Create(this, relation->InParameters(), relation->OutParameters());
    }

    // The interface demands the methods from here on; they make nothing, so a test that needs one
    // must give it a body.
    ZEFIDruRelation_var CreateFormula(Definition) override { return nullptr; }
    ZEFIDruRelation_var CreateRule(Definition) override { return nullptr; }
    ZEFIDruRelation_var CreateCheck(Definition) override { return nullptr; }
    ZEFIDruRelation_var CreateTable(Definition) override { return nullptr; }
    ZEFIDruRelation_var CreateLaw(Definition) override { return nullptr; }
    ZEFIDruRelation_var CreateRelation(Definition, int) override { return nullptr; }
    ZEFIDruRelation_var CreateAction(Definition) override { return nullptr; }
    ZEFIDruRelation_var CreateEquations(Definition) override { return nullptr; }
    void OnEngineSetUp() override {}
    void OnEngineCleanUp() override {}
    ZEFIDruParameterSet_var CreateParameterSet(Name) override { return nullptr; }
    ZEFIDruRelationSet_var CreateRelationSet(Name) override { return nullptr; }
    ZEFIDruOptimizationSet_var CreateOptimizationSet(Name) override { return nullptr; }
    ZEFIList_var CreateList(Name) override { return nullptr; }
};

ZEF_REGISTER(CodeExtension<FakeCopier, ZEFIDruRelationFactory>("CopyingContainer"));

TEST_F(PersistentFactory, CopiesAFormulaOntoTheCopyButNoOtherRelation) {
    // A container of this type answers with FakeCopier, so a relation copied into it is again a
    // fake.
    const ZEFIDruParmFactory_var copying = document->CreateContainer("CopyingContainer");
    for (const bool isFormula : {true, false}) {
        const ZEFIDruParm_var input = factory->CreateReal("In", 7),
                              output = factory->CreateReal("Out", 1);
        // The input is 7 and the output holds 1. The copy of a formula's output reads 7, because
        // the relation came along and was evaluated; with the other relation type just the value 1
        // is copied. The source still reads 1 both times.
        output->SetRelation(FakeRelation::Create(container, {input}, {output},
                                                 isFormula ? "RelationExpFct" : "RelationExpPg"));
        EXPECT_EQ(copying->CopyParameter(output, true)->Value()->AsReal(), isFormula ? 7 : 1);
        EXPECT_EQ(output->Value()->AsReal(), 1);
    }
}

TEST_F(PersistentFactory, APlaceholderRemembersTheTypeThatIsGone) {
    factory->CreateDeletedFeature(ZEFParmDictionary::LengthType, "Gone");
    // Reading after a reload proves that the type name is saved with the document, as text.
    Reload();
    EXPECT_EQ(ZEFISpecAttrAccess_var(Find("Gone"))->GetString(ZEFDRU_SPECKEY_DeletedFeatureType),
              "LENGTH");
}

// Writes one character per call, so that the string shows both number and order: "<>" is one undo,
// told before and after.
class UndoWatcher final : public ZEFIDruManageUndo {
    ZEF_DECLARE_CLASS(UndoWatcher)

public:
    void BeforeUndoRedo() override { calls += '<'; }
    void AfterUndoRedo() override { calls += '>'; }

    std::string calls;
};

// Features made with NewFeature("Watched") are of this type, and each carries its own record.
ZEF_REGISTER(DataExtension<UndoWatcher, ZEFIDruManageUndo>("WatchedType"));

// Any interface would do, as a way to reach the extension.
class UndoRequester final : public ZEFDruRelationFeatureFactory {
    ZEF_DECLARE_CLASS(UndoRequester)

public:
    // Empty, because the test uses the adapted interface just to get from the container to its
    // extension.
    void SendChangeVisuNotification() {}
};

TEST_F(PersistentFactory, OnlyAnExtensionOfAContainerMayAskToFollowUndo) {
    ZEF_REGISTER(DataExtension<UndoRequester>("ZEFFeatCont").Adapts<ZEFIRelationEvents>());
    // The request goes through the extension of a real container, which the notifications can then
    // come from.
    ZEFHandle<UndoRequester>(ZEFIRelationEvents_var(container))->GererlUndo();

    const ZEFISpecObject_var watched =
        NewFeature("Watched", {{.name = "Height", .kind = TCKind::Double}});
    Edit([&] { AttributeParameter(watched, "Height")->Valuate(0.5); });
    Undo();
    EXPECT_EQ(ZEFHandle<UndoWatcher>(ZEFIDruManageUndo_var(watched))->calls, "<>");
    // This requester extends no container, so the request ends in an assertion. GoogleTest runs
    // the statement in a child process, and the test itself goes on.
    EXPECT_DEATH(UndoRequester().GererlUndo(), "AssertionFailed:pf");
}

TEST_F(PersistentFactory, AnUndoSendsTheEventsAgainAndTellsEachManagerOnce) {
    const ZEFISpecObject_var watched =
        NewFeature("Watched", {{.name = "Height", .kind = TCKind::Double, .typeName = "LENGTH"}});
    const ZEFIDruParm_var attribute = AttributeParameter(watched, "Height"),
                          child = factory->CreateReal("C", 1);
    ZEFIParmPublisher_var(watched)->Append(child);
    factory->InitUndoAndParameterSets();  // A second time, which must not subscribe again.
    // Both changes belong to one edit, so a single Undo takes them back together.
    Edit([&] {
        attribute->Valuate(0.5);
        child->Valuate(2.0);
    });

    int displayChanges = 0;
    // The callbacks are added after the edit, so the 2 counted below are the events of the undo,
    // one for each parameter.
    for (const ZEFIDruParm_var& parameter : {attribute, child})
        AddCallback(root.Get(), parameter.Get(), "OnChangeVisu",
                    [&](const ZEFEventCall&) { ++displayChanges; });
    Undo();
    EXPECT_EQ(displayChanges, 2);
    // Two parameters under the same feature were restored, yet their manager hears of one undo,
    // not "<<>>".
    EXPECT_EQ(ZEFHandle<UndoWatcher>(ZEFIDruManageUndo_var(watched))->calls, "<>");
    // The callbacks hold a reference to the local counter, so they must go before it does.
    for (const ZEFIDruParm_var& parameter : {attribute, child})
        RemoveSubscriberCallbacks(root.Get(), parameter.Get());
}

// How often each feature has been asked to redraw, by name.
std::map<std::string, int> redraws;

class CountedNode final : public ZEFIRedrawEvent {
    ZEF_DECLARE_CLASS(CountedNode)

public:
    // Counts are kept by feature name, so features that a test wants to tell apart need different
    // names.
    void Redraw() override { ++redraws[std::string(ZEFISpecObject_var(this)->GetName().View())]; }
    void RedrawDeleted() override {}
    void RedrawDisplay() override {}
    void RedrawChildren() override {}
};

TEST_F(PersistentFactory, AnUndoRedrawsWhatShowsTheRestoredParameters) {
    // Registering on "Relation" also covers the formula below, whose type is "RelationExpFct".
    ZEF_REGISTER(CodeExtension<CountedNode, ZEFIRedrawEvent>("PadType", "BodyType", "ParameterSet",
                                                             "Relation"));
    const ZEFISpecObject_var pad = NewFeature("Pad", {{.name = "Height", .kind = TCKind::Double},
                                                      {.name = "Width", .kind = TCKind::Double}});
    const ZEFIParmPublisher_var body = NewFeature("Body");
    const ZEFIDruParm_var driven = factory->CreateReal("Driven", 1);
    // Body is counted too but is missing from the expected map: the redraw stops at the pad that
    // holds the attributes.
    body->Append(pad);
    ZEFIParmPublisher_var(NewFeatureOfType("ParameterSet", "Set"))->Append(driven);
    driven->SetRelation(FakeRelation::Of(NewFeatureOfType("RelationExpFct", "Formula")));
    const ZEFISpecObject_var others = NewFeatureOfType("ParameterSet", "Others");
    Edit([&] {
        AttributeParameter(pad, "Height")->Valuate(2.0);
        AttributeParameter(pad, "Width")->Valuate(3.0);
        driven->Valuate(4.0);
        // This parameter is created inside the edit, so the undo removes it instead of restoring a
        // value; the set it was in still has to be redrawn.
        ZEFIParmPublisher_var(others)->Append(factory->CreateReal("Undone", 5));
    });

    // Clears what the set-up and the edit caused, so that the map holds the redraws of the undo
    // alone.
    redraws.clear();
    Undo();
    // Pad had two attributes restored but is redrawn once. Set holds the driven parameter, Formula
    // is its relation, and Others has lost a member.
    EXPECT_EQ(redraws, (decltype(redraws){{"Pad", 1}, {"Set", 1}, {"Formula", 1}, {"Others", 1}}));
    EXPECT_TRUE(ZEFErrorLog::Entries().empty()) << "the parameter that is gone is left alone";
}

// Makes each container of the type "SetContainer" its own set, and that set its own publisher.
class OwnSet final : public ZEFIJurSet {
    ZEF_DECLARE_CLASS(OwnSet)

public:
    ZEFUnicodeString GetName() const override { return {}; }
    ZEFUnicodeString GetType() const override { return {}; }
    ZEFIJurCluster_var GetCluster() const override { return nullptr; }
    // Events dispatched on the set therefore arrive at the same object that the container stands
    // for.
    ZEFBaseUnknown_var GetEventPublisher() const override { return this; }
};

class OwnSets final : public ZEFIKezSessionContext {
    ZEF_DECLARE_CLASS(OwnSets)

public:
    // The conversion asks the container itself for ZEFIJurSet, which OwnSet provides for
    // "SetContainer".
    ZEFIJurSet_var GetSet(const ZEFBaseUnknown_var& container) const override { return container; }
    ZEFIJurClusterPlug_var GetPlug(const ZEFBaseUnknown_var&) override { return nullptr; }
    ZEFListValZEFIJurCluster_var ListAttachedClusters(const ZEFDocument&) const override {
        return {};
    }
    ZEFIJurCluster_var CreateCluster(const ZEFIJurClusterPlug_var&) override { return nullptr; }
};

TEST_F(PersistentFactory, AClustersContainerHearsOfUndoThroughItsSet) {
    // Both registrations must precede CreateContainer, since no later step of the test asks to
    // follow undo.
    ZEF_REGISTER(CodeExtension<OwnSet, ZEFIJurSet>("SetContainer"));
    ZEF_REGISTER(CodeExtension<OwnSets, ZEFIKezSessionContext>("ZEFSession"));
    const ZEFIJurSet_var set = document->CreateContainer("SetContainer");

    const ZEFISpecObject_var watched = NewFeature("Watched");
    // The same feature is listed twice to see how often its manager is told.
    ZEFSpecNotification touched({watched, watched});
    ZEFKezClusterBeforeUndoRedoNotif before(&touched);
    // The last notification carries no list of features, and handling it must add no call.
    ZEFKezClusterAfterUndoRedoNotif after(&touched), empty(nullptr);
    for (ZEFNotification* notification :
         std::initializer_list<ZEFNotification*>{&before, &after, &empty})
        DispatchCallbacks(*set->GetEventPublisher(), *notification);
    // The feature listed twice is told twice before the undo but once after it, and the empty
    // notification adds nothing.
    EXPECT_EQ(ZEFHandle<UndoWatcher>(ZEFIDruManageUndo_var(watched))->calls, "<<>");
}

// A copy of a parameter of another document, whose state is spelled by its name.
class NamedCopy final : public ZEFISynchronize {
    ZEF_DECLARE_CLASS(NamedCopy)

public:
    // A parameter named "Current" counts as synchronized and one with another name does not, so a
    // test picks the state by choosing the name.
    HRESULT GetSynchronizationState(State& state) const override {
        state = ZEFISpecObject_var(this)->GetName() == "Current" ? State::Synchronized
                                                                 : State::NotSynchronized;
        return S_OK;
    }
    // Reports failure if called; the test needs the state, not a synchronisation.
    HRESULT Synchronize() override { return E_NOTIMPL; }
};

class NamedLink final : public ZEFIActivateInternal {
    ZEF_DECLARE_CLASS(NamedLink)

public:
    // Deactivates just the link named "Suspended".
    HRESULT GetActivationState(State& state) const override {
        state = ZEFISpecObject_var(this)->GetName() == "Suspended" ? State::Deactivated
                                                                   : State::Activated;
        return S_OK;
    }
};

TEST_F(PersistentFactory, WakingMarksTheStaleExternalParameters) {
    ZEF_REGISTER(CodeExtension<NamedCopy, ZEFISynchronize>("Integer"));
    ZEF_REGISTER(CodeExtension<NamedLink, ZEFIActivateInternal>("Integer"));
    // The set is recognised by its name, as its type is the ordinary "ParameterSet", and it hangs
    // under the root.
    const ZEFISpecObject_var externals = NewFeatureOfType("ParameterSet", "ExternalParameterSet");
    root->Append(externals);
    for (const char* name : {"Current", "Suspended", "Stale"})
        ZEFIParmPublisher_var(externals)->Append(factory->CreateInteger(name, 1));
    // Reloading is what wakes the parameters, so they are looked up again by name afterwards.
    Reload();
    EXPECT_FALSE(ZEFSpecObjServices::MustBeRebuilt(Find("Current")));
    EXPECT_FALSE(ZEFSpecObjServices::MustBeRebuilt(Find("Suspended")));
    // Marking takes both conditions: "Current" is synchronized, "Suspended" is out of date but
    // deactivated, and "Stale" is out of date with an active link.
    EXPECT_TRUE(ZEFSpecObjServices::MustBeRebuilt(Find("Stale")));
}

}  // namespace
