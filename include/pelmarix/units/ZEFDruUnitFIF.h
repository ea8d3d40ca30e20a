// Lengths written in feet, inches and fractions of an inch: 5' 3" 1/2, or 5' 3.5".
#pragma once

#include <pelmarix/units/ZEFDruUnit.h>

class PELMARIX_EXPORT ZEFDruUnitFIF : public ZEFDruUnit {
    ZEF_DECLARE_CLASS(ZEFDruUnitFIF)

public:
    enum class DisplayMode { SixtyFourths = 0, Sixteenths = 1, Thousandths = 2, Unknown = 3 };

    using ZEFDruUnit::ZEFDruUnit;

    // Reads every form, whatever the mode. A fraction counts only in halves down to sixty-fourths.
    ZEFDru::Boolean DecodeMKS(const ZEFUnicodeString& text, double& mksValue) const override;

    // The mode sets the precision; the decimals are not used.
    using ZEFDruUnit::Show;
    ZEFUnicodeString Show(double mksValue, int decimals, bool rounding) const override;

    // Follows from the unit's name. Raises ZEFDruInvalidType for a name that has none.
    DisplayMode Mode() const;

private:
    mutable DisplayMode _mode = DisplayMode::Unknown;
};
