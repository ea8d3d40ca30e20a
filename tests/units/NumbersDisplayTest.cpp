/*
 * Checks how numbers become text: fixed or exponent form, rounding, zero padding, decimal
 * separator and unit symbol. The DoubleToUString family formats a bare number from explicit
 * arguments, while the functions that return an HRESULT also pick a unit, convert to it and leave
 * the text in an out-parameter. The last tests change the units settings sheet, whose decimals and
 * thresholds feed the second group and Unit::Show.
 */
#include "tests/support/CommaLocale.h"
#include "tests/units/Units.h"

#include <pelmarix/units/ZEFDruNumbersDisplay.h>
#include <platform/resources/SettingsSheets.h>
#include <platform/resources/ZEFIWuxUnitsSheetSettingAtt.h>

#include <cmath>
#include <memory>

namespace {

using Display = ZEFDruNumbersDisplay;

// Takes metres, but the text is in the current unit of LENGTH, which is the millimetre unless a
// test changes it. A failed call is reported and the text is still returned, as ASSERT macros
// cannot be used in a function that returns a value.
ZEFUnicodeString ShowLength(double metres, Display::DisplayMode mode) {
    ZEFUnicodeString text;
    EXPECT_EQ(Display::MksDoubleToString(metres, Magnitude("LENGTH"), text, mode), S_OK);
    return text;
}

TEST(NumbersDisplay, ChoosesTheFormAndRoundsHalvesAwayFromZero) {
    // The double nearest 1.005 lies slightly below it, yet 1.01 is expected, so rounding follows
    // the decimal reading and not the exact binary value. Exponent form starts at 1e6, and also
    // serves small values that the decimals would reduce to zero: 0.0001234 at 3 decimals, 0.3 at
    // none. 1e-7 takes it even with 9 decimals. Negative zero loses its sign.
    const struct {
        double value;
        int decimals;
        const char* text;
        const char* withZeros;
    } cases[] = {{12.5, 3, "12.5", "12.500"},
                 {100, 3, "100", "100.000"},
                 {0, 3, "0", "0.000"},
                 {-2.0625, 3, "-2.063", "-2.063"},
                 {1.005, 2, "1.01", "1.01"},
                 {2.0004, 3, "2", "2.000"},
                 {0.9996, 3, "1", "1.000"},
                 {999999, 3, "999999", "999999.000"},
                 {1e6, 3, "1e+006", "1.000e+006"},
                 {1234567, 3, "1.235e+006", "1.235e+006"},
                 {1e100, 1, "1e+100", "1.0e+100"},
                 {0.0001234, 3, "1.234e-004", "1.234e-004"},
                 {0.0012, 3, "0.001", "0.001"},
                 {1e-7, 9, "1e-007", "1.000000000e-007"},
                 {-2.5, 0, "-3", "-3"},
                 {20.4, ZEFIDruUnit::kZeroDecimals, "20", "20"},
                 {0.3, 0, "3e-001", "3e-001"},
                 {-0.0, 0, "0", "0"},
                 {-INFINITY, 3, "-inf", "-inf"},
                 {NAN, 3, "nan", "nan"}};
    for (const auto& [value, decimals, text, withZeros] : cases) {
        EXPECT_EQ(Display::DoubleToUString(value, decimals, 0, false), text);
        EXPECT_EQ(Display::DoubleToUString(value, decimals, 1, false), withZeros);
    }
    // Nine decimals are accepted in the table above, and ten abort.
    EXPECT_DEATH(Display::DoubleToUString(1, 10, 0, false), "AssertionFailed:nbDec >= 0");
}

TEST(NumbersDisplay, RoundingAndThresholdsMoveTheExponentForm) {
    // With the last argument true, a small value stays in fixed form and rounds, where false would
    // give an exponent; the minus sign goes when nothing but zeros is left.
    EXPECT_EQ(Display::DoubleToUString(-0.0004, 3, 1, true), "0.000");
    EXPECT_EQ(Display::DoubleToUString(0.0006, 3, 0, true), "0.001");
    // The two numbers after the decimals are the powers of ten at which exponent form begins: 1e12
    // is below 1e15 and is written out, while 0.05 in the next call is below 1e-1 and is not.
    EXPECT_EQ(Display::DoubleToUString(1e12, 3, 15, 6, 0, false), "1000000000000");
    EXPECT_EQ(Display::DoubleToUStringPlusUnit(0.05, 3, 6, 1, "m", 0, false), "5e-002m");
    EXPECT_STREQ(
        std::unique_ptr<char[]>(Display::DoubleToStringPlusUnit(2.5, 3, "m", 0, false)).get(),
        "2.5m");
}

TEST(NumbersDisplay, WritesTheLocalesComma) {
    // The locale object has to outlive the formatting calls, since the separator is taken from the
    // locale in force. It applies to the mantissa of the exponent form too.
    const CommaLocale locale;
    if (!locale) GTEST_SKIP();
    EXPECT_EQ(Display::DoubleToUString(12.5, 3, 0, false), "12,5");
    EXPECT_EQ(Display::DoubleToUString(12, 3, 0, false), "12");
    EXPECT_EQ(Display::DoubleToUString(1.5e6, 3, 0, false), "1,5e+006");
}

TEST(NumbersDisplay, WritesInTheCurrentUnitUnlessOneIsForced) {
    Magnitude("LENGTH")->SetCurrentUnit(Unit("CENTIMETER"));
    ZEFUnicodeString text;
    // Model values of length are in millimetres, so 12 becomes 1.2cm, padded to three decimals.
    EXPECT_EQ(Display::ModelDoubleToString(12, Magnitude("LENGTH"), text, Display::kTrailingZeros),
              S_OK);
    EXPECT_EQ(text, "1.200cm");
    EXPECT_EQ(Display::DoubleToString(1, "in", text, Display::kReadOnly), S_OK);
    EXPECT_EQ(text, "2.54cm");
    EXPECT_EQ(Display::DoubleToStringForceUnit(1, Unit("INCH"), text, Display::kReadOnly, nullptr),
              S_OK);
    EXPECT_EQ(text, "1in");

    // An unknown symbol, the kRefused mode and a null magnitude all fail, and none of them may
    // touch the text left by the previous call.
    EXPECT_EQ(Display::DoubleToString(1, "furlong", text, Display::kReadOnly), E_FAIL);
    EXPECT_EQ(Display::DoubleToString(1, Unit("INCH"), text, Display::kRefused), E_FAIL);
    EXPECT_EQ(Display::MksDoubleToString(1, nullptr, text, Display::kReadOnly), E_FAIL);
    EXPECT_EQ(text, "1in");
}

TEST(NumbersDisplay, AChangeOnTheSheetShowsAtOnce) {
    const auto sheet = ZEFOpenSettingsSheet<ZEFIWuxUnitsSheetSettingAtt>();
    EXPECT_EQ(Unit("METER")->Show(kPi, 0), "3.142m");
    sheet->SetReadWriteDecimals("LENGTH", 1);
    sheet->SetReadOnlyDecimals("LENGTH", 2);
    EXPECT_EQ(Unit("METER")->Show(kPi, 0), "3.1m");
    // Read-only display still uses the read-write count of 1 here; its own count of 2 takes effect
    // once SetSameDisplay(false) separates them.
    EXPECT_EQ(ShowLength(kPi, Display::kReadOnly), "3141.6mm");
    sheet->SetSameDisplay(false);
    EXPECT_EQ(ShowLength(kPi, Display::kReadOnly), "3141.59mm");
    // The threshold becomes 10^3, which 3141.59 exceeds.
    sheet->SetHighExponent(3);
    EXPECT_EQ(ShowLength(kPi, Display::kReadWrite), "3.1e+003mm");
    sheet->SetShowTrailingZeros(true);
    // 42 is beyond the range and is cut to 9 decimals.
    sheet->SetReadWriteDecimals("LENGTH", 42);
    EXPECT_EQ(Unit("METER")->Show(1, 0), "1.000000000m");
}

TEST(NumbersDisplay, TheDefaultsHoldWithoutASheet) {
    // Written before the sheet is taken away, so that three decimals in the result prove the
    // stored 1 is ignored. 1000 m is 1e6 mm, which reaches the default threshold.
    ZEFOpenSettingsSheet<ZEFIWuxUnitsSheetSettingAtt>()->SetReadWriteDecimals("LENGTH", 1);
    ZEFSetSettingsSheetPresent(ZEFIWuxUnitsSheetSettingAtt::kController, false);
    EXPECT_EQ(ShowLength(kPi, Display::kReadWrite), "3141.593mm");
    EXPECT_EQ(ShowLength(1000, Display::kReadOnly), "1e+006mm");
}

}  // namespace
