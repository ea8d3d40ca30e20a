/*
 * Tests how thrown error records move between the nested buffers opened by ErrorTry, the garbage
 * that takes what no try holds, and the subscribers on the event bus. The fixture subscribes to
 * the manager's events and writes the letters it hears into one string, so a test compares the
 * order and number of notifications with a word. Held and TakeGarbage show the other two places a
 * record can be. The manager and the bus are shared by the process, so the fixture deletes the
 * manager after each test.
 */
#include <pelmarix/errors/ZEFEventBus.h>
#include <pelmarix/errors/ZEFPmxErrorManager.h>
#include <pelmarix/errors/ZEFTXOErrorManagerEvent.h>
#include <pelmarix/errors/ZEFTXOEventHideShowParameter.h>
#include <pelmarix/errors/ZEFTXOPmxWrongFormat.h>
#include <platform/component/ZEFObject.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kNotify = ZEFPmxErrorManager::kNotify;
constexpr int kDrop = ZEFPmxErrorManager::kDrop;
constexpr int kForward = ZEFPmxErrorManager::kForward;
constexpr const char* kAny = "ZEFTXOError";

// Each record's message is one letter, so that a list of them reads as a word.
void Throw(std::string_view letters, const ZEFBaseUnknown_var& source = nullptr) {
    for (const char letter : letters) ZEFPmxError(std::string{letter}, source).Throw();
}

std::string Letters(const ZEFRawCollPV& errors) {
    std::string letters;
    for (void* error : errors) letters += static_cast<ZEFTXOError*>(error)->ToString().View();
    return letters;
}

class ErrorManager : public testing::Test {
protected:
    // Subscribes before the test body runs, so no notification is missed.
    ErrorManager() {
        subscriber.AddCallback(ZEFEventBus::ZEFEventBusInstance(),
                               ZEFTXOErrorManagerEvent::ClassName(),
                               [this](const ZEFEventCall& call) { Hear(call); });
    }
    ~ErrorManager() override { ZEFPmxErrorManager::Delete(); }

    // Searching lists the records newest first and leaves them where they are.
    std::string Held() {
        ZEFRawCollPV errors;
        manager.ErrorSearch(errors, kAny);
        return Letters(errors);
    }

    // The wake-up hands over the garbage with one reference for each record. The letters must be
    // read before the release, which may destroy the record.
    std::string TakeGarbage() {
        ZEFRawCollPV errors;
        manager.ErrorManagerWakeUp(&errors, kDrop);
        const std::string letters = Letters(errors);
        for (void* error : errors) static_cast<ZEFTXOError*>(error)->Release();
        return letters;
    }

    // Bound once when the fixture is built. After ZEFPmxErrorManager::Delete it refers to nothing,
    // so a test that deletes the manager must not use it again.
    ZEFPmxErrorManager& manager = *ZEFPmxErrorManager::Instance();
    ZEFEventSubscriber subscriber;
    std::string heard;
    std::function<void()> onFirstEvent;

private:
    void Hear(const ZEFEventCall& call) {
        const auto* event = ZEFSysDynamicCast<ZEFTXOErrorManagerEvent>(call.notification);
        // Cleared before it is called, so events raised by the reaction do not start it again. It
        // also runs before the event is read, which shows that the event keeps its records alive
        // whatever the reaction does.
        if (const auto react = std::exchange(onFirstEvent, nullptr)) react();
        ZEFRawCollPV errors;
        event->GetErrorsList(errors);
        // An event for a single record adds its letter, and one for a list adds the letters in
        // brackets, so an empty list is heard as "[]".
        heard += event->GetError() ? event->GetError()->ToString().CastToCharPtr()
                                   : '[' + Letters(errors) + ']';
    }
};

TEST_F(ErrorManager, SearchesNewestFirstAndCatchesOldestFirst) {
    // No try is open yet, so "g" goes to the garbage and the clean finds nothing to close.
    Throw("g");
    EXPECT_EQ(manager.ErrorClean(kNotify), 0);
    manager.ErrorTry();
    Throw("abc");
    EXPECT_EQ(Held(), "cba");
    EXPECT_EQ(heard, "");
    EXPECT_EQ(manager.ErrorCatch(kAny, kNotify), 3);
    EXPECT_EQ(heard, "abc");
    EXPECT_EQ(manager.ErrorClean(kNotify), 0);
    EXPECT_EQ(TakeGarbage(), "g");
}

TEST_F(ErrorManager, CatchesByTypeAndSource) {
    const ZEFBaseUnknown_var bolt = ZEFMake<ZEFObject>("Bolt");
    manager.ErrorTry();
    Throw("a", bolt);
    Throw("b", ZEFMake<ZEFObject>("Nut"));
    Throw("c");
    ZEFTXOPmxWrongFormat("d", bolt).Throw();

    // Of the four records only "d" has this class, and kDrop removes it without a notification.
    EXPECT_EQ(manager.ErrorCatch("ZEFTXOPmxWrongFormat", kDrop), 1);
    EXPECT_EQ(manager.ErrorCatchOneShot(kAny, kNotify, bolt), 1);
    EXPECT_EQ(manager.ErrorCatchOneShot(kAny, kNotify, bolt), 0);
    EXPECT_EQ(heard, "a");
    EXPECT_EQ(Held(), "b");
}

TEST_F(ErrorManager, ForwardsToTheEnclosingTryAndFromTheOutermostToTheGarbage) {
    manager.ErrorTry();
    Throw("a");
    manager.ErrorTry();
    Throw("bc");
    // Closing the inner try moves "b" and "c" in front of "a" in the outer one. The second clean
    // has no enclosing try left, so the three records go to the garbage.
    EXPECT_EQ(manager.ErrorClean(kForward), 2);
    EXPECT_EQ(Held(), "cba");
    EXPECT_EQ(manager.ErrorClean(kForward), 3);
    EXPECT_EQ(TakeGarbage(), "cba");
    EXPECT_EQ(TakeGarbage(), "");
}

TEST_F(ErrorManager, WithholdsNotificationsWhileAsleep) {
    EXPECT_EQ(manager.ErrorManagerSleep(), 1);
    // Falling asleep twice is answered with 0, as is waking twice below.
    EXPECT_EQ(manager.ErrorManagerSleep(), 0);
    manager.ErrorTry();
    manager.ErrorTry();
    Throw("ab");
    manager.ErrorCatch(kAny, kNotify);
    EXPECT_EQ(heard, "");

    EXPECT_EQ(manager.ErrorManagerWakeUp(nullptr, kNotify | kForward), 1);
    EXPECT_EQ(manager.ErrorManagerWakeUp(nullptr, kNotify), 0);
    // The first wake-up announces the withheld records in one list. The second has none left, yet
    // still sends an event.
    EXPECT_EQ(heard, "[ba][]");
    // Drops the inner try. Since "ba" is still held afterwards, the wake-up forwarded the records
    // to the outer one.
    manager.ErrorClean(kDrop);
    EXPECT_EQ(Held(), "ba");
}

TEST_F(ErrorManager, ARecordForwardedAgainAtTheWakeUpIsHeardOnce) {
    manager.ErrorManagerSleep();
    manager.ErrorTry();
    manager.ErrorTry();
    Throw("a");
    manager.ErrorCatch(kAny, kNotify | kForward);
    Throw("b");
    manager.ErrorCatch(kAny, kForward);
    // Forwards again what the catches had already forwarded. "ba" and "ab" below show that neither
    // record is listed or heard twice.
    manager.ErrorManagerWakeUp(nullptr, kForward);
    manager.ErrorClean(kDrop);
    EXPECT_EQ(Held(), "ba");
    manager.ErrorCatch(kAny, kNotify);
    EXPECT_EQ(heard, "ab");
}

TEST_F(ErrorManager, ARecordLivesExactlyAsLongAsSomeListHoldsIt) {
    auto source = ZEFMake<ZEFObject>("Bolt");
    manager.ErrorManagerSleep();
    manager.ErrorTry();
    Throw("a", source);
    manager.ErrorCatch(kAny, kDrop);
    // A record holds a reference to its source, so a count of 1, the test's own handle, proves
    // that the record is gone.
    EXPECT_EQ(source->ReferenceCount(), 1U);

    manager.ErrorTry();
    Throw("b", source);
    // Asleep, the clean puts "b" both in the garbage and in the outer try. Taking it from the
    // garbage must therefore leave it held, until Delete empties the try as well.
    manager.ErrorClean(kNotify | kForward);
    EXPECT_EQ(TakeGarbage(), "b");
    EXPECT_EQ(Held(), "b");
    ZEFPmxErrorManager::Delete();
    EXPECT_EQ(source->ReferenceCount(), 1U);
}

TEST_F(ErrorManager, ASubscriberMayThrowWithoutARecordBeingSkippedOrLost) {
    manager.ErrorTry();
    Throw("abc");
    onFirstEvent = [] { Throw("x"); };
    // The count is that of the records present at the start. "x" joins the open try but is not
    // part of this catch.
    EXPECT_EQ(manager.ErrorCatch(kAny, kNotify), 3);
    EXPECT_EQ(Held(), "x");

    Throw("d");
    onFirstEvent = [] { Throw("y"); };
    // Hears "x" and "d". "y" ends in the garbage, so the try is already closed when subscribers
    // are called.
    EXPECT_EQ(manager.ErrorClean(kNotify), 2);
    EXPECT_EQ(heard, "abcxd");
    EXPECT_EQ(TakeGarbage(), "y");
}

TEST_F(ErrorManager, ASubscriberMayCatchOrDeleteTheManagerAndTheBus) {
    manager.ErrorTry();
    Throw("ab");
    onFirstEvent = [this] { manager.ErrorCatch(kAny, kDrop); };
    // The reaction to "a" drops "b" while the outer catch is still running, so the outer catch
    // counts and announces just "a".
    EXPECT_EQ(manager.ErrorCatch(kAny, kNotify), 1);

    Throw("cd");
    onFirstEvent = [] {
        ZEFPmxErrorManager::Delete();
        ZEFEventBus::ZEFEventBusDelete();
    };
    // Both records are counted, but "d" is not heard because the bus went during the event for
    // "c". Nothing below may use the manager.
    EXPECT_EQ(manager.ErrorClean(kNotify | kForward), 2);
    EXPECT_EQ(heard, "ac");
}

TEST_F(ErrorManager, DumpsItsBuffers) {
    manager.ErrorTry();
    Throw("ab");
    const ZEFUnicodeString sizes =
        "\nErrorManagerDump: \n\t buffer :1 : Errors: 2\n \n Garbage : 0\n";
    EXPECT_EQ(manager.ErrorManagerDump(1), sizes);
    // The higher level adds a line for each record with its buffer and its place in it, newest
    // first.
    EXPECT_EQ(manager.ErrorManagerDump(2), sizes + " b: 1 e: 1" + ZEFPmxError("b").Dump() +
                                               "\n b: 1 e: 2" + ZEFPmxError("a").Dump() + "\n");
}

TEST(EventBus, CarriesEventsUntilItGoesAndIsThenMadeAnew) {
    const ZEFEventSubscriber subscriber;
    int heard = 0;
    subscriber.AddCallback(ZEFEventBus::ZEFEventBusInstance(), ZEFTXOEvent::ClassName(),
                           [&](const ZEFEventCall& call) {
                               EXPECT_EQ(call.data, ZEFEventBus::ZEFEventBusInstance());
                               ++heard;
                           });
    ZEFTXOEventHideShowParameter().SendEvent();
    // The callback belongs to this bus. The next event makes a new bus without subscribers, so the
    // count stays at 1. The callback was registered for the base class ZEFTXOEvent and still hears
    // the derived event.
    ZEFEventBus::ZEFEventBusInstance()->Release();
    ZEFTXOEventHideShowParameter().SendEvent();
    EXPECT_EQ(heard, 1);
}

}  // namespace
