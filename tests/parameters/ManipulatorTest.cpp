#include "tests/support/DocumentTest.h"
#include "tests/support/VolatileTest.h"

#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/knowledge/ZEFIDruMKS.h>
#include <platform/resources/Environment.h>

#include <climits>
#include <cmath>

namespace {

using BoundKind = ZEFIParmManipulator::BoundKind;
using FacetType = ZEFIDruMKS::FacetType;
using TestRC = ZEFIParmManipulator::TestRC;
using Numbers = ZEFRawColldouble;
using Texts = ZEFListValZEFUnicodeString;
using testing::ElementsAre;

class Manipulator : public VolatileTest {
protected:
    ZEFIDruParm_var real = factory->CreateReal("x", 1);
};

TEST_F(Manipulator, TestsBoundsWithARelativeTolerance) {
    const struct {
        BoundKind kind;
        double value;
        TestRC result;
    } cases[] = {
        {BoundKind::InclusiveClamped, 0, TestRC::Accepted},
        {BoundKind::InclusiveClamped, 10.00000000001, TestRC::Accepted},
        {BoundKind::InclusiveStrict, -0.5, TestRC::BelowRange},
        {BoundKind::InclusiveStrict, 10.5, TestRC::AboveRange},
        {BoundKind::Exclusive, 0, TestRC::BelowRange},
        {BoundKind::Exclusive, 1e-12, TestRC::Accepted},
        {BoundKind::ExclusiveStrict, 9.99999999999, TestRC::AboveRange},
        {BoundKind::None, 99, TestRC::Accepted},
        {static_cast<BoundKind>(7), 99, TestRC::Accepted},
    };
    const ZEFIParmManipulator_var manipulator = real->CreateManipulator();
    for (const auto& [kind, value, result] : cases) {
        manipulator->SetRange(0, kind, 10, kind);
        EXPECT_EQ(manipulator->TestValue(value), result) << value;
    }
}

TEST_F(Manipulator, ForcedChangesDoNotMoveTheBoundsOrVoidTheAuthorisedValues) {
    const ZEFIParmManipulator_var manipulator = real->CreateManipulator();
    manipulator->SetRange(0, BoundKind::Exclusive, 10, BoundKind::InclusiveStrict);
    manipulator->SetAuthorizedValues(Numbers{0, 10});
    ZEFDruValueServices::ForceChangeValue(1);
    EXPECT_EQ(manipulator->TestValue(0), TestRC::BelowRange);
    EXPECT_EQ(manipulator->TestValue(10), TestRC::Accepted);
}

TEST_F(Manipulator, ReadsItsRangeFromTheFacetWhateverThatHolds) {
    const ZEFIParmManipulator_var manipulator = real->CreateManipulator();
    double lower = 9;
    double upper = 9;
    BoundKind lowerKind{};
    BoundKind upperKind{};
    ZEFIDruMKS_var(real)->SetFacet(FacetType::Range, Numbers{1, std::nan(""), 2, 1e300});
    manipulator->GetRange(lower, lowerKind, upper, upperKind);
    EXPECT_EQ(lowerKind, BoundKind::None);
    EXPECT_EQ(static_cast<int>(upperKind), INT_MAX);

    ZEFDru::Boolean hasLower;
    ZEFDru::Boolean hasUpper;
    manipulator->SetRange(3, true, 4, false);
    manipulator->GetRange(lower, hasLower, upper, hasUpper);
    EXPECT_TRUE(lower == 3 && hasLower && upper == 4 && !hasUpper);

    ZEFIDruMKS_var(real)->SetFacet(FacetType::Range, Numbers{1, 1, 2});
    manipulator->GetRange(lower, hasLower, upper, hasUpper);
    EXPECT_TRUE(lower == 0 && !hasLower && upper == 0);
}

TEST_F(Manipulator, AuthorisedNumbersComeBeforeTheRange) {
    const ZEFIParmManipulator_var manipulator = real->CreateManipulator();
    manipulator->SetRange(0, true, 2.5, true);
    EventLog events(real);
    EXPECT_EQ(manipulator->SetAuthorizedValues(Texts{"a"}), E_FAIL);
    EXPECT_EQ(manipulator->SetAuthorizedValues(Numbers{1, 2, 3}), S_OK);
    EXPECT_EQ(events.Take(), Strings(2, "OnChangeVisu"));

    EXPECT_EQ(manipulator->TestValue(3), TestRC::AboveRange);
    EXPECT_THAT(ErrorsOf([&] { real->Valuate(2.4); }),
                IsOneError("ZEFTXOPmxValueError", "not one of those allowed"));
    EXPECT_EQ(real->Show(), "1");

    manipulator->GetAuthorizedValues(nullptr);
    EXPECT_TRUE(manipulator->HasAuthorizedValues());
    manipulator->ClearAuthorizedValues();
    EXPECT_FALSE(manipulator->HasAuthorizedValues());
}

TEST_F(Manipulator, RefusesATextThatIsNotAuthorised) {
    const ZEFIDruParm_var text = factory->CreateString("s", "a");
    text->CreateManipulator()->SetAuthorizedValues(Texts{"a", "b"});
    EXPECT_TRUE(text->Manipulator()->HasAuthorizedValues());
    EXPECT_EQ(text->Manipulator()->TestValue(1), TestRC::NotAuthorized);

    text->Valuate("b");
    EXPECT_THAT(ErrorsOf([&] { text->Valuate("c"); }),
                IsOneError("ZEFTXOPmxValueError", "not one of those allowed"));
    EXPECT_EQ(text->Show(), "b");
}

TEST_F(Manipulator, ASwitchLetsAnyTextThrough) {
    ZEFSetEnv("ZEFDruPreventUnauthorizedStringValueSet", "0");
    const ZEFIDruParm_var text = factory->CreateString("s", "a");
    text->CreateManipulator()->SetAuthorizedValues(Texts{"a"});
    text->Valuate("c");
    EXPECT_EQ(text->Show(), "c");
}

// The steps must behave alike wherever they are kept.
template <class ReadSteps>
void ExpectRecentStepsLast(ZEFIParmManipulator& manipulator, ReadSteps steps) {
    for (double step : {2, 3, 4, 5, 6, 3}) manipulator.SetStep(step);
    EXPECT_THAT(steps(), ElementsAre(2, 4, 5, 6, 3));
    manipulator.SetMaxNbSteps(2);
    EXPECT_THAT(steps(), ElementsAre(6, 3));
    EXPECT_EQ(manipulator.GetStep(), 3);

    manipulator.SetMaxNbSteps(-1);
    manipulator.SetStep(7);
    EXPECT_THAT(steps(), ElementsAre());
    EXPECT_EQ(manipulator.GetStep(), 0);
}

TEST_F(Manipulator, RemembersItsLastSteps) {
    const ZEFIParmManipulator_var manipulator = real->CreateManipulator();
    ExpectRecentStepsLast(*manipulator, [&] { return *manipulator->GetSteps(); });
}

TEST_F(Manipulator, KeepsItsStepsInTheFacetsOnRequest) {
    ZEFSetEnv("ZEFDruActivateStepPersistency", "1");
    const ZEFIParmManipulator_var manipulator = real->CreateManipulator();
    EXPECT_EQ(manipulator->GetSteps(), nullptr);
    ExpectRecentStepsLast(*manipulator, [&] {
        Numbers steps;
        ZEFIDruMKS_var(real)->GetFacet(FacetType::ListOfSteps, steps);
        return steps;
    });
    EXPECT_EQ(factory->CreateParmManipulator()->GetStep(), 1);
}

TEST_F(Manipulator, WithoutAParameterItWorksOnOneOfItsOwn) {
    const ZEFIParmManipulator_var manipulator = factory->CreateParmManipulator();
    ZEFDru::Boolean bound = true;
    manipulator->IsBound(bound);
    EXPECT_FALSE(bound);
    EXPECT_EQ(manipulator->GetParameter()->Name(), "Tempo");
    EXPECT_EQ(manipulator->GetStep(), 1);

    manipulator->SetHistorySize(3);
    for (double value : {1, 2, 3, 2, 4}) manipulator->AddToHistory(value);
    EXPECT_THAT(*manipulator->GetHistory(), ElementsAre(3, 2, 4));
    manipulator->SetHistorySize(-1);
    manipulator->AddToHistory(5);
    EXPECT_THAT(*manipulator->GetHistory(), ElementsAre());
}

TEST_F(Manipulator, OutlivesItsParameterHarmlessly) {
    const ZEFIParmManipulator_var manipulator = real->CreateManipulator();
    real.Reset();

    double bound = 9;
    BoundKind kind = BoundKind::Exclusive;
    manipulator->SetRange(0, true, 1, true);
    manipulator->GetRange(bound, kind, bound, kind);
    EXPECT_TRUE(bound == 9 && kind == BoundKind::Exclusive);
    EXPECT_EQ(manipulator->SetAuthorizedValues(Numbers{1.0}), E_FAIL);
    EXPECT_FALSE(manipulator->HasAuthorizedValues());
    EXPECT_EQ(manipulator->TestValue(0), TestRC::NotAuthorized);
    EXPECT_FALSE(manipulator->GetParameter());
    EXPECT_EQ(ZEFErrorLog::Entries("DRU_MANIPULATOR_ON_DELETED_PARAMETER").size(), 5U);
}

using StoredManipulator = DocumentTest;

TEST_F(StoredManipulator, LeavesTheFacetsAloneWhileItsFeatureIsDeleted) {
    const ZEFIDruParm_var width = Publish(factory->CreateLength("Width", 0.02));
    const ZEFIParmManipulator_var manipulator = width->CreateManipulator();
    manipulator->SetRange(10, BoundKind::InclusiveStrict, 100, BoundKind::InclusiveStrict);
    Edit([&] { LifeCycleObject_var(Find("Width"))->remove(); });

    manipulator->SetRange(0, BoundKind::None, 0, BoundKind::None);
    EXPECT_EQ(manipulator->SetAuthorizedValues(Numbers{1.0}), E_FAIL);
    EXPECT_FALSE(manipulator->HasAuthorizedValues());
    EXPECT_EQ(manipulator->TestValue(50), TestRC::NotAuthorized);
    EXPECT_EQ(ZEFErrorLog::Entries("DRU_MANIPULATOR_ON_DELETED_PARAMETER").size(), 4U);

    Undo();
    EXPECT_EQ(manipulator->TestValue(200), TestRC::AboveRange);
}

}  // namespace
