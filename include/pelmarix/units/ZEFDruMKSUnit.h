// The engine's dimension vector. A new one is all zero.
#pragma once

#include <pelmarix/Export.h>
#include <platform/knowledge/ZEFIDruMKSUnit.h>

#include <array>
#include <cstdint>

class PELMARIX_EXPORT ZEFDruMKSUnit : public ZEFIDruMKSUnit {
    ZEF_DECLARE_CLASS(ZEFDruMKSUnit)

public:
    using Exponents = std::array<std::int8_t, kIndexCount>;

    // The dimension of pure numbers.
    static ZEFIDruMKSUnit_var CreateScalarMKS();

    // The dimension of what is not a number: the all-zero vector. Where the variable
    // ZEFDruDeprecateDimensionlessNonScalarMKSVector rules that out, the scalar vector or nothing.
    static ZEFIDruMKSUnit_var CreateDimensionlessMKS(bool scalarIfDeprecated);

    void SetExponent(int index, int value) override;
    int GetExponent(int index) const override;
    ZEFUnicodeString Show() const override;
    ZEFDru::Boolean IsEqual(const ZEFIDruMKSUnit_var& other) const override;
    ZEFDru::Boolean Multiply(const ZEFIDruMKSUnit_var& other,
                             ZEFIDruMKSUnit_var& result) const override;
    ZEFDru::Boolean Divide(const ZEFIDruMKSUnit_var& other,
                           ZEFIDruMKSUnit_var& result) const override;
    ZEFDru::Boolean Power(int exponent, ZEFIDruMKSUnit_var& result) const override;

    const Exponents& GetExponents() const { return _exponents; }

private:
    bool IsAllZero() const { return _exponents == Exponents{}; }
    bool Combine(const ZEFIDruMKSUnit_var& other, int sign, ZEFIDruMKSUnit_var& result) const;

    Exponents _exponents{};
};
