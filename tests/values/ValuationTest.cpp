/*
 * Covers giving an existing value a new content from a text, a number, another value or a formula.
 * The tests read the outcome in two places: the returned result, whose code and flags tell
 * acceptance, adjustment and refusal apart, and the value itself. Plain numbers count as MKS
 * unless a flag says otherwise, while AsStored gives lengths in millimetres, hence the factors of
 * 1000 between input and expectation. The closing test registers a small formula language of its
 * own before it valuates anything.
 */
#include "tests/support/VolatileTest.h"

#include <pelmarix/errors/Exceptions.h>
#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFIDruFunctionFactory.h>
#include <platform/resources/Environment.h>
#include <platform/text/ZEFTime.h>

#include <climits>
#include <cmath>

namespace {

using BoundKind = ZEFIParmManipulator::BoundKind;
using TestRC = ZEFIParmManipulator::TestRC;
using Valuation = VolatileTest;

TEST_F(Valuation, ReadsALengthInEveryForm) {
    // A bare 12 is in metres, so 12000 mm. Feet and inches add up: 3'4" is 40 inches, and 40 times
    // 25.4 is 1016. A compound unit is accepted when it amounts to a length, as m2_m does.
    const std::pair<const char*, double> cases[] = {
        {"12", 12000}, {"12mm", 12},  {"12.5 mm  ", 12.5}, {"1.2m", 1200},
        {"2 km", 2e6}, {"3in", 76.2}, {"3'4\"", 1016},     {"6 m2_m", 6000}};
    for (const auto& [text, millimetres] : cases) {
        // A new length of 1 mm for each text, a size that no row repeats: an unchanged value would
        // return S_FALSE instead of S_OK.
        ZEFDruUsrAny length(Type("LENGTH"), 1.0);
        EXPECT_EQ(length.Valuate(text).code, S_OK) << text;
        EXPECT_NEAR(length.AsStored(), millimetres, 1e-9) << text;
    }
}

TEST_F(Valuation, AnUnreadableTextChangesNothing) {
    const ZEFIDruInst_var length = values.Bind(Type("LENGTH"), 0.5);
    // Several rows share one length, which works because a refused text must leave it untouched.
    // The refusals include blanks, a sign or unit without a number, a unit of another magnitude, a
    // number followed by other words, and "nan", which the C library's own number reader would
    // accept.
    const std::pair<ZEFIDruInst_var, const char*> cases[] = {
        {length, ""},
        {length, "  "},
        {length, " \t"},
        {values.Bind(Type("ANGLE"), 0.5), " "},
        {values.Bind(Type("TIME"), 60.0), " "},
        {length, "-"},
        {length, " + "},
        {length, "nan"},
        {values.Bind(2.5), "nan"},
        {length, "abc"},
        {length, "5 kg"},
        {length, "5 m2"},
        {length, "mm"},
        {length, "kgxm_kg"},
        {values.Bind(2.5), "5mm"},
        {values.Bind(3), "3 apples"},
        {values.Bind(3), "nan"},
        {values.Bind(true), "maybe"},
        {values.Bind(NewGearType(), 2), "reverse"}};
    for (const auto& [value, text] : cases) {
        const ZEFUnicodeString before = value->Show();
        const ZEFDruVRC result = ZEFDruUsrAny::From(value)->Valuate(text);
        EXPECT_TRUE(result.code == E_FAIL && result.wrongFormat) << text;
        EXPECT_EQ(value->Show(), before) << text;
    }
}

TEST_F(Valuation, ABareNumberMayBeInTheDisplayUnit) {
    ZEFDruUsrAny length(Type("LENGTH"), 0.0);
    // Read in millimetres, the display unit at this point. Without the flag the same text would
    // mean 12 m.
    length.Valuate("12", ZEFDruUsrAny::InDisplayUnit);
    EXPECT_EQ(length.AsStored(), 12);

    // The current unit belongs to the magnitude and not to the value, so the length made earlier
    // follows it: a bare 2.0 now means 2 inches, 50.8 mm.
    ZEFIDruMagnitude_var(length.Type())->SetCurrentUnit(Unit("INCH"));
    length.Valuate(2.0, ZEFDruUsrAny::InDisplayUnit);
    EXPECT_DOUBLE_EQ(length.AsStored(), 50.8);
    // A unit written in the text wins over the flag.
    length.Valuate("1m", ZEFDruUsrAny::InDisplayUnit);
    EXPECT_DOUBLE_EQ(length.AsStored(), 1000);
}

TEST_F(Valuation, AnIntegerTruncatesTextsAndForgivesRoundingErrors) {
    ZEFDruUsrAny integer(0);
    // The same number gives 3 as a text and 4 as a double: texts are cut, while a double within a
    // rounding error of a whole number is taken as that number.
    integer.Valuate("3.99999999999");
    EXPECT_EQ(integer.AsInteger(), 3);
    integer.Valuate(3.99999999999);
    EXPECT_EQ(integer.AsInteger(), 4);
    integer.Valuate("1e30");
    EXPECT_EQ(integer.AsInteger(), INT_MAX);
    EXPECT_EQ(integer.Valuate(std::nan("")).code, E_FAIL);

    // ValuateReal refuses a fraction for an integer unless the flag allows it. The integer holds
    // INT_MAX before the second call, so the 2 can only come from that call.
    EXPECT_TRUE(integer.ValuateReal("2.5").wrongFormat);
    integer.ValuateReal("2.5", ZEFDruUsrAny::RoundToInteger);
    EXPECT_EQ(integer.AsInteger(), 2);
}

TEST_F(Valuation, RealsAreUnchangedWhenCloseButIntegersOnlyWhenEqual) {
    ZEFDruUsrAny real(1.0);
    // A real within the tolerance is not written at all, so the old 1.0 stays. NoCheck skips that
    // comparison and stores the new digits.
    const ZEFDruVRC result = real.Valuate(1.000000001);
    EXPECT_TRUE(result.code == S_FALSE && result.unchanged);
    EXPECT_EQ(real.AsReal(), 1.0);
    real.Valuate(1.000000001, ZEFDruUsrAny::NoCheck);
    EXPECT_EQ(real.AsReal(), 1.000000001);

    // These integers are 5e-9 apart in relative terms, so a tolerance such as the 1e-8 used
    // elsewhere for reals would lose the change.
    ZEFDruUsrAny integer(200000000);
    EXPECT_TRUE(integer.Valuate(200000001).Changed());
    EXPECT_EQ(integer.AsInteger(), 200000001);
    EXPECT_TRUE(integer.Valuate(200000001).unchanged);
}

TEST_F(Valuation, RefusesWhatIsNotANumberAndInfinitiesOnRequest) {
    ZEFDruUsrAny real(1.0);
    EXPECT_TRUE(real.Valuate(std::nan("")).invalidValue);
    // NaN is refused without any flag, an infinity only with this one.
    EXPECT_TRUE(real.Valuate(HUGE_VAL, ZEFDruUsrAny::RejectNonFinite).invalidValue);
    EXPECT_EQ(real.AsReal(), 1);
    EXPECT_TRUE(real.Valuate(HUGE_VAL).Changed());
    // Leaving infinity must count as a change. A tolerance scaled by the old value would be
    // infinite here and would hide it.
    EXPECT_TRUE(real.Valuate(2.0).Changed());
}

TEST_F(Valuation, AMagnitudeBelowItsToleranceIsZero) {
    ZEFDruUsrAny length(Type("LENGTH"), 1.0);
    const ZEFDruVRC result = length.Valuate(1e-15);
    // 1e-15 m is 1e-12 mm, below the tolerance of 1e-6 mm, so 0 is stored instead. S_FALSE alone
    // therefore doesn't mean that nothing changed: ask Changed or the flags.
    EXPECT_TRUE(result.code == S_FALSE && result.snappedToZero && result.Changed());
    EXPECT_EQ(length.AsStored(), 0);
}

TEST_F(Valuation, ASwitchKeepsTinyMagnitudes) {
    ZEFSetEnv("ZEFDruDisregardEpsilonValueForCheckValue", "");
    ZEFDruUsrAny length(Type("LENGTH"), 1.0);
    length.Valuate(1e-15);
    // The same input that became 0 in the test above is now kept as it is, 1e-12 mm.
    EXPECT_DOUBLE_EQ(length.AsStored(), 1e-12);
}

TEST_F(Valuation, ConvertsAnotherValueToItsOwnKind) {
    const ZEFIDruType_var gear = NewGearType();
    const ZEFIDruInst_var lateDate = values.Bind(ZEFTime(4102444800));
    // A number passes between kinds as its MKS figure and without its unit: a length of 0.25 m
    // gives the real 0.25, and a mass of 2 kg becomes a length of 2 m. An enumeration gives its
    // text to a string but its position to an integer.
    const struct {
        ZEFIDruType_var type;
        ZEFIDruInst_var input;
        const char* shown;
    } cases[] = {
        {Type("String"), values.Bind(gear, 2), "middle"},
        {Type("String"), values.Bind(0.125), "0.125"},
        {Type("String"), values.Bind(ZEFBaseUnknown_var()), "NULL"},
        {Type("Integer"), values.Bind(gear, 2), "2"},
        {gear, values.Bind("high"), "high"},
        {Type("Boolean"), values.Bind("true"), "true"},
        {Type("Real"), values.Bind(Type("LENGTH"), 0.25), "0.25"},
        {Type("LENGTH"), values.Bind(Type("MASS"), 2.0), "2000mm"},
        {Type("Date"), lateDate, "4102444800"},
    };
    for (const auto& [type, input, shown] : cases) {
        // Starts from the default of the type. No input equals that default, as S_OK is expected
        // and not the answer for an unchanged value.
        const ZEFIDruInst_var value = values.Bind(type);
        EXPECT_EQ(ZEFDruUsrAny::From(value)->Valuate(input.Get()).code, S_OK) << shown;
        EXPECT_EQ(value->Show(), shown);
    }
}

TEST_F(Valuation, ADateKeepsItsSecondsBeyond2038WhateverGivesThem) {
    constexpr std::int64_t kYear2100 = 4102444800;
    // The same second as a text, a real and a date. A double holds 4102444800 exactly, so no way
    // in needs a tolerance.
    const ZEFIDruInst_var inputs[] = {values.Bind("4102444800"), values.Bind(4102444800.0),
                                      values.Bind(ZEFTime(kYear2100))};
    for (const ZEFIDruInst_var& input : inputs) {
        // The braces matter: with parentheses this line would declare a function.
        ZEFDruUsrAny date{ZEFTime()};
        EXPECT_EQ(date.Valuate(input.Get()).code, S_OK) << input->Show();
        EXPECT_EQ(date.AsDate(), ZEFTime(kYear2100)) << input->Show();
        EXPECT_EQ(date.AsStored(), static_cast<double>(kYear2100));
        // What Show prints must read back as the same second.
        EXPECT_TRUE(date.Valuate(date.Show()).unchanged);
    }
}

TEST_F(Valuation, RefusesAnInputThatItsKindCannotTake) {
    EXPECT_EQ(ZEFDruUsrAny(1.0).Valuate(true).code, E_FAIL);
    EXPECT_EQ(ZEFDruUsrAny(true).Valuate(1.0).code, E_FAIL);
    EXPECT_TRUE(ZEFDruUsrAny(true).Valuate(true).unchanged);
    // An object offered to a value that is not of an object type throws, where the refusals above
    // only return E_FAIL.
    EXPECT_THROW(ZEFDruUsrAny(1).ValuateObject(factory), ZEFDruInvalidType::ThrowSmartPtr);

    ZEFDruUsrAny object(ZEFBaseUnknown_var{factory});
    EXPECT_EQ(object.Valuate("text").code, E_FAIL);
    EXPECT_TRUE(object.ValuateObject(factory).unchanged);
}

TEST_F(Valuation, ReportsWhatTheManipulatorMovesUnlessToldNotTo) {
    const ZEFIDruParm_var parameter = factory->CreateInteger("count", 5);
    // The range runs from 2, where smaller numbers are moved up to the bound, to 9, which is
    // itself excluded and refused.
    parameter->CreateManipulator()->SetRange(2, BoundKind::InclusiveClamped, 9,
                                             BoundKind::Exclusive);
    ZEFDruUsrAny integer(5);
    integer.SetManipulator(parameter->Manipulator());

    ZEFDruVRC result;
    // The integer knows the manipulator but no parameter yet, so the refusal shows only in the
    // result and raises no error.
    EXPECT_THAT(ErrorsOf([&] { result = integer.Valuate(9); }), testing::IsEmpty());
    EXPECT_TRUE(result.code == E_FAIL && result.checkCode == TestRC::AboveRange);

    // From here on the value has a parameter to name, and an error is raised for it unless
    // NoValueError is given.
    integer.SetParm(parameter.Get());
    EXPECT_THAT(ErrorsOf([&] { integer.Valuate(9, ZEFDruUsrAny::NoValueError); }),
                testing::IsEmpty());
    EXPECT_THAT(ErrorsOf([&] { result = integer.Valuate(0); }),
                IsOneError("ZEFTXOPmxValueError", "range of the parameter count"));
    // A clamped number is accepted with S_FALSE, yet the check code still tells that 0 was below
    // the range. The stored integer is the bound, 2.
    EXPECT_TRUE(result.code == S_FALSE && result.checkCode == TestRC::BelowRange);
    EXPECT_EQ(integer.AsInteger(), 2);
}

// A language in which "span" is a quarter of a metre and every other formula is a text.
class SpanLanguage final : public ZEFIDruFunctionFactory {
    ZEF_DECLARE_CLASS(SpanLanguage)

public:
    // The fallback is the string "1", not a number, so the test can show that a length refuses a
    // formula whose result is a text.
    ZEFIDruInst_var Evaluate(const ZEFUnicodeString& text, const ZEFIDruMagnitude_var&) override {
        const ZEFDruUsrFactory& values = *ZEFDruUsrFactory::Current();
        return text == "span" ? values.Bind(ZEFParmDictionary::LengthType, 0.25) : values.Bind("1");
    }

    // This language knows no functions, events or constants, so the remaining overrides answer
    // with nothing.
    ZEFIDruArg_var CreateArg(const ZEFUnicodeString&, const ZEFIDruType_var&,
                             ZEFIDruArg::Mode) override {
        return nullptr;
    }
    ZEFIDruSignature_var CreateFunction(const ZEFUnicodeString&, const ZEFIDruType_var&,
                                        ZEFDruEvaluator, ZEFDruChecker,
                                        ZEFIDruSignature::Mode) override {
        return nullptr;
    }
    ZEFIDruSignature_var CreateEvent(const ZEFUnicodeString&) override { return nullptr; }
    ZEFDruChecker GetStandardMagnitudeChecker() const override { return nullptr; }
    void AddConstant(const ZEFIDruParm_var&) override {}
    ZEFListValZEFBaseUnknown_var Constants() const override { return {}; }
    void InitMethods() override {}
};

TEST_F(Valuation, TakesAFormulaResultAsMksWhateverTheCurrentUnit) {
    using namespace zef::registration;
    // Has to come before the first Valuate, so that the texts below reach this language.
    Commit(CodeExtension<SpanLanguage, ZEFIDruFunctionFactory>("ZEFDruUsrFactory"), "Tests");
    // The result 0.25 would be 6.35 mm if it were read in inches. The expected 250 mm shows that
    // it is taken as metres.
    ZEFIDruMagnitude_var(Type("LENGTH"))->SetCurrentUnit(Unit("INCH"));

    ZEFDruUsrAny length(Type("LENGTH"), 0.0);
    EXPECT_TRUE(length.Valuate("span", ZEFDruUsrAny::NoFormula).wrongFormat);
    EXPECT_TRUE(length.Valuate("word").wrongFormat);
    // A plain real refuses the formula that a length accepts.
    EXPECT_TRUE(ZEFDruUsrAny(0.0).Valuate("span").wrongFormat);
    length.Valuate("span");
    EXPECT_DOUBLE_EQ(length.AsStored(), 250);
}

}  // namespace
