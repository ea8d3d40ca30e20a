// Answered by whatever can be taken out of a document.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(LifeCycleObject);

class LifeCycleObject : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(LifeCycleObject, ZEFBaseUnknown)

public:
    // Why an object is removed: it is deleted from its document, or that document is closing.
    static constexpr int kDelete = 0;
    static constexpr int kClose = 1;

    virtual void remove(int mode = kDelete) = 0;
};

template <class Impl>
struct ZEFAdapter<LifeCycleObject, Impl> final : LifeCycleObject {
    ZEF_DECLARE_ADAPTER(Impl)
    void remove(int mode) override { _impl.remove(mode); }
};
