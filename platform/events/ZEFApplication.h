// The root of the commands. A program with a user interface makes one and calls RunIdle from its
// event loop; a batch process has none.
#pragma once

#include <platform/events/ZEFCommand.h>

#include <cstdint>
#include <vector>

class PLATFORM_EXPORT ZEFApplication : public ZEFCommand {
    ZEF_DECLARE_CLASS(ZEFApplication)

public:
    enum class SubscriptionKind { Idle = 2 };

    // Is given the subscriber, the number of the subscription's kind and the subscriber's data.
    using Callback = void (*)(ZEFCommand* subscriber, int kind, void* data);

    // It becomes the main application unless there is one.
    explicit ZEFApplication(const ZEFUnicodeString& name = {});
    ZEFApplication(const ZEFApplication&) = delete;
    ZEFApplication& operator=(const ZEFApplication&) = delete;
    ~ZEFApplication() override;

    // Null when there is none. No reference is added.
    static ZEFApplication* MainApplication();

    // A subscription lasts until it is removed or its subscriber dies.
    void Subscribe(SubscriptionKind kind, ZEFCommand& subscriber, Callback callback,
                   void* data = nullptr);
    void RemoveSubscribe(SubscriptionKind kind, const ZEFCommand* subscriber);

    // Calls the idle subscriptions once, then lets go of the commands that asked to be destroyed.
    void RunIdle();

private:
    friend ZEFCommand;

    std::vector<ZEFBaseUnknown_var> _commandsToDestroy;
};
