// What holds for both ways of keeping a parameter in a document.
#include "tests/stored/Observers.h"
#include "tests/support/DocumentTest.h"
#include "tests/support/FakeRelation.h"

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/errors/Exceptions.h>
#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <pelmarix/stored/ZEFDruUAV.h>
#include <pelmarix/stored/ZEFDruValuateParameter.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <pelmarix/values/ZEFDruUsrAny.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/documents/ZEFSession.h>
#include <platform/features/ZEFIProxyFactory.h>
#include <platform/features/ZEFSpecObjServices.h>
#include <platform/features/ZEFWFelLiteral.h>
#include <platform/knowledge/ZEFIDruMKS.h>
#include <platform/knowledge/ZEFIParmEvents.h>
#include <platform/knowledge/ZEFIParmSelector.h>
#include <platform/resources/Environment.h>

#include <string>
#include <tuple>

namespace {

using Bound = ZEFIParmManipulator::BoundKind;
using Facet = ZEFIDruMKS::FacetType;
using Mode = ZEFIDruParm::UserAccessMode;

// Documents hold rights as plain numbers, so a changed meaning would misread existing files.
// Hidden and visible are separate flags, and 123 has both set.
TEST(StoredRights, KeepTheirNumbersInDocuments) {
    EXPECT_EQ(ZEFDruUAV::Deleted().GetRights(), 151);
    const ZEFDruUAV lockedAndHidden(123);
    EXPECT_TRUE(lockedAndHidden.constant && lockedAndHidden.hidden && lockedAndHidden.set &&
                lockedAndHidden.visible);
    const ZEFDruUAV unsetAndInvisible(33);
    EXPECT_FALSE(unsetAndInvisible.set || unsetAndInvisible.visible || unsetAndInvisible.constant);
    EXPECT_EQ(unsetAndInvisible.mode, Mode::Full);
    EXPECT_FALSE(ZEFDruUAV(13).set);
    // Each number from -2 to 199 must come back as it went in, negative ones included.
    for (int rights = -2; rights < 200; ++rights) EXPECT_EQ(ZEFDruUAV(rights).GetRights(), rights);
}

enum class Storage { Feature, Attribute };

// Runs each test twice, once for each Storage. Make and Get hide the difference, so a test body
// need not know which way it runs.
class StoredParameter : public DocumentTest, public testing::WithParamInterface<Storage> {
protected:
    // The feature that is or has the parameter takes the name.
    ZEFIDruParm_var Make(const ZEFUnicodeString& name, const char* type = "LENGTH",
                         TCKind kind = TCKind::Double, const char* text = "10mm") {
        // Only an attribute uses kind, since the factory goes by the type alone. The result of the
        // factory is dropped because Get looks the parameter up again, as it does after a load.
        if (GetParam() == Storage::Feature)
            factory->CreateOfType(ZEFDruTypeDico::FindType(type), name);
        else
            NewFeature(name, {{.name = "Value", .kind = kind, .typeName = type}});
        const ZEFIDruParm_var parameter = Get(name);
        parameter->Valuate(text);
        return parameter;
    }

    // Takes the name of the feature, so it still finds the parameter after a Rename.
    ZEFIDruParm_var Get(const ZEFUnicodeString& name) const {
        if (GetParam() == Storage::Feature) return Find(name);
        return AttributeParameter(Find(name), "Value");
    }

    // The relation has width or another parameter as its output but does not bind it. A test does
    // that with ZEFDruSetValuator or SetRelation.
    ZEFIParmValuator_var MakeRelation(const ZEFIDruParm_var& output) const {
        return FakeRelation::Create(container, {}, {output});
    }
};

INSTANTIATE_TEST_SUITE_P(As, StoredParameter, testing::Values(Storage::Feature, Storage::Attribute),
                         [](const auto& test) {
                             return test.param == Storage::Feature ? "Feature" : "Attribute";
                         });

TEST_P(StoredParameter, OfEveryKindComesBackFromAFile) {
    // Each text also names the feature, so the texts must differ. Boolean comes twice because an
    // attribute may keep it as a Boolean or as an Integer.
    const struct {
        const char* type;
        TCKind kind;
        const char* text;
    } cases[] = {
        {"LENGTH", TCKind::Double, "12.5mm"},     {"ANGLE", TCKind::Double, "30deg"},
        {"Real", TCKind::Double, "2.5"},          {"Integer", TCKind::Integer, "-7"},
        {"String", TCKind::String, "Zo\xC3\xAB"}, {"Boolean", TCKind::Boolean, "true"},
        {"Boolean", TCKind::Integer, "false"},    {"CheckSeverity", TCKind::Integer, "Warning"}};
    for (const auto& [type, kind, text] : cases) {
        const ZEFIDruParm_var parameter = Make(text, type, kind, text);
        // The backquotes do not become part of the name: "`My` LENGTH" reads back as "My LENGTH".
        parameter->Rename(ZEFUnicodeString("`My` ") + type);
        parameter->SetUserAccess(Mode::Writable);
        // Comes after Make has set the value, because a constant parameter is read-only.
        parameter->SetConst(true);
        parameter->SetVisibility(false);
    }
    Reload();
    for (const auto& [type, kind, text] : cases) {
        SCOPED_TRACE(text);
        const ZEFIDruParm_var parameter = Get(text);
        EXPECT_EQ(parameter->Type()->Name(), type);
        EXPECT_EQ(parameter->Show(), text);
        EXPECT_EQ(parameter->Name(), ZEFUnicodeString("My ") + type);
        EXPECT_EQ(parameter->UserAccess(), Mode::Writable);
        EXPECT_TRUE(parameter->IsSet() && parameter->IsNamed() && parameter->IsConst() &&
                    parameter->IsReadOnly() && !parameter->Visibility());
        EXPECT_EQ(ZEFIParmSelector_var(parameter)->SelectedLiteral(), parameter);
    }
}

TEST_P(StoredParameter, FacetsConstrainAgainAfterALoad) {
    const ZEFIDruParm_var saved = Make("Width");
    // Both ends belong to the range. The saved 10mm lies within 5 to 20, while the 21mm tried
    // below does not.
    saved->CreateManipulator()->SetRange(5, Bound::InclusiveStrict, 20, Bound::InclusiveStrict);
    ZEFIDruMKS_var(saved)->SetFacet(Facet::Tolerance, ZEFRawColldouble{-0.5, 1.5});
    const ZEFListValZEFUnicodeString colours{"red", "green"};
    ZEFIDruMKS_var(Make("Colour", "String", TCKind::String, "red"))
        ->SetFacet(Facet::ListOfValues, &colours);
    Reload();

    const ZEFIDruParm_var width = Get("Width");
    ZEFRawColldouble tolerance;
    EXPECT_EQ(ZEFIDruMKS_var(width)->GetFacet(Facet::Tolerance, tolerance), S_OK);
    EXPECT_EQ(tolerance, (ZEFRawColldouble{-0.5, 1.5}));
    // The result is dropped on purpose: asking for a manipulator is what makes this parameter
    // check its range. The relation on the colour below has the same effect without one.
    width->CreateManipulator();
    // A refused value leaves one record and the old value in place.
    EXPECT_EQ(RecordsLeftBy([&] { width->Valuate("21mm"); }), 1);
    EXPECT_EQ(width->Show(), "10mm");

    // What a relation computes is checked although nobody asked for a manipulator.
    const ZEFIDruParm_var colour = Get("Colour");
    ZEFDruSetValuator(colour.Get(), MakeRelation(colour).Get());
    colour->Valuate("blue");
    EXPECT_EQ(colour->Show(), "red");

    ZEFRawColldouble numbers;
    // A facet must be read and written in its own kind: the colours do not come out as numbers,
    // and a length takes no list of strings.
    EXPECT_EQ(ZEFIDruMKS_var(colour)->GetFacet(Facet::ListOfValues, numbers), E_FAIL);
    EXPECT_EQ(ZEFIDruMKS_var(width)->SetFacet(Facet::ListOfValues, colours), E_FAIL);
    // Null removes the facet, so the 21mm refused above is now accepted.
    ZEFIDruMKS_var(width)->SetFacet(Facet::Range, nullptr);
    width->Valuate("21mm");
    EXPECT_EQ(width->Show(), "21mm");
}

TEST_P(StoredParameter, SendsOneEventForEachRealChange) {
    const ZEFIDruParm_var width = Make("Width");
    HeardEvents events(width);
    // The second round repeats the same calls with the same arguments. Nothing changes, so no
    // event may come.
    for (const bool repeated : {false, true}) {
        width->Valuate("12mm");
        width->Rename("W");
        width->SetConst(true);
        width->SetVisibility(false);
        width->SetUserAccess(Mode::Dynamic);
        EXPECT_EQ(events.Take(),
                  repeated ? "" : "OnChangeValue OnRename OnChangeVisu OnChangeVisu OnChangeVisu");
    }
    // From here on a valuation is announced even when the value stays 12mm.
    ZEFIParmEvents_var(width)->DefineSendBehavior(ZEFIParmEvents::SendBehavior::Always);
    width->Valuate("12mm");
    EXPECT_EQ(events.Take(), "OnChangeValue");

    // Only the first call changes anything, so two calls give one event.
    width->Unset();
    width->Unset();
    EXPECT_EQ(events.Take(), "OnChangeValue");
    EXPECT_FALSE(width->IsSet());
    // An unset parameter still answers with a value, and that reads as zero. Only IsSet tells it
    // from a real zero.
    EXPECT_EQ(width->Value()->AsReal(), 0);
    EXPECT_THROW(width->ValuateObject(root), ZEFDruInvalidType::ThrowSmartPtr);
}

TEST_P(StoredParameter, OfAReadOnlyFeatureIgnoresEveryWriter) {
    const ZEFIDruParm_var width = Make("Width");
    const ZEFIParmValuator_var relation = MakeRelation(width);
    // The lock is put on the feature, which for an attribute is the one that has it. It comes
    // after the value and the relation are made and before the observer starts listening.
    ZEFWFelLiteral(Find("Width").Get()).SetReadOnly(true);
    HeardEvents events(width);

    width->Valuate("12mm");
    width->Unset();
    width->Rename("W");
    width->SetConst(true);
    // Calls that return a result report the refusal, while the ones above drop the change
    // silently.
    EXPECT_EQ(ZEFDruSetValuator(width.Get(), relation.Get()), E_FAIL);
    EXPECT_EQ(ZEFIDruMKS_var(width)->SetFacet(Facet::Tolerance, ZEFRawColldouble{1.0, 2.0}),
              E_ACCESSDENIED);

    EXPECT_EQ(events.Take(), "");
    EXPECT_EQ(width->Show(), "10mm");
    EXPECT_FALSE(width->IsNamed() || width->IsConst());
}

TEST_P(StoredParameter, UndoAndRedoGiveBackItsValueRightsNameAndFacets) {
    const ZEFIDruParm_var width = Make("Width");
    const ZEFIDruMKS_var facets = width;
    // Gathers all that an undo must restore. The texts are copied into std::string because a view
    // would outlive the string that Show or Name returned. Without the facet, tolerance stays
    // empty and still compares.
    const auto state = [&] {
        ZEFRawColldouble tolerance;
        facets->GetFacet(Facet::Tolerance, tolerance);
        return std::tuple(std::string(width->Show().View()), std::string(width->Name().View()),
                          width->IsSet(), width->IsConst(), width->Visibility(),
                          width->UserAccess(), tolerance);
    };
    const auto before = state();
    // Six changes share one transaction, so a single Undo must take back all of them.
    Edit([&] {
        width->Valuate("12mm");
        width->Rename("Breadth");
        width->SetConst(true);
        width->SetVisibility(false);
        width->SetUserAccess(Mode::Dynamic);
        facets->SetFacet(Facet::Tolerance, ZEFRawColldouble{-1.0, 1.0});
    });
    const auto after = state();
    // A second step, so that the undos and redos below pass through a state in the middle.
    Edit([&] { width->Unset(); });
    const auto unset = state();
    // Element 2 of the tuple is IsSet.
    EXPECT_FALSE(std::get<2>(unset));

    Undo();
    EXPECT_EQ(state(), after);
    Undo();
    EXPECT_EQ(state(), before);
    Redo();
    EXPECT_EQ(state(), after);
    Redo();
    EXPECT_EQ(state(), unset);
}

TEST_P(StoredParameter, UndoFreesItFromARelationAndRedoBindsItAgain) {
    const ZEFIDruParm_var width = Make("Width");
    const ZEFIParmValuator_var relation = MakeRelation(width);
    HeardEvents events(width);
    Edit([&] { EXPECT_EQ(ZEFDruSetValuator(width.Get(), relation.Get()), S_OK); });
    EXPECT_EQ(events.Take(), "OnChangeVisu OnChangeParmValuator");
    // Binding the same relation again succeeds but changes nothing, so it sends no event.
    EXPECT_EQ(ZEFDruSetValuator(width.Get(), relation.Get()), S_OK);
    EXPECT_EQ(events.Take(), "");
    EXPECT_TRUE(width->IsReadOnly());

    Undo();
    // Undo and redo announce only the change of look. OnChangeParmValuator comes from a direct
    // binding.
    EXPECT_EQ(events.Take(), "OnChangeVisu");
    EXPECT_FALSE(width->Relation());
    EXPECT_FALSE(width->IsReadOnly());
    Redo();
    EXPECT_EQ(events.Take(), "OnChangeVisu");
    EXPECT_EQ(width->Relation(), relation);
    EXPECT_TRUE(width->IsReadOnly());

    // A bound parameter passes a change of access on to its relation, which counts one notice.
    width->SetUserAccess(Mode::ReadOnly);
    EXPECT_EQ(FakeRelation::Of(relation)->readOnlyNotices, 1);
}

TEST_P(StoredParameter, UndoesAChangeOfRelationMadeRightAfterALoad) {
    const ZEFIDruParm_var saved = Make("Width");
    ZEFDruSetValuator(saved.Get(), MakeRelation(saved).Get());
    Reload();

    const ZEFIDruParm_var width = Get("Width");
    // Nothing asks for the relation between the load and this edit. A query placed before it would
    // no longer test that the undo step records a relation not yet looked at.
    Edit([&] { width->SetRelation(nullptr); });
    Undo();
    EXPECT_TRUE(width->Relation());
    Redo();
    EXPECT_FALSE(width->Relation());
}

TEST_P(StoredParameter, DependsOnTheRelationThatAnUndoOrARedoLeavesIt) {
    const ZEFIDruParm_var width = Make("Width");
    const ZEFISpecObject_var first = MakeRelation(width);
    const ZEFISpecObject_var second = MakeRelation(width);
    // Brings the feature up to date first, then marks the relation. The feature is out of date
    // afterwards only if it depends on that relation. Without the Update, an earlier mark would
    // count as well.
    const auto dependsOn = [feature = Find("Width")](const ZEFISpecObject_var& relation) {
        feature->Update();
        relation->MarkForRebuild();
        return !feature->IsUpToDate();
    };
    // Bound outside the transaction, so that the Undo returns to the first relation and not to
    // none.
    ZEFDruSetValuator(width.Get(), first.Get());
    Edit([&] { ZEFDruSetValuator(width.Get(), second.Get()); });
    Undo();
    EXPECT_TRUE(dependsOn(first));
    // The link to the relation that was left must go too, or the feature would be rebuilt for
    // nothing.
    EXPECT_FALSE(dependsOn(second));
    Redo();
    EXPECT_FALSE(dependsOn(first));
    EXPECT_TRUE(dependsOn(second));
}

TEST_P(StoredParameter, IsLeftFreeByARelationThatItCannotKeep) {
    const ZEFIDruParm_var width = Make("Width");
    // A good relation comes first, to show that the failed binding below does not leave it in
    // place.
    ZEFDruSetValuator(width.Get(), MakeRelation(width).Get());
    const TestDocument other;
    HeardEvents events(width);

    Edit([&] {
        // The relation lives in another document. The call fails and yet frees the parameter,
        // which is why one event is expected.
        EXPECT_EQ(ZEFDruSetValuator(width.Get(), FakeRelation::Create(other.container).Get()),
                  E_FAIL);
    });
    EXPECT_FALSE(width->Relation());
    EXPECT_EQ(events.Take(), "OnChangeVisu");
    // The freeing is an ordinary step, so a redo ends in the same free state.
    Undo();
    Redo();
    EXPECT_FALSE(width->Relation());
    // The root is not a relation, which gives a different error from one that cannot be kept.
    EXPECT_EQ(ZEFDruSetValuator(width.Get(), root.Get()), E_INVALIDARG);
}

TEST_P(StoredParameter, KeepsAnUncheckedRelationUntilThatIsDeleted) {
    const ZEFIDruParm_var saved = Make("Width");
    // The relation is in the same document, so it survives the reload even though its document was
    // not checked.
    saved->SetRelation(MakeRelation(saved), /*checkDocument=*/false);
    Reload();

    const ZEFIDruParm_var width = Get("Width");
    ASSERT_TRUE(width->Relation());
    // Deleting the relation makes the parameter writable again, and the undo brings back both the
    // relation and the lock.
    Edit([&] { LifeCycleObject_var(width->Relation())->remove(); });
    EXPECT_FALSE(width->IsReadOnly());
    Undo();
    EXPECT_TRUE(width->IsReadOnly());
}

TEST_P(StoredParameter, LetsADesignTableSayWhetherItIsReadOnly) {
    const ZEFIDruParm_var width = Make("Width");
    const auto table = FakeRelation::Create(container, {}, {width}, "DesignTable");
    ZEFDruSetValuator(width.Get(), table.Get());
    EXPECT_TRUE(width->IsReadOnly());
    // The table is asked at each query: the flag changes with no notice to the parameter, and the
    // answer follows.
    table->locksOutputs = false;
    EXPECT_FALSE(width->IsReadOnly());
}

TEST_P(StoredParameter, ListsTheRelationsThatUseItEvenThroughAProxy) {
    const ZEFIDruParm_var width = Make("Width");
    // Names the parameter twice as input, but must be listed only once.
    const auto reader = FakeRelation::Create(container, {width, width});
    const auto writer = FakeRelation::Create(container, {}, {width});
    const auto action = FakeRelation::Create(container, {width}, {}, "txoAction");
    const TestDocument other;
    // CreateProxy hands out a raw pointer, which Adopt takes over below.
    ZEFIProxyObject* proxy = nullptr;
    ASSERT_TRUE(SUCCEEDED(ZEFIProxyFactory_var(width)->CreateProxy(other.container, &proxy)));
    const auto farReader =
        FakeRelation::Create(other.container, {ZEFIProxyObject_var::Adopt(proxy)});

    using List = ZEFListValZEFBaseUnknown_var;
    // The reader in the other document counts although it uses only the proxy. The action also
    // reads the parameter but is not in this list.
    EXPECT_EQ(*width->ImpactedRelations(ZEFIDruParm::kUsedAsInput), (List{reader, farReader}));
    EXPECT_EQ(*width->ImpactedRelations(ZEFIDruParm::kUsedAsOutput), List{writer});
    // A number that is neither use gives an empty list and not null.
    EXPECT_TRUE(width->ImpactedRelations(3)->IsEmpty());

    action->pattern = true;
    ZEFSpecSetClipSource(other.container, true);
    // Without an argument the query covers both uses. Three of the four relations are expected,
    // and the action, left out above, is now one of them.
    const auto all = width->ImpactedRelations();
    EXPECT_EQ(all->Size(), 3);
    EXPECT_TRUE(all->Contains(action));
}

TEST_P(StoredParameter, AnnouncesItsDeletionOnceAndThenAnswersNothing) {
    ZEFSetEnv("ZEFDruPreventDeletedLiteralFeatureParameterUse", "1");
    const ZEFIDruParm_var width = Make("Width");
    HeardEvents events(width);
    // For an attribute this removes the feature that has it, and the parameter must announce the
    // loss just the same.
    Edit([&] { LifeCycleObject_var(Find("Width"))->remove(); });
    EXPECT_EQ(events.Take(), "OnDelete");

    // Each storage logs the use under its own message.
    EXPECT_TRUE(IsLoggedBy(GetParam() == Storage::Feature
                               ? "DRU_DELETED_LITERAL_FEATURE_PARAMETER_USE"
                               : "DRU_DELETED_ATTRIBUTE_PARAMETER_USE",
                           [&] { EXPECT_FALSE(width->IsSet()); }));
    // Writers do nothing on a deleted parameter. The empty event list further down proves it for
    // these two.
    width->Valuate("12mm");
    width->Unset();
    EXPECT_FALSE(width->Value() || width->Type() || width->CreateManipulator() ||
                 ZEFIDruMKS_var(width)->GetMKS());
    // The joined text is empty only if each of the four is.
    EXPECT_EQ(width->Name() + width->Pathname() + width->Role() + width->Family(), "");
    EXPECT_TRUE(width->IsHidden() && width->IsReadOnly() && width->IsLocal());
    ZEFRawColldouble range;
    EXPECT_EQ(ZEFIDruMKS_var(width)->GetFacet(Facet::Range, range), E_ACCESSDENIED);
    EXPECT_EQ(events.Take(), "");

    // The same handle works again after the undo, with its value unchanged, so callers need not
    // look it up anew.
    Undo();
    EXPECT_EQ(width->Show(), "10mm");
}

TEST_P(StoredParameter, OutlivesItsDocumentAndTheSession) {
    const ZEFIDruParm_var width = Make("Width");
    // Taken while the document is open, because the manipulator must outlive it as well.
    const ZEFIParmManipulator_var manipulator = width->CreateManipulator();
    // Bound so that the queries about the relation have something to lose when the document goes.
    Edit([&] { ZEFDruSetValuator(width.Get(), MakeRelation(width).Get()); });
    HeardEvents events(width);
    Close();
    EXPECT_EQ(events.Take(), "");

    // The first round runs with only the document closed, the second after the session has ended
    // too.
    for (const bool sessionEnded : {false, true}) {
        if (sessionEnded) ZEFSession::End();
        EXPECT_TRUE(width->IsNull());
        width->Valuate("12mm");
        width->Rename("W");
        width->SetHidden(true);
        width->SetRelation(nullptr);
        // The results do not matter from here on. The calls only have to return.
        width->Show();
        width->Pathname();
        width->ImpactedRelations();
        manipulator->SetRange(0, true, 1, true);
        EXPECT_FALSE(width->Relation());
    }
}

TEST_P(StoredParameter, KeepsItsStepsInTheDocumentOnRequest) {
    // Set before the manipulator exists, so that its steps are kept in the document from the
    // start.
    ZEFSetEnv("ZEFDruActivateStepPersistency", "1");
    const ZEFIParmManipulator_var first = Make("Width")->CreateManipulator();
    EXPECT_EQ(first->GetMaxNbSteps(), 5);
    EXPECT_DOUBLE_EQ(first->GetStep(), 1);
    first->SetStep(0.25);
    Reload();
    // 0.25 is exact in binary, so the comparison needs no tolerance.
    EXPECT_EQ(Get("Width")->CreateManipulator()->GetStep(), 0.25);
}

TEST_P(StoredParameter, TellsTheOutcomeOfAValuationWithOptions) {
    const ZEFIDruParm_var real = Make("Ratio", "Real", TCKind::Double, "1");
    // Wraps a number or a text alike, so the tests below differ only in input and flags.
    const auto valuate = [&](auto input, unsigned flags) {
        return ZEFDruValuateParameter(real.Get(), ZEFMake<ZEFDruUsrAny>(input).Get(), flags);
    };
    // With this flag the answer tells what would change, while the value stays 1.
    EXPECT_TRUE(valuate(2.0, kDruCheckOnly).Changed());
    EXPECT_EQ(real->Show(), "1");
    EXPECT_TRUE(valuate(2.0, 0).Changed());
    // The value is already 2, so the same call now reports no change.
    EXPECT_FALSE(valuate(2.0, 0).Changed());

    const ZEFUnicodeString nonsense = "two";
    // A text that does not parse sets wrongFormat and leaves one record. With NoValueError the
    // record is left out, and in both cases the value stays 2.
    EXPECT_EQ(RecordsLeftBy([&] { EXPECT_TRUE(valuate(nonsense, 0).wrongFormat); }), 1);
    EXPECT_EQ(RecordsLeftBy([&] { valuate(nonsense, ZEFDruUsrAny::NoValueError); }), 0);
    EXPECT_EQ(real->Show(), "2");

    real->Unset();
    // An unset parameter reads as zero, yet giving it zero counts as a change because it becomes
    // set.
    EXPECT_TRUE(valuate(0.0, 0).Changed());
    EXPECT_TRUE(real->IsSet());
}

using ValuationWithOptions = DocumentTest;

TEST_F(ValuationWithOptions, ReachesVolatileParametersAndTheTargetsOfProxies) {
    const auto three = ZEFMake<ZEFDruUsrAny>(3.0);
    // This parameter lives outside any document. Valuation with options must treat it the same,
    // the check without writing included.
    const ZEFIDruParm_var inMemory = ZEFParmDictionary::GetVolatileFactory()->CreateReal("R", 1);
    ZEFDruValuateParameter(inMemory.Get(), three.Get(), kDruCheckOnly);
    EXPECT_EQ(inMemory->Show(), "1");
    ZEFDruValuateParameter(inMemory.Get(), three.Get(), 0);
    EXPECT_EQ(inMemory->Show(), "3");

    // The adapter passes calls on to a good parameter, but its class is not one that the function
    // can valuate, so the call fails.
    ZEFAdapter<ZEFIDruParm, ZEFIDruParm> ofUnknownClass(*inMemory);
    EXPECT_EQ(ZEFDruValuateParameter(&ofUnknownClass, three.Get(), 0).code, E_FAIL);

    TestDocument other;
    const ZEFIDruParm_var target = other.factory->CreateReal("R", 1);
    ZEFIProxyObject* created = nullptr;
    ASSERT_TRUE(SUCCEEDED(ZEFIProxyFactory_var(target)->CreateProxy(container, &created)));
    // The proxy is in this document and its target in the other. A valuation of the proxy must
    // change the target.
    const ZEFIDruParm_var proxy = ZEFIProxyObject_var::Adopt(created);
    EXPECT_TRUE(ZEFDruValuateParameter(proxy.Get(), three.Get(), 0).Changed());
    EXPECT_EQ(target->Show(), "3");
    // With its document closed the target is gone. The proxy is still a valid object, but the
    // valuation fails.
    other.Close();
    EXPECT_EQ(ZEFDruValuateParameter(proxy.Get(), three.Get(), 0).code, E_FAIL);
}

}  // namespace
