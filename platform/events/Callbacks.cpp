#include <platform/component/ScopeExit.h>
#include <platform/component/ZEFBaseUnknown_WR.h>
#include <platform/events/Callbacks.h>
#include <platform/events/ZEFNotification.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Subscription {
    ZEFCallback id;
    ZEFBaseUnknown_WR subscriber;
    std::string event;  // Empty for every event.
    std::string interfaceName;
    std::shared_ptr<const ZEFEventHandler> handler;  // Null once removed.

    bool IsLive() const { return handler && subscriber.IsAlive(); }
};

// The subscriptions on one publisher, in the order of their identifiers. Those that ended stay in
// place until a sweep, so that removal is cheap and a dispatch can walk by position.
//
// Destroying a handler may release objects and so re-enter the list, or destroy the publisher. Each
// operation therefore lets its handlers go last, when it has no more use for the list.
class SubscriptionList final : public zef::detail::SideBlock::Subscriptions {
public:
    static SubscriptionList* Of(const ZEFBaseUnknown* publisher) {
        if (!publisher || !MayHaveSubscribers(*publisher)) return nullptr;
        return static_cast<SubscriptionList*>(publisher->SideIfAny()->subscriptions.get());
    }

    void Add(Subscription subscription) {
        _entries.push_back(std::move(subscription));
        if (_entries.size() >= _sweepAt && _dispatchDepth == 0) Sweep();
    }

    void Remove(ZEFCallback id) {
        const auto found = std::partition_point(_entries.begin(), _entries.end(),
                                                [id](const Subscription& s) { return s.id < id; });
        if (found != _entries.end() && found->id == id) Handler().swap(found->handler);
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        std::vector<Handler> removed;
        for (Subscription& entry : _entries)
            if (entry.handler && matches(entry)) removed.push_back(std::move(entry.handler));
    }

    template <class Predicate>
    void Dispatch(ZEFEventCall call, Predicate isEvent) {
        ++_dispatchDepth;
        const ZEFScopeExit leave([this] { --_dispatchDepth; });
        for (std::size_t index = 0, count = _entries.size(); index < count; ++index) {
            const Subscription& entry = _entries[index];
            if (!entry.IsLive() || !(entry.event.empty() || isEvent(entry.event))) continue;
            const ZEFBaseUnknown_var subscriber = entry.subscriber.Lock();
            const Handler handler = entry.handler;
            call.callback = entry.id;
            (*handler)(call);
        }
    }

private:
    using Handler = std::shared_ptr<const ZEFEventHandler>;
    static constexpr std::size_t kFirstSweep = 8;

    void Sweep() {
        std::vector<Subscription> before = std::exchange(_entries, {});
        for (Subscription& entry : before)
            if (entry.IsLive()) _entries.push_back(std::move(entry));
        _sweepAt = std::max(kFirstSweep, 2 * _entries.size());
    }

    std::vector<Subscription> _entries;
    std::size_t _sweepAt = kFirstSweep;
    int _dispatchDepth = 0;
};

ZEFCallback lastCallback = 0;

template <class Predicate>
void Dispatch(const ZEFBaseUnknown& publisher, const ZEFEventCall& call, Predicate isEvent) {
    SubscriptionList* list = SubscriptionList::Of(&publisher);
    if (!list) return;
    const ZEFBaseUnknown_var keepAlive(&publisher);
    list->Dispatch(call, isEvent);
}

}  // namespace

ZEFCallback AddCallback(const ZEFBaseUnknown* subscriber, const ZEFBaseUnknown* publisher,
                        ZEFCallbackEvent event, ZEFEventHandler handler,
                        std::string_view interfaceName) {
    if (!subscriber || !publisher || !handler) return 0;
    if (!MayHaveSubscribers(*publisher))
        publisher->Side().subscriptions = std::make_unique<SubscriptionList>();

    const ZEFCallback id = ++lastCallback;
    SubscriptionList::Of(publisher)->Add(
        {id, subscriber->GetImpl(), event ? event : "", std::string(interfaceName),
         std::make_shared<const ZEFEventHandler>(std::move(handler))});
    return id;
}

void RemoveCallback(const ZEFBaseUnknown* publisher, ZEFCallback callback) {
    if (SubscriptionList* list = SubscriptionList::Of(publisher)) list->Remove(callback);
}

void RemoveSubscriberCallbacks(const ZEFBaseUnknown* subscriber, const ZEFBaseUnknown* publisher,
                               ZEFCallbackEvent event, std::string_view interfaceName) {
    SubscriptionList* list = SubscriptionList::Of(publisher);
    if (!list) return;
    list->RemoveIf([&](const Subscription& entry) {
        return entry.subscriber.Designates(subscriber) && (!event || entry.event == event) &&
               (interfaceName.empty() || entry.interfaceName == interfaceName);
    });
}

void DispatchCallbacks(const ZEFBaseUnknown& publisher, ZEFCallbackEvent event,
                       ZEFNotification* notification, void* data) {
    if (!event) return;
    Dispatch(publisher, {event, notification, data, 0},
             [event](const std::string& wanted) { return wanted == event; });
}

void DispatchCallbacks(const ZEFBaseUnknown& publisher, ZEFNotification& notification, void* data) {
    Dispatch(publisher, {notification.IsA(), &notification, data, 0},
             [&](const std::string& wanted) { return notification.IsAKindOf(wanted); });
}
