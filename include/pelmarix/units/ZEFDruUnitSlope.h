// Angles written as a ratio of two lengths, such as "1 1/2 : 1".
#pragma once

#include <pelmarix/units/ZEFDruUnit.h>

class PELMARIX_EXPORT ZEFDruUnitSlope : public ZEFDruUnit {
    ZEF_DECLARE_CLASS(ZEFDruUnitSlope)

public:
    enum class Direction { HorizontalFirst = 0, VerticalFirst = 1 };

    ZEFDruUnitSlope(Definition definition, Direction direction);

    double ToMKS(double value) const override;
    double FromMKS(double mksValue) const override;

    // Reads what comes before the symbol. A single number is a ratio to 1.
    ZEFDru::Boolean DecodeMKS(const ZEFUnicodeString& text, double& mksValue) const override;

    // The decimals and the rounding are not used.
    using ZEFDruUnit::Show;
    ZEFUnicodeString Show(double mksValue, int decimals, bool rounding) const override;

    // With a fraction down to tenths where that is exact, otherwise with six digits.
    static ZEFUnicodeString RatioToText(double ratio);

private:
    Direction _direction;
    ZEFUnicodeString _lowerCaseSymbol;
};
