// The one function behind every text that the engine makes of a parameter or a typed value.
#pragma once

#include <pelmarix/Export.h>
#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIDruUnit);

// The bits of a display mode, which has exactly one of the first two.
inline constexpr int DRU_SHOW = 0x100;       // For a person: unit symbol, unset text.
inline constexpr int DRU_CONTENT = 0x200;    // The bare content.
inline constexpr int DRU_ISO = 0x400;        // What is too small for the decimals is zero.
inline constexpr int DRU_SHOW_REAL = 0x800;  // With DRU_SHOW: numbers only, in a given unit.
inline constexpr int DRU_UI = 0x1000;        // Long dates and translated enumeration values.

// The options that a mode stands for. A caller may adjust them one by one.
struct PELMARIX_EXPORT ZEFDruDisplayParameterConfiguration {
    // Nine decimals for a real; for a magnitude, those of the units settings.
    static constexpr int kDefaultDecimals = -1;

    enum class DateConfiguration { Seconds = 0, Short = 1, Long = 2 };
    enum class ListConfiguration { TypeName = 0, Array = 1 };

    explicit ZEFDruDisplayParameterConfiguration(int mode);

    struct {
        DateConfiguration Format = DateConfiguration::Seconds;
        ZEFUnicodeString Pattern;  // When not empty, it replaces Format.
    } Date;

    struct {
        bool NLS = false;  // Translated names.
    } Enumere;

    struct {
        bool ISO = false;
        int NumberOfDecimals = kDefaultDecimals;
    } Real;

    struct {
        bool ISO = false;
        bool WithUnit = false;
        int NumberOfDecimals = kDefaultDecimals;
        ZEFIDruUnit_var DisplayUnit;  // Null for the current unit.
    } Magnitude;

    struct {
        int UserData = 0;  // The engine does not read it.
        ListConfiguration Format = ListConfiguration::TypeName;
    } List;

    bool UseParameterFormat = true;
    bool ShowUnset = false;
    bool ShowReal = false;  // Only reals and magnitudes, and a magnitude needs DisplayUnit.
};

// Writes the text of a parameter or a typed value. E_INVALIDARG for any other object, a deleted
// parameter, decimals outside 0 to 9 or a unit of another magnitude; E_UNEXPECTED for a type that
// cannot be shown; E_FAIL for a value that cannot. A failure leaves the text unchanged or empty.
PELMARIX_EXPORT HRESULT ZEFDruDisplayParameter(
    const ZEFBaseUnknown* object, const ZEFDruDisplayParameterConfiguration& configuration,
    ZEFUnicodeString& text);
