// A parameter's number as it is kept: in the storage unit of its magnitude, with no conversion to
// or from MKS to round it.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIParmAsStored);

class ZEFIParmAsStored : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIParmAsStored, ZEFBaseUnknown)

public:
    virtual void ValuateStored(double value) = 0;
    virtual double ValueStored() const = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIParmAsStored, Impl> final : ZEFIParmAsStored {
    ZEF_DECLARE_ADAPTER(Impl)
    void ValuateStored(double value) override { _impl.ValuateStored(value); }
    double ValueStored() const override { return _impl.ValueStored(); }
};
