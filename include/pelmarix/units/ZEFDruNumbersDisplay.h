// Turns reals into the texts that users see, in the current locale and as the units settings sheet
// asks. The sheet is read at each call; without one the defaults hold.
#pragma once

#include <pelmarix/units/ZEFDruScaleManagement.h>

inline constexpr int REALS_DECIMALS_NB = 9;

class PELMARIX_EXPORT ZEFDruNumbersDisplay {
public:
    ZEFDruNumbersDisplay() = delete;

    // A set of the bits below.
    using DisplayMode = unsigned;
    enum : DisplayMode {
        kReadOnly = 0,
        kRefused = 0x1,    // The call fails.
        kReadWrite = 0x2,  // The magnitude's read-write decimals, not its read-only ones.
        kTrailingZeros = 0x8,
    };

    // `decimals` is 0 to REALS_DECIMALS_NB or ZEFIDruUnit::kZeroDecimals. A number from
    // 10^highExponent on, or below 10^-lowExponent, is written with an exponent. So is one too
    // small for the decimals, unless `rounding` makes it zero. Halves round away from zero.
    static ZEFUnicodeString DoubleToUString(double value, int decimals, int trailingZeros,
                                            bool rounding);
    static ZEFUnicodeString DoubleToUString(double value, int decimals, int highExponent,
                                            int lowExponent, int trailingZeros, bool rounding);

    // The same, followed directly by a symbol, which must be given.
    static ZEFUnicodeString DoubleToUStringPlusUnit(double value, int decimals, const char* symbol,
                                                    int trailingZeros, bool rounding);
    static ZEFUnicodeString DoubleToUStringPlusUnit(double value, int decimals, int highExponent,
                                                    int lowExponent, const char* symbol,
                                                    int trailingZeros, bool rounding);

    // The same as C strings, which the caller frees with delete[].
    [[nodiscard]] static char* DoubleToString(double value, int decimals, int trailingZeros,
                                              bool rounding);
    [[nodiscard]] static char* DoubleToStringPlusUnit(double value, int decimals,
                                                      const char* symbol, int trailingZeros,
                                                      bool rounding);

    // These write a value in the current unit of its magnitude. It is given in MKS, in the storage
    // unit, in a unit, or in the unit of a symbol. E_FAIL leaves the text as it was: the magnitude
    // or unit is missing, or the mode has kRefused.
    static HRESULT MksDoubleToString(double mksValue, const ZEFIDruMagnitude_var& magnitude,
                                     ZEFUnicodeString& text, DisplayMode mode,
                                     ZEFDruScale scale = ZEFNormalScale);
    static HRESULT ModelDoubleToString(double storedValue, const ZEFIDruMagnitude_var& magnitude,
                                       ZEFUnicodeString& text, DisplayMode mode);
    static HRESULT DoubleToString(double value, const ZEFIDruUnit_var& unit, ZEFUnicodeString& text,
                                  DisplayMode mode);
    static HRESULT DoubleToString(double value, const char* unitSymbol, ZEFUnicodeString& text,
                                  DisplayMode mode);

    // These write a value in the unit it is given in, with the decimals of the magnitude or, when
    // that is empty, of the unit's own.
    static HRESULT DoubleToStringForceUnit(double value, const ZEFIDruUnit_var& unit,
                                           ZEFUnicodeString& text, DisplayMode mode, bool rounding,
                                           const ZEFIDruMagnitude_var& magnitude);
    static HRESULT DoubleToStringForceUnit(double value, const ZEFIDruUnit_var& unit,
                                           ZEFUnicodeString& text, DisplayMode mode,
                                           const ZEFIDruMagnitude_var& magnitude);

    static int GetHighExposantProperty();        // 6 by default.
    static int GetLowExposantProperty();         // 6 by default.
    static int GetSameDisplayForRORWProperty();  // 1 by default.
    static int GetShowTrailingZerosProperty();   // 0 by default.

    // 3 by default, and always from 0 to REALS_DECIMALS_NB.
    static int GetRODecimalsNbProperty(const ZEFIDruMagnitude_var& magnitude);
    static int GetRWDecimalsNbProperty(const ZEFIDruMagnitude_var& magnitude);
};
