/*
 * Checks how numbers are read from and written to text. Tables of cases cover prefixes, whole
 * texts, saturation and the choice of decimal point, while a long pseudo-random run compares the
 * results with the standard library's exact conversions.
 */
#include "tests/support/CommaLocale.h"

#include <platform/text/Numbers.h>
#include <platform/text/ZEFUnicodeString.h>

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>

namespace {

constexpr auto kPoint = ZEFDecimalPoint::Point;

TEST(Numbers, ReadsTheLongestLeadingReal) {
    // The length counts the characters used, leading blanks included, and is 0 when there is no
    // number. An unfinished exponent or hexadecimal prefix is given back: "2e+" uses only "2", and
    // "0xm" only "0". Values out of range still use their whole text and become infinity or 0.
    const struct {
        std::string text;
        double value;
        std::size_t length;
    } cases[] = {{"12.5mm", 12.5, 4},
                 {" \t-.5", -0.5, 5},
                 {"+3.in", 3, 3},
                 {"2e3m", 2000, 3},
                 {"2erg", 2, 1},
                 {"2e+", 2, 1},
                 {"0x1.8p1", 3, 7},
                 {"0xm", 0, 1},
                 {"-inf", -INFINITY, 4},
                 {"1e999", INFINITY, 5},
                 {"1e-99999999999", 0, 14},
                 {std::string(400, '9'), INFINITY, 400},
                 {"0." + std::string(400, '0') + "1", 0, 403},
                 {"1,5", 1, 1},
                 {"in", 0, 0},
                 {".", 0, 0},
                 {"--1", 0, 0},
                 {"", 0, 0}};
    for (const auto& [text, expected, length] : cases) {
        // Starting from 7 shows that the value is set to 0 even when nothing could be read.
        double value = 7;
        EXPECT_EQ(ZEFReadLeadingReal(text, value, kPoint), length) << text;
        EXPECT_EQ(value, expected) << text;
    }
}

TEST(Numbers, AWholeTextHoldsNothingButTheNumber) {
    double value;
    EXPECT_TRUE(ZEFVutAtoF(" 3.5 \t", value));
    EXPECT_EQ(value, 3.5);
    for (const char* text : {"3_2", "3.5abc", "3 5", " ", "1e"}) {
        EXPECT_EQ(WLT::ConvertToNumEx(value, text, 1), E_FAIL) << text;
        EXPECT_EQ(value, 0) << text;
    }
}

TEST(Numbers, IntegersSaturate) {
    int value;
    EXPECT_EQ(ZEFReadLeadingInteger(" -42x", value), 4U);
    EXPECT_EQ(value, -42);
    // This is 2^32 + 1, which would wrap to 1 in 32 bits. All ten digits are used although the
    // result is held at the maximum.
    EXPECT_EQ(ZEFReadLeadingInteger("4294967297", value), 10U);
    EXPECT_EQ(value, INT32_MAX);
    EXPECT_EQ(ZEFReadLeadingInteger("-", value), 0U);
    EXPECT_EQ(ZEFSaturateToInt(-2.9), -2);
    EXPECT_EQ(ZEFSaturateToInt(-1e300), INT32_MIN);
    EXPECT_EQ(ZEFSaturateToInt(NAN), 0);
}

TEST(Numbers, ShortcutsAgreeWithExactArithmetic) {
    std::mt19937_64 random(1);
    // The shift of 12 to 61 bits leaves at most 52, so the whole number is exact in a double.
    // Subtracting 100 makes some of the small ones negative.
    for (int round = 0; round < 20000; ++round) {
        // Whole numbers over powers of ten: one in ten lies on a half of its last decimal.
        const double value = (static_cast<double>(random() >> (12 + random() % 50)) - 100) /
                             std::pow(10, random() % 12);
        const int decimals = static_cast<int>(random() % 12);
        // The longest text has a sign, 16 digits, a point and 11 decimals, 29 characters in all,
        // so it fits.
        char exact[64];
        char* const end =
            std::to_chars(exact, std::end(exact), value, std::chars_format::fixed, decimals).ptr;
        const std::string text = ZEFWriteFixed(value, decimals, kPoint);
        ASSERT_EQ(text, std::string(exact, end));

        double expected, read;
        // The text is already rounded, so the expected value is read from it and not taken from
        // value.
        std::from_chars(exact, end, expected);
        ASSERT_TRUE(ZEFReadReal(text, read, kPoint));
        ASSERT_EQ(read, expected) << text;
    }
}

TEST(Numbers, WritesTheFormsOfC) {
    // A sign, 309 digits, a point and 9 decimals make 320 characters.
    EXPECT_EQ(ZEFWriteFixed(-1.7e308, 9, kPoint).size(), 320U);
    EXPECT_EQ(ZEFWriteScientific(1234567, 3, kPoint), "1.235e+06");
    EXPECT_EQ(ZEFWriteGeneral(1234567, kPoint), "1.23457e+06");
    EXPECT_EQ(ZEFWriteGeneral(-NAN, kPoint), "nan");
}

TEST(Numbers, FollowTheLocaleOnlyWhenAsked) {
    const CommaLocale locale;
    // The comma locale may not be available on the machine, and without it the table below proves
    // nothing.
    if (!locale) GTEST_SKIP();
    const struct {
        ZEFDecimalPoint point;
        bool readsPoint;
        bool readsComma;
        const char* written;
    } cases[] = {{kPoint, true, false, "2.5"},
                 {ZEFDecimalPoint::Locale, false, true, "2,5"},
                 {ZEFDecimalPoint::LocaleOrPoint, true, true, "2,5"}};
    for (const auto& [point, readsPoint, readsComma, written] : cases) {
        double value;
        EXPECT_EQ(ZEFReadReal("2.5", value, point), readsPoint);
        EXPECT_EQ(ZEFReadReal("2,5e1", value, point), readsComma);
        // The second read decides the value: a refused "2,5e1" sets it to 0, even after "2.5" was
        // read.
        EXPECT_EQ(value, readsComma ? 25 : 0);
        EXPECT_EQ(ZEFWriteFixed(2.5, 1, point), written);
        EXPECT_EQ(ZEFWriteGeneral(2.5, point), written);
    }
}

}  // namespace
