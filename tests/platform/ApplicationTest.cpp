/*
 * Checks idle subscriptions and the delayed destruction of commands, both of which depend on a
 * living application and its RunIdle.
 */
#include <platform/events/ZEFApplication.h>

#include <gtest/gtest.h>

namespace {

constexpr auto kIdle = ZEFApplication::SubscriptionKind::Idle;

void Count(ZEFCommand*, int, void* calls) {
    ++*static_cast<int*>(calls);
}

TEST(Application, CallsASubscriberWhenIdleUntilItLeavesOrDies) {
    ZEFApplication application;
    ZEFCommand leaving(&application, "leaving");
    auto dying = ZEFMake<ZEFCommand>(&application, "dying");
    int calls = 0;
    application.Subscribe(kIdle, leaving, Count, &calls);
    application.Subscribe(kIdle, *dying, Count, &calls);
    application.RunIdle();
    application.RunIdle();
    // Two subscribers called in two idle rounds make 4.
    EXPECT_EQ(calls, 4);

    application.RemoveSubscribe(kIdle, &leaving);
    // Destroying the command ends its subscription; the other one left by request, so the next
    // round adds no call.
    dying.Reset();
    application.RunIdle();
    EXPECT_EQ(calls, 4);
}

TEST(Application, DelaysTheDestructionOfACommandOnlyWhileItExists) {
    // The weak reference lets the caller see whether the command still exists without keeping it
    // alive.
    const auto condemned = [] {
        auto* command = new ZEFCommand(nullptr, "command");
        const ZEFBaseUnknown_WR watch = command;
        command->RequestDelayedDestruction();
        return watch;
    };
    {
        ZEFApplication application;
        const ZEFBaseUnknown_WR command = condemned();
        EXPECT_TRUE(command.IsAlive());
        application.RunIdle();
        EXPECT_FALSE(command.IsAlive());
    }
    EXPECT_EQ(ZEFApplication::MainApplication(), nullptr);
    // With no application there is no idle round to wait for, so the command is already gone when
    // the lambda returns.
    EXPECT_FALSE(condemned().IsAlive());
}

}  // namespace
