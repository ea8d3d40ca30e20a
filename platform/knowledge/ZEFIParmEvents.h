// The events of a parameter. Each comes with a ZEFParmNotification.
//
//     const ZEFIParmEvents_var events = parameter;
//     events->AddSubscription(listener, events->GetChangeValueNotification(),
//                             [](const ZEFEventCall& call) { ... });
#pragma once

#include <platform/events/ZEFInterfaceEvents.h>
#include <platform/knowledge/ZEFDru.h>

ZEF_DECLARE_HANDLE(ZEFIParmEvents);

class ZEFIParmEvents : public ZEFInterfaceEvents {
    ZEF_DECLARE_INTERFACE(ZEFIParmEvents, ZEFInterfaceEvents)

public:
    // Which valuations send the change of value.
    enum class SendBehavior {
        Never = 0,
        OnEffectiveChange = 1,  // The default.
        Always = 2,
    };

    // The names of the events. "Visu" is the display state: rights, flags and facets.
    virtual ZEFCallbackEvent GetRenameNotification() const = 0;
    virtual ZEFCallbackEvent GetChangeValueNotification() const = 0;
    virtual ZEFCallbackEvent GetChangeVisuNotification() const = 0;
    virtual ZEFCallbackEvent GetDeleteNotification() const = 0;

    virtual void SendChangeVisuNotification() = 0;
    virtual void DefineSendBehavior(SendBehavior behavior) = 0;
    virtual void SendChangeValueNotification(ZEFDru::Boolean effective) = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIParmEvents, Impl> final : ZEFIParmEvents {
    ZEF_DECLARE_ADAPTER(Impl)
    ZEFCallbackEvent GetRenameNotification() const override {
        return _impl.GetRenameNotification();
    }
    ZEFCallbackEvent GetChangeValueNotification() const override {
        return _impl.GetChangeValueNotification();
    }
    ZEFCallbackEvent GetChangeVisuNotification() const override {
        return _impl.GetChangeVisuNotification();
    }
    ZEFCallbackEvent GetDeleteNotification() const override {
        return _impl.GetDeleteNotification();
    }
    void SendChangeVisuNotification() override { _impl.SendChangeVisuNotification(); }
    void DefineSendBehavior(SendBehavior behavior) override { _impl.DefineSendBehavior(behavior); }
    void SendChangeValueNotification(ZEFDru::Boolean effective) override {
        _impl.SendChangeValueNotification(effective);
    }
};
