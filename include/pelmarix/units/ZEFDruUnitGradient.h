// Angles written as a rise over a fixed run, such as a percentage.
#pragma once

#include <pelmarix/units/ZEFDruUnit.h>

class PELMARIX_EXPORT ZEFDruUnitGradient : public ZEFDruUnit {
    ZEF_DECLARE_CLASS(ZEFDruUnitGradient)

public:
    // The ratio is the run: 100 for a percentage.
    ZEFDruUnitGradient(Definition definition, double ratio);

    double ToMKS(double value) const override;
    double FromMKS(double mksValue) const override;

    // "no_value" for an angle too close to the vertical.
    using ZEFDruUnit::Show;
    ZEFUnicodeString Show(double mksValue, int decimals, bool rounding) const override;

    // Throws an error record for a non-zero multiple of 90 in the magnitude's first unit.
    void CheckConversion(double mksValue) const;

private:
    double _ratio;
};
