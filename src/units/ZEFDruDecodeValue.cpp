#include "src/units/MagnitudesByDimension.h"
#include "src/units/Texts.h"
#include "src/units/ZEFDruUnitSymbolCache.h"

#include <pelmarix/units/ZEFDruDecodeValue.h>

#include <cmath>
#include <cstdint>
#include <optional>

namespace {

constexpr int kScalarMark = ZEFIDruMKSUnit::kScalarMark;
constexpr int kMaxExponent = 32;
constexpr std::size_t kLongestPrefix = 3;

// With the number of prefixed units in one plain unit.
constexpr struct {
    std::string_view text;
    double multiplier;
} kPrefixes[] = {{"", 1},     {"mic", 1e6}, {"da", 0.1}, {"m", 1000}, {"c", 100},  {"d", 10},
                 {"h", 0.01}, {"k", 0.001}, {"M", 1e-6}, {"G", 1e-9}, {"T", 1e-12}};

// The unit that an expression, or as much of it as has been read, stands for.
struct CompoundUnit {
    std::array<std::int64_t, ZEFIDruMKSUnit::kIndexCount> exponents{};
    double factor = 1;  // How many of it make one MKS unit.
};

// The longest symbol that the text ends with decides, so a whole symbol wins over a prefixed one.
std::optional<ZEFDruUnitSymbolEntry> LookUpPrefixedSymbol(std::string_view text) {
    for (std::size_t skip = 0; skip <= kLongestPrefix && skip < text.size(); ++skip) {
        const ZEFDruUnitSymbolEntry* const entry = ZEFDruLookUpUnitSymbol(text.substr(skip));
        if (!entry) continue;
        for (const auto& prefix : kPrefixes)
            if (prefix.text == text.substr(0, skip))
                return ZEFDruUnitSymbolEntry{entry->exponents, prefix.multiplier * entry->factor};
        break;
    }
    return std::nullopt;
}

// Multiplies or divides the unit by a prefixed symbol with its exponent.
bool ZEFDruDecodeUnitFactor(std::string_view text, bool divides, CompoundUnit& unit) {
    std::size_t digits = text.size();
    while (digits > 0 && zef::IsDecimalDigit(text[digits - 1])) --digits;
    int exponent = 1;
    if (digits < text.size()) ZEFReadLeadingInteger(text.substr(digits), exponent);
    if (exponent == INT32_MAX) return false;  // It did not fit.

    const std::optional<ZEFDruUnitSymbolEntry> entry = LookUpPrefixedSymbol(text.substr(0, digits));
    if (!entry) return false;

    const double factor = exponent == 1 ? entry->factor : std::pow(entry->factor, exponent);
    unit.factor = divides ? unit.factor / factor : unit.factor * factor;
    const std::int64_t power = divides ? -exponent : exponent;
    for (std::size_t index = 0; index < unit.exponents.size(); ++index)
        unit.exponents[index] += power * entry->exponents[index];
    return std::isnormal(unit.factor);
}

bool IsOperator(char c) {
    return c == 'x' || c == '_';
}

// The first factor ends at an operator, or after its exponent.
std::size_t FactorLength(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() && !IsOperator(text[length]) && !zef::IsDecimalDigit(text[length]))
        ++length;
    while (length < text.size() && zef::IsDecimalDigit(text[length])) ++length;
    return length;
}

bool ZEFDruDecodeUnitExpression(std::string_view text, CompoundUnit& unit) {
    if (text == "o_oo")
        return ZEFDruDecodeUnitFactor(text, false, unit);  // A symbol, not a quotient.

    while (!text.empty()) {
        const bool divides = text.front() == '_';
        if (IsOperator(text.front())) text.remove_prefix(1);
        const std::size_t length = FactorLength(text);
        if (!ZEFDruDecodeUnitFactor(text.substr(0, length), divides, unit)) return false;
        text.remove_prefix(length);
    }
    return true;
}

// Nothing when an exponent is out of range, or unless the unit is either scalar or dimensioned.
std::optional<ZEFDruMKSUnit::Exponents> DimensionOf(const CompoundUnit& unit) {
    ZEFDruMKSUnit::Exponents exponents{};
    bool dimensioned = false;
    for (int index = 0; index <= kScalarMark; ++index) {
        if (std::abs(unit.exponents[index]) > kMaxExponent) return std::nullopt;
        exponents[index] = static_cast<std::int8_t>(unit.exponents[index]);
        dimensioned |= index != kScalarMark && exponents[index] != 0;
    }
    const bool scalar = exponents[kScalarMark] != 0;
    if (scalar == dimensioned) return std::nullopt;
    exponents[kScalarMark] = scalar;
    return exponents;
}

}  // namespace

HRESULT ZEFDruDecodeValue(const ZEFUnicodeString& text, double& mksValue,
                          ZEFIDruMagnitude_var& magnitude) {
    mksValue = 0;
    magnitude = nullptr;

    double number;
    const std::size_t numberLength =
        ZEFReadLeadingReal(text.View(), number, ZEFDecimalPoint::LocaleOrPoint);
    const zef::BlankFreeText expression(text.View().substr(numberLength));
    CompoundUnit unit;
    if (std::isnan(number) || !ZEFDruDecodeUnitExpression(expression.View(), unit)) return E_FAIL;
    const std::optional<ZEFDruMKSUnit::Exponents> dimension = DimensionOf(unit);
    if (!dimension) return E_FAIL;

    int matches = 0;
    ZEFDruFindMagnitudesOfDimension(*dimension, [&](const ZEFIDruMagnitude& match) {
        if (++matches == 1) magnitude = &match;
    });
    if (matches == 0) return E_FAIL;
    mksValue = number / unit.factor;
    return matches == 1 ? S_OK : S_FALSE;
}
