// An object that wants to know when an undo or a redo touches it.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIDruManageUndo);

class ZEFIDruManageUndo : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruManageUndo, ZEFBaseUnknown)

public:
    virtual void BeforeUndoRedo() = 0;
    virtual void AfterUndoRedo() = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIDruManageUndo, Impl> final : ZEFIDruManageUndo {
    ZEF_DECLARE_ADAPTER(Impl)
    void BeforeUndoRedo() override { _impl.BeforeUndoRedo(); }
    void AfterUndoRedo() override { _impl.AfterUndoRedo(); }
};
