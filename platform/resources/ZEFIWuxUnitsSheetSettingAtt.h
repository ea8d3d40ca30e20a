// The settings sheet that says how numbers are shown. A magnitude is given by its type's name.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIWuxUnitsSheetSettingAtt);

class ZEFIWuxUnitsSheetSettingAtt : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIWuxUnitsSheetSettingAtt, ZEFBaseUnknown)

public:
    static constexpr const char* kController = "ZEFWuxUnitsSheetSettingCtrl";

    // The thresholds of the exponent form, both 6 at first.
    virtual int GetHighExponent() const = 0;
    virtual void SetHighExponent(int exponent) = 0;
    virtual int GetLowExponent() const = 0;
    virtual void SetLowExponent(int exponent) = 0;

    // Whether read-only values are shown like read-write ones; true at first.
    virtual bool GetSameDisplay() const = 0;
    virtual void SetSameDisplay(bool same) = 0;

    // False at first.
    virtual bool GetShowTrailingZeros() const = 0;
    virtual void SetShowTrailingZeros(bool show) = 0;

    // 3 at first. The sheet keeps whatever it is given.
    virtual int GetReadOnlyDecimals(const ZEFUnicodeString& magnitude) const = 0;
    virtual void SetReadOnlyDecimals(const ZEFUnicodeString& magnitude, int decimals) = 0;
    virtual int GetReadWriteDecimals(const ZEFUnicodeString& magnitude) const = 0;
    virtual void SetReadWriteDecimals(const ZEFUnicodeString& magnitude, int decimals) = 0;

    // The name of the unit chosen for a magnitude; empty at first.
    virtual ZEFUnicodeString GetUnitName(const ZEFUnicodeString& magnitude) const = 0;
    virtual void SetUnitName(const ZEFUnicodeString& magnitude, const ZEFUnicodeString& unit) = 0;
};
