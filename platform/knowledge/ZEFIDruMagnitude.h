// A physical quantity such as a length, with its dimension and its units. It is a face of the type
// of the same name.
#pragma once

#include <platform/collections/Lists.h>
#include <platform/events/Callbacks.h>
#include <platform/knowledge/ZEFIDruMKSUnit.h>
#include <platform/knowledge/ZEFIDruUnit.h>

ZEF_DECLARE_HANDLE(ZEFIDruMagnitude);

class ZEFIDruMagnitude : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruMagnitude, ZEFBaseUnknown)

public:
    // The name that a person sees; ZEFIDruType gives the registered one.
    virtual ZEFUnicodeString Name() const = 0;

    // The tolerance of comparisons, in MKS; -1 without a storage unit.
    virtual double Epsilon() const = 0;

    // The list stays the magnitude's. Each element answers ZEFIDruUnit.
    virtual const ZEFListValZEFBaseUnknown_var* Units() const = 0;

    // A null list leaves the magnitude without units.
    virtual void SetUnits(const ZEFListValZEFBaseUnknown_var* units) = 0;
    virtual void Add(const ZEFIDruUnit_var& unit) = 0;

    // The first unit, in which values are kept; empty when there is none.
    virtual ZEFIDruUnit_var StorageUnit() const = 0;

    virtual ZEFIDruMKSUnit_var MKS() const = 0;
    virtual void SetMKS(const ZEFIDruMKSUnit_var& dimension) = 0;

    // The unit in which values are shown; empty when there is none.
    virtual ZEFIDruUnit_var CurrentUnit() const = 0;

    // Sends the change-unit event. A unit that is not the magnitude's is ignored, as is the flag.
    virtual void SetCurrentUnit(const ZEFIDruUnit_var& unit,
                                ZEFDru::Boolean notify = ZEFDru::True) = 0;
    virtual ZEFCallbackEvent GetChangeUnitNotification() const = 0;

    // Reads a value in any of the units; a bare number is in the current one.
    virtual ZEFDru::Boolean DecodeReal(const ZEFUnicodeString& text, double& mksValue) const = 0;

    // Whether two MKS values are equal within the tolerance.
    virtual ZEFDru::Boolean Compare(double a, double b) const = 0;

    // May be empty.
    virtual ZEFIDruUnit_var MKSUnit() const = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIDruMagnitude, Impl> final : ZEFIDruMagnitude {
    ZEF_DECLARE_ADAPTER(Impl)
    ZEFUnicodeString Name() const override { return _impl.Name(); }
    double Epsilon() const override { return _impl.Epsilon(); }
    const ZEFListValZEFBaseUnknown_var* Units() const override { return _impl.Units(); }
    void SetUnits(const ZEFListValZEFBaseUnknown_var* units) override { _impl.SetUnits(units); }
    void Add(const ZEFIDruUnit_var& unit) override { _impl.Add(unit); }
    ZEFIDruUnit_var StorageUnit() const override { return _impl.StorageUnit(); }
    ZEFIDruMKSUnit_var MKS() const override { return _impl.MKS(); }
    void SetMKS(const ZEFIDruMKSUnit_var& dimension) override { _impl.SetMKS(dimension); }
    ZEFIDruUnit_var CurrentUnit() const override { return _impl.CurrentUnit(); }
    void SetCurrentUnit(const ZEFIDruUnit_var& unit, ZEFDru::Boolean notify) override {
        _impl.SetCurrentUnit(unit, notify);
    }
    ZEFCallbackEvent GetChangeUnitNotification() const override {
        return _impl.GetChangeUnitNotification();
    }
    ZEFDru::Boolean DecodeReal(const ZEFUnicodeString& text, double& mksValue) const override {
        return _impl.DecodeReal(text, mksValue);
    }
    ZEFDru::Boolean Compare(double a, double b) const override { return _impl.Compare(a, b); }
    ZEFIDruUnit_var MKSUnit() const override { return _impl.MKSUnit(); }
};
