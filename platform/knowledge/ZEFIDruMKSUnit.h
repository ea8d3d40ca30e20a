// A dimension vector: the exponents of the base dimensions in a physical quantity.
//
// A vector is dimensioned (some exponent is not 0), scalar (only the scalar mark is set: a pure
// number) or all zero (the dimension of what is not a number).
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/knowledge/ZEFDru.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIDruMKSUnit);

class ZEFIDruMKSUnit : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruMKSUnit, ZEFBaseUnknown)

public:
    enum Index : int {
        kMetre,
        kKilogram,
        kSecond,
        kAmpere,
        kKelvin,
        kCandela,
        kMole,
        kCurrency,
        kRadian,
        kSteradian,
        kScalarMark,
        kIndexCount,
    };

    // A non-zero exponent clears the scalar mark, and setting the mark clears the exponents. An
    // unknown index, or an exponent outside -128..127, raises an assertion exception.
    virtual void SetExponent(int index, int value) = 0;
    virtual int GetExponent(int index) const = 0;

    // Such as "ms-1", "Scalar" or "Nothing".
    virtual ZEFUnicodeString Show() const = 0;

    // False for an empty handle.
    virtual ZEFDru::Boolean IsEqual(const ZEFIDruMKSUnit_var& other) const = 0;

    // With an empty or all-zero operand these two throw an error record and answer false.
    virtual ZEFDru::Boolean Multiply(const ZEFIDruMKSUnit_var& other,
                                     ZEFIDruMKSUnit_var& result) const = 0;
    virtual ZEFDru::Boolean Divide(const ZEFIDruMKSUnit_var& other,
                                   ZEFIDruMKSUnit_var& result) const = 0;

    virtual ZEFDru::Boolean Power(int exponent, ZEFIDruMKSUnit_var& result) const = 0;
};
