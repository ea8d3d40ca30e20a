/*
 * Reads and writes lengths as feet, inches and parts of an inch. DecodeMKS drops blanks and takes
 * the sign, then lets FeetInchReader cut the rest at its marks and sum the pieces in metres. Show
 * goes the other way: it rounds to whole divisions of an inch, 16, 64 or 1000 to the inch, before
 * it splits the length into feet, inches and remainder. Mode picks the division from the unit's
 * name and matters for writing alone; reading accepts the same notations in each mode.
 */
#include "src/units/Texts.h"

#include <pelmarix/errors/ZEFDruRaiseExc.h>
#include <pelmarix/units/ZEFDruNumbersDisplay.h>
#include <pelmarix/units/ZEFDruUnitFIF.h>
#include <platform/component/Registration.h>

#include <cmath>
#include <cstdint>
#include <numeric>

ZEF_REGISTER(Implementation<ZEFDruUnitFIF, ZEFDruUnit>());

namespace {

constexpr double kInch = 0.0254;
constexpr int kInchesPerFoot = 12;
constexpr int kThousandths = 1000;
// This is the largest std::size_t, so an absent mark sorts behind a present one: std::min picks
// whichever decimal mark exists, and "_point < _foot" is false without a point.
constexpr std::size_t kAbsent = std::string_view::npos;

// A text without blanks or sign, cut at its marks. A run of digits that holds anything else spoils
// the reading, which is also how marks in the wrong order are refused.
class FeetInchReader {
public:
    explicit FeetInchReader(std::string_view text)
        : _text(text),
          _foot(text.find('\'')),
          _inch(text.find('"')),
          _point(std::min(text.find('.'), text.find(ZEFLocaleDecimalPoint()))),
          _bar(text.find('/')) {}

    bool Read(double& metres) {
        // A fraction needs the inch mark, since its numerator starts right after it, and cannot
        // share a text with a decimal mark. A bare number, with neither foot nor inch mark, is
        // refused next.
        if (Has(_bar) && (Has(_point) || !Has(_inch))) return false;
        if (!Has(_foot) && !Has(_inch)) return false;

        if (Has(_foot) && _point < _foot) {
            ReadDecimalFeet();
        } else {
            if (Has(_foot)) _feet = Integer(0, _foot);
            const std::size_t start = Has(_foot) ? _foot + 1 : 0;
            if (Has(_point))
                ReadDecimalInches(start);
            else
                ReadInchesAndFraction(start);
        }
        metres = _feet * kInchesPerFoot * kInch + _inches * kInch + _thousandths * 0.001 * kInch +
                 _fraction * kInch;
        return _valid && std::isfinite(metres);
    }

private:
    static bool Has(std::size_t mark) { return mark != kAbsent; }

    void ReadDecimalFeet() {
        _feet = Integer(0, _point) + Decimals(_point + 1, _foot);
        _valid &= _foot + 1 == _text.size();
    }

    // Decimals closed by an inch mark are read as whole thousandths, from one to three digits: in
    // 1'2.5" the 5 counts as 500. Without that mark, as in 1'2.5, they are added as a plain
    // decimal fraction of any length.
    void ReadDecimalInches(std::size_t start) {
        _inches = Integer(start, _point);
        const double tail = Tail();
        if (!Has(_inch)) {
            _inches += Decimals(_point + 1, _text.size());
            return;
        }
        const std::size_t digits = _inch - _point - 1;
        _valid &= _inch > _point && digits >= 1 && digits <= 3 && tail == 0;
        if (_valid)
            _thousandths = Integer(_point + 1, _inch) * (digits == 1 ? 100 : digits == 2 ? 10 : 1);
    }

    void ReadInchesAndFraction(std::size_t start) {
        const double tail = Tail();
        _inches = Has(_inch) ? Integer(start, _inch) : tail;
        if (!Has(_bar)) return;
        // In 3"5/16 the numerator is the 5 between the inch mark and the bar, and the tail after
        // the bar, 16, is the denominator.
        const double numerator = Integer(_inch + 1, _bar);
        for (const int denominator : {2, 4, 8, 16, 32, 64})
            if (tail == denominator) _fraction = numerator / denominator;
    }

    // What follows the last mark. A mark with nothing before it is left in, and so refused.
    double Tail() {
        std::size_t start = 0;
        for (const std::size_t mark : {_foot, _inch, _point, _bar})
            if (Has(mark) && mark > start) start = mark + 1;
        return Integer(start, _text.size());
    }

    std::string_view Digits(std::size_t begin, std::size_t end) {
        // substr throws if begin lies past the end of the text. Callers pass 0 or the position
        // after a mark that was found, which is at most the size. Once a run has failed, later
        // ones come back empty and the reading stays invalid.
        const std::string_view run = _text.substr(begin, end - begin);
        _valid &= begin <= end && std::all_of(run.begin(), run.end(), zef::IsDecimalDigit);
        return _valid ? run : std::string_view();
    }

    double Integer(std::size_t begin, std::size_t end) {
        double value = 0;
        for (const char digit : Digits(begin, end)) value = value * 10 + (digit - '0');
        return value;
    }

    double Decimals(std::size_t begin, std::size_t end) {
        double value = 0;
        double place = 0;
        for (const char digit : Digits(begin, end)) value += (digit - '0') * std::pow(10, --place);
        return value;
    }

    std::string_view _text;
    std::size_t _foot, _inch, _point, _bar;
    double _feet = 0, _inches = 0, _thousandths = 0, _fraction = 0;
    bool _valid = true;
};

int DivisionsOfAnInch(ZEFDruUnitFIF::DisplayMode mode) {
    if (mode == ZEFDruUnitFIF::DisplayMode::Thousandths) return kThousandths;
    return mode == ZEFDruUnitFIF::DisplayMode::Sixteenths ? 16 : 64;
}

// What follows the whole inches, for a count of divisions.
std::string InchEnding(std::int64_t count, int divisions) {
    if (count == 0) return "\"";
    if (divisions == kThousandths) {
        // A count of 50 gives "1050", whose last nonzero digit is at index 2, so the two
        // characters from index 1 are "05": the leading zero stays and the trailing one goes.
        const std::string digits = std::to_string(kThousandths + count);  // A 1, then all three.
        return "." + digits.substr(1, digits.find_last_not_of('0')) + '"';
    }
    const std::int64_t common = std::gcd(count, divisions);
    return "\" " + std::to_string(count / common) + '/' + std::to_string(divisions / common);
}

}  // namespace

ZEFDruUnitFIF::DisplayMode ZEFDruUnitFIF::Mode() const {
    // The name is compared once; the result is then kept in _mode.
    if (_mode != DisplayMode::Unknown) return _mode;
    const ZEFUnicodeString& name = GetDefinition().name;
    if (name == "F_I_F64") return _mode = DisplayMode::SixtyFourths;
    if (name == "F_I_F16") return _mode = DisplayMode::Sixteenths;
    if (name == "F_I_DEC") return _mode = DisplayMode::Thousandths;
    ZEF_RAISE(InvalidType);
}

ZEFDru::Boolean ZEFDruUnitFIF::DecodeMKS(const ZEFUnicodeString& text, double& mksValue) const {
    mksValue = 0;
    if (!text.IsAscii()) return false;
    const zef::BlankFreeText compact(text.View());
    std::string_view rest = compact.View();
    const double sign = zef::TakeSign(rest);
    // An empty or blank text, or a sign alone, reads as zero.
    if (rest.empty()) return true;

    double metres;
    if (!FeetInchReader(rest).Read(metres)) return false;
    mksValue = sign * metres;
    return true;
}

ZEFUnicodeString ZEFDruUnitFIF::Show(double mksValue, int, bool rounding) const {
    std::string text = mksValue < 0 ? "-" : "";
    const double length = std::fabs(mksValue) / kInch;
    // Past this bound, or when not finite, the length is written in decimal feet, so the integer
    // casts below stay in range.
    if (!std::isfinite(length) || length > INT32_MAX)
        return text + ZEFDruNumbersDisplay::DoubleToUStringPlusUnit(
                          length / kInchesPerFoot, REALS_DECIMALS_NB, "ft", 0, rounding);

    const int divisions = DivisionsOfAnInch(Mode());
    const double whole = std::trunc(length);
    // Rounding comes before the split so that a full inch carries. With 16 divisions, 11.999
    // inches gives 0.999 * 16 + 0.5, cut to 16: that is one more inch and a count of 0, so the
    // text is 1' and not 11" 16/16.
    const auto rounded = static_cast<std::int64_t>((length - whole) * divisions + 0.5);
    const std::int64_t allInches = static_cast<std::int64_t>(whole) + rounded / divisions;
    const std::int64_t feet = allInches / kInchesPerFoot;
    const std::int64_t inches = allInches % kInchesPerFoot;
    const std::int64_t count = rounded % divisions;

    if (feet != 0) {
        text += std::to_string(feet) + '\'';
        if (inches == 0 && count == 0) return text;
        text += ' ';
    }
    return text + std::to_string(inches) + InchEnding(count, divisions);
}
