#include <pelmarix/instances/ZEFPmxPublisherTester.h>
#include <platform/component/FunctionLookup.h>
#include <platform/knowledge/ZEFIAllowUserInfo.h>
#include <platform/knowledge/ZEFIInstance.h>
#include <platform/knowledge/ZEFIParmPublisher.h>
#include <platform/resources/Environment.h>

#include <gtest/gtest.h>

namespace {

using Tester = ZEFPmxPublisherTester;

constexpr const char* kLibrary = "ZEFPmxPublisherTester";

int CheckPublisher(ZEFIParmPublisher*, int, std::uint32_t flags, ZEFUnicodeString& report) {
    report += "publisher;";
    // Succeeds only if the caller's flags arrive unchanged.
    return flags == Tester::HostPublisher;
}

int CheckInstance(ZEFIInstance*, const ZEFListValZEFAttributeInfos*, std::uint32_t,
                  const ZEFPmxPublisherTesterContext* context, ZEFUnicodeString& report) {
    report += "instance;";
    // Holds for a context left at its defaults, which shows that the caller's context was handed
    // through.
    return context->switches[3] && !context->texts;
}

int CheckUserInfo(ZEFIAllowUserInfo*, ZEFUnicodeString& report) {
    report += "information;";
    return 0;
}

// The registrations have to outlast this function, since the checks are looked up after it
// returns. The test for a missing library therefore needs a process in which it has not been
// called.
void InstallChecks() {
    ZEF_REGISTER(Function(kLibrary, "ZEFDruTestPublisher", CheckPublisher));
    ZEF_REGISTER(Function(kLibrary, "ZEFDruTestInstance", CheckInstance));
    ZEF_REGISTER(Function(kLibrary, "ZEFDruTestUserInfo", CheckUserInfo));
}

TEST(PublisherTester, RunsTheLibrarysChecksInTheDevelopmentStage) {
    ZEFSetEnv("ZEFDevelopmentStage", "1");
    InstallChecks();
    const ZEFPmxPublisherTesterContext context;
    EXPECT_TRUE(Tester::TestPublisher(nullptr, 0, Tester::HostPublisher));
    EXPECT_TRUE(Tester::TestInstance(nullptr, nullptr, Tester::SimpleInstance, &context));
    EXPECT_FALSE(Tester::TestUserInfo(nullptr));
    EXPECT_EQ(Tester::GetBilan(), "publisher;instance;information;");
}

TEST(PublisherTester, PassesEverythingOutsideTheDevelopmentStage) {
    InstallChecks();
    // CheckUserInfo would return 0, so the positive answer and the empty report show that it was
    // not run.
    EXPECT_TRUE(Tester::TestUserInfo(nullptr));
    EXPECT_EQ(Tester::GetBilan(), "");
}

TEST(PublisherTester, ReportsAMissingLibraryOnce) {
    ZEFSetEnv("ZEFDevelopmentStage", "1");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Tester::TestUserInfo(nullptr));
    // The second call finds no library either, but passes without repeating the message.
    EXPECT_TRUE(Tester::TestPublisher(nullptr, 0, Tester::SimplePublisher));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[E] DRU: can not load test functions in library ZEFPmxPublisherTester\n");
}

TEST(PublisherTesterDeathTest, RefusesALibraryWithOnlySomeOfTheChecks) {
    ZEFSetEnv("ZEFDevelopmentStage", "1");
    ZEF_REGISTER(Function(kLibrary, "ZEFDruTestUserInfo", CheckUserInfo));
    // One function is registered and the others are not, so the assertion names a missing one. The
    // call runs in a child process, which lets the test outlive the abort.
    EXPECT_DEATH(Tester::TestUserInfo(nullptr), "AssertionFailed:.*ZEFDruTestPublisher");
}

}  // namespace
