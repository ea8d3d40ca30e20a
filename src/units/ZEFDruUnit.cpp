/*
 * Converts numbers between a unit and MKS, and reads and writes them as text with the unit's
 * symbol. The definition given to the constructor drives this: its factor is kept inverted for
 * both conversions, and its symbol ends the text on the way in and out. The ways to show a value
 * meet in one Show, which converts it and leaves the text to ShowInUnit. Interfaces that the unit
 * lacks are looked for on the startup object of the same name.
 */
#include "src/units/Texts.h"

#include <pelmarix/types/ZEFDruTypeDico.h>
#include <pelmarix/units/ZEFDruNumbersDisplay.h>
#include <pelmarix/units/ZEFDruUnit.h>
#include <platform/component/Registration.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/resources/ZEFMsgCatalog.h>

ZEF_REGISTER(Implementation<ZEFDruUnit, ZEFIDruUnit>());

namespace {

std::string_view WithoutTrailing(std::string_view text, char character) {
    while (text.ends_with(character)) text.remove_suffix(1);
    return text;
}

// A magnitude tries its units one after the other, so most calls must fail on the last character.
bool EndsWith(std::string_view text, std::string_view symbol) {
    return text.size() >= symbol.size() &&
           std::equal(symbol.rbegin(), symbol.rend(), text.rbegin());
}

}  // namespace

ZEFDruUnit::ZEFDruUnit(Definition definition) : _definition(std::move(definition)) {
    const double factor = _definition.factor;
    // The asserted range shuts out zero, negative and NaN factors, so the inverse is finite and
    // positive. A factor of 0.001 is kept as 1000, and without an offset ToMKS(5) is then 5 / 1000
    // = 0.005.
    ZEF_ASSERT(factor > 1e-64 && factor < 1e64);
    _perMksUnit = 1 / factor;
}

HRESULT ZEFDruUnit::QueryInterface(ZEFIID interfaceId, void** face) const {
    const HRESULT result = ZEFBaseUnknown::QueryInterface(interfaceId, face);
    if (SUCCEEDED(result)) return result;

    // The interface is answered by the startup object here, not by this unit.
    if (const ZEFBaseUnknown* startup = ZEFDruTypeDico::FindSU(_definition.name, true))
        return startup->QueryInterface(interfaceId, face);
    if (ZEFDevelopmentStage())
        ZEFPrintDiagnostic(
            ("[E] unit " + _definition.name + " has no startup in Literals.feat\n").View());
    return result;
}

ZEFUnicodeString ZEFDruUnit::NLSName() const {
    const ZEFUnicodeString text = ZEFMsgCatalog::BuildMessage("ZEFDruUnits", _definition.name);
    return text.IsNull() ? _definition.name : text;
}

// Stored numbers depend on these two forms to the last bit: do not simplify them.
double ZEFDruUnit::ToMKS(double value) const {
    // The offset counts in this unit, not in MKS, so it comes off before the scaling and goes on
    // after it in FromMKS.
    return (value - _definition.offset) / _perMksUnit;
}

double ZEFDruUnit::FromMKS(double mksValue) const {
    return _perMksUnit * mksValue + _definition.offset;
}

ZEFDru::Boolean ZEFDruUnit::Decode(const ZEFUnicodeString& text, double& value) const {
    value = 0;
    // A symbol that itself ends in a blank must find that blank in the text, so trailing blanks
    // are cut just for the other symbols.
    const std::string_view symbol = _definition.symbol.View();
    std::string_view typed = text.View();
    if (!symbol.ends_with(' ')) typed = WithoutTrailing(WithoutTrailing(typed, ' '), '\t');
    if (!EndsWith(typed, symbol)) return false;
    typed.remove_suffix(symbol.size());
    return zef::ReadTypedNumber(typed, value);
}

ZEFDru::Boolean ZEFDruUnit::DecodeMKS(const ZEFUnicodeString& text, double& mksValue) const {
    double value;
    const bool read = Decode(text, value);
    mksValue = read ? ToMKS(value) : 0;
    return read;
}

ZEFUnicodeString ZEFDruUnit::Show(double mksValue, int decimals) const {
    return Show(mksValue, decimals, false);
}

ZEFUnicodeString ZEFDruUnit::ShowRounded(double mksValue, int decimals) const {
    return Show(mksValue, decimals, true);
}

ZEFUnicodeString ZEFDruUnit::Show(double mksValue, int decimals, bool rounding) const {
    return ShowInUnit(FromMKS(mksValue), decimals, rounding);
}

ZEFUnicodeString ZEFDruUnit::ShowInUnit(double value, int decimals, bool rounding) const {
    return ZEFDruNumbersDisplay::DoubleToUStringPlusUnit(
        value, DisplayDecimals(decimals), _definition.symbol.CastToCharPtr(),
        ZEFDruNumbersDisplay::GetShowTrailingZerosProperty(), rounding);
}

int ZEFDruUnit::DisplayDecimals(int decimals) const {
    if (decimals == kDefaultDecimals)
        return ZEFDruNumbersDisplay::GetRWDecimalsNbProperty(Magnitude());
    return decimals == kZeroDecimals ? 0 : decimals;
}

ZEFIDruMagnitude_var ZEFDruUnit::Magnitude() const {
    return _magnitude.Lock();
}

void ZEFDruUnit::SetMagnitude(const ZEFBaseUnknown* magnitude) {
    ZEF_ASSERT_AS(magnitude, "mag");
    // While the magnitude held is alive, a later one is ignored; it can be replaced once it is
    // gone.
    if (!_magnitude.IsAlive()) _magnitude = magnitude;
}
