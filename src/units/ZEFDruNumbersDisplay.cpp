#include <pelmarix/types/ZEFDruType.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <pelmarix/units/ZEFDruNumbersDisplay.h>
#include <pelmarix/values/ZEFDruInstantiateComponent.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/resources/ZEFIWuxUnitsSheetSettingAtt.h>
#include <platform/text/Numbers.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

using Display = ZEFDruNumbersDisplay;

constexpr int kDefaultThreshold = 6;
constexpr int kDefaultDecimals = 3;

// Null without a sheet.
const ZEFIWuxUnitsSheetSettingAtt* Settings() {
    static const ZEFIWuxUnitsSheetSettingAtt_var settings =
        ZEFDruInstantiateComponent(ZEFIWuxUnitsSheetSettingAtt::kController);
    return settings.Get();
}

int GetDecimalsNbProperty(const ZEFIDruMagnitude_var& magnitude, bool readOnly) {
    const ZEFIWuxUnitsSheetSettingAtt* const settings = Settings();
    if (!settings) return kDefaultDecimals;
    const auto decimalsOf = [&](const ZEFUnicodeString& name) {
        const int decimals = readOnly && !settings->GetSameDisplay()
                                 ? settings->GetReadOnlyDecimals(name)
                                 : settings->GetReadWriteDecimals(name);
        return std::clamp(decimals, 0, REALS_DECIMALS_NB);
    };

    // Every value shown comes through here, and the engine's own types need no query.
    if (const auto* engineType = ZEFSysDynamicCast<ZEFDruType>(magnitude.Identity()))
        return decimalsOf(engineType->BorrowName());
    const ZEFIDruType_var type = magnitude;
    return type ? decimalsOf(type->Name()) : kDefaultDecimals;
}

double PowerOfTen(std::int64_t exponent) {
    static constexpr double kCommon[] = {1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1,
                                         1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9};
    return exponent >= -9 && exponent <= 9 ? kCommon[exponent + 9] : std::pow(10, exponent);
}

struct Format {
    int decimals;
    bool trailingZeros;
    bool rounding;
    int highExponent = Display::GetHighExposantProperty();
    int lowExponent = Display::GetLowExposantProperty();
};

bool NeedsExponent(double size, const Format& format) {
    if (size >= PowerOfTen(format.highExponent)) return true;
    if (size == 0) return false;

    // A number that would show as zero gets an exponent, however low the threshold lies.
    std::int64_t low = format.lowExponent;
    if (format.decimals != REALS_DECIMALS_NB && format.decimals < low &&
        size < PowerOfTen(-format.decimals))
        low = ZEFSaturateToInt(std::ceil(-std::log10(size))) - 1;
    return size < PowerOfTen(-low) * (format.rounding ? 0.5 : 1);
}

// Halves go away from zero, and so does what misses the half only by a rounding error.
double RoundSize(double size, int decimals) {
    const double whole = std::trunc(size);
    const double fraction = size - whole;
    if (decimals == 0) return fraction >= 0.5 ? whole + 1 : whole;

    const double scale = PowerOfTen(decimals);
    const double kept = std::trunc(fraction * scale) / scale;
    const double rest = (fraction - kept) * 10 * scale;
    const bool goesUp = rest >= 5 || ZEFDruValueServices::RelativeCompare(rest, 5, 1e-12) != 0;
    return goesUp ? whole + kept + PowerOfTen(-decimals) : whole + kept;
}

// From the decimals, which end at `end`.
void RemoveTrailingZeros(std::string& text, std::size_t end, const Format& format) {
    if (format.trailingZeros || format.decimals == 0) return;
    std::size_t kept = end;
    while (text[kept - 1] == '0') --kept;
    if (text[kept - 1] == '.' || text[kept - 1] == ',') --kept;
    text.erase(kept, end - kept);
}

std::string FixedForm(double value, const Format& format) {
    const double size = RoundSize(std::fabs(value), format.decimals);
    std::string text = ZEFWriteFixed(value < 0 && size != 0 ? -size : size, format.decimals,
                                     ZEFDecimalPoint::Locale);
    RemoveTrailingZeros(text, text.size(), format);
    return text;
}

// The fixed form and its symbol, as a count of units of the last decimal written in one pass. It
// serves most of what is shown, but not what is huge, vanishes or lies close to a half: that takes
// the care of RoundSize. Answers whether it wrote the text.
bool WritePlainForm(double value, const Format& format, const char* symbol,
                    ZEFUnicodeString& text) {
    const double scaled = std::fabs(value) * PowerOfTen(format.decimals);
    if (scaled < 1 || scaled >= 1e13) return false;
    auto count = static_cast<std::int64_t>(scaled + 0.5);
    if (std::fabs(scaled - static_cast<double>(count)) > 0.49) return false;

    // The number grows leftwards from the middle and the symbol rightwards.
    char buffer[32];
    char* begin = buffer + std::size(buffer) / 2;
    char* end = begin;
    for (; *symbol; *end++ = *symbol++)
        if (end == std::end(buffer)) return false;

    int decimals = format.decimals;
    for (; !format.trailingZeros && decimals > 0 && count % 10 == 0; --decimals) count /= 10;
    for (int place = 0; place <= decimals || count != 0; ++place, count /= 10) {
        if (place == decimals && decimals != 0) *--begin = ZEFLocaleDecimalPoint();
        *--begin = static_cast<char>('0' + count % 10);
    }
    if (value < 0) *--begin = '-';
    text = std::string_view(begin, end);
    return true;
}

// Gives the exponent that starts at `exponent` three digits.
void NormalizeExponent(std::string& text, std::size_t exponent) {
    if (text.size() - exponent == std::string_view("e+00").size())
        text.insert(exponent + 2, 1, '0');
}

std::string ExponentForm(double value, const Format& format) {
    std::string text = ZEFWriteScientific(value, format.decimals, ZEFDecimalPoint::Locale);
    const std::size_t exponent = text.find('e');
    NormalizeExponent(text, exponent);
    RemoveTrailingZeros(text, exponent, format);
    return text;
}

ZEFUnicodeString FormatReal(double value, Format format, const char* symbol = "") {
    ZEF_ASSERT_AS(symbol, "iUnitSymbolToAdd");
    if (format.decimals == ZEFIDruUnit::kZeroDecimals) format.decimals = 0;
    ZEF_ASSERT_AS(format.decimals >= 0 && format.decimals <= REALS_DECIMALS_NB,
                  "nbDec >= 0 && nbDec <= REALS_DECIMALS_NB");
    if (!std::isfinite(value)) return ZEFWriteGeneral(value, ZEFDecimalPoint::Locale) + symbol;

    const double size = std::fabs(value);
    if (format.rounding && size < PowerOfTen(-format.decimals) * 0.5)
        return FixedForm(0, format) + symbol;
    if (NeedsExponent(size, format)) return ExponentForm(value, format) + symbol;
    ZEFUnicodeString text;
    if (!WritePlainForm(value, format, symbol, text)) text = FixedForm(value, format) + symbol;
    return text;
}

ZEFUnicodeString FormatInUnit(double value, const ZEFIDruUnit_var& unit,
                              const ZEFIDruMagnitude_var& magnitude, Display::DisplayMode mode,
                              bool rounding) {
    const Format format{GetDecimalsNbProperty(magnitude, (mode & Display::kReadWrite) == 0),
                        (mode & Display::kTrailingZeros) != 0, rounding};
    return FormatReal(value, format, unit ? unit->Symbol().CastToCharPtr() : "");
}

bool IsRefused(Display::DisplayMode mode) {
    return (mode & Display::kRefused) != 0;
}

}  // namespace

ZEFUnicodeString ZEFDruNumbersDisplay::DoubleToUString(double value, int decimals,
                                                       int trailingZeros, bool rounding) {
    return FormatReal(value, {decimals, trailingZeros != 0, rounding});
}

ZEFUnicodeString ZEFDruNumbersDisplay::DoubleToUString(double value, int decimals, int highExponent,
                                                       int lowExponent, int trailingZeros,
                                                       bool rounding) {
    return FormatReal(value, {decimals, trailingZeros != 0, rounding, highExponent, lowExponent});
}

ZEFUnicodeString ZEFDruNumbersDisplay::DoubleToUStringPlusUnit(double value, int decimals,
                                                               const char* symbol,
                                                               int trailingZeros, bool rounding) {
    return FormatReal(value, {decimals, trailingZeros != 0, rounding}, symbol);
}

ZEFUnicodeString ZEFDruNumbersDisplay::DoubleToUStringPlusUnit(double value, int decimals,
                                                               int highExponent, int lowExponent,
                                                               const char* symbol,
                                                               int trailingZeros, bool rounding) {
    return FormatReal(value, {decimals, trailingZeros != 0, rounding, highExponent, lowExponent},
                      symbol);
}

char* ZEFDruNumbersDisplay::DoubleToString(double value, int decimals, int trailingZeros,
                                           bool rounding) {
    return DoubleToStringPlusUnit(value, decimals, "", trailingZeros, rounding);
}

char* ZEFDruNumbersDisplay::DoubleToStringPlusUnit(double value, int decimals, const char* symbol,
                                                   int trailingZeros, bool rounding) {
    const ZEFUnicodeString text =
        DoubleToUStringPlusUnit(value, decimals, symbol, trailingZeros, rounding);
    const std::size_t size = text.View().size() + 1;
    char* const copy = new char[size];
    std::copy_n(text.CastToCharPtr(), size, copy);
    return copy;
}

HRESULT ZEFDruNumbersDisplay::MksDoubleToString(double mksValue,
                                                const ZEFIDruMagnitude_var& magnitude,
                                                ZEFUnicodeString& text, DisplayMode mode,
                                                ZEFDruScale scale) {
    if (!magnitude || IsRefused(mode)) return E_FAIL;
    const ZEFIDruUnit_var unit = ZEFDruScaleManagement::CurrentUnit(magnitude, scale);
    text = FormatInUnit(unit ? unit->FromMKS(mksValue) : mksValue, unit, magnitude, mode, false);
    return S_OK;
}

HRESULT ZEFDruNumbersDisplay::ModelDoubleToString(double storedValue,
                                                  const ZEFIDruMagnitude_var& magnitude,
                                                  ZEFUnicodeString& text, DisplayMode mode) {
    if (!magnitude || IsRefused(mode)) return E_FAIL;
    return MksDoubleToString(magnitude->StorageUnit()->ToMKS(storedValue), magnitude, text, mode);
}

HRESULT ZEFDruNumbersDisplay::DoubleToString(double value, const ZEFIDruUnit_var& unit,
                                             ZEFUnicodeString& text, DisplayMode mode) {
    if (!unit) return E_FAIL;
    return MksDoubleToString(unit->ToMKS(value), unit->Magnitude(), text, mode);
}

HRESULT ZEFDruNumbersDisplay::DoubleToString(double value, const char* unitSymbol,
                                             ZEFUnicodeString& text, DisplayMode mode) {
    if (!unitSymbol) return E_FAIL;
    return DoubleToString(value, ZEFIDruUnit_var(ZEFDruTypeDico::FindUnitBySymbol(unitSymbol)),
                          text, mode);
}

HRESULT ZEFDruNumbersDisplay::DoubleToStringForceUnit(double value, const ZEFIDruUnit_var& unit,
                                                      ZEFUnicodeString& text, DisplayMode mode,
                                                      bool rounding,
                                                      const ZEFIDruMagnitude_var& magnitude) {
    if (!unit || IsRefused(mode)) return E_FAIL;
    text = FormatInUnit(value, unit, magnitude ? magnitude : unit->Magnitude(), mode, rounding);
    return S_OK;
}

HRESULT ZEFDruNumbersDisplay::DoubleToStringForceUnit(double value, const ZEFIDruUnit_var& unit,
                                                      ZEFUnicodeString& text, DisplayMode mode,
                                                      const ZEFIDruMagnitude_var& magnitude) {
    return DoubleToStringForceUnit(value, unit, text, mode, false, magnitude);
}

int ZEFDruNumbersDisplay::GetHighExposantProperty() {
    return Settings() ? Settings()->GetHighExponent() : kDefaultThreshold;
}

int ZEFDruNumbersDisplay::GetLowExposantProperty() {
    return Settings() ? Settings()->GetLowExponent() : kDefaultThreshold;
}

int ZEFDruNumbersDisplay::GetSameDisplayForRORWProperty() {
    return !Settings() || Settings()->GetSameDisplay();
}

int ZEFDruNumbersDisplay::GetShowTrailingZerosProperty() {
    return Settings() && Settings()->GetShowTrailingZeros();
}

int ZEFDruNumbersDisplay::GetRODecimalsNbProperty(const ZEFIDruMagnitude_var& magnitude) {
    return GetDecimalsNbProperty(magnitude, true);
}

int ZEFDruNumbersDisplay::GetRWDecimalsNbProperty(const ZEFIDruMagnitude_var& magnitude) {
    return GetDecimalsNbProperty(magnitude, false);
}
