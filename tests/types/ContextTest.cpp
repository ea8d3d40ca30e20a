#include "tests/support/CommaLocale.h"

#include <pelmarix/dictionary/ZEFDruRelationFeatureFactory.h>
#include <pelmarix/types/ZEFDruContext.h>

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(Context, ReadsARealOnlyWhenItIsTheWholeText) {
    const struct {
        const char* text;
        std::optional<double> number;
    } cases[] = {{"3.5", 3.5},   {" -1e3 \t", -1000}, {"", {}},      {"  ", {}},
                 {"3.5abc", {}}, {"3_2", {}},         {"3_2abc", {}}};
    for (const auto read : {ZEFDruContext::AtoR, ZEFDruContext::Convert}) {
        for (const auto& [text, number] : cases) {
            double value = 99;
            EXPECT_EQ(read(text, value), number.has_value()) << text;
            EXPECT_EQ(value, number.value_or(0)) << text;
        }
    }
    EXPECT_EQ(ZEFDruContext::AtoI(" -12.7mm"), -12);
    EXPECT_EQ(ZEFDruContext::AtoI("mm"), 0);
}

// What people type in a locale with a decimal comma is read with either separator, and a point
// stays a point where the locale has one.
TEST(Context, ReadsAndWritesTheLocalesComma) {
    double value = 99;
    EXPECT_FALSE(ZEFDruContext::Convert("2,5", value));
    EXPECT_EQ(value, 0);

    const CommaLocale locale;
    if (!locale) GTEST_SKIP();
    for (const auto read : {ZEFDruContext::AtoR, ZEFDruContext::Convert}) {
        for (const char* text : {"2.5", "2,5", " 2,5 \t"}) {
            value = 99;
            EXPECT_TRUE(read(text, value)) << text;
            EXPECT_EQ(value, 2.5) << text;
        }
        EXPECT_FALSE(read("2,5,0", value));
    }
    EXPECT_EQ(ZEFDruContext::RtoA(2.5), "2,5");
    EXPECT_EQ(ZEFDruContext::RtoA(3), "3");
}

TEST(Context, WritesSixDecimalsAtMost) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.1234567, "0.123457"}, {100, "100"}, {-0.5, "-0.5"}, {0, "0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(ZEFDruContext::RtoA(value), text);
}

TEST(Context, CleansANameUnlessPathsAreEnclosed) {
    EXPECT_EQ(ZEFDruContext::LexxCleanUp("été à côté ïü çÉ"), "ete_a_cote_iu_çÉ");
    ZEFDruRelationFeatureFactory::_pathEncadres = true;
    EXPECT_EQ(ZEFDruContext::LexxCleanUp("é a"), "é a");
}

TEST(Context, SpellsOutUnprotectedQuotes) {
    ZEFUnicodeString text = "\"\"a\\\"b";
    ZEFDruContext::RemoveDoubleCote(text);
    EXPECT_EQ(text, "\"&chr(34)&\"\"&chr(34)&\"a\\\"b");
}

}  // namespace
