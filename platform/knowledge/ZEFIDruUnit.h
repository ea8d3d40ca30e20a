// A unit of a magnitude: it converts numbers to and from MKS, and reads and writes them as texts.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/knowledge/ZEFDru.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIDruMagnitude);
ZEF_DECLARE_HANDLE(ZEFIDruUnit);

class ZEFIDruUnit : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruUnit, ZEFBaseUnknown)

public:
    // The two reserved counts of decimals: what the settings give for the magnitude, and none.
    static constexpr int kDefaultDecimals = 0;
    static constexpr int kZeroDecimals = -729223140;

    // The name that a person sees.
    virtual ZEFUnicodeString NLSName() const = 0;
    virtual ZEFUnicodeString Name() const = 0;
    virtual ZEFUnicodeString Symbol() const = 0;

    // The value in this unit, followed by the symbol. `decimals` is 1 to 9 or a reserved count.
    virtual ZEFUnicodeString Show(double mksValue, int decimals) const = 0;

    virtual double ToMKS(double value) const = 0;
    virtual double FromMKS(double mksValue) const = 0;

    // Reads a value written in this unit. False when the text is not one.
    virtual ZEFDru::Boolean DecodeMKS(const ZEFUnicodeString& text, double& mksValue) const = 0;

    // Empty once the magnitude is gone.
    virtual ZEFIDruMagnitude_var Magnitude() const = 0;

    // As Show, but a value too small for the decimals is written as zero, not with an exponent.
    virtual ZEFUnicodeString ShowRounded(double mksValue, int decimals) const = 0;
};
