#include <pelmarix/units/ZEFDruUnitFIF.h>
#include <pelmarix/units/ZEFDruUnitGradient.h>
#include <pelmarix/units/ZEFDruUnitHogMinSec.h>
#include <pelmarix/units/ZEFDruUnitSlope.h>
#include <platform/resources/Environment.h>

ZEFVutSR<ZEFDruUnit> ZEFDruCreateUnit(const ZEFUnicodeString& name, const ZEFUnicodeString& symbol,
                                      double factor, double offset) {
    using Measure = ZEFDruUnitHogMinSec::Measure;
    using Direction = ZEFDruUnitSlope::Direction;
    static const bool inchPerFootIsLinear = ZEFVutGetIntEnvValue("DRU_DISABLE_14327", 0) != 0;

    const ZEFDruUnit::Definition definition{name, symbol, factor, offset};
    if (name == "DEGMINSEC") return ZEFMake<ZEFDruUnitHogMinSec>(definition, Measure::Degrees);
    if (name == "HHMMSS") return ZEFMake<ZEFDruUnitHogMinSec>(definition, Measure::Hours);
    if (name == "F_I_F64" || name == "F_I_F16" || name == "F_I_DEC")
        return ZEFMake<ZEFDruUnitFIF>(definition);
    if (name == "ANGLE_PERCENT") return ZEFMake<ZEFDruUnitGradient>(definition, 100);
    if (name == "V_IN_U") return ZEFMake<ZEFDruUnitSlope>(definition, Direction::VerticalFirst);
    if (name == "U_IN_V") return ZEFMake<ZEFDruUnitSlope>(definition, Direction::HorizontalFirst);
    if (name == "INCH_PER_FOOT" && !inchPerFootIsLinear)
        return ZEFMake<ZEFDruUnitGradient>(definition, 12);
    return ZEFMake<ZEFDruUnit>(definition);
}
