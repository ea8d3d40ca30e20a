#include "src/values/ValueRules.h"

#include <pelmarix/types/ZEFDruContext.h>
#include <pelmarix/types/ZEFDruType.h>
#include <pelmarix/units/ZEFDruMagnitude.h>
#include <pelmarix/units/ZEFDruUnit.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFParmNotification.h>
#include <platform/resources/Environment.h>
#include <platform/resources/ZEFSettingRepository.h>

#include <cmath>

namespace {

constexpr double kNoEpsilon = -1;

int ZEFDruBasicTypeIsAMagnitude(ZEFBaseUnknown* component, ZEFIID) {
    const auto* impl = ZEFSysDynamicCast<ZEFDruType>(component);
    ZEF_ASSERT(impl);
    return impl->IsMagnitude();
}

// What follows the magnitude's name in the key of its setting.
const char* KeySuffix(ZEFDruScale scale) {
    switch (scale) {
        case ZEFNormalScale:
            return "";
        case ZEFLargeScale:
            return "_Large";
        case ZEFExtraLargeScale:
            return "_ExtraLarge";
        case ZEFSmallScale:
            return "_Small";
        case ZEFExtraSmallScale:
            return "_ExtraSmall";
        case ZEFNanometricScale:
            return "_Nanometric";
    }
    ZEF_FATAL("0");
}

}  // namespace

ZEF_REGISTER(DataExtension<ZEFDruMagnitude, ZEFIDruMagnitude>("ZEFDruType"));
ZEF_REGISTER(Condition<ZEFIDruMagnitude>("ZEFDruType", ZEFDruBasicTypeIsAMagnitude));

ZEFDru::Boolean ZEFDruMagnitude::doubleAsStored_ = false;

ZEFUnicodeString ZEFDruMagnitude::Name() const {
    return ZEFIDruType_var(this)->UserName();
}

ZEFUnicodeString ZEFDruMagnitude::TypeName() const {
    return ZEFIDruType_var(this)->Name();
}

double ZEFDruMagnitude::Epsilon() const {
    const double stored = EpsilonAsStored();
    if (doubleAsStored_) return stored;
    return _units.IsEmpty() ? kNoEpsilon : UnitAt(1)->ToMKS(stored);
}

double ZEFDruMagnitude::EpsilonAsStored() const {
    if (_epsilon < 0) {
        if (_units.IsEmpty()) return kNoEpsilon;
        _epsilon = UnitAt(1)->FromMKS(-_epsilon);
    }
    return _epsilon;
}

ZEFDru::Boolean ZEFDruMagnitude::Compare(double a, double b) const {
    static const bool disregardEpsilon =
        ZEFGetEnv("ZEFDruDisregardEpsilonValueForZEFDruMagnitudeCompare").has_value();
    if (disregardEpsilon)
        return ZEFDruValueServices::RelativeCompare(a, b, zef::kRelativeTolerance) != 0;
    return a == b || Epsilon() > std::fabs(a - b);
}

void ZEFDruMagnitude::SetUnits(const ZEFListValZEFBaseUnknown_var* units) {
    // A copy, since the list may be this magnitude's own.
    const ZEFListValZEFBaseUnknown_var wanted = units ? *units : ZEFListValZEFBaseUnknown_var();
    _units.RemoveAll();
    for (const ZEFBaseUnknown_var& unit : wanted) Add(unit);
}

void ZEFDruMagnitude::Add(const ZEFIDruUnit_var& unit) {
    ZEF_ASSERT_AS(unit, "pUnit");
    _units.Append(unit);
    if (auto* engineUnit = ZEFSysDynamicCast<ZEFDruUnit>(unit.Get()))
        engineUnit->SetMagnitude(this);
}

// Only Add fills the list, so its elements need no query.
ZEFIDruUnit* ZEFDruMagnitude::UnitAt(int position) const {
    return static_cast<ZEFIDruUnit*>(_units[position].Get());
}

ZEFIDruUnit_var ZEFDruMagnitude::StorageUnit() const {
    return _units.IsEmpty() ? nullptr : UnitAt(1);
}

ZEFIDruMKSUnit_var ZEFDruMagnitude::MKS() const {
    ZEF_ASSERT_AS(_dimension, "(ZEFBaseUnknown *)m_mks");
    return _dimension;
}

void ZEFDruMagnitude::SetMKS(const ZEFIDruMKSUnit_var& dimension) {
    const auto* engineDimension = ZEFSysDynamicCast<ZEFDruMKSUnit>(dimension.Get());
    _exponents = engineDimension ? &engineDimension->GetExponents() : nullptr;
    _dimension = dimension;
}

std::uint8_t& ZEFDruMagnitude::CurrentPosition(ZEFDruScale scale) const {
    ZEF_ASSERT_AS(scale > 0 && scale < std::ssize(_currentPositions),
                  "iScale > 0 && iScale < sizeof(m_currentUnit) / sizeof(*m_currentUnit)");
    return _currentPositions[scale];
}

int ZEFDruMagnitude::PositionFromSettings(ZEFDruScale scale) const {
    const ZEFSettingRepository* const settings = ZEFSettingRepository::GetRepository("dru");
    if (!ZEF_CHECK_AS(settings, "druSetting")) return 1;

    const ZEFUnicodeString key = TypeName() + KeySuffix(scale);
    int position = key == "MOLARCONCENTRATION" ? 2 : 1;
    settings->ReadSetting(key, position);
    return position >= 1 && position <= _units.Size() ? position : 1;
}

ZEFIDruUnit_var ZEFDruMagnitude::CurrentUnit() const {
    return CurrentUnit(ZEFNormalScale);
}

ZEFIDruUnit_var ZEFDruMagnitude::CurrentUnit(ZEFDruScale scale) const {
    std::uint8_t& position = CurrentPosition(scale);
    if (position == 0 || position > _units.Size()) {
        if (_units.IsEmpty()) return nullptr;
        ZEF_ASSERT_AS(_units.Size() <= UINT8_MAX, "nUnits < 256");
        position = static_cast<std::uint8_t>(PositionFromSettings(scale));
    }
    return UnitAt(position);
}

void ZEFDruMagnitude::SetCurrentUnit(const ZEFIDruUnit_var& unit, ZEFDru::Boolean) {
    SetCurrentUnit(ZEFNormalScale, unit);
}

void ZEFDruMagnitude::SetCurrentUnit(ZEFDruScale scale, const ZEFIDruUnit_var& unit) {
    std::uint8_t& current = CurrentPosition(scale);
    const int position = _units.Locate(unit);
    if (position == 0) return;
    ZEF_ASSERT_AS(_units.Size() <= UINT8_MAX, "nUnits < 256");
    current = static_cast<std::uint8_t>(position);

    ZEFParmNotification notification(this);
    DispatchCallbacks(*this, GetChangeUnitNotification(), &notification);
}

ZEFCallbackEvent ZEFDruMagnitude::GetChangeUnitNotification() const {
    return "OnChangeUnit";
}

ZEFDru::Boolean ZEFDruMagnitude::DecodeReal(const ZEFUnicodeString& text, double& mksValue) const {
    const ZEFIDruUnit_var current = CurrentUnit();
    if (ZEFDruContext::Convert(text, mksValue)) {
        if (current) mksValue = current->ToMKS(mksValue);
        return true;
    }

    if (current && current->DecodeMKS(text, mksValue)) return true;
    for (int position = 1; position <= _units.Size(); ++position) {
        const ZEFIDruUnit* const unit = UnitAt(position);
        if (unit != current.Get() && unit->DecodeMKS(text, mksValue)) return true;
    }
    mksValue = 0;
    return false;
}

void ZEFDruMagnitude::InternalAddUnit(ZEFIDruUnit* unit) {
    Add(unit);
}

void ZEFDruMagnitude::InternalSetEpsilon(double epsilon) {
    ZEF_ASSERT_AS(_epsilon == 0, "m_epsilon == 0");
    ZEF_ASSERT_AS(epsilon >= 0, "eps >= 0");
    _epsilon = -epsilon;
}

void ZEFDruMagnitude::InternalSetMks(ZEFIDruMKSUnit* dimension) {
    ZEF_ASSERT_AS(dimension && !_dimension, "mks && !m_mks");
    SetMKS(dimension);
}

void ZEFDruMagnitude::InternalSetMksUnit(ZEFIDruUnit* unit) {
    ZEF_ASSERT_AS(!_mksUnit && unit, "!m_mksUnit && mksUnit");
    _mksUnit = unit;
}
