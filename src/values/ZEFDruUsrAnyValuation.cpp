// Setting a typed value. A number or a text with a unit that is taken allocates nothing here.
#include "src/values/ValueRules.h"

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/errors/Messages.h>
#include <pelmarix/errors/ZEFDruRaiseExc.h>
#include <pelmarix/errors/ZEFTXOPmxValueError.h>
#include <pelmarix/errors/ZEFTXOPmxWrongFormat.h>
#include <pelmarix/parameters/ZEFDruParmManipulator.h>
#include <pelmarix/types/BasicTypeNames.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <pelmarix/units/ZEFDruDecodeValue.h>
#include <pelmarix/units/ZEFDruScaleManagement.h>
#include <pelmarix/units/ZEFDruUnit.h>
#include <pelmarix/values/ZEFDruUsrAny.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/knowledge/ZEFIDruFunctionFactory.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>
#include <platform/knowledge/ZEFIEnumereType.h>
#include <platform/resources/Environment.h>
#include <platform/text/ZEFTime.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

using BoundKind = ZEFIParmManipulator::BoundKind;
using TestRC = ZEFIParmManipulator::TestRC;

constexpr const char* kErrorCatalog = "ZEFDruErrors";

ZEFDruVRC Refused() {
    return ZEFDruVRC(E_FAIL);
}

ZEFDruVRC Invalid() {
    ZEFDruVRC result(E_FAIL);
    result.invalidValue = true;
    return result;
}

ZEFDruVRC WrongFormat() {
    ZEFDruVRC result(E_FAIL);
    result.wrongFormat = true;
    return result;
}

// Stores a value that nothing checks.
template <class T>
ZEFDruVRC Replace(T& stored, T value) {
    return ZEFDruVRC(std::exchange(stored, value) == value ? S_FALSE : S_OK);
}

bool IsBelowTolerance(double value, const ZEFIDruMagnitude* magnitude) {
    static const bool disregarded =
        ZEFGetEnv("ZEFDruDisregardEpsilonValueForCheckValue").has_value();
    return magnitude && !disregarded && value != 0 &&
           std::abs(value) < ZEFDruValueServices::GetEpsilonAsStored(magnitude);
}

// Moves a value that crossed a clamping bound onto it, and refuses any other that the test does.
void ApplyManipulator(const ZEFIParmManipulator& manipulator, double& value, ZEFDruVRC& result) {
    result.checkCode = manipulator.TestValue(value);
    if (result.checkCode == TestRC::Accepted) return;
    result.code = E_FAIL;
    if (result.checkCode == TestRC::NotAuthorized) return;

    double lower = 0;
    double upper = 0;
    BoundKind lowerKind = BoundKind::None;
    BoundKind upperKind = BoundKind::None;
    manipulator.GetRange(lower, lowerKind, upper, upperKind);

    const bool below = result.checkCode == TestRC::BelowRange;
    if ((below ? lowerKind : upperKind) != BoundKind::InclusiveClamped) return;
    value = below ? lower : upper;
    result.code = S_FALSE;
}

// A number read from a text.
struct Decoded {
    double number = 0;
    bool inStorageUnit = false;  // Otherwise in MKS.
};

std::optional<Decoded> DecodeWithUnit(const ZEFUnicodeString& text,
                                      const ZEFIDruMagnitude_var& magnitude) {
    double number = 0;

    // The storage unit comes first because its numbers need no conversion, and so stay exact.
    const auto* storageUnit = ZEFSysDynamicCast<ZEFDruUnit>(magnitude->StorageUnit().Get());
    if (storageUnit && storageUnit->Decode(text, number)) return Decoded{number, true};
    if (magnitude->DecodeReal(text, number)) return Decoded{number};

    // An expression without a number names a dimension, not a value: "mm" is no length of zero.
    if (ZEFReadLeadingReal(text.View(), number, ZEFDecimalPoint::LocaleOrPoint) == 0)
        return std::nullopt;
    ZEFIDruMagnitude_var found;
    if (SUCCEEDED(ZEFDruDecodeValue(text, number, found)) && found == magnitude)
        return Decoded{number};
    return std::nullopt;
}

std::optional<Decoded> EvaluateFormula(const ZEFUnicodeString& text,
                                       const ZEFIDruMagnitude_var& magnitude) {
    const ZEFIDruFunctionFactory_var formulas = ZEFParmDictionary::GetVolatileFactory();
    const ZEFIDruInst_var result = formulas ? formulas->Evaluate(text, magnitude) : nullptr;
    if (!result) return std::nullopt;

    const ZEFIDruType_var type = result->Type();
    if (!type || !type->IsaKindOf(DruRealStr)) return std::nullopt;
    if (!magnitude && ZEFAnswers<ZEFIDruMagnitude>(type)) return std::nullopt;
    return Decoded{result->AsReal()};
}

// Blanks alone, or a sign alone, are as empty as no text, although the special units read them
// as 0: a length, an angle or a duration would lose its value to a mistyped text.
bool HoldsNoNumber(const ZEFUnicodeString& text) {
    std::string_view rest = text.View();
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    if (rest.starts_with('-') || rest.starts_with('+')) rest.remove_prefix(1);
    return rest.find_first_not_of(" \t") == std::string_view::npos;
}

// The magnitude is empty for a value that has none.
std::optional<Decoded> DecodeRealFromString(const ZEFUnicodeString& text,
                                            const ZEFIDruMagnitude_var& magnitude, unsigned flags) {
    if (HoldsNoNumber(text)) return std::nullopt;
    // "nan" is read as a number, but one that no value takes: it is refused as an unreadable text,
    // as it is for an integer, rather than in silence.
    if (double number = 0; ZEFDruContext::Convert(text, number))
        return std::isnan(number) ? std::nullopt : std::optional(Decoded{number});
    if (magnitude)
        if (const std::optional<Decoded> decoded = DecodeWithUnit(text, magnitude))
            return std::isnan(decoded->number) ? std::nullopt : decoded;
    if (flags & ZEFDruUsrAny::NoFormula) return std::nullopt;
    return EvaluateFormula(text, magnitude);
}

// Whether a number read from a text will do for an integer.
bool SuitsAnInteger(double number, unsigned flags) {
    if (flags & ZEFDruUsrAny::RoundToInteger) return !std::isnan(number);
    return number == std::trunc(number);
}

}  // namespace

ZEFDruVRC ZEFDruUsrAny::Valuate(ZEFDru::Boolean value, unsigned flags) {
    if (_kind != DruBooleanKind) return Refused();
    return Valuate(value ? zef::kTrueIndex : zef::kFalseIndex, flags);
}

ZEFDruVRC ZEFDruUsrAny::Valuate(const ZEFTime& date, unsigned) {
    if (_kind != DruDateKind) return Valuate(static_cast<int>(date.Gettime_t()));
    return Replace(std::get<std::int64_t>(_content), date.Gettime_t());
}

ZEFDruVRC ZEFDruUsrAny::Valuate(int value, unsigned flags) {
    switch (_kind) {
        case DruDateKind:
            return Valuate(ZEFTime(value));
        case DruRealKind:
        case DruMagnitudeKind:
            return Valuate(static_cast<double>(value), flags);
        case DruBooleanKind:
        case DruEnumereKind:
            if (AsInteger() == value) return ZEFDruVRC(S_FALSE);
            _content = value;
            return {};
        case DruStringKind:
            return ValuateString(ZEFDruContext::ItoA(value), flags);
        case DruIntegerKind: {
            double number = value;
            const ZEFDruVRC result = CheckValue(number, std::get<int>(_content), flags);
            ReportValueError(result, flags);
            if (result.Changed()) _content = ZEFSaturateToInt(number);
            return result;
        }
        default:
            return Refused();
    }
}

ZEFDruVRC ZEFDruUsrAny::Valuate(double mksValue, unsigned flags) {
    if (!_magnitude) return ValuateStored(mksValue, flags);

    double number = mksValue;
    const ZEFIDruUnit_var storageUnit = _magnitude->StorageUnit();
    if (flags & InDisplayUnit) {
        const ZEFIDruUnit_var displayUnit =
            ZEFDruScaleManagement::CurrentUnit(_magnitude, GetParm().Get());
        if (displayUnit == storageUnit) return StoreReal(number, flags);
        number = displayUnit->ToMKS(number);
    }
    return StoreReal(storageUnit ? storageUnit->FromMKS(number) : number, flags);
}

ZEFDruVRC ZEFDruUsrAny::ValuateStored(double value, unsigned flags) {
    switch (_kind) {
        case DruRealKind:
        case DruMagnitudeKind:
            return StoreReal(value, flags);
        case DruDateKind:
            if (std::isnan(value)) return Refused();
            return Valuate(ZEFTime(zef::ToInteger<std::int64_t>(value)), flags);
        case DruIntegerKind:
            return std::isnan(value) ? Refused() : Valuate(zef::ToInteger(value), flags);
        case DruStringKind:
            return ValuateString(ZEFWriteGeneral(value, ZEFDecimalPoint::Locale), flags);
        default:
            return Refused();
    }
}

ZEFDruVRC ZEFDruUsrAny::Valuate(const ZEFUnicodeString& text, unsigned flags) {
    switch (_kind) {
        case DruDateKind:
            if (double number = 0; ZEFDruContext::Convert(text, number) && !std::isnan(number))
                return Valuate(ZEFTime(zef::Saturate<std::int64_t>(number)), flags);
            return ValuateReal(text, flags);
        case DruIntegerKind:
            if (double number = 0; ZEFDruContext::Convert(text, number) && !std::isnan(number))
                return Valuate(ZEFSaturateToInt(number), flags);
            [[fallthrough]];
        case DruRealKind:
        case DruMagnitudeKind:
            return ValuateReal(text, flags);
        case DruBooleanKind:
        case DruEnumereKind: {
            int index = 0;
            if (FAILED(ZEFIEnumereType_var(_type)->IndexOf(text, index))) return WrongFormat();
            return Valuate(index, flags);
        }
        case DruStringKind:
            return ValuateString(text, flags);
        default:
            return Refused();
    }
}

ZEFDruVRC ZEFDruUsrAny::ValuateReal(const ZEFUnicodeString& text, unsigned flags) {
    if (flags & InDisplayUnit) {
        if (double number = 0; ZEFDruContext::Convert(text, number)) return Valuate(number, flags);
        flags &= ~InDisplayUnit;  // The text names its own unit.
    }

    const std::optional<Decoded> decoded = DecodeRealFromString(text, _magnitude, flags);
    if (!decoded) return WrongFormat();
    if (_kind == DruIntegerKind && _type->IsaInteger() && !SuitsAnInteger(decoded->number, flags))
        return WrongFormat();

    if (decoded->inStorageUnit) return StoreReal(decoded->number, flags);
    return Valuate(decoded->number, flags);
}

ZEFDruVRC ZEFDruUsrAny::Valuate(const ZEFIDruInst* value, unsigned flags) {
    ZEF_ASSERT_AS(value, "v");
    const ZEFIDruType_var type = value->Type();
    const bool isText = _kind == DruStringKind;

    switch (ZEFDruGetKind(type)) {
        case DruDateKind:
            // A date's stored number keeps the 64 bits of its seconds, where its integer has 32.
            if (_kind == DruDateKind)
                return Valuate(ZEFTime(zef::Saturate<std::int64_t>(value->AsStored())), flags);
            [[fallthrough]];
        case DruIntegerKind:
            return Valuate(value->AsInteger(), flags);
        case DruBooleanKind:
        case DruEnumereKind:
            return isText ? Valuate(value->AsString(), flags) : Valuate(value->AsInteger(), flags);
        case DruObjectKind:
            return isText ? Valuate(value->AsString(), flags)
                          : ValuateObject(value->AsObject(), flags);
        case DruStringKind:
            return Valuate(value->AsString(), flags);
        case DruMagnitudeKind:
            if (type == _type) return ValuateStored(value->AsStored(), flags);
            [[fallthrough]];
        case DruRealKind:
            return Valuate(value->AsReal(), flags);
        default:
            return Refused();
    }
}

ZEFDruVRC ZEFDruUsrAny::ValuateObject(const ZEFBaseUnknown_var& object, unsigned) {
    if (_kind != DruObjectKind) ZEF_RAISE(InvalidType);
    if (object == std::get<ZEFBaseUnknown_var>(_content)) return ZEFDruVRC(S_FALSE);
    HoldObject(object);
    return {};
}

void ZEFDruUsrAny::HoldObject(const ZEFBaseUnknown_var& object) {
    if (!_type) _type = ZEFDruValueServices::MainTypeOfObject(object);
    if (!_type) _type = ZEFParmDictionary::FeatureType;
    std::get<ZEFBaseUnknown_var>(_content) = object.Identity();
}

ZEFDruVRC ZEFDruUsrAny::ValuateString(const ZEFUnicodeString& text, unsigned flags) {
    ZEFUnicodeString& stored = std::get<ZEFUnicodeString>(_content);
    ZEFDruVRC result;
    if (!(flags & NoCheck)) {
        if (text == stored) return ZEFDruVRC(S_FALSE);
        if (_manipulator) {
            const auto* manipulator = ZEFSysDynamicCast<ZEFDruParmManipulator>(_manipulator.Get());
            ZEF_ASSERT(manipulator);
            result.checkCode = manipulator->CheckAuthorizedString(text);
            if (result.checkCode != TestRC::Accepted) result.code = E_FAIL;
        }
    }
    ReportValueError(result, flags);
    if (result.Changed()) stored = text;
    return result;
}

ZEFDruVRC ZEFDruUsrAny::StoreReal(double value, unsigned flags) {
    double& stored = std::get<double>(_content);
    const ZEFDruVRC result = CheckValue(value, stored, flags);
    ReportValueError(result, flags);
    if (result.Changed()) stored = value;
    return result;
}

// May adjust the value: to the previous one, to zero or to a bound.
ZEFDruVRC ZEFDruUsrAny::CheckValue(double& value, double previous, unsigned flags) const {
    ZEFDruVRC result;
    if (flags & NoCheck) return result;
    if (std::isnan(value) || ((flags & RejectNonFinite) && std::isinf(value))) return Invalid();

    // Large integers that differ by one are relatively close, and yet not the same.
    const bool mayBeSame = _kind != DruIntegerKind || value == previous;
    if (mayBeSame &&
        ZEFDruValueServices::RelativeCompare(value, previous, zef::kRelativeTolerance)) {
        value = previous;
        result = ZEFDruVRC(S_FALSE);
    }
    if (IsBelowTolerance(value, _magnitude.Get())) {
        value = 0;
        result.code = S_FALSE;
        result.snappedToZero = true;
    }
    if (_manipulator) ApplyManipulator(*_manipulator, value, result);
    return result;
}

void ZEFDruUsrAny::ReportValueError(const ZEFDruVRC& result, unsigned flags) const {
    if (result.checkCode == TestRC::Accepted || (flags & NoValueError)) return;
    const ZEFIDruParm_var parameter = GetParm();
    if (!parameter) return;

    const char* const key = result.checkCode == TestRC::NotAuthorized
                                ? "ZEFDruMultipleValueErrorSimpleMessage"
                                : "ZEFDruBoundErrorSimpleMessage";
    const ZEFUnicodeString message = ZEFGetNlsString(kErrorCatalog, key, {parameter->Name()});
    ZEFTXOPmxValueError(message, parameter, result.checkCode).Throw();
}

void ZEFDruThrowWrongFormat(const ZEFIDruParm_var& parameter) {
    ZEFUnicodeString message = ZEFGetNlsString(kErrorCatalog, "ZEFDruWrongFormat") + " ";
    if (parameter) message += parameter->Name();
    ZEFTXOPmxWrongFormat(message, parameter).Throw();
}
