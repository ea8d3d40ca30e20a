/*
 * Reads and writes an angle in radians as a ratio of vertical to horizontal, such as "1/2 : 1".
 * The direction decides which of the two comes first, in the conversions as in the text. Show
 * takes the tangent or its inverse, and RatioToText writes it as a small fraction when one fits,
 * otherwise as a decimal number. DecodeMKS takes the text before the symbol, has ReadRatio and
 * ReadTerm parse its sides, and applies the arctangent. Flat and upright angles are handled apart,
 * as one of the two ratios is infinite there.
 */
#include "src/units/Texts.h"

#include <pelmarix/units/ZEFDruUnitSlope.h>
#include <platform/component/Registration.h>
#include <platform/text/Pieces.h>

#include <cmath>
#include <limits>
#include <numbers>

ZEF_REGISTER(Implementation<ZEFDruUnitSlope, ZEFDruUnit>());

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kLargestDenominator = 10;

// A tenth and nine tenths, with room for a rounding error.
constexpr double kSmallestFraction = 0.099999999;
constexpr double kLargestFraction = 0.900000001;

bool IsNear(double a, double b) {
    return std::fabs(a - b) <= 1e-9;
}

struct Fraction {
    int numerator;
    int denominator;
};

// A small fraction close to a number between 0 and 1, found by descent through the mediants.
Fraction NearFraction(double number) {
    Fraction lower{0, 1};
    Fraction upper{1, 1};
    for (;;) {
        const Fraction mediant{lower.numerator + upper.numerator,
                               lower.denominator + upper.denominator};
        const bool isBelow = mediant.denominator * number > mediant.numerator;
        (isBelow ? lower : upper) = mediant;
        if (mediant.denominator > kLargestDenominator) return isBelow ? upper : lower;
    }
}

std::string UnsignedRatioText(double ratio) {
    const double whole = std::floor(ratio);
    const double rest = ratio - whole;
    // Proper fractions with denominators up to 10 lie between 1/10 and 9/10, so a rest outside
    // that range goes straight to the decimal form. 2.5 becomes "2 1/2", while 2.05 stays decimal.
    if (rest >= kSmallestFraction && rest <= kLargestFraction) {
        const auto [numerator, denominator] = NearFraction(rest);
        if (denominator == 1) return ZEFWriteFixed(whole + numerator, 0, ZEFDecimalPoint::Point);
        if (IsNear(static_cast<double>(numerator) / denominator, rest)) {
            const std::string fraction =
                std::to_string(numerator) + '/' + std::to_string(denominator);
            return whole > 0 ? ZEFWriteFixed(whole, 0, ZEFDecimalPoint::Point) + ' ' + fraction
                             : fraction;
        }
    }
    return ZEFWriteGeneral(ratio, ZEFDecimalPoint::Point);
}

// The pieces of a text, as std::getline cuts them: an empty last one does not count. Only the first
// two are kept.
struct Pieces {
    Pieces(std::string_view text, char separator) {
        for (std::size_t start = 0; start < text.size(); ++count) {
            const std::size_t end = std::min(text.find(separator, start), text.size());
            if (count < 2) (count == 0 ? first : second) = text.substr(start, end - start);
            start = end + 1;
        }
    }

    int count = 0;
    std::string_view first;
    std::string_view second;
};

// One side of the ratio: a number or a fraction, with or without a whole part before it.
bool ReadTerm(std::string_view text, double& value) {
    // Outer blanks are trimmed, but two in a row inside make an empty piece, so such a text counts
    // three words and is refused.
    const Pieces words(ZEFTrim(text, zef::kWhiteSpace), ' ');
    double whole = 0;
    if (words.count > 2 || (words.count == 2 && !zef::ReadTypedNumber(words.first, whole)))
        return false;
    whole = std::trunc(whole);

    const std::string_view rest = words.count == 2 ? words.second : words.first;
    if (double number; zef::ReadTypedNumber(rest, number)) {
        value = whole + number;
        return true;
    }

    const Pieces fraction(rest, '/');
    double numerator, denominator;
    if (fraction.count != 2 || !zef::ReadTypedNumber(fraction.first, numerator) ||
        !zef::ReadTypedNumber(fraction.second, denominator))
        return false;
    // The fraction takes the sign of the whole part: "-2 1/2" is -2 - 0.5 = -2.5. signbit also
    // sees the sign of a negative zero, which a comparison with 0 would miss.
    value = std::signbit(whole) ? whole - numerator / denominator : whole + numerator / denominator;
    return true;
}

bool ReadRatio(std::string_view text, double& first, double& second) {
    // A term alone is a ratio to 1, so "0.5" reads like "0.5:1".
    second = 1;
    if (text.find(':') == std::string_view::npos) return ReadTerm(text, first);
    const Pieces terms(text, ':');
    return terms.count == 2 && ReadTerm(terms.first, first) && ReadTerm(terms.second, second);
}

}  // namespace

ZEFDruUnitSlope::ZEFDruUnitSlope(Definition definition, Direction direction)
    : ZEFDruUnit(std::move(definition)),
      _direction(direction),
      _lowerCaseSymbol(GetDefinition().symbol.ToLower()) {}

double ZEFDruUnitSlope::ToMKS(double value) const {
    if (_direction == Direction::VerticalFirst) return std::atan(value);
    // Horizontal over vertical is 0 when upright, so that case is answered without the division.
    return value == 0 ? kPi / 2 : std::atan(1 / value);
}

double ZEFDruUnitSlope::FromMKS(double mksValue) const {
    const bool isFlat = mksValue == 0 || std::fabs(mksValue) == kPi;
    const bool isUpright = IsNear(std::fabs(mksValue), kPi / 2);
    if (_direction == Direction::VerticalFirst)
        return isFlat ? 0 : isUpright ? kInfinity : std::tan(mksValue);
    return isFlat ? kInfinity : isUpright ? 0 : 1 / std::tan(mksValue);
}

ZEFUnicodeString ZEFDruUnitSlope::RatioToText(double ratio) {
    return (ratio < 0 ? "-" : "") + UnsignedRatioText(std::fabs(ratio));
}

ZEFUnicodeString ZEFDruUnitSlope::Show(double mksValue, int, bool) const {
    const bool verticalFirst = _direction == Direction::VerticalFirst;
    const auto show = [&](const ZEFUnicodeString& vertical, const ZEFUnicodeString& horizontal) {
        return (verticalFirst ? vertical + " : " + horizontal : horizontal + " : " + vertical) +
               Symbol();
    };
    // These texts read back through DecodeMKS: with the vertical first, "1 : 0" divides to
    // infinity, whose arctangent is pi / 2, and "0 : -1" is taken as pi. Minus pi shares that last
    // text and comes back as pi.
    if (mksValue == 0) return show("0", "1");
    if (IsNear(mksValue, kPi / 2)) return show("1", "0");
    if (IsNear(mksValue, -kPi / 2)) return show("-1", "0");
    if (IsNear(std::fabs(mksValue), kPi)) return show("0", "-1");

    // A tangent of 0.5 shows as "1/2 : 1" with the vertical first and as "2 : 1" with the
    // horizontal first, followed by the symbol.
    const double tangent = std::tan(mksValue);
    return verticalFirst ? show(RatioToText(tangent), "1") : show("1", RatioToText(1 / tangent));
}

ZEFDru::Boolean ZEFDruUnitSlope::DecodeMKS(const ZEFUnicodeString& text, double& mksValue) const {
    mksValue = 0;
    std::size_t end = text.View().find(GetDefinition().symbol.View());
    // The symbol as defined is looked for first, then its lower-case form.
    if (end == std::string_view::npos) end = text.View().find(_lowerCaseSymbol.View());

    double vertical, horizontal;
    if (end == std::string_view::npos ||
        !ReadRatio(text.View().substr(0, end), vertical, horizontal))
        return false;
    // ReadRatio fills its results in text order, so they trade places when the horizontal comes
    // first.
    if (_direction == Direction::HorizontalFirst) std::swap(vertical, horizontal);

    // The arctangent cannot tell a half turn from a flat angle, so a zero vertical with a negative
    // horizontal is caught first. "0:0" divides to NaN and is refused, with mksValue left at 0.
    const double angle = vertical == 0 && horizontal < 0 ? kPi : std::atan(vertical / horizontal);
    if (std::isnan(angle)) return false;
    mksValue = angle;
    return true;
}
