// A parameter that stands for another, which it finds by a path of names.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIDruParm);
ZEF_DECLARE_HANDLE(ZEFIRelativeParameter);

class ZEFIRelativeParameter : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIRelativeParameter, ZEFBaseUnknown)

public:
    // Says where the path starts. This is not saved with the document.
    virtual void SetStartObject(const ZEFBaseUnknown_var& start) = 0;

    // Follows the path anew; null when it leads nowhere.
    virtual ZEFIDruParm_var GetTarget() const = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIRelativeParameter, Impl> final : ZEFIRelativeParameter {
    ZEF_DECLARE_ADAPTER(Impl)
    void SetStartObject(const ZEFBaseUnknown_var& start) override { _impl.SetStartObject(start); }
    ZEFIDruParm_var GetTarget() const override { return _impl.GetTarget(); }
};
