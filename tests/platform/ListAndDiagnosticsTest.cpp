/*
 * Checks the lists, the log of failed checks and the access to environment variables. The tests
 * are independent of each other.
 */
#include <platform/collections/Lists.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/events/ZEFCallbackManager.h>
#include <platform/resources/Environment.h>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(List, CountsFromOne) {
    ZEFRawCollint list = {10, 30};
    list.InsertAt(2, 20);
    // The list is both source and target here: 10, 20, 30 becomes 10, 20, 30, 10, 20, 30, and
    // RemoveValue then takes out only the first 10.
    list.Append(list);
    EXPECT_EQ(list.Locate(30), 3);
    EXPECT_EQ(list.RemoveValue(10), 1);
    EXPECT_THAT(list, ElementsAre(20, 30, 10, 20, 30));
    EXPECT_DEATH(list[0], "AssertionFailed:position");
}

TEST(List, TellsHandlesApartByComponent) {
    const ZEFBaseUnknown first;
    const ZEFBaseUnknown second;
    // The third handle reaches first through another interface, so it counts as a duplicate of
    // position 1.
    ZEFListValZEFBaseUnknown_var list = {&first, &second, GetDefaultCallbackManager(&first)};
    EXPECT_EQ(list.Locate(GetDefaultCallbackManager(&second)), 2);
    list.RemoveDuplicates();
    EXPECT_EQ(list.Size(), 2);
}

TEST(Diagnostics, FailedCheckIsLoggedAsDataWithItsPlace) {
    // The percent signs must reach the log unchanged, which fails if the text is used as a format.
    EXPECT_FALSE(ZEF_CHECK_AS(false, "100%s%n"));
    const auto entries = ZEFErrorLog::Entries(ZEFErrorLog::kCheckFailure);
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].text, "ExpressionCheck:100%s%n");
    EXPECT_EQ(entries[0].file, __FILE__);
}

TEST(Environment, EmptyCountsAsSet) {
    ZEFSetEnv("PELMARIX_PROBE", "");
    EXPECT_EQ(ZEFGetEnv("PELMARIX_PROBE"), "");
    // An empty value is set but holds no number, so the default 7 is returned.
    EXPECT_EQ(ZEFVutGetIntEnvValue("PELMARIX_PROBE", 7), 7);
    ZEFSetEnv("PELMARIX_PROBE", "-12é");
    EXPECT_EQ(ZEFGetEnv("PELMARIX_PROBE"), "-12é");
    EXPECT_EQ(ZEFVutGetIntEnvValue("PELMARIX_PROBE", 7), -12);
    ZEFSetEnv("PELMARIX_PROBE", nullptr);
    EXPECT_FALSE(ZEFGetEnv("PELMARIX_PROBE"));
}

}  // namespace
