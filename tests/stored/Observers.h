// What the tests of stored parameters watch: events, error records and the error log.
#pragma once

#include <pelmarix/errors/ZEFPmxErrorManager.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/events/ZEFEventSubscriber.h>

#include <string>
#include <string_view>
#include <utility>

// Hears the parameter events of one object, for as long as it lives.
class HeardEvents {
public:
    explicit HeardEvents(const ZEFBaseUnknown_var& publisher) {
        _subscriber.AddCallback(publisher.Get(), nullptr, [this](const ZEFEventCall& call) {
            const std::string_view name = call.event;
            if (name.starts_with("On")) _heard.append(_heard.empty() ? "" : " ").append(name);
        });
    }

    // The names of those sent since the last call, in order.
    std::string Take() { return std::exchange(_heard, {}); }

private:
    ZEFEventSubscriber _subscriber;
    std::string _heard;
};

// How many error records an action leaves with the error manager.
template <class Action>
int RecordsLeftBy(Action action) {
    ZEFPmxErrorManager::Instance()->ErrorTry();
    action();
    return ZEFPmxErrorManager::Instance()->ErrorClean(ZEFPmxErrorManager::kDrop);
}

// Whether an action writes that identifier to the error log.
template <class Action>
bool IsLoggedBy(std::string_view identifier, Action action) {
    ZEFErrorLog::Clear();
    action();
    return !ZEFErrorLog::Entries(identifier).empty();
}
