// A copy whose link to its original can be suspended.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIActivateInternal);

class ZEFIActivateInternal : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIActivateInternal, ZEFBaseUnknown)

public:
    enum class State { Unknown = 0, Deactivated = 1, Activated = 2 };

    // May leave the state as it is given when it fails.
    virtual HRESULT GetActivationState(State& state) const = 0;
};
