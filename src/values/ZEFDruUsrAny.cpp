// Making, reading and comparing a typed value. Its valuations are in ZEFDruUsrAnyValuation.cpp.
#include "src/values/ValueRules.h"

#include <pelmarix/parameters/ZEFDruDisplayParameter.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <pelmarix/values/ZEFDruUsrAny.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/component/Registration.h>
#include <platform/diagnostics/ZEFVutMlkTracker.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>
#include <platform/knowledge/ZEFIDruUnit.h>
#include <platform/resources/Environment.h>
#include <platform/text/ZEFTime.h>

ZEF_REGISTER(Implementation<ZEFDruUsrAny, ZEFIDruInst>());

namespace {

constinit ZEFVutMlkTracker::TrackedClass tracked(ZEFDruUsrAny::MetaObject, ZEF_FRAMEWORK);

ZEFIDruType_var BasicType(ZEFDruKind kind) {
    const ZEFIDruType* const type = ZEFDruTypeDico::GetBasicType(kind);
    ZEF_ASSERT(type);
    return type;
}

bool RelativelyEqual(double a, double b) {
    return ZEFDruValueServices::RelativeCompare(a, b, zef::kRelativeTolerance) != 0;
}

bool CompareReals(double a, double b) {
    constexpr double kAbsoluteTolerance = 1e-10;
    static const bool relative =
        ZEFGetEnv("ZEFDruDisregardEpsilonValueForRealComparison").has_value();
    if (relative) return RelativelyEqual(a, b);
    return ZEFDruValueServices::IsChangeValueForced() < 1 && std::abs(a - b) <= kAbsoluteTolerance;
}

bool CompareStored(double a, double b, const ZEFIDruMagnitude* magnitude) {
    static const bool relative =
        ZEFGetEnv("ZEFDruDisregardEpsilonValueForMagnitudeComparison").has_value();
    if (relative) return RelativelyEqual(a, b);
    return a == b || std::abs(a - b) < ZEFDruValueServices::GetEpsilonAsStored(magnitude);
}

// The plain form of a reader: whatever its guarded form leaves.
template <class T>
T Read(const ZEFDruUsrAny& value, HRESULT (ZEFDruUsrAny::*reader)(T&) const) {
    T result{};
    (value.*reader)(result);
    return result;
}

}  // namespace

ZEFDruUsrAny::ZEFDruUsrAny(ZEFIDruType_var type, ZEFDruKind kind, Content content)
    : _kind(kind), _content(std::move(content)), _type(std::move(type)) {
    if (kind == DruMagnitudeKind) _magnitude = _type;
    tracked.Constructed(this);
}

ZEFDruUsrAny::ZEFDruUsrAny(ZEFDru::Boolean value)
    : ZEFDruUsrAny(BasicType(DruBooleanKind), DruBooleanKind,
                   value ? zef::kTrueIndex : zef::kFalseIndex) {}

ZEFDruUsrAny::ZEFDruUsrAny(int value)
    : ZEFDruUsrAny(BasicType(DruIntegerKind), DruIntegerKind, value) {}

ZEFDruUsrAny::ZEFDruUsrAny(double value)
    : ZEFDruUsrAny(BasicType(DruRealKind), DruRealKind, value) {}

ZEFDruUsrAny::ZEFDruUsrAny(const ZEFUnicodeString& text)
    : ZEFDruUsrAny(BasicType(DruStringKind), DruStringKind, text) {}

ZEFDruUsrAny::ZEFDruUsrAny(const ZEFTime& date)
    : ZEFDruUsrAny(ZEFDruTypeDico::GetBasicType(DruDateKind), DruDateKind, date.Gettime_t()) {}

ZEFDruUsrAny::ZEFDruUsrAny(const ZEFIDruType_var& type, double storedValue)
    : ZEFDruUsrAny(type, ZEFDruGetKind(type), storedValue) {
    ZEF_ASSERT_AS(_kind == DruRealKind || _kind == DruMagnitudeKind,
                  "kind == DruRealKind || kind == DruMagnitudeKind");
}

ZEFDruUsrAny::ZEFDruUsrAny(const ZEFIDruType_var& type, int value)
    : ZEFDruUsrAny(ZEFDruGetKind(type), type, value) {}

ZEFDruUsrAny::ZEFDruUsrAny(ZEFDruKind kind, const ZEFIDruType_var& type, int value)
    : ZEFDruUsrAny(type, kind, value) {
    switch (kind) {
        case DruNullKind:
            _kind = DruIntegerKind;
            _type = BasicType(DruIntegerKind);
            return;
        case DruBooleanKind:
        case DruEnumereKind:
        case DruIntegerKind:
            return;
        case DruDateKind:
            _content = std::int64_t{0};
            break;
        case DruRealKind:
        case DruMagnitudeKind:
            _content = 0.0;
            break;
        case DruStringKind:
            _content = ZEFUnicodeString();
            break;
        default:
            _content = ZEFBaseUnknown_var();
            break;
    }
    Valuate(value);
}

ZEFDruUsrAny::ZEFDruUsrAny(const ZEFBaseUnknown_var& object)
    : ZEFDruUsrAny(nullptr, DruObjectKind, ZEFBaseUnknown_var()) {
    HoldObject(object);
}

ZEFDruUsrAny::ZEFDruUsrAny(const ZEFDruUsrAny& other)
    : ZEFDruUsrAny(other._type, other._kind, other._content) {}

ZEFDruUsrAny::~ZEFDruUsrAny() {
    tracked.Destroyed(this);
}

std::uint32_t ZEFDruUsrAny::AddRef() const {
    tracked.AddingRef(this);
    return ZEFIDruInst::AddRef();
}

std::uint32_t ZEFDruUsrAny::Release() const {
    tracked.Releasing(this);
    return ZEFIDruInst::Release();
}

HRESULT ZEFDruUsrAny::AsInteger(int& value) const {
    value = 0;
    switch (_kind) {
        case DruIntegerKind:
            value = std::get<int>(_content);
            return S_OK;
        case DruDateKind:
            value = static_cast<int>(std::get<std::int64_t>(_content));
            return S_OK;
        case DruBooleanKind:
        case DruEnumereKind: {
            const int index = std::get<int>(_content);
            value = index == 0 ? 1 : index;
            return S_OK;
        }
        default: {
            double real = 0;
            ZEF_RETURN_IF_FAILED(AsReal(real));
            if (std::isnan(real)) return E_FAIL;
            value = zef::ToInteger(real);
            return S_OK;
        }
    }
}

HRESULT ZEFDruUsrAny::AsStored(double& value) const {
    value = 0;
    switch (_kind) {
        case DruRealKind:
        case DruMagnitudeKind:
            value = std::get<double>(_content);
            return S_OK;
        case DruDateKind:
            value = static_cast<double>(std::get<std::int64_t>(_content));
            return S_OK;
        case DruIntegerKind:
            value = std::get<int>(_content);
            return S_OK;
        case DruBooleanKind:
            value = AsBoolean() ? 1 : 0;
            return S_OK;
        case DruStringKind:
            return ZEFDruContext::Convert(std::get<ZEFUnicodeString>(_content), value) ? S_OK
                                                                                       : E_FAIL;
        default:
            return E_FAIL;
    }
}

HRESULT ZEFDruUsrAny::AsReal(double& mksValue) const {
    const HRESULT result = AsStored(mksValue);
    if (_magnitude)
        if (const ZEFIDruUnit_var storageUnit = _magnitude->StorageUnit())
            mksValue = storageUnit->ToMKS(mksValue);
    return result;
}

HRESULT ZEFDruUsrAny::AsString(ZEFUnicodeString& text) const {
    text = _kind == DruStringKind ? std::get<ZEFUnicodeString>(_content) : Show();
    return S_OK;
}

HRESULT ZEFDruUsrAny::AsBoolean(ZEFDru::Boolean& value) const {
    int index = 0;
    const HRESULT result = AsInteger(index);
    value = index != zef::kFalseIndex;
    return result;
}

HRESULT ZEFDruUsrAny::AsObject(ZEFBaseUnknown_var& object) const {
    object = _kind == DruObjectKind ? std::get<ZEFBaseUnknown_var>(_content) : nullptr;
    return S_OK;
}

HRESULT ZEFDruUsrAny::AsDate(ZEFTime& date) const {
    if (_kind == DruDateKind) {
        date = ZEFTime(std::get<std::int64_t>(_content));
        return S_OK;
    }
    int seconds = 0;
    ZEF_RETURN_IF_FAILED(AsInteger(seconds));
    date = ZEFTime(seconds);
    return S_OK;
}

int ZEFDruUsrAny::AsInteger() const {
    return Read<int>(*this, &ZEFDruUsrAny::AsInteger);
}

double ZEFDruUsrAny::AsStored() const {
    return Read<double>(*this, &ZEFDruUsrAny::AsStored);
}

double ZEFDruUsrAny::AsReal() const {
    return Read<double>(*this, &ZEFDruUsrAny::AsReal);
}

ZEFUnicodeString ZEFDruUsrAny::AsString() const {
    return Read<ZEFUnicodeString>(*this, &ZEFDruUsrAny::AsString);
}

ZEFDru::Boolean ZEFDruUsrAny::AsBoolean() const {
    return Read<ZEFDru::Boolean>(*this, &ZEFDruUsrAny::AsBoolean);
}

ZEFBaseUnknown_var ZEFDruUsrAny::AsObject() const {
    return Read<ZEFBaseUnknown_var>(*this, &ZEFDruUsrAny::AsObject);
}

ZEFTime ZEFDruUsrAny::AsDate() const {
    return Read<ZEFTime>(*this, &ZEFDruUsrAny::AsDate);
}

ZEFUnicodeString ZEFDruUsrAny::Show() const {
    ZEFDruDisplayParameterConfiguration configuration(DRU_SHOW);
    configuration.UseParameterFormat = false;
    configuration.ShowUnset = false;

    ZEFUnicodeString text;
    ZEFDruDisplayParameter(this, configuration, text);
    return text;
}

ZEFDru::Boolean ZEFDruUsrAny::Compare(const ZEFIDruInst_var& other) const {
    const ZEFIDruType_var otherType = other->Type();
    const ZEFDruKind otherKind = ZEFDruGetKind(otherType);
    if (otherKind == DruNullKind) return false;

    switch (_kind) {
        case DruDateKind:
            if (const ZEFDruUsrAny* date = From(other); date && otherKind == DruDateKind)
                return AsDate() == date->AsDate();
            [[fallthrough]];
        case DruIntegerKind:
            if (otherKind == DruDateKind || otherKind == DruIntegerKind)
                return AsInteger() == other->AsInteger();
            return CompareReals(AsInteger(), other->AsReal());
        case DruMagnitudeKind:
            if (_type == otherType)
                return CompareStored(AsStored(), other->AsStored(), _magnitude.Get());
            [[fallthrough]];
        case DruRealKind:
            return CompareReals(AsReal(), other->AsReal());
        case DruBooleanKind:
        case DruEnumereKind:
        case DruStringKind:
            return AsString() == other->AsString();
        case DruObjectKind:
            return AsObject() == other->AsObject();
        default:
            ZEF_FATAL("0");
    }
}
