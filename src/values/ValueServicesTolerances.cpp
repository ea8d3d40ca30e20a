// ZEFDruValueServices: switches, tolerances and conversions between units.

#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/types/BasicTypeNames.h>
#include <pelmarix/units/ZEFDruMagnitude.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIDruUnit.h>

#include <algorithm>
#include <cmath>

namespace {

// The forced change-value modes.
constexpr int kAlwaysDifferent = 1;
constexpr int kFollowLevel = 2;
constexpr int kFirstAlwaysDifferentLevel = 8030;
constexpr int kFirstExactLevel = 14010;

constexpr double kSmallestRelativeTolerance = 1e-14;

ZEFIDruUnit_var StorageUnitOf(const ZEFIDruType_var& type) {
    return type->IsaKindOf(DruMagnitudeStr) ? ZEFIDruMagnitude_var(type)->StorageUnit() : nullptr;
}

}  // namespace

int ZEFDruValueServices::_MessagesEnabled = 1;
int ZEFDruValueServices::_UIEventsEnabled = 1;
int ZEFDruValueServices::_ForceChangeValueMode = kFollowLevel;
std::int16_t ZEFDruValueServices::_ForceChangeValueLevel = 0;

int ZEFDruValueServices::AreTXOMessagesEnabled() {
    return _MessagesEnabled;
}

void ZEFDruValueServices::EnableTXOMessages(int enabled) {
    _MessagesEnabled = enabled;
}

int ZEFDruValueServices::AreTXOUIEventsEnabled() {
    return _UIEventsEnabled;
}

void ZEFDruValueServices::EnableTXOUIEvents(int enabled) {
    _UIEventsEnabled = enabled;
}

void ZEFDruValueServices::ForceChangeValueR14(unsigned mode) {
    _ForceChangeValueMode = static_cast<int>(mode);
}

void ZEFDruValueServices::ForceChangeValue(std::int16_t level) {
    _ForceChangeValueLevel = level;
}

int ZEFDruValueServices::IsChangeValueForced() {
    return _ForceChangeValueMode == kFollowLevel ? _ForceChangeValueLevel : _ForceChangeValueMode;
}

int ZEFDruValueServices::AbsoluteCompare(double a, double b, double epsilon) {
    return epsilon >= std::abs(a - b);
}

int ZEFDruValueServices::RelativeCompare(double a, double b, double epsilon) {
    const int mode = IsChangeValueForced();
    if (mode >= kFirstExactLevel) return a - b == 0;
    if (mode == kAlwaysDifferent || mode >= kFirstAlwaysDifferentLevel) return 0;

    // An infinity would make the tolerance infinite, and so equal everything.
    if (!std::isfinite(a) || !std::isfinite(b)) return 0;
    const double scale = std::max(std::abs(a), std::abs(b));
    return scale * std::max(kSmallestRelativeTolerance, epsilon) >= std::abs(a - b);
}

double ZEFDruValueServices::ZEFDruGetEntirePart(double value) {
    return std::trunc(value);
}

double ZEFDruValueServices::GetEpsilonAsStored(const ZEFIDruMagnitude* magnitude) {
    const auto* engineMagnitude = ZEFSysDynamicCast<ZEFDruMagnitude>(magnitude);
    return engineMagnitude ? engineMagnitude->EpsilonAsStored() : 0;
}

double ZEFDruValueServices::MKSToModel(double value, const ZEFIDruType_var& type) {
    const ZEFIDruUnit_var unit = StorageUnitOf(type);
    return unit ? unit->FromMKS(value) : value;
}

double ZEFDruValueServices::ModelToMKS(double value, const ZEFIDruType_var& type) {
    const ZEFIDruUnit_var unit = StorageUnitOf(type);
    return unit ? unit->ToMKS(value) : value;
}

HRESULT ZEFDruValueServices::MKSToUnitGivenBySymbol(double value, const ZEFUnicodeString& symbol,
                                                    double& result, const ZEFIDruMagnitude_var&) {
    ZEFIDruUnit_var unit;
    ZEFDruDictionary::GetDictionary().FindUnit(symbol, unit);
    if (!unit) return E_FAIL;
    result = unit->FromMKS(value);
    return S_OK;
}
