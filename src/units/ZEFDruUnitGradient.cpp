/*
 * Turns an angle into a gradient, its tangent times a ratio, and back through the arctangent: with
 * a ratio of 100, pi / 4 becomes 100. Before it converts, FromMKS has CheckConversion raise an
 * error for right angles; for an angle other than zero this needs a magnitude with at least one
 * unit.
 */
#include <pelmarix/errors/Messages.h>
#include <pelmarix/errors/ZEFTXOPmxValueError.h>
#include <pelmarix/units/ZEFDruUnitGradient.h>
#include <platform/component/Registration.h>
#include <platform/text/Numbers.h>

#include <cmath>

ZEF_REGISTER(Implementation<ZEFDruUnitGradient, ZEFDruUnit>());

namespace {

constexpr int kRightAngle = 90;
constexpr double kSteepestShown = 1e6;

}  // namespace

ZEFDruUnitGradient::ZEFDruUnitGradient(Definition definition, double ratio)
    : ZEFDruUnit(std::move(definition)), _ratio(ratio) {}

double ZEFDruUnitGradient::ToMKS(double value) const {
    return std::atan(value / _ratio);
}

double ZEFDruUnitGradient::FromMKS(double mksValue) const {
    CheckConversion(mksValue);
    return std::tan(mksValue) * _ratio;
}

// Converted once, so that a right angle is reported once.
ZEFUnicodeString ZEFDruUnitGradient::Show(double mksValue, int decimals, bool rounding) const {
    const double value = FromMKS(mksValue);
    // NaN fails this comparison too and so ends as "no_value", like an angle that misses a right
    // angle by a rounding error.
    if (std::fabs(value) < kSteepestShown) return ShowInUnit(value, decimals, rounding);
    return "no_value";
}

void ZEFDruUnitGradient::CheckConversion(double mksValue) const {
    if (mksValue == 0) return;
    const ZEFIDruMagnitude_var magnitude = Magnitude();
    ZEF_ASSERT_AS(magnitude, "NULL_var != magn");
    const ZEFListValZEFBaseUnknown_var* const units = magnitude->Units();
    ZEF_ASSERT(units);
    ZEF_ASSERT(units->Size());

    // A gradient in first place measures no angle, and asking it would come back here.
    const ZEFIDruUnit_var first = (*units)[1];
    if (ZEFSysDynamicCast<ZEFDruUnitGradient>(first.Get())) return;

    const double angle = first->FromMKS(mksValue);
    // The match is exact: 90 in the first unit is refused, 89.9999 passes and gets a large
    // tangent.
    const int whole = ZEFSaturateToInt(angle);
    if (whole == angle && whole % kRightAngle == 0)
        ZEFTXOPmxValueError(ZEFGetNlsString("ZEFDruErrors", "ZEFDruImpossibleConversion")).Throw();
}
