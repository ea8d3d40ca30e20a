/*
 * Checks a string class that can be given and returned in a narrow or a wide form but counts in
 * characters. The tests convert both ways, index and search by character, compare by degrees and
 * edit copies. Each builds its own strings, so their order does not matter.
 */
#include <platform/text/ZEFUnicodeString.h>

#include <gtest/gtest.h>

namespace {

using Text = ZEFUnicodeString;

TEST(UnicodeString, ConvertsBetweenItsTwoForms) {
    const struct {
        const char* narrow;
        std::u16string wide;
    } cases[] = {
        {"", u""}, {"mm", u"mm"}, {"12°", u"12°"}, {"€𝄞", u"€𝄞"}, {"\xED\xA0\x80", {0xD800}}};
    // The last pair is a lone surrogate, which must survive both directions instead of being
    // replaced.
    for (const auto& [narrow, wide] : cases) {
        EXPECT_EQ(Text(narrow).ToWide(), wide) << narrow;
        EXPECT_STREQ(Text(wide).CastToCharPtr(), narrow);
    }
    // Each sequence gives a single U+FFFD, whether it has one byte or four.
    for (const char* damaged : {"\xFF", "\xC3", "\xE0\x80\x80", "\xF4\x90\x80\x80"})
        EXPECT_EQ(Text(damaged), "\uFFFD");
}

TEST(UnicodeString, CountsCharactersNotBytes) {
    const Text text = "é°x°";
    EXPECT_EQ(text.GetLengthInChar(), 4);
    EXPECT_EQ(text[2], u'x');
    // Index 4 is one past the last character and reads as 0.
    EXPECT_EQ(text[4], 0);
    EXPECT_EQ(text.SearchSubString("°", 2), 3);
    EXPECT_EQ(text.SearchLastSubString("x"), 2);
    EXPECT_EQ(text.SubString(2), "x°");
    // Positions -1 and 0 are asked for, and just 0 exists.
    EXPECT_EQ(text.SubString(-1, 2), "é");
    EXPECT_EQ(text.SubString(9), "");
}

TEST(UnicodeString, ComparesByDegrees) {
    EXPECT_EQ(Text("Été").Compare("Été"), Text::kIdentical);
    EXPECT_EQ(Text("Été").Compare("éTÉ"), Text::kSameIgnoringCase);
    EXPECT_EQ(Text("Été").Compare("Ete"), Text::kDifferent);
    EXPECT_EQ(Text("été×").ToUpper(), "ÉTÉ×");
    EXPECT_EQ(Text("B").SortCompare("a"), -1);
}

TEST(UnicodeString, EditsLeaveCopiesAlone) {
    const Text original = " a.a ";
    Text copy = original;
    copy += copy;
    EXPECT_EQ(copy, " a.a  a.a ");
    EXPECT_EQ(original.Strip(Text::Ends::Trailing), " a.a");
    EXPECT_EQ(original.ReplaceAll("a", "aa"), " aa.aa ");
    EXPECT_EQ(original, " a.a ");
}

}  // namespace
