// The events of a document, around each undo and redo. Both carry a ZEFSpecNotification.
#pragma once

#include <platform/events/ZEFInterfaceEvents.h>

ZEF_DECLARE_HANDLE(ZEFIDocEvents);

class ZEFIDocEvents : public ZEFInterfaceEvents {
    ZEF_DECLARE_INTERFACE(ZEFIDocEvents, ZEFInterfaceEvents)

public:
    static constexpr ZEFCallbackEvent AfterUndoRedo() { return "OnAfterUndoRedo"; }
    static constexpr ZEFCallbackEvent BeforeUndoRedo() { return "OnBeforeUndoRedo"; }
};

template <class Impl>
struct ZEFAdapter<ZEFIDocEvents, Impl> final : ZEFIDocEvents {
    ZEF_DECLARE_ADAPTER(Impl)
};
