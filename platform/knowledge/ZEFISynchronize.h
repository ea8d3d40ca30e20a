// A copy that can be brought in line with its original in another document.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFISynchronize);

class ZEFISynchronize : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFISynchronize, ZEFBaseUnknown)

public:
    enum class State { NotSynchronized = 0, Synchronized = 1 };

    // May leave the state as it is given when it fails.
    virtual HRESULT GetSynchronizationState(State& state) const = 0;

    virtual HRESULT Synchronize() = 0;
};
