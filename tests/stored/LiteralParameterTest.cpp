/*
 * Exercises stored literal parameters through the several interfaces they answer: value, rights,
 * name, dimension, facets, manipulator and relation. The tests share a fixture whose length is
 * changed through one interface and read back through another. HeardEvents objects are created
 * after the set-up steps, so that Take returns the events of the step under test, and a second
 * Take starts from nothing. Some tests write attributes directly, to reach states that a file may
 * hold.
 */
#include "tests/stored/Observers.h"
#include "tests/support/DocumentTest.h"
#include "tests/support/FakeRelation.h"

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/errors/ZEFEventBus.h>
#include <pelmarix/errors/ZEFTXOEventHideShowParameter.h>
#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <pelmarix/stored/ZEFDruParmFeatureSimple.h>
#include <platform/collections/ZEFVutAny.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/features/ZEFIProperty.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/knowledge/ZEFIDruMKSUnit.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIParmManipulator.h>
#include <platform/knowledge/ZEFISpecSynchronize.h>
#include <platform/knowledge/ZEFIValue.h>
#include <platform/resources/Environment.h>

namespace {

using Facet = ZEFIDruMKS::FacetType;

class LiteralParameter : public DocumentTest {
protected:
    // As a file may hold it.
    ZEFISpecObject_var MagnitudeRecordedAs(const char* type) {
        const ZEFISpecObject_var feature = NewFeatureOfType("Magnitude");
        // Writing the attribute directly lets a test record a name that does not suit a magnitude,
        // such as "String" or "WOBBLE".
        ZEFIProperty_var(feature)->SetProperty("DruType", ZEFVutAny(type));
        return feature;
    }

    // GoogleTest builds a new fixture for each test, so a test may rename, unset or delete this
    // parameter without touching the next. The value is in metres: 0.01 shows as 10mm.
    const ZEFIDruParm_var width = factory->CreateLength("Width", 0.01);
};

TEST_F(LiteralParameter, KeepsItsValueAndRightsInTheLiteral) {
    // The literal reads the parameter afresh: its rights change from 43 to 53 when the parameter
    // itself is unset. It counts in millimetres, hence 10 for 0.01.
    const ZEFWFelLiteral literal(width.Get());
    width->SetConst(true);
    EXPECT_EQ(literal.AsReal(), 10);
    EXPECT_EQ(literal.GetRights(), 43);
    EXPECT_EQ(ZEFWFelLiteral(factory->CreateBoolean("Flag", true).Get()).AsInteger(), 2);

    // Valuating with a null instance leaves the value as it was.
    width->Valuate(ZEFIDruInst_var());
    EXPECT_EQ(width->Show(), "10mm");
    width->Unset();
    EXPECT_EQ(literal.GetRights(), 53);

    // Listening starts after Unset, and the edit starts from the unset state, which is what Undo
    // has to bring back.
    HeardEvents events(width);
    Edit([&] { width->Valuate("12mm"); });
    EXPECT_EQ(events.Take(), "OnChangeValue OnChangeValue");
    EXPECT_TRUE(ZEFISpecObject_var(width)->IsUpToDate());
    Undo();
    EXPECT_FALSE(width->IsSet());
}

TEST_F(LiteralParameter, IsNamedAfterItsFeatureWhichOnlyADynamicOneRenames) {
    EXPECT_EQ(width->Name(), "Width");
    EXPECT_FALSE(width->IsNamed());
    EXPECT_TRUE(width->IsLocal());
    // Until the access mode is Dynamic, this call leaves the role equal to the feature's name.
    width->SetInternalRole("Breadth");
    EXPECT_EQ(width->InternalRole(), "Width");

    Publish(width)->SetUserAccess(ZEFIDruParm::UserAccessMode::Dynamic);
    HeardEvents events(width);
    width->SetInternalRole("Breadth");
    EXPECT_EQ(events.Take(), "OnRename");
    EXPECT_EQ(width->InternalRole(), "Breadth");
    EXPECT_FALSE(width->IsLocal());
}

TEST_F(LiteralParameter, KeepsItsNameWithoutBackQuotes) {
    HeardEvents events(width);
    width->Rename("`a`b`");
    EXPECT_EQ(width->Name(), "ab");
    EXPECT_EQ(events.Take(), "OnRename");
    // Stripped of back quotes, all three spellings give "ab", the current name, so no event is
    // sent.
    for (const char* same : {"`a`b`", "ab", "`ab`"}) width->Rename(same);
    EXPECT_EQ(events.Take(), "");
}

TEST_F(LiteralParameter, AnnouncesOnTheBusThatItIsHidden) {
    const ZEFEventSubscriber listener;
    int announcements = 0;
    listener.AddCallback(ZEFEventBus::ZEFEventBusInstance(),
                         ZEFTXOEventHideShowParameter::ClassName(),
                         [&](const ZEFEventCall&) { ++announcements; });
    width->SetHidden(true);
    // Hiding what is already hidden announces nothing, so the count stays at 1.
    width->SetHidden(true);
    EXPECT_EQ(announcements, 1);
    EXPECT_TRUE(width->IsHidden());
    EXPECT_FALSE(width->IsReadOnly());
}

TEST_F(LiteralParameter, GoesOnWorkingOnceDeletedButLogsEachUse) {
    LifeCycleObject_var(width)->remove();
    // IsLoggedBy clears the log before it runs the action, so an entry written by the removal
    // cannot satisfy the check.
    EXPECT_TRUE(IsLoggedBy("DRU_DELETED_FEATURE_PARAMETER_USE", [&] {
        EXPECT_DOUBLE_EQ(ZEFDruParmFeatureSimple::From(width)->AsReal(), 0.01);
    }));
}

TEST_F(LiteralParameter, BearsWhateverTypeNameAFileRecords) {
    const ZEFIDruParm_var text = MagnitudeRecordedAs("String");
    EXPECT_FALSE(text->Value());
    const ZEFDruParmFeatureSimple* valueless = ZEFDruParmFeatureSimple::From(text);
    double number = 0;
    // With no value to read, the overload with an output argument reports failure, while the plain
    // readers below fall back on 0 and an empty string.
    EXPECT_EQ(valueless->AsReal(number), E_FAIL);
    EXPECT_EQ(valueless->AsReal(), 0);
    EXPECT_EQ(valueless->AsString(), "");
    // A parameter without a value equals nothing, not even itself, whichever side the comparison
    // starts from.
    EXPECT_FALSE(valueless->Compare(text) || ZEFDruParmFeatureSimple::From(width)->Compare(text));
    EXPECT_FALSE(ZEFIValue_var(width)->Compare(text) || ZEFIValue_var(text)->Compare(width));

    const ZEFIDruParm_var unrecorded = NewFeatureOfType("Magnitude");
    EXPECT_EQ(unrecorded->Type()->Name(), "Magnitude");
    unrecorded->Valuate(2.0);
    EXPECT_EQ(unrecorded->Value()->AsReal(), 2);

    // An unknown type name survives instantiation and, unlike "String", still leaves the copy with
    // a value.
    const ZEFISpecObject_var copy = MagnitudeRecordedAs("WOBBLE")->Instanciate("Copy", container);
    EXPECT_EQ(ZEFIDruParm_var(copy)->Type()->Name(), "WOBBLE");
    EXPECT_TRUE(ZEFIDruParm_var(copy)->Value());
}

TEST_F(LiteralParameter, HasNoDimensionWhenAFileRecordsNoMagnitude) {
    for (const char* type : {"", "Magnitude"})
        EXPECT_FALSE(ZEFIDruMKS_var(MagnitudeRecordedAs(type))->GetMKS()) << type;
    EXPECT_FALSE(ZEFIDruType_var(MagnitudeRecordedAs("")->GetStartUp())->MKS());
}

TEST_F(LiteralParameter, AgreesOnlyToItsOwnDimension) {
    const ZEFIDruMKS_var length = width;
    const ZEFIDruMKSUnit_var seconds = factory->CreateDimensionVector(ZEFIDruMKSUnit::kSecond, 1);
    EXPECT_TRUE(length->SetMKS(length->GetMKS()));
    // A refused dimension returns false and leaves one error record; the parameter's own dimension
    // is accepted.
    EXPECT_EQ(RecordsLeftBy([&] { EXPECT_FALSE(length->SetMKS(seconds)); }), 1);
    EXPECT_FALSE(ZEFIDruMKS_var(factory->CreateString("Text", ""))->SetMKS(seconds));
}

TEST_F(LiteralParameter, AddsAFacetAttributeOnlyToWriteSomething) {
    const ZEFIDruMKS_var facets = width;
    // The list starts with an element so that finding it empty proves GetFacet cleared it.
    ZEFRawColldouble steps{1.0};
    facets->SetFacet(Facet::ListOfSteps, nullptr);
    EXPECT_EQ(facets->GetFacet(Facet::ListOfSteps, steps), S_FALSE);
    EXPECT_TRUE(steps.IsEmpty());

    HeardEvents events(width);
    EXPECT_EQ(facets->SetFacet(Facet::ListOfSteps, ZEFRawColldouble{2.0}), S_OK);
    EXPECT_EQ(events.Take(), "OnChangeVisu");
    EXPECT_EQ(ZEFISpecAttrAccess_var(width)->GetDoubles(ZEFUnicodeString("ListOfSteps")),
              ZEFRawColldouble{2.0});
}

class ManipulatorCopy : public LiteralParameter, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(StepPersistency, ManipulatorCopy, testing::Values("0", "1"),
                         [](const auto& test) { return test.param; });

TEST_P(ManipulatorCopy, TakesStepsOnlyWithAHistory) {
    // The expectations are the same for "0" and "1", so the setting must not affect them.
    ZEFSetEnv("ZEFDruActivateStepPersistency", GetParam());
    const ZEFIParmManipulator_var own = width->CreateManipulator();
    const ZEFIParmManipulator_var model = factory->CreateLength("Model", 0)->CreateManipulator();
    model->SetRange(1, true, 30, true);
    // 40 is authorized but lies above the range 1 to 30, and the range is reported first; 20 is in
    // the range but not in the list.
    model->SetAuthorizedValues(ZEFRawColldouble{10.0, 40.0});
    model->SetStep(0.5);

    // The content is copied into the parameter's own manipulator, which stays the same object. As
    // the model has no history yet, its step of 0.5 is left out.
    width->SetManipulator(model);
    EXPECT_EQ(width->Manipulator(), own);
    EXPECT_EQ(own->TestValue(40), ZEFIParmManipulator::TestRC::AboveRange);
    EXPECT_EQ(own->TestValue(20), ZEFIParmManipulator::TestRC::NotAuthorized);
    EXPECT_DOUBLE_EQ(own->GetStep(), 1);

    model->AddToHistory(10);
    width->SetManipulator(model);
    // Copying a manipulator onto itself must leave its step and history intact.
    width->SetManipulator(own);
    EXPECT_EQ(own->GetStep(), 0.5);
    EXPECT_EQ(*own->GetHistory(), ZEFRawColldouble{10.0});
}

TEST_F(LiteralParameter, CopiesTheParameterThatItEquals) {
    const ZEFIDruParm_var original = factory->CreateLength("Original", 0.025);
    const auto equality = FakeRelation::Create(container);
    ZEFDru_SetSpecObject(equality, "Components", original);
    const ZEFISpecObject_var feature = width;
    // The reference alone changes nothing; the value is copied when the feature is updated, and
    // 0.025 then shows as 25mm.
    ZEFDru_SetSpecObject(
        feature,
        ZEFISpecAttrKey_var(feature->AddAttribute("Equals", TCKind::Reference, ZEFInOutMode::In)),
        original);

    HeardEvents events(width);
    feature->Update();
    EXPECT_EQ(events.Take(), "OnChangeValue OnChangeVisu");
    EXPECT_EQ(width->Show(), "25mm");
    EXPECT_EQ(width->Relation(), equality);

    // The new target has no value, so the update keeps the 25mm and sends no event.
    ZEFDru_SetSpecObject(feature, "Equals", MagnitudeRecordedAs("String"));
    feature->Update();
    EXPECT_EQ(events.Take(), "");
    EXPECT_EQ(width->Show(), "25mm");
}

TEST_F(LiteralParameter, WaitsForTheUpdateWhenARelationValuatesIt) {
    width->SetRelation(FakeRelation::Create(container, {}, {width}));
    // Brought up to date first, so that the stale state below can come only from Valuate. Without
    // a relation, valuating leaves the parameter up to date.
    ZEFISpecObject_var(width)->Update();
    width->Valuate("12mm");
    EXPECT_FALSE(ZEFISpecObject_var(width)->IsUpToDate());
}

TEST_F(LiteralParameter, AnnouncesASynchronisationThatChangedItsValue) {
    const ZEFISpecSynchronize_var synchronisation = width;
    HeardEvents events(width);
    // The literal counts in millimetres, so storing 10 repeats the current value and is silent,
    // while 12 differs and is announced once the synchronisation ends.
    for (const double stored : {10.0, 12.0}) {
        synchronisation->BeforeSynchronize();
        ZEFWFelLiteral(width.Get()).SetLiteralValue(ZEFWFelLiteral::WriteMode::Build, stored);
        synchronisation->AfterSynchronize();
        EXPECT_EQ(events.Take(), stored == 10 ? "" : "OnChangeValue");
    }
}

}  // namespace
