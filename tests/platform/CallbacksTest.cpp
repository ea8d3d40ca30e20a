/*
 * Checks that callbacks reach the right event in order of subscription, and that a dispatch copes
 * with changes made from within it. Each callback appends its mark to one shared string, so the
 * string returned by Send shows who was called and in what order.
 */
#include <platform/component/ZEFBaseUnknown_WR.h>
#include <platform/events/ZEFCallbackManager.h>
#include <platform/events/ZEFNotification.h>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Callbacks : testing::Test {
    ZEFCallback Listen(const ZEFBaseUnknown* subscriber, ZEFCallbackEvent event, char mark) {
        return AddCallback(subscriber, publisher.Get(), event,
                           [this, mark](const ZEFEventCall&) { heard += mark; });
    }

    std::string Send(ZEFCallbackEvent event) {
        // Clearing first makes each result cover a single dispatch.
        heard.clear();
        GetDefaultCallbackManager(publisher.Get())->DispatchCallbacks(event, nullptr);
        return heard;
    }

    ZEFBaseUnknown_var publisher = ZEFMake<ZEFBaseUnknown>();
    ZEFEventSubscriber listener;
    std::string heard;
};

TEST_F(Callbacks, ReachTheirEventInOrderUntilRemoved) {
    const ZEFCallback first = Listen(&listener, "Ring", 'a');
    Listen(&listener, "Knock", 'b');
    // A null event subscribes to whatever is sent, so c is heard for Ring as well as for Knock.
    Listen(&listener, nullptr, 'c');
    EXPECT_EQ(Send("Ring"), "ac");

    RemoveCallback(publisher.Get(), first);
    listener.RemoveSubscriberCallbacks(publisher.Get(), "Knock");
    EXPECT_EQ(Send("Ring") + Send("Knock"), "cc");
    listener.RemoveSubscriberCallbacks(publisher.Get());
    EXPECT_EQ(Send("Ring"), "");
}

TEST_F(Callbacks, MayBeAddedAndRemovedDuringADispatch) {
    ZEFCallback doomed = 0;
    listener.AddCallback(publisher.Get(), "Ring", [&](const ZEFEventCall& call) {
        // The first callback removes itself and the later x, then adds twenty more. The removed x
        // is skipped at once, while the new ones wait for the next dispatch: first ab, then b and
        // twenty n.
        RemoveCallback(publisher.Get(), call.callback);
        RemoveCallback(publisher.Get(), doomed);
        for (int count = 0; count < 20; ++count) Listen(&listener, "Ring", 'n');
        heard += 'a';
    });
    doomed = Listen(&listener, "Ring", 'x');
    Listen(&listener, "Ring", 'b');

    EXPECT_EQ(Send("Ring"), "ab");
    EXPECT_EQ(Send("Ring"), 'b' + std::string(20, 'n'));
}

TEST_F(Callbacks, EndWithEitherSide) {
    auto shortLived = ZEFMake<ZEFEventSubscriber>();
    listener.AddCallback(publisher.Get(), "Ring", [&](const ZEFEventCall&) {
        // Dropping the subscriber silences x although its turn has not come yet. The dispatch
        // keeps the publisher alive until it ends, so a is still heard, and only then does the
        // publisher die.
        shortLived.Reset();
        publisher.Reset();
    });
    Listen(shortLived.Get(), "Ring", 'x');
    Listen(&listener, "Ring", 'a');

    const ZEFBaseUnknown_WR watched(publisher.Get());
    EXPECT_EQ(Send("Ring"), "a");
    EXPECT_FALSE(watched.IsAlive());
}

}  // namespace
