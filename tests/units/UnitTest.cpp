/*
 * Checks the unit families: factor and offset, feet and inches, gradients, degrees or hours with
 * minutes and seconds, and slope ratios. Most tests are tables passed to three helpers, which read
 * text into base units, write base units as text, or expect a refusal. Table values are multiples
 * of the scale given to the helper, so feet and inches can be listed in inches and angles in
 * degrees. Where reading and writing differ, as in rounding, carrying and signs, they have
 * separate tables.
 */
#include "tests/support/CommaLocale.h"
#include "tests/units/Units.h"

#include <pelmarix/errors/Exceptions.h>
#include <pelmarix/units/ZEFDruUnitFIF.h>
#include <pelmarix/units/ZEFDruUnitSlope.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/resources/Environment.h>
#include <platform/resources/SettingsSheets.h>
#include <platform/resources/ZEFIWuxUnitsSheetSettingAtt.h>

#include <cmath>

namespace {

struct Reading {
    const char* text;
    double value;
};

// The unit is named in each row, so one table can compare several units that share a scale. Rows
// that leave out the decimals get the default count.
struct Writing {
    const char* unit;
    double value;
    const char* text;
    int decimals = ZEFIDruUnit::kDefaultDecimals;
};

// The values are in units of `scale`.
void ExpectReadings(const char* unit, double scale, std::initializer_list<Reading> cases) {
    for (const auto& [text, value] : cases)
        EXPECT_THAT(Read(unit, text), IsAbout(value * scale)) << text;
}

void ExpectWritings(double scale, std::initializer_list<Writing> cases) {
    for (const auto& [unit, value, text, decimals] : cases)
        EXPECT_EQ(Unit(unit)->Show(value * scale, decimals), text);
}

void ExpectRefused(const char* unit, std::initializer_list<const char*> texts) {
    // A refusal is an empty optional and not 0, which some units return for blank text.
    for (const char* text : texts) EXPECT_EQ(Read(unit, text), std::nullopt) << text;
}

TEST(GenericUnit, ConvertsWithFactorAndOffset) {
    // The base value is value * factor + offset: 1500 * 0.001 = 1.5, and 0 degrees Celsius is
    // 273.15.
    EXPECT_EQ(Unit("MILLIMETER")->ToMKS(1500), 1.5);
    EXPECT_EQ(Unit("CELSIUS")->ToMKS(0), 273.15);
    EXPECT_NEAR(Unit("FAHRENT")->FromMKS(373.15), 212, 1e-12);
    // The bound is strict, so a factor equal to 1e-64 aborts.
    EXPECT_DEATH(ZEFDruCreateUnit("SPECK", "sp", 1e-64, 0), "AssertionFailed:factor > 1e-64");
}

TEST(GenericUnit, ReadsANumberBeforeItsSymbol) {
    ExpectReadings("MILLIMETER", 0.001, {{"12mm", 12}, {" -1.5e1 mm  ", -15}, {"12mm\t ", 12}});
    // The unit itself insists on its symbol, so a bare "12" is refused here although the magnitude
    // accepts it. NONE, below, is read without one.
    ExpectRefused("MILLIMETER", {"mm", "12", "12 mm x", "12mmm", "1 2mm", ""});
    ExpectReadings("NONE", 1, {{"3.5  ", 3.5}});
}

TEST(GenericUnit, ShowsTheDecimalsAskedFor) {
    // In Show, 0 decimals stands for the default count, as later tests use it, so a whole number
    // has to be requested with kZeroDecimals.
    ExpectWritings(0.001, {{"MILLIMETER", 12.3456, "12.346mm"},
                           {"MILLIMETER", 12.3456, "12.3mm", 1},
                           {"MILLIMETER", 12.3456, "12mm", ZEFIDruUnit::kZeroDecimals},
                           {"METER", 0.1, "1e-004m"}});
    // 1e-4 m vanishes at three decimals: Show switches to exponent form, while ShowRounded stays
    // fixed and gives 0.
    EXPECT_EQ(Unit("METER")->ShowRounded(1e-4, 0), "0m");
}

TEST(GenericUnit, OutlivesItsMagnitude) {
    const auto inch = Unit("INCH");
    // The inch is still held here after its magnitude is gone: its link becomes null, and it still
    // converts with its own factor, 1 / 0.0254 = 39.37. Adding it to the new LENGTH restores the
    // link.
    ZEFDruTypeDico::Clear();
    EXPECT_FALSE(inch->Magnitude());
    EXPECT_EQ(inch->Show(1, 0), "39.37in");
    Magnitude("LENGTH")->Add(inch);
    EXPECT_EQ(inch->Magnitude(), Magnitude("LENGTH"));
}

TEST(GenericUnit, OneThatNoCatalogueKnowsHasNoTextAndNoStartup) {
    ZEFSetEnv("ZEFDevelopmentStage", "1");
    const auto cubit = ZEFDruCreateUnit("CUBIT", "cb", 0.45, 0);
    EXPECT_EQ(cubit->NLSName(), "CUBIT");
    // Capturing has to begin before the query, because the query itself writes the message.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ZEFAnswers<ZEFIDruParm>(cubit));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("[E] unit CUBIT has no startup in Literals.feat"));
}

TEST(FeetInchUnit, ReadsMixedForms) {
    // The sign covers the whole text, so "- 3' 4\" 1/2" is -(36 + 4 + 0.5). Inches after feet may
    // omit their mark. A fraction in fifths, or one without a denominator, adds nothing, and blank
    // text is 0.
    ExpectReadings("F_I_F64", kInch,
                   {{"3'4\"", 40},
                    {"3'", 36},
                    {"3'4", 40},
                    {"4\"1/2", 4.5},
                    {"- 3' 4\" 1/2", -40.5},
                    {"4.5\"", 4.5},
                    {"4.005\"", 4.005},
                    {"3'4.25\"", 40.25},
                    {"3'4.5", 40.5},
                    {"3.5'", 42},
                    {"3'4\"3/5", 40},
                    {"4\"1", 4},
                    {"", 0},
                    {"+", 0}});
    // Three decimals are the limit for inches, decimals and a fraction exclude each other, and
    // feet with decimals cannot be followed by inches.
    ExpectRefused("F_I_F64", {"4.1234\"", "4.\"", "4.5\"1", "3.5/2", "1/2", "3.5", "4\"3'",
                              "3'1/2\"", "4\".5", "3.5'4", "3'x", "'", "3'\xC2\xBD"});
}

TEST(FeetInchUnit, WritesLowestTermsAndCarries) {
    // Rounding comes before the split into parts: 11.999 in is 192 sixteenths, which carries to
    // 1'. For -12.047, 0.047 * 64 rounds to 3, and the zero inches are written because a fraction
    // follows. Values too large or not finite fall back to plain feet: 3e9 / 12 = 2.5e8.
    ExpectWritings(kInch, {{"F_I_F16", 63.5, "5' 3\" 1/2"},
                           {"F_I_F16", 36, "3'"},
                           {"F_I_F16", 0, "0\""},
                           {"F_I_F16", 11.999, "1'"},
                           {"F_I_F64", -12.047, "-1' 0\" 3/64"},
                           {"F_I_DEC", 40.25, "3' 4.25\""},
                           {"F_I_DEC", 0.005, "0.005\""},
                           {"F_I_DEC", 3e9, "2.5e+008ft"},
                           {"F_I_F64", NAN, "nanft"},
                           {"F_I_F16", -INFINITY, "-infft"}});
    EXPECT_THROW(ZEFDruUnitFIF({"F_I_F8", "", kInch}).Mode(), ZEFDruInvalidType::ThrowSmartPtr);
}

TEST(FeetInchUnit, ReadsPointAndCommaInACommaLocale) {
    const CommaLocale locale;
    if (!locale) GTEST_SKIP();
    ExpectReadings("F_I_DEC", kInch, {{"3' 4.25\"", 40.25}, {"3' 4,25\"", 40.25}});
}

TEST(GradientUnit, IsATangent) {
    ExpectReadings("ANGLE_PERCENT", 1, {{"50%slope", std::atan(0.5)}});
    // tan(-45 degrees) is -1, and one foot per foot is 12 inches per foot.
    ExpectWritings(kDegree, {{"INCH_PER_FOOT", -45, "-12in_ft"}});
}

TEST(GradientUnit, ReportsMultiplesOfARightAngle) {
    // One error is expected per call, including Show, which may not report its conversion twice.
    // kPi is reported as well, though its tangent is finite; 0 and the huge 1e300 are not.
    const auto percent = Unit("ANGLE_PERCENT");
    EXPECT_EQ(
        RecordsOf("ZEFTXOPmxValueError", [&] { EXPECT_EQ(percent->Show(kPi / 2, 0), "no_value"); }),
        1);
    EXPECT_EQ(RecordsOf("ZEFTXOPmxValueError", [&] { percent->FromMKS(kPi); }), 1);
    EXPECT_EQ(RecordsOf("ZEFTXOPmxValueError", [&] { percent->Show(kPi, 0); }), 1);
    EXPECT_EQ(RecordsOf("ZEFTXOPmxValueError",
                        [&] {
                            for (const double angle : {0.0, 1.0, 1e300}) percent->FromMKS(angle);
                        }),
              0);

    // With the percent unit alone in ANGLE, the conversion cannot depend on finding another angle
    // unit there.
    const ZEFListValZEFBaseUnknown_var alone = {percent};
    Magnitude("ANGLE")->SetUnits(&alone);
    EXPECT_NEAR(percent->FromMKS(kPi / 4), 100, 1e-9);
}

TEST(GradientUnit, InchPerFootCanBeMadeLinear) {
    ZEFSetEnv("DRU_DISABLE_14327", "1");
    // The linear form gives 12 / 12 = 1 where the tangent form would give atan(1), about 0.785.
    EXPECT_DOUBLE_EQ(Unit("INCH_PER_FOOT")->ToMKS(12), 1);
}

TEST(MinutesAndSeconds, ReadsPartsInOrder) {
    // The degree sign is a separate literal because a hex escape would swallow the digits that
    // follow it. The sign covers the later parts too: -(12 + 30/60 + 36/3600) = -12.51.
    ExpectReadings("DEGMINSEC", kDegree,
                   {{"12deg30min", 12.5},
                    {"12 dgr 30'", 12.5},
                    {"-12\xC2\xB0"
                     "30'36\"",
                     -12.51},
                    {"30min", 0.5},
                    {"2.5DMS", 2.5},
                    {" ", 0}});
    // Parts must run from large to small, each with its own symbol, and a sign may not appear in
    // the middle.
    ExpectRefused("DEGMINSEC", {"12deg30minx",
                                "12\xC2\xB0"
                                "30",
                                "12deg-30min", "30min12deg", "deg", "12"});
    ExpectReadings("HHMMSS", 1, {{"-1h30mn", -5400}, {"2mn1.5s", 121.5}});
}

TEST(MinutesAndSeconds, WritesThePartsThatAreNotZero) {
    // -0.01 degrees is -36 seconds, so the sign moves to the first part written. A value that
    // rounds to nothing loses it.
    ExpectWritings(kDegree, {{"DEGMINSEC", 12.5, "12deg30min"},
                             {"DEGMINSEC", -0.01, "-36sec"},
                             {"DEGMINSEC", -1e-12, "0deg"}});
    // Seconds are rounded before the split, so 3599.99999 becomes 1h and 119.9996 becomes 2mn, not
    // a part with 60 seconds.
    ExpectWritings(1, {{"HHMMSS", 5400, "1h30mn"},
                       {"HHMMSS", 3599.99999, "1h"},
                       {"HHMMSS", 1.25, "1.3s", 1},
                       {"HHMMSS", 0.6, "1s", ZEFIDruUnit::kZeroDecimals},
                       {"HHMMSS", 59.4, "59s", ZEFIDruUnit::kZeroDecimals},
                       {"HHMMSS", 59.9994, "59.999s"},
                       {"HHMMSS", 119.9996, "2mn"},
                       {"HHMMSS", 1234567 * 3600.0, "1234567h"},
                       {"HHMMSS", INFINITY, "infHMS"}});
}

// The exponent's "e" would end the number before the seconds symbol "sec".
TEST(MinutesAndSeconds, WritesSecondsThatReadBackWhateverTheThresholds) {
    const auto sheet = ZEFOpenSettingsSheet<ZEFIWuxUnitsSheetSettingAtt>();
    // Under these thresholds an ordinary number below 10^-2 or from 10^1 upwards takes exponent
    // form; 0.005 and 15.25 would both qualify, yet have to stay fixed.
    sheet->SetLowExponent(2);
    sheet->SetHighExponent(1);
    ExpectWritings(kDegree / 3600,
                   {{"DEGMINSEC", 0.005, "0.005sec"}, {"DEGMINSEC", 75.25, "1min15.25sec"}});
    ExpectReadings("DEGMINSEC", kDegree / 3600, {{"0.005sec", 0.005}, {"1min15.25sec", 75.25}});
}

TEST(SlopeUnit, ReadsRatios) {
    // The two terms act as the sides of an angle with their signs kept, so "0 : -1" is kPi and
    // "1:0" is kPi / 2. A single term is divided by 1. The minus of "-0 1/2" must survive its zero
    // whole part, giving -0.5.
    ExpectReadings("V_IN_U", 1,
                   {{"1 1/2 : 1VinU", std::atan(1.5)},
                    {"-1 1/2 : 1 vinu", std::atan(-1.5)},
                    {"-0 1/2VinU", std::atan(-0.5)},
                    {"2VinU", std::atan(2)},
                    {"0 : -1VinU", kPi},
                    {"1:0VinU", kPi / 2}});
    ExpectReadings("U_IN_V", 1, {{"2 : 1UinV", std::atan(0.5)}, {"-1 : 0UinV", kPi}});
    // "0 : 0" has no direction, so it is refused instead of being read as 0.
    ExpectRefused("V_IN_U", {"1 : 1", "1 : 1UinV", "0 : 0VinU", "junk 1/2 : 1VinU", "a/2VinU",
                             "1/bVinU", "1:2:3VinU", "2:VinU", "1 2 3VinU", "VinU"});
}

TEST(SlopeUnit, WritesRatios) {
    // U_IN_V swaps the terms: at 30 degrees it writes 1 / tan(30) = 1.73205. In floating point the
    // sine of kPi is not exactly 0, but the text has to show 0.
    ExpectWritings(kDegree, {{"V_IN_U", 45, "1 : 1VinU"},
                             {"V_IN_U", 0, "0 : 1VinU"},
                             {"V_IN_U", -90, "-1 : 0VinU"},
                             {"V_IN_U", 180, "0 : -1VinU"},
                             {"U_IN_V", 0, "1 : 0UinV"},
                             {"U_IN_V", 90, "0 : 1UinV"},
                             {"U_IN_V", 30, "1.73205 : 1UinV"}});
    // Simple fractions are written as such, with the whole part split off, while 2.55 stays
    // decimal.
    for (const auto& [text, ratio] :
         {Reading{"1 1/2", 1.5}, {"-1/4", -0.25}, {"2.55", 2.55}, {"3", 3}, {"9/10", 0.9}})
        EXPECT_EQ(ZEFDruUnitSlope::RatioToText(ratio), text);
    // The tangent of the double nearest to a right angle is large but finite, so exact infinity
    // needs its own handling.
    EXPECT_EQ(Unit("V_IN_U")->FromMKS(kPi / 2), INFINITY);
    EXPECT_EQ(Unit("U_IN_V")->ToMKS(0), kPi / 2);
}

}  // namespace
