// The events interface that every feature answers.
#pragma once

#include <platform/events/ZEFInterfaceEvents.h>

ZEF_DECLARE_HANDLE(ZEFISpecEvents);

class ZEFISpecEvents : public ZEFInterfaceEvents {
    ZEF_DECLARE_INTERFACE(ZEFISpecEvents, ZEFInterfaceEvents)
};

template <class Impl>
struct ZEFAdapter<ZEFISpecEvents, Impl> final : ZEFISpecEvents {
    ZEF_DECLARE_ADAPTER(Impl)
};
