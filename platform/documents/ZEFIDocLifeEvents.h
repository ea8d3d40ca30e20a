// The events of the session about its documents. Both carry a ZEFDocumentNotification.
#pragma once

#include <platform/events/ZEFInterfaceEvents.h>

ZEF_DECLARE_HANDLE(ZEFIDocLifeEvents);

class ZEFIDocLifeEvents : public ZEFInterfaceEvents {
    ZEF_DECLARE_INTERFACE(ZEFIDocLifeEvents, ZEFInterfaceEvents)

public:
    // Sent once links into the document resolve.
    static constexpr ZEFCallbackEvent DocumentLoaded() { return "OnDocumentLoaded"; }

    // Sent while they still do.
    static constexpr ZEFCallbackEvent DocumentRemoved() { return "OnDocumentRemoved"; }
};

template <class Impl>
struct ZEFAdapter<ZEFIDocLifeEvents, Impl> final : ZEFIDocLifeEvents {
    ZEF_DECLARE_ADAPTER(Impl)
};
