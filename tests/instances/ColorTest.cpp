/*
 * Checks the conversion between colour components and text in both directions, with Read and Write
 * wrapping the two static calls so that a case fits on one line. The palette is settled by the
 * first conversion in a process, so the palette test needs a process in which no colour has been
 * converted yet.
 */
#include <pelmarix/instances/ZEFDruColorServices.h>
#include <platform/resources/Environment.h>

#include <gtest/gtest.h>

#include <array>

namespace {

using Rgb = std::array<std::uint32_t, 3>;

Rgb Read(const char* text) {
    // Starts from 9, which no case expects, so a component the call leaves unset shows up instead
    // of passing as 0.
    Rgb color = {9, 9, 9};
    ZEFDruColorServices::StringToRGB(color[0], color[1], color[2], text);
    return color;
}

ZEFUnicodeString Write(Rgb color) {
    ZEFUnicodeString text;
    ZEFDruColorServices::RGBToString(color[0], color[1], color[2], text);
    return text;
}

TEST(Colors, AreWrittenByNameElseInHexadecimal) {
    EXPECT_EQ(Write({300, 0, 0}), "red");
    EXPECT_EQ(Write({255, 0, 255}), "fushia");
    EXPECT_EQ(Write({1, 2, 171}), "#0102AB");
}

// Hexadecimal digits count from the right, so "#1F" is 31 in blue alone, but digits after the
// sixth are dropped. A decimal list stops at the first part that does not fit and leaves the rest
// 0, while numbers too large for 32 bits end at UINT32_MAX.
TEST(Colors, AreReadAsFarAsTheTextMakesSense) {
    const struct {
        const char* text;
        Rgb color;
    } cases[] = {
        {"GREEN", {0, 128, 0}},
        {"12,34,56", {12, 34, 56}},
        {" 1, +2, 3 and more", {1, 2, 3}},
        {"300,0,0", {300, 0, 0}},
        {"#ff8000", {255, 128, 0}},
        {"#FF8000AA", {255, 128, 0}},
        {"#1F", {0, 0, 31}},
        {"12,abc", {12, 0, 0}},
        {"1 ,2,3", {1, 0, 0}},
        {"abc", {0, 0, 0}},
        {"#", {0, 0, 0}},
        {"", {0, 0, 0}},
        {"Salmon", {0, 0, 0}},
        {"99999999999999999999999,4294967296,7", {UINT32_MAX, UINT32_MAX, 7}},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(Read(expected.text), expected.color) << expected.text;
}

TEST(Colors, PaletteIsChosenAtTheFirstCallAndItsFirstNameWins) {
    ZEFSetEnv("DRU_USE_VISU_COLORS", "1");
    EXPECT_EQ(Read("Green"), (Rgb{0, 255, 0}));
    ZEFSetEnv("DRU_USE_VISU_COLORS", nullptr);
    EXPECT_EQ(Read("gREY-28%"), (Rgb{0xC1, 0xC4, 0xC0}));
    EXPECT_EQ(Write(Read("fuchsia")), "magenta");
}

}  // namespace
