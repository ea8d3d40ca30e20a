/*
 * Writes and reads an angle as degrees, minutes and seconds, or a time as hours, minutes and
 * seconds, depending on the measure. SplitValue cuts the amount into a sign and three number
 * texts, which Show joins with their symbols. DecodeMKS first tries the base class's reading, one
 * number with the unit's symbol, and then has ReadPart consume the text from the left, level by
 * level. The levels also serve as indices into symbols and parts, so their values must follow that
 * order.
 */
#include "src/units/Texts.h"

#include <pelmarix/units/ZEFDruNumbersDisplay.h>
#include <pelmarix/units/ZEFDruUnitHogMinSec.h>
#include <platform/component/Registration.h>

#include <cmath>

ZEF_REGISTER(Implementation<ZEFDruUnitHogMinSec, ZEFDruUnit>());

namespace {

using Level = ZEFDruUnitHogMinSec::Level;
using Measure = ZEFDruUnitHogMinSec::Measure;

constexpr Level kLevels[] = {Level::Whole, Level::Minutes, Level::Seconds};
constexpr std::string_view kDegreeSign = "\xC2\xB0";

// Seconds are written without an exponent, whatever the thresholds of the settings: its "e" would
// end the number when a symbol holds that letter, and the text would not read back.
constexpr int kSecondsHighExponent = 2;  // No seconds reach 100.
constexpr int kSecondsLowExponent = REALS_DECIMALS_NB + 1;

// The symbols of one level. The first is written; any is read, but for the empty ones.
using Symbols = std::array<std::string_view, 3>;

const Symbols& SymbolsOf(Measure measure, Level level) {
    static constexpr Symbols kDegrees[] = {
        {"deg", "dgr", kDegreeSign}, {"min", "'"}, {"sec", "\""}};
    static constexpr Symbols kHours[] = {{"h"}, {"mn"}, {"s"}};
    return (measure == Measure::Degrees ? kDegrees : kHours)[static_cast<int>(level)];
}

}  // namespace

ZEFDruUnitHogMinSec::ZEFDruUnitHogMinSec(Definition definition, Measure measure)
    : ZEFDruUnit(std::move(definition)), _measure(measure) {}

void ZEFDruUnitHogMinSec::SplitValue(ZEFListValZEFUnicodeString& parts, double mksValue,
                                     int decimals, bool rounding) const {
    // In hours, 7384.5 gives 2.05125: the whole part is 2, the rest makes 3.075 minutes, so 3, and
    // 0.075 * 60 leaves 4.5 seconds.
    const double amount = std::fabs(mksValue) / (_measure == Measure::Degrees ? Factor() : 3600);
    double whole = std::trunc(amount);
    const double allMinutes = (amount - whole) * 60;
    double minutes = std::trunc(allMinutes);
    double seconds = (allMinutes - minutes) * 60;

    // Rounded to the decimals shown, so that exactly the seconds that would show as 60 carry.
    const int shownDecimals = DisplayDecimals(decimals);
    const double scale = std::pow(10, static_cast<double>(shownDecimals));
    seconds = std::round(seconds * scale) / scale;
    // With two decimals, 3599.999 s splits into 59 minutes and 59.999 seconds. These round to 60,
    // so the carry runs through both levels and leaves 1 hour, 0 minutes and 0 seconds.
    if (seconds >= 60) {
        seconds = 0;
        if (++minutes == 60) {
            minutes = 0;
            ++whole;
        }
    }

    // The list is indexed from 1: the sign is at 1 and the numbers are at 2 to 4, hence the "2 +"
    // in Show.
    parts = {mksValue < 0 ? "-" : "+", ZEFWriteFixed(whole, 0, ZEFDecimalPoint::Locale),
             ZEFWriteFixed(minutes, 0, ZEFDecimalPoint::Locale),
             ZEFDruNumbersDisplay::DoubleToUString(
                 seconds, shownDecimals, kSecondsHighExponent, kSecondsLowExponent,
                 ZEFDruNumbersDisplay::GetShowTrailingZerosProperty(), rounding)};
}

ZEFUnicodeString ZEFDruUnitHogMinSec::Show(double mksValue, int decimals, bool rounding) const {
    if (!std::isfinite(mksValue)) return ZEFDruUnit::Show(mksValue, decimals, rounding);

    ZEFListValZEFUnicodeString parts;
    SplitValue(parts, mksValue, decimals, rounding);
    std::string text;
    for (const Level level : kLevels) {
        const ZEFUnicodeString& number = parts[2 + static_cast<int>(level)];
        if (number != "0") text.append(number.View()).append(SymbolsOf(_measure, level).front());
    }
    // When each part was left out the sign goes too, so a tiny negative value does not show as
    // minus zero.
    if (text.empty()) return text.append("0").append(SymbolsOf(_measure, Level::Whole).front());
    return parts[1] == "-" ? '-' + text : text;
}

HRESULT ZEFDruUnitHogMinSec::ReadPart(std::string_view& text, Level level, double& value) const {
    value = 0;
    for (const std::string_view symbol : SymbolsOf(_measure, level)) {
        if (symbol.empty() || text.find(symbol) == std::string_view::npos) continue;

        // The number ends at the first character that the symbol holds.
        const std::string_view number = text.substr(0, text.find_first_of(symbol));
        // The character found lies at or before the symbol, so this never removes more than the
        // text holds. A sign is refused here because DecodeMKS has already taken the one allowed,
        // at the front.
        text.remove_prefix(number.size() + symbol.size());
        const bool isSigned = number.starts_with('+') || number.starts_with('-');
        return !isSigned && zef::ReadTypedNumber(number, value) ? S_OK : E_FAIL;
    }
    return S_FALSE;
}

ZEFDru::Boolean ZEFDruUnitHogMinSec::DecodeMKS(const ZEFUnicodeString& text,
                                               double& mksValue) const {
    if (ZEFDruUnit::DecodeMKS(text, mksValue)) return true;

    const zef::BlankFreeText compact(text.View());
    std::string_view rest = compact.View();
    if (rest.empty()) return true;
    const double sign = zef::TakeSign(rest);

    std::array<double, std::size(kLevels)> parts;
    bool anyPart = false;
    // The order of levels is the order required in the text: 2h3mn reads, but in 3mn2h the number
    // before the "h" would be "3mn2", which fails.
    for (const Level level : kLevels) {
        const HRESULT result = ReadPart(rest, level, parts[static_cast<int>(level)]);
        if (FAILED(result)) return false;
        anyPart |= result == S_OK;
    }
    // A level that is missing counts as 0, but at least one must be there; a sign alone is not
    // enough.
    if (!anyPart) return false;

    const auto [whole, minutes, seconds] = parts;
    mksValue = _measure == Measure::Degrees
                   ? (minutes / 60 + whole + seconds / 3600) * sign * Factor()
                   : sign * (minutes * 60 + whole * 3600 + seconds);
    return rest.empty();
}
