// The numeric rules that the readers and the valuations of a typed value share.
#pragma once

#include <platform/text/Numbers.h>

#include <cmath>

namespace zef {

// Two reals that are this close, relatively, are the same value.
inline constexpr double kRelativeTolerance = 1e-8;

// A Boolean is the enumeration "false", "true".
inline constexpr int kFalseIndex = 1;
inline constexpr int kTrueIndex = 2;

// Truncates, but takes a real that falls just short of an integer for that integer: 2.999999999 is
// 3 and 2.9999 is 2. What does not fit gives the nearest integer that does.
inline int ToInteger(double value) {
    constexpr double kAlmostOne = 0.99999999;
    const double whole = std::trunc(value);
    const bool fallsShort = std::abs(value - whole) > kAlmostOne;
    return ZEFSaturateToInt(fallsShort ? whole + std::copysign(1.0, value) : whole);
}

}  // namespace zef
