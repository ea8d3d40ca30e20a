// Angles in degrees, minutes and seconds (12deg30min), and durations in hours, minutes and seconds
// (1h30mn).
#pragma once

#include <pelmarix/units/ZEFDruUnit.h>

#include <string_view>

class PELMARIX_EXPORT ZEFDruUnitHogMinSec : public ZEFDruUnit {
    ZEF_DECLARE_CLASS(ZEFDruUnitHogMinSec)

public:
    enum class Measure { Hours, Degrees };
    enum class Level { Whole = 0, Minutes = 1, Seconds = 2 };

    ZEFDruUnitHogMinSec(Definition definition, Measure measure);

    // A text with something left over is refused, though what was read is given.
    ZEFDru::Boolean DecodeMKS(const ZEFUnicodeString& text, double& mksValue) const override;

    // The decimals are those of the seconds.
    using ZEFDruUnit::Show;
    ZEFUnicodeString Show(double mksValue, int decimals, bool rounding) const override;

    // Gives four texts: the sign, the whole units, the minutes and the seconds.
    void SplitValue(ZEFListValZEFUnicodeString& parts, double mksValue, int decimals,
                    bool rounding) const;

    // Takes a number and a symbol of the level off the front of a text. S_FALSE when the text has
    // no such symbol, E_FAIL when no unsigned number comes before it.
    HRESULT ReadPart(std::string_view& text, Level level, double& value) const;

private:
    Measure _measure;
};
