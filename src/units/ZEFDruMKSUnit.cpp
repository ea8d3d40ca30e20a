#include <pelmarix/errors/ZEFDruErrorMKS.h>
#include <pelmarix/errors/ZEFDruRaiseExc.h>
#include <pelmarix/units/ZEFDruMKSUnit.h>
#include <platform/component/Registration.h>
#include <platform/resources/Environment.h>

#include <string>

ZEF_REGISTER(Implementation<ZEFDruMKSUnit, ZEFIDruMKSUnit>());

namespace {

constexpr const char* kSymbols[ZEFIDruMKSUnit::kIndexCount] = {
    "m", "kg", "s", "A", "K", "cd", "mol", "$", "rad", "sr", "Scalar"};
constexpr const char* kNothing = "Nothing";

void CheckIndex(int index) {
    if (index < 0 || index >= ZEFIDruMKSUnit::kIndexCount) ZEF_RAISE(AssertFailed);
}

std::int8_t CheckedExponent(std::int64_t value) {
    if (value < INT8_MIN || value > INT8_MAX) ZEF_RAISE(AssertFailed);
    return static_cast<std::int8_t>(value);
}

}  // namespace

ZEFIDruMKSUnit_var ZEFDruMKSUnit::CreateScalarMKS() {
    ZEFIDruMKSUnit_var scalar = ZEFMake<ZEFDruMKSUnit>();
    scalar->SetExponent(kScalarMark, 1);
    return scalar;
}

ZEFIDruMKSUnit_var ZEFDruMKSUnit::CreateDimensionlessMKS(bool scalarIfDeprecated) {
    static const bool deprecated =
        ZEFVutGetIntEnvValue("ZEFDruDeprecateDimensionlessNonScalarMKSVector", 0) != 0;
    if (!deprecated) return ZEFMake<ZEFDruMKSUnit>();
    return scalarIfDeprecated ? CreateScalarMKS() : nullptr;
}

void ZEFDruMKSUnit::SetExponent(int index, int value) {
    CheckIndex(index);
    const std::int8_t exponent = CheckedExponent(value);
    if (exponent == 0) {
        _exponents[index] = 0;
    } else if (index == kScalarMark) {
        _exponents = {};
        _exponents[kScalarMark] = 1;
    } else {
        _exponents[index] = exponent;
        _exponents[kScalarMark] = 0;
    }
}

int ZEFDruMKSUnit::GetExponent(int index) const {
    CheckIndex(index);
    return _exponents[index];
}

ZEFUnicodeString ZEFDruMKSUnit::Show() const {
    if (IsAllZero()) return kNothing;
    std::string text;
    for (int index = 0; index < kIndexCount; ++index) {
        const int exponent = _exponents[index];
        if (exponent == 0) continue;
        text += kSymbols[index];
        if (exponent != 1) text += std::to_string(exponent);
    }
    return text;
}

ZEFDru::Boolean ZEFDruMKSUnit::IsEqual(const ZEFIDruMKSUnit_var& other) const {
    if (!other) return false;
    const auto* unit = ZEFSysDynamicCast<ZEFDruMKSUnit>(other.Get());
    ZEF_ASSERT(unit);
    return _exponents == unit->_exponents;
}

ZEFDru::Boolean ZEFDruMKSUnit::Multiply(const ZEFIDruMKSUnit_var& other,
                                        ZEFIDruMKSUnit_var& result) const {
    return Combine(other, 1, result);
}

ZEFDru::Boolean ZEFDruMKSUnit::Divide(const ZEFIDruMKSUnit_var& other,
                                      ZEFIDruMKSUnit_var& result) const {
    return Combine(other, -1, result);
}

ZEFDru::Boolean ZEFDruMKSUnit::Power(int exponent, ZEFIDruMKSUnit_var& result) const {
    const ZEFIDruMKSUnit_var power =
        IsAllZero() ? ZEFIDruMKSUnit_var(ZEFMake<ZEFDruMKSUnit>()) : CreateScalarMKS();
    for (int index = 0; index < kScalarMark; ++index)
        power->SetExponent(index, CheckedExponent(std::int64_t{_exponents[index]} * exponent));
    result = power;
    return true;
}

bool ZEFDruMKSUnit::Combine(const ZEFIDruMKSUnit_var& other, int sign,
                            ZEFIDruMKSUnit_var& result) const {
    const auto* operand = ZEFSysDynamicCast<ZEFDruMKSUnit>(other.Get());
    ZEF_ASSERT_AS(operand || !other, "inputMKSUnit");
    if (!operand || IsAllZero() || operand->IsAllZero()) {
        ZEFDruCompareMKS(Show(), sign > 0 ? "*" : "/", operand ? operand->Show() : kNothing)
            .Throw();
        return false;
    }

    const ZEFIDruMKSUnit_var combined = CreateScalarMKS();
    for (int index = 0; index < kScalarMark; ++index)
        combined->SetExponent(index, _exponents[index] + sign * operand->_exponents[index]);
    result = combined;
    return true;
}
