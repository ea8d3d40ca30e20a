/*
 * Checks parameters that live in memory only, outside a document. Most tests valuate the fixture's
 * length, then read its text, its stored value and the events taken from its log. The others cover
 * ranges and facets, rights, dimensions, the switches that gate notifications, and behaviour when
 * a listener or a cleared dictionary interferes. Taking events empties the log, so each
 * expectation covers only what happened since the previous Take. Stored lengths are in
 * millimetres, while real values are in metres.
 */
#include "tests/support/Allocations.h"
#include "tests/support/VolatileTest.h"

#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/errors/Exceptions.h>
#include <pelmarix/parameters/ZEFDruNotification.h>
#include <pelmarix/parameters/ZEFDruParm.h>
#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFIDruMKSUnit.h>
#include <platform/knowledge/ZEFIList.h>
#include <platform/knowledge/ZEFIRedrawEvent.h>
#include <platform/text/ZEFTime.h>

#include <climits>
#include <cmath>

namespace {

using BoundKind = ZEFIParmManipulator::BoundKind;
using FacetType = ZEFIDruMKS::FacetType;
using SendBehavior = ZEFIParmEvents::SendBehavior;
using UserAccessMode = ZEFIDruParm::UserAccessMode;
using Numbers = ZEFRawColldouble;
using Texts = ZEFListValZEFUnicodeString;
using testing::IsEmpty;

class VolatileParameter : public VolatileTest {
protected:
    const ZEFIDruParm_var length = factory->CreateLength("L", 0.01);
    // Declared after length because it is initialized from it.
    EventLog events{length};
};

const Strings kOneChange = {"OnChangeValue"};

TEST_F(VolatileParameter, GoesFromTextToText) {
    EXPECT_EQ(length->Show(), "10mm");
    length->Valuate("25mm");
    EXPECT_DOUBLE_EQ(length->Value()->AsReal(), 0.025);
    EXPECT_EQ(events.Take(), kOneChange);
    // The same value again is no effective change, so no event is sent.
    length->Valuate("25mm");
    EXPECT_THAT(events.Take(), IsEmpty());

    // The unit belongs to the magnitude type. Changing it alters only the text: 0.025m is shown,
    // while the stored value stays 25, in millimetres.
    ZEFIDruMagnitude_var(length->Type())->SetCurrentUnit(Unit("METER"));
    EXPECT_EQ(length->Show(), "0.025m");
    EXPECT_EQ(length->Value()->AsStored(), 25);
}

TEST_F(VolatileParameter, AnUnreadableTextLeavesARecordAndNothingElse) {
    // The length starts out set, so it is unset first; otherwise the test could not see that a
    // failed reading leaves it unset.
    length->Unset();
    events.Take();
    EXPECT_THAT(ErrorsOf([&] { length->Valuate("5 kg"); }),
                IsOneError("ZEFTXOPmxWrongFormat", " L"));
    EXPECT_FALSE(length->IsSet());
    EXPECT_THAT(events.Take(), IsEmpty());

    // A value that cannot be read is no error, and counts as a valuation.
    EXPECT_THAT(ErrorsOf([&] { length->Valuate(values.Bind("abc")); }), IsEmpty());
    EXPECT_TRUE(length->IsSet());
}

TEST_F(VolatileParameter, IsCheckedAgainstItsRangeOnceItHasAManipulator) {
    // A range written as a facet is not enforced yet: 200mm passes although the upper bound is
    // 100.
    ZEFIDruMKS_var(length)->SetFacet(FacetType::Range, Numbers{10, 1, 100, 3});
    length->Valuate("200mm");
    EXPECT_EQ(length->Show(), "200mm");

    length->CreateManipulator();
    // The two bounds act differently although both leave a record. 5mm is moved up to the lower
    // bound, 10mm; 200mm is refused, so the earlier 10mm stays and no event is sent.
    EXPECT_THAT(ErrorsOf([&] { length->Valuate("5mm"); }), IsOneError("ZEFTXOPmxValueError", " L"));
    EXPECT_EQ(length->Show(), "10mm");
    events.Take();
    EXPECT_THAT(ErrorsOf([&] { length->Valuate("200mm"); }),
                IsOneError("ZEFTXOPmxValueError", " L"));
    EXPECT_EQ(length->Show(), "10mm");
    EXPECT_THAT(events.Take(), IsEmpty());
}

TEST_F(VolatileParameter, EachLiteralPicksItsOwnValuation) {
    const ZEFIDruParm_var flag = factory->CreateBoolean("flag", false);
    flag->Valuate(true);
    EXPECT_EQ(flag->Show(), "true");
    flag->Valuate("false");
    EXPECT_EQ(flag->Show(), "false");

    ZEFDruParm date(Type("Date"), "date");
    date.Valuate(ZEFTime(4102444800));
    EXPECT_EQ(date.Show(), "4102444800");
    // An object is no valid value for a date, and unlike an unreadable text this throws instead of
    // leaving a record.
    EXPECT_THROW(date.ValuateObject(factory), ZEFDruInvalidType::ThrowSmartPtr);
}

TEST_F(VolatileParameter, IsSetByItsFirstValuationEvenToTheDefault) {
    // A null value unsets the length, which is a change and sends an event. The Unset after it
    // finds nothing left to do and stays silent.
    length->Valuate(ZEFIDruInst_var());
    EXPECT_EQ(events.Take(), kOneChange);
    length->Unset();
    EXPECT_THAT(events.Take(), IsEmpty());

    // Reading an unset parameter yields the default 0 but does not set it. Valuating it with that
    // same 0 does, and counts as a change.
    EXPECT_EQ(length->Value()->AsReal(), 0);
    EXPECT_FALSE(length->IsSet());
    length->Valuate(0);
    EXPECT_TRUE(length->IsSet());
    EXPECT_EQ(events.Take(), kOneChange);
}

TEST_F(VolatileParameter, TheSendBehaviorAndTheSwitchDecideWhatIsSent) {
    const ZEFIParmEvents_var sender = length;
    sender->DefineSendBehavior(SendBehavior::Always);
    // The value is already 0.01, so under the default behaviour nothing would be sent. Always
    // sends regardless, and the log marks the event with a question mark.
    length->Valuate(0.01);
    EXPECT_EQ(events.Take(), Strings{"OnChangeValue?"});

    sender->DefineSendBehavior(SendBehavior::Never);
    length->Valuate(0.02);
    sender->DefineSendBehavior(SendBehavior::Always);
    // With the switch off, even Always lets neither the value event nor the visibility event
    // through.
    ZEFDruValueServices::EnableTXOUIEvents(0);
    length->Valuate(0.03);
    length->SetHidden(true);
    EXPECT_THAT(events.Take(), IsEmpty());
}

TEST_F(VolatileParameter, EachKindOfEventHasItsOwnGate) {
    using Kind = ZEFDruNotifType;
    // Each row gives the two switches, the expected result and the expected events. A deletion is
    // heard only with both switches on, yet returns S_OK when it is held back; a held-back
    // visibility change returns S_FALSE. The value event, sent directly here, passes with both
    // off, and an unknown kind fails.
    const struct {
        Kind kind;
        bool uiEvents;
        bool documents;
        HRESULT result;
        Strings heard;
    } cases[] = {
        {Kind::Rename, true, false, S_OK, {"OnRename"}},
        {Kind::ChangeParmValuator, true, false, S_OK, {"OnChangeParmValuator"}},
        {Kind::ChangeVisu, false, true, S_FALSE, {}},
        {Kind::ChangeValue, false, false, S_OK, kOneChange},
        {Kind::Delete, true, true, S_OK, {"OnDelete"}},
        {Kind::Delete, false, true, S_OK, {}},
        {Kind::Delete, true, false, S_OK, {}},
        {static_cast<Kind>(5), true, false, E_FAIL, {}},
    };
    for (const auto& [kind, uiEvents, documents, result, heard] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        ZEFDruValueServices::EnableTXOUIEvents(uiEvents);
        ZEFParmDictionary::SetRelationFeatureFactoryInitialized(documents);
        EXPECT_EQ(
            ZEFDruSendNotification(length.Get(), kind, true, SendBehavior::OnEffectiveChange, true),
            result);
        EXPECT_EQ(events.Take(), heard);
    }
    // The factory is no parameter, so there is nothing to notify about.
    EXPECT_EQ(ZEFDruSendNotification(factory.Get(), Kind::Rename, false), E_FAIL);
}

// Serves as the redraw extension of a parameter and records which redraws it is asked for.
class ParameterNode final : public ZEFIRedrawEvent {
    ZEF_DECLARE_CLASS(ParameterNode)

public:
    void Redraw() override { calls.push_back("Redraw"); }
    void RedrawChildren() override {}
    void RedrawDeleted() override { calls.push_back("RedrawDeleted"); }
    void RedrawDisplay() override {}

    Strings calls;
};

TEST_F(VolatileParameter, ADeletionIsRedrawnEvenWhenNobodyIsTold) {
    using namespace zef::registration;
    Commit(DataExtension<ParameterNode, ZEFIRedrawEvent>("ZEFDruParm"), "Tests");
    const auto parameter = ZEFMake<ZEFDruParm>(Type("Real"), "x");
    // Converting to the interface reaches the extension attached to this parameter, so the calls
    // can be read back from it later.
    const ZEFIRedrawEvent_var node = parameter;

    parameter->SendRenameNotification();
    ZEFDruValueServices::EnableTXOUIEvents(0);
    // With the switch off this second rename is not redrawn, which leaves a single Redraw in the
    // list. The deletion after it still reaches the node.
    parameter->SendRenameNotification();
    ZEFDruSendNotification(parameter.Get(), ZEFDruNotifType::Delete, true);
    EXPECT_EQ(static_cast<ParameterNode&>(*node).calls, (Strings{"Redraw", "RedrawDeleted"}));
}

TEST_F(VolatileParameter, AListenerMayValuateItAgain) {
    length->CreateManipulator()->SetRange(0, true, 100, true);
    // Valuating 20mm calls this listener, and 20 is below 50, so it valuates 1m from within the
    // event. That is 1000mm, which is brought down to the upper bound of 100mm and leaves the one
    // record. The test against 50 keeps the listener from calling itself for ever, since 100 no
    // longer meets it.
    events.AddCallback(length.Get(), "OnChangeValue", [&](const ZEFEventCall&) {
        if (length->Value()->AsStored() < 50) length->Valuate("1m");
    });
    EXPECT_THAT(ErrorsOf([&] { length->Valuate("20mm"); }),
                IsOneError("ZEFTXOPmxValueError", " L"));
    EXPECT_EQ(length->Show(), "100mm");
}

TEST_F(VolatileParameter, AMagnitudeStillWorksAfterTheDictionariesAreCleared) {
    // This one has no value yet when the dictionaries are cleared, so its first valuation has to
    // work from what the parameter itself still holds.
    const ZEFIDruParm_var unset = factory->CreateOfType(Type("MASS"), "m");
    length->CreateManipulator();
    ZEFDruDictionary::GetDictionary().Clear();

    // The inch must still be convertible after the clearing: 2 times 25.4 gives 50.8mm.
    length->Valuate("2in");
    unset->Valuate(3.0);
    EXPECT_EQ(length->Show(), "50.8mm");
    EXPECT_EQ(unset->Show(), "3kg");
    EXPECT_EQ(factory->CreateLength("M", 0.01)->Show(), "10mm");
}

TEST_F(VolatileParameter, AnEnumerationStillWorksAfterItsTypeIsRemovedOrCleared) {
    const ZEFIDruParm_var gear = factory->CreateOfType(NewGearType(), "g");
    gear->Valuate("middle");
    // The parameter still holds its type after the dictionary drops it, so the names of the
    // enumeration can still be read.
    ZEFDruDictionary::GetDictionary().RemoveType(gear->Type());
    gear->Valuate("low");
    EXPECT_EQ(gear->Show(), "low");

    const ZEFIDruParm_var flag = factory->CreateBoolean("b", ZEFDru::True);
    gear->Valuate("middle");
    ZEFDruDictionary::GetDictionary().Clear();

    EXPECT_EQ(flag->Show(), "true");
    EXPECT_EQ(gear->Show(), "middle");
    flag->Valuate("false");
    gear->Valuate("high");
    EXPECT_EQ(flag->Show(), "false");
    EXPECT_EQ(gear->Show(), "high");
}

TEST_F(VolatileParameter, TheLeakTrackerKnowsItByName) {
    ZEFVutMlkTracker::SetActive(true);
    // The fixture's length was made before the tracker was switched on and is not listed. The real
    // below is not kept by anyone and is gone at once, so only this mass remains.
    const ZEFIDruParm_var kept = factory->CreateOfType(Type("MASS"), "m");
    factory->CreateReal("dropped", 1);

    const auto objects = ZEFVutMlkTracker::LiveObjects();
    ASSERT_EQ(objects.size(), 1U);
    EXPECT_EQ(objects[0].description, "Name=m Type=MASS");
}

TEST_F(VolatileParameter, SurvivesAListenerThatDropsTheLastReference) {
    ZEFIDruParm_var doomed = factory->CreateReal("x", 1);
    // The listener resets the last outside reference while Valuate is still running. The parameter
    // has to stay alive until that call returns.
    events.AddCallback(doomed.Get(), "OnChangeValue", [&](const ZEFEventCall&) { doomed.Reset(); });
    doomed->Valuate(2.0);
    EXPECT_FALSE(doomed);
}

TEST_F(VolatileParameter, RightsMakeItReadOnlyAndAreToldOnlyWhenTheyChange) {
    const struct {
        void (*change)(ZEFIDruParm&);
        bool readOnly;
    } cases[] = {
        {[](ZEFIDruParm& p) { p.SetVisibility(false); }, true},
        {[](ZEFIDruParm& p) { p.SetConst(true); }, true},
        {[](ZEFIDruParm& p) { p.SetHidden(true); }, false},
        {[](ZEFIDruParm& p) { p.SetUserAccess(UserAccessMode::ReadOnly); }, true},
        {[](ZEFIDruParm& p) { p.SetUserAccess(UserAccessMode::Writable); }, false},
    };
    for (const auto& [change, readOnly] : cases) {
        const ZEFIDruParm_var parameter = factory->CreateReal("x", 1);
        EventLog log(parameter);
        // The change is applied twice and followed by a rename, yet the log holds one event:
        // repeating a right is no change, and the rename adds nothing here.
        change(*parameter);
        change(*parameter);
        parameter->Rename("y");
        EXPECT_EQ(parameter->IsReadOnly(), readOnly);
        EXPECT_EQ(log.Take(), Strings{"OnChangeVisu"});
    }
}

TEST_F(VolatileParameter, AConstantCannotBeUnsetButCanBeValuated) {
    // A parameter built from a value instead of a type is a constant. Unset and CheckVal throw for
    // it, but Valuate does not go by that check and replaces 2 with 3.
    ZEFDruParm constant(values.Bind(2), "two");
    EXPECT_THROW(constant.Unset(), ZEFDruConstObject::ThrowSmartPtr);
    EXPECT_THROW(constant.CheckVal(values.Bind(3)), ZEFDruConstObject::ThrowSmartPtr);
    constant.Valuate(3);
    EXPECT_EQ(constant.Show(), "3");

    const ZEFDruParm variable(Type("LENGTH"), "L");
    // CheckVal goes by the kind of the value: a real suits a length, while a string is refused
    // even if it reads as a number.
    EXPECT_NO_THROW(variable.CheckVal(values.Bind(1.0)));
    EXPECT_THROW(variable.CheckVal(values.Bind("1")), ZEFDruInvalidType::ThrowSmartPtr);
}

TEST_F(VolatileParameter, FacetsStartEmptyAndGetTheirDefaultsWithTheFirstWrite) {
    const ZEFIDruMKS_var facets = length;
    const auto read = [&](FacetType kind) {
        // Starts with a dummy entry, so an empty result proves that GetFacet cleared the list and
        // did not merely leave it alone.
        Numbers numbers{-1.0};
        EXPECT_EQ(facets->GetFacet(kind, numbers), S_OK);
        return numbers;
    };
    EXPECT_THAT(read(FacetType::MaxNbSteps), testing::ElementsAre());

    // Writing one facet fills in the others: the number of steps, empty until now, becomes 5, and
    // the list of steps gets the single value 1.
    EXPECT_EQ(facets->SetFacet(FacetType::Tolerance, Numbers{-1, 1}), S_OK);
    EXPECT_EQ(events.Take(), Strings{"OnChangeVisu"});
    EXPECT_THAT(read(FacetType::MaxNbSteps), testing::ElementsAre(5));
    EXPECT_THAT(read(FacetType::ListOfSteps), testing::ElementsAre(testing::DoubleEq(1)));

    // The number of steps is kept as an int: 7.9 is cut to 7, 1e300 is limited to INT_MAX and NaN
    // becomes 0.
    const std::pair<double, int> counts[] = {{7.9, 7}, {1e300, INT_MAX}, {std::nan(""), 0}};
    for (const auto& [given, kept] : counts) {
        facets->SetFacet(FacetType::MaxNbSteps, Numbers{given});
        EXPECT_THAT(read(FacetType::MaxNbSteps), testing::ElementsAre(kept));
    }
}

TEST_F(VolatileParameter, AFacetOfTheWrongSortIsRefusedInSilence) {
    const ZEFIDruMKS_var facets = length;
    // The status tells the reasons apart: E_INVALIDARG for a wrong count or a wrong sort of list,
    // E_FAIL for texts offered to a length, and E_UNEXPECTED for an unknown facet.
    EXPECT_EQ(facets->SetFacet(FacetType::MaxNbSteps, Numbers{1, 2}), E_INVALIDARG);
    EXPECT_EQ(facets->SetFacet(FacetType::Tolerance, Texts{"a"}), E_INVALIDARG);
    EXPECT_EQ(facets->SetFacet(FacetType::ListOfValues, Texts{"a"}), E_FAIL);
    EXPECT_EQ(facets->SetFacet(static_cast<FacetType>(9), Numbers{1.0}), E_UNEXPECTED);
    facets->GetFacet(FacetType::Range, nullptr);
    EXPECT_THAT(events.Take(), IsEmpty());
    // A null list is tolerated when reading the range above, but writing one ends the process with
    // an assertion, hence the death test.
    EXPECT_DEATH(facets->SetFacet(FacetType::ListOfSteps, nullptr), "AssertionFailed:false");
}

TEST_F(VolatileParameter, TypedAndUntypedFacetsAgreeOnWhatHoldsTexts) {
    const ZEFIList_var list = factory->CreateList("names");
    // The element type is what makes the list a holder of texts, so it is set before the
    // authorized values are.
    list->SetElementTypeName("String");
    const ZEFIDruParm_var parameters[] = {factory->CreateString("s", ""),
                                          factory->CreateOfType(NewSubType("Label", "String"), "l"),
                                          list};

    const Texts given{"a", "b"};
    for (const ZEFIDruParm_var& parameter : parameters) {
        SCOPED_TRACE(parameter->Name());
        const ZEFIParmManipulator_var manipulator = parameter->CreateManipulator();
        manipulator->SetAuthorizedValues(&given);

        Texts typed;
        Texts untyped;
        Numbers numbers;
        EXPECT_EQ(manipulator->GetAuthorizedValues(typed), S_OK);
        manipulator->GetAuthorizedValues(&untyped);
        EXPECT_EQ(typed, given);
        EXPECT_EQ(untyped, given);
        // Where the values are texts, asking for them as numbers fails instead of converting them.
        EXPECT_EQ(ZEFIDruMKS_var(parameter)->GetFacet(FacetType::ListOfValues, numbers), E_FAIL);
    }
}

TEST_F(VolatileParameter, ItsDimensionCanBeReplacedUnlessItIsImposed) {
    const ZEFIDruMKSUnit_var mass = factory->CreateDimensionVector(ZEFIDruMKSUnit::kKilogram, 1);
    const ZEFIDruMKS_var imposed = length;
    // The length type imposes its dimension: setting an equal one succeeds, null is refused, and a
    // mass is refused with a record that names kg.
    EXPECT_TRUE(imposed->SetMKS(factory->CreateDimensionVector(ZEFIDruMKSUnit::kMetre, 1)));
    EXPECT_FALSE(imposed->SetMKS(nullptr));
    EXPECT_THAT(ErrorsOf([&] { EXPECT_FALSE(imposed->SetMKS(mass)); }),
                IsOneError("ZEFDruAssignMKS", "kg"));
    EXPECT_FALSE(imposed->GetMKS()->IsEqual(mass));

    // Built with false as its last argument, this real accepts the mass and hands back the same
    // object.
    ZEFDruParm free(Type("Real"), "x", false);
    EXPECT_TRUE(free.SetMKS(mass));
    EXPECT_EQ(free.GetMKS(), mass);
}

TEST_F(VolatileParameter, APlainOneIsSmallAndIsValuatedWithoutAllocating) {
    if (!CanCountAllocations()) GTEST_SKIP();
    const ZEFUnicodeString texts[] = {"12.5mm", "3in", "0.2m"};
    // Reading the texts once beforehand keeps these first-time allocations out of the count below.
    for (const ZEFUnicodeString& text : texts) length->Valuate(text);  // The engine's own tables.

    ZEFIDruParm_var plain;
    // The bound covers what is still held after creation, not temporary memory.
    EXPECT_LE(AllocationsDuring([&] { plain = factory->CreateLength("Length.1000", 1); }).bytesKept,
              256);

    const Allocations valuations = AllocationsDuring([&] {
        plain->Valuate(0.5);
        plain->Valuate(2);
        // The last text, 0.2m, decides the final value of 200mm.
        for (const ZEFUnicodeString& text : texts) plain->Valuate(text);
    });
    EXPECT_EQ(valuations.count, 0U);
    EXPECT_EQ(plain->Show(), "200mm");
}

TEST_F(VolatileParameter, ItsRangeIsTestedWithoutAllocating) {
    if (!CanCountAllocations()) GTEST_SKIP();
    const ZEFUnicodeString texts[] = {"12.5mm", "3in", "50mm"};
    const ZEFIDruParm_var ranged = factory->CreateLength("R", 0.02);
    ranged->CreateManipulator()->SetRange(10, BoundKind::InclusiveClamped, 100,
                                          BoundKind::InclusiveStrict);
    // The first pass over the texts runs before counting starts. All of them lie within 10mm to
    // 100mm, 3in being 76.2mm, so no error is recorded during the measurement.
    for (const ZEFUnicodeString& text : texts) ranged->Valuate(text);

    const Allocations valuations = AllocationsDuring([&] {
        ranged->Valuate(0.05);
        for (const ZEFUnicodeString& text : texts) ranged->Valuate(text);
    });
    EXPECT_EQ(valuations.count, 0U);
    EXPECT_EQ(ranged->Show(), "50mm");
}

}  // namespace
