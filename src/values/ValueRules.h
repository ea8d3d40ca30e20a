// The numeric rules that the readers and the valuations of a typed value share.
#pragma once

#include <platform/text/Numbers.h>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace zef {

// Two reals that are this close, relatively, are the same value.
inline constexpr double kRelativeTolerance = 1e-8;

// A Boolean is the enumeration "false", "true".
inline constexpr int kFalseIndex = 1;
inline constexpr int kTrueIndex = 2;

// Truncates toward zero. What does not fit gives the nearest integer that does, and NaN gives 0.
template <std::integral Integer>
Integer Saturate(double value) {
    if constexpr (std::same_as<Integer, int>) {
        return ZEFSaturateToInt(value);
    } else {
        constexpr double kBeyond = -static_cast<double>(std::numeric_limits<Integer>::min());
        if (value >= kBeyond) return std::numeric_limits<Integer>::max();
        if (value <= -kBeyond) return std::numeric_limits<Integer>::min();
        return value == value ? static_cast<Integer>(value) : 0;
    }
}

// Truncates, but takes a real that falls just short of an integer for that integer: 2.999999999 is
// 3 and 2.9999 is 2. What does not fit gives the nearest integer that does. A date's seconds take
// 64 bits.
template <std::integral Integer = int>
Integer ToInteger(double value) {
    constexpr double kAlmostOne = 0.99999999;
    const double whole = std::trunc(value);
    const bool fallsShort = std::abs(value - whole) > kAlmostOne;
    return Saturate<Integer>(fallsShort ? whole + std::copysign(1.0, value) : whole);
}

}  // namespace zef
