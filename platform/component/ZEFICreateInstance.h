// Answered by a stateless extension of a class, to say how that class is made by name.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFICreateInstance);

class ZEFICreateInstance : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFICreateInstance, ZEFBaseUnknown)

public:
    // Gives a new object, as a ZEFBaseUnknown pointer whose reference the caller owns.
    virtual HRESULT CreateInstance(void** object) = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFICreateInstance, Impl> final : ZEFICreateInstance {
    ZEF_DECLARE_ADAPTER(Impl)
    HRESULT CreateInstance(void** object) override { return _impl.CreateInstance(object); }
};
