// The manufacturing tolerance of a parameter. A limit that was never set reads as 0.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIParmTolerance);

class ZEFIParmTolerance : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIParmTolerance, ZEFBaseUnknown)

public:
    virtual void SetMinimumTolerance(double minimum) = 0;
    virtual void SetMaximumTolerance(double maximum) = 0;
    virtual double GetMinimumTolerance() const = 0;
    virtual double GetMaximumTolerance() const = 0;

    // 1 when the parameter has a tolerance, else 0.
    virtual int Exist() const = 0;

    // Takes the tolerance away.
    virtual void Suppress() = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIParmTolerance, Impl> final : ZEFIParmTolerance {
    ZEF_DECLARE_ADAPTER(Impl)
    void SetMinimumTolerance(double minimum) override { _impl.SetMinimumTolerance(minimum); }
    void SetMaximumTolerance(double maximum) override { _impl.SetMaximumTolerance(maximum); }
    double GetMinimumTolerance() const override { return _impl.GetMinimumTolerance(); }
    double GetMaximumTolerance() const override { return _impl.GetMaximumTolerance(); }
    int Exist() const override { return _impl.Exist(); }
    void Suppress() override { _impl.Suppress(); }
};
