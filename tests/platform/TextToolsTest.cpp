/*
 * Checks four small text tools: the tokenizer, the Base64 converter, the time formatter and the
 * XML writer. Each is given ordinary input and then the cases at its edges, and most results are
 * compared as exact text.
 */
#include <platform/text/ZEFKEZBase64Converter.h>
#include <platform/text/ZEFTime.h>
#include <platform/text/ZEFToken.h>
#include <platform/text/ZEFXmlElement.h>

#include <gtest/gtest.h>

#include <limits>

namespace {

using Base64 = ZEFKEZBase64Converter;

TEST(Token, CutsAtAnySeparatorAndKeepsEmptyTokens) {
    // The degree sign takes two bytes in UTF-8 and has to be matched as one character. Once the
    // text is used up, further calls give empty tokens, which look the same as the one between the
    // semicolons.
    ZEFToken tokens("12°30;;é");
    for (const char* expected : {"12", "30", "", "é", "", ""})
        EXPECT_EQ(tokens.GetNextToken(";°"), expected);
}

TEST(Base64, WritesTheStandardFormAndReadsItBack) {
    // The lengths cover no padding, one and two padding signs; the last case also yields both "+"
    // and "/".
    const struct {
        std::string plain;
        const char* coded;
    } cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF\xFE!", "+//+IQ=="}};
    for (const auto& [plain, coded] : cases) {
        const ZEFOctets bytes(plain.begin(), plain.end());
        EXPECT_EQ(Base64::SequenceToBase64String(bytes), coded);
        // The old content shows that reading replaces the sequence, even with an empty one.
        ZEFOctets read = {1};
        EXPECT_EQ(Base64::Base64StringToSequence(coded, read), S_OK);
        EXPECT_EQ(read, bytes);
    }
}

TEST(Base64, RefusesOtherTexts) {
    // These have missing padding, too much padding, a blank, data after the padding and a
    // character outside the alphabet.
    for (const char* text : {"Zg", "Z===", "Zm9v Zg=", "Zg==Zg==", "Zm9*"}) {
        ZEFOctets read = {1};
        EXPECT_EQ(Base64::Base64StringToSequence(text, read), E_INVALIDARG) << text;
        EXPECT_TRUE(read.empty());
    }
}

TEST(Time, WritesByPatternAndSurvivesBadPatternsAndDates) {
    const ZEFTime midJune2040(2223374400);  // The same month in every time zone.
    EXPECT_EQ(midJune2040.ConvertToString("é %Y-%m 100%%"), "é 2040-06 100%");
    EXPECT_EQ(midJune2040.ConvertToString("%F %T"),
              midJune2040.ConvertToString("%Y-%m-%d %H:%M:%S"));
    // One bad conversion empties the whole result, even after a good one as in "%Y%".
    for (const char* pattern : {"", "%", "%Y%", "%Q", "%999999Y"})
        EXPECT_EQ(midJune2040.ConvertToString(pattern), "") << pattern;
    EXPECT_EQ(ZEFTime(std::numeric_limits<std::int64_t>::max()).ConvertToString("%c"), "");
    EXPECT_EQ(ZEFTime(std::numeric_limits<std::int64_t>::min()).ConvertToString("%c"), "");
}

TEST(XmlElement, WritesAttributesInOrderAndEscaped) {
    ZEFXmlElement root("Root");
    // The line break is written as a character reference because an XML parser turns a raw one in
    // an attribute into a blank.
    root.AddAttribute("Z", "é<\"&\">\n");
    root.AddAttribute("A", "");
    EXPECT_EQ(root.WriteDocument(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Root Z=\"é&lt;&quot;&amp;&quot;&gt;&#10;\" A=\"\"/>");
}

}  // namespace
