// The one reader and the one writer of numbers. They give the same answers on every system, and
// reading allocates nothing.
#pragma once

#include <platform/Export.h>
#include <platform/component/Result.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class ZEFUnicodeString;

// What separates the whole part of a real from its decimals.
enum class ZEFDecimalPoint {
    Point,          // ".", whatever the locale: for catalogues and documents.
    Locale,         // That of the process's current locale, as in the C library.
    LocaleOrPoint,  // Either is read, as befits what a person types; the locale's is written.
};

// ',' in a locale with a decimal comma, otherwise '.'.
PLATFORM_EXPORT char ZEFLocaleDecimalPoint();

// Reads the longest real that the text starts with, as strtod does: after any white space, with
// sign, exponent, "inf" and "nan". Answers how many bytes it took; 0, and the value 0, for none.
PLATFORM_EXPORT std::size_t ZEFReadLeadingReal(std::string_view text, double& value,
                                               ZEFDecimalPoint point);

// Whether the text is one real with at most white space around it. The value is 0 when it is not.
PLATFORM_EXPORT bool ZEFReadReal(std::string_view text, double& value, ZEFDecimalPoint point);

// Reads the decimal integer that the text starts with, after any white space; one that does not fit
// gives the nearest that does. Answers how many bytes it took; 0, and the value 0, for none.
PLATFORM_EXPORT std::size_t ZEFReadLeadingInteger(std::string_view text, int& value);

// The texts of the C formats "%.*f", "%.*e" and "%g".
PLATFORM_EXPORT std::string ZEFWriteFixed(double value, int decimals, ZEFDecimalPoint point);
PLATFORM_EXPORT std::string ZEFWriteScientific(double value, int decimals, ZEFDecimalPoint point);
PLATFORM_EXPORT std::string ZEFWriteGeneral(double value, ZEFDecimalPoint point);

// Truncates toward zero. What does not fit gives the nearest integer that does, and NaN gives 0.
constexpr int ZEFSaturateToInt(double value) {
    if (value >= INT32_MAX) return INT32_MAX;
    if (value <= INT32_MIN) return INT32_MIN;
    return value == value ? static_cast<int>(value) : 0;
}

// Reads a real of a catalogue, which does not depend on the locale.
inline bool ZEFVutAtoF(std::string_view text, double& value) {
    return ZEFReadReal(text, value, ZEFDecimalPoint::Point);
}

namespace WLT {

// Reads a text that is one real in the current locale; with a non-zero `acceptPoint`, also one that
// is written with a point. E_FAIL and the value 0 for any other text.
PLATFORM_EXPORT HRESULT ConvertToNumEx(double& value, const ZEFUnicodeString& text,
                                       int acceptPoint);

}  // namespace WLT
