/*
 * Checks two kinds of parameter that stand for something else. An object parameter takes its type,
 * name and role from the feature it holds. A techno parameter passes valuations on to a final
 * parameter, whose checks apply, and repeats that parameter's changes as events of its own. The
 * last test does the same with a stored parameter, where undo and relations come into play.
 */
#include "tests/support/DocumentTest.h"
#include "tests/support/FakeRelation.h"
#include "tests/support/VolatileTest.h"

#include <pelmarix/parameters/ZEFDruParmSpec.h>
#include <pelmarix/parameters/ZEFDruParmTechno.h>
#include <platform/knowledge/ZEFIParmAsStored.h>
#include <platform/knowledge/ZEFIParmVariable.h>

namespace {

using BoundKind = ZEFIParmManipulator::BoundKind;
using ObjectParameter = DocumentTest;
using testing::IsEmpty;

const Strings kOneChange = {"OnChangeValue"};

TEST_F(ObjectParameter, TakesItsTypeAndItsNamesFromItsObject) {
    const ZEFISpecObject_var pad = NewFeature("Pad");
    root->Append(pad);
    const ZEFIDruParm_var parameter = factory->CreateObjectParmOfType(nullptr, "target");
    EXPECT_FALSE(parameter->IsSet());
    EXPECT_EQ(parameter->Type(), ZEFParmDictionary::FeatureType);

    // Setting the object narrows Type from the generic feature type to the main type of the pad,
    // while VariableType stays generic.
    parameter->ValuateObject(pad);
    EXPECT_TRUE(parameter->IsSet());
    EXPECT_EQ(parameter->Type(), ZEFDruValueServices::MainTypeOfObject(pad));
    EXPECT_EQ(ZEFIParmVariable_var(parameter)->VariableType(), ZEFParmDictionary::FeatureType);
    EXPECT_EQ(parameter->Show(), "Pad");
    EXPECT_EQ(parameter->Pathname(), "Pad");
    EXPECT_EQ(parameter->RelativeName(root), "Pad");
    EXPECT_EQ(parameter->Role(), "PadType");

    // The name shown so far is borrowed from the pad, so the parameter counts as named only after
    // Rename.
    EXPECT_FALSE(parameter->IsNamed());
    parameter->Rename("support");
    EXPECT_TRUE(parameter->IsNamed());
}

TEST_F(ObjectParameter, TakesOnlyValuesAndCountsEachAsAChange) {
    const ZEFIDruParm_var parameter = factory->CreateObjectParm(NewFeature("Pad"));
    EventLog events(parameter);
    // Neither a number nor a text is taken, not even the name of the object, and full user access
    // does not lift the read-only state.
    parameter->Valuate(3);
    parameter->Valuate("Pad");
    parameter->SetUserAccess(ZEFIDruParm::UserAccessMode::Full);
    EXPECT_TRUE(parameter->IsReadOnly());
    EXPECT_THAT(events.Take(), IsEmpty());

    // Unlike a length valuated twice with the same text, an object parameter reports a change even
    // when it is given the value it already has.
    parameter->Valuate(parameter->Value());
    EXPECT_EQ(events.Take(), kOneChange);
    parameter->Valuate(ZEFIDruInst_var());
    EXPECT_FALSE(parameter->IsSet());
}

class TechnoParameter : public VolatileTest {
protected:
    // Members are initialized in order of declaration: techno needs target, and each log needs the
    // parameter it listens to.
    const ZEFIDruParm_var target = factory->CreateLength("L", 0.02);
    ZEFIDruParm_var techno = factory->CreateTechnoParm(target->Type(), "T", "Pad/L", target);
    EventLog targetEvents{target};
    EventLog technoEvents{techno};
};

TEST_F(TechnoParameter, ValuatesThroughTheChecksAndTheEventOfItsFinalParameter) {
    // The bounds are in stored units, here millimetres, so the range is 10mm to 100mm. Setting it
    // may leave events in the log, hence the Take that follows.
    target->CreateManipulator()->SetRange(10, BoundKind::InclusiveStrict, 100,
                                          BoundKind::InclusiveStrict);
    targetEvents.Take();

    techno->Valuate("30mm");
    EXPECT_EQ(target->Show(), "30mm");
    EXPECT_EQ(targetEvents.Take(), kOneChange);
    EXPECT_EQ(technoEvents.Take(), kOneChange);

    // The record names the parameter that refused: 200mm is readable but breaks the range of L,
    // while abc already fails as a text given to T. Both leave 30mm in place and send nothing.
    EXPECT_THAT(ErrorsOf([&] { techno->Valuate("200mm"); }),
                IsOneError("ZEFTXOPmxValueError", " L"));
    EXPECT_THAT(ErrorsOf([&] { techno->Valuate("abc"); }),
                IsOneError("ZEFTXOPmxWrongFormat", " T"));
    EXPECT_EQ(target->Show(), "30mm");
    EXPECT_THAT(technoEvents.Take(), IsEmpty());

    // A stored value is a bare number in the stored unit, so 40 becomes 40mm, within the range set
    // above.
    ZEFIParmAsStored_var(techno)->ValuateStored(40);
    EXPECT_EQ(ZEFIParmAsStored_var(techno)->ValueStored(), 40);
    EXPECT_EQ(target->Show(), "40mm");
}

TEST_F(TechnoParameter, FollowsItsFinalParameterForAsLongAsItLives) {
    target->Valuate(0.05);
    EXPECT_EQ(techno->Show(), "50mm");
    EXPECT_EQ(technoEvents.Take(), kOneChange);
    target->Unset();
    EXPECT_EQ(techno->Show(), "<Unset>");
    EXPECT_EQ(technoEvents.Take(), kOneChange);

    EXPECT_FALSE(techno->IsReadOnly());
    target->SetConst(true);
    EXPECT_TRUE(techno->IsReadOnly());
    EXPECT_EQ(techno->Family(), "Publication");

    // The log outlives techno. After the reset, a change of target must no longer be forwarded
    // through the destroyed parameter.
    techno.Reset();
    target->Valuate(0.06);
    EXPECT_THAT(technoEvents.Take(), IsEmpty());
}

TEST_F(TechnoParameter, WithoutAFinalParameterKeepsItsOwnValue) {
    // With no final parameter to pass to, the value stays in the techno parameter itself, which
    // reports read-only although Valuate works.
    const ZEFIDruParm_var alone = factory->CreateTechnoParm(Type("Real"), "T", "", nullptr);
    alone->Valuate(2.5);
    EXPECT_EQ(alone->Show(), "2.5");
    EXPECT_TRUE(alone->IsReadOnly());
}

using TechnoParameterInDocument = DocumentTest;

TEST_F(TechnoParameterInDocument, ValuatesAStoredParameterAndTellsItsRelation) {
    const ZEFIDruParm_var width = Publish(factory->CreateLength("Width", 0.01));
    const ZEFIDruParm_var techno = factory->CreateTechnoParm(width->Type(), "T", "Width", width);
    EventLog events(techno);
    // The edit goes through techno but changes the stored width, so undoing it brings both back to
    // 10mm.
    Edit([&] { techno->Valuate("25mm"); });
    EXPECT_EQ(width->Show(), "25mm");
    EXPECT_EQ(events.Take(), kOneChange);
    Undo();
    EXPECT_EQ(techno->Show(), "10mm");

    // The relation is set on width alone; techno answers with the relation of its final parameter.
    const ZEFIParmValuator_var relation = FakeRelation::Create(container, {}, {width});
    width->SetRelation(relation);
    EXPECT_EQ(techno->Relation(), relation);
}

}  // namespace
