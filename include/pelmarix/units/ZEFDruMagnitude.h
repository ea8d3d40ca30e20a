// The extension through which an engine type that is a kind of "Magnitude" answers
// ZEFIDruMagnitude. It starts empty; the loader of the catalogues fills it.
#pragma once

#include <pelmarix/units/ZEFDruMKSUnit.h>
#include <pelmarix/units/ZEFDruScaleManagement.h>

#include <array>
#include <cstdint>

class PELMARIX_EXPORT ZEFDruMagnitude : public ZEFIDruMagnitude {
    ZEF_DECLARE_CLASS(ZEFDruMagnitude)

public:
    // Makes Epsilon answer in the storage unit. The engine never sets it.
    static ZEFDru::Boolean doubleAsStored_;

    ZEFUnicodeString Name() const override;
    double Epsilon() const override;
    const ZEFListValZEFBaseUnknown_var* Units() const override { return &_units; }
    void SetUnits(const ZEFListValZEFBaseUnknown_var* units) override;
    void Add(const ZEFIDruUnit_var& unit) override;
    ZEFIDruUnit_var StorageUnit() const override;
    ZEFIDruMKSUnit_var MKS() const override;
    void SetMKS(const ZEFIDruMKSUnit_var& dimension) override;
    ZEFIDruUnit_var CurrentUnit() const override;
    void SetCurrentUnit(const ZEFIDruUnit_var& unit,
                        ZEFDru::Boolean notify = ZEFDru::True) override;
    ZEFCallbackEvent GetChangeUnitNotification() const override;
    ZEFDru::Boolean DecodeReal(const ZEFUnicodeString& text, double& mksValue) const override;
    ZEFDru::Boolean Compare(double a, double b) const override;
    ZEFIDruUnit_var MKSUnit() const override { return _mksUnit; }

    // Until one is set, the current unit of a scale is the one that the settings name.
    ZEFIDruUnit_var CurrentUnit(ZEFDruScale scale) const;
    void SetCurrentUnit(ZEFDruScale scale, const ZEFIDruUnit_var& unit);

    // The tolerance in the storage unit; -1 while there is no unit to convert it to.
    double EpsilonAsStored() const;

    // The registered name of the type.
    ZEFUnicodeString TypeName() const;

    // False for a magnitude that has no dimension yet.
    bool HasDimension(const ZEFDruMKSUnit::Exponents& exponents) const {
        return _exponents && *_exponents == exponents;
    }

    // For the loader. Each of the three setters may be called once; the tolerance is in MKS.
    void InternalAddUnit(ZEFIDruUnit* unit);
    void InternalSetEpsilon(double epsilon);
    void InternalSetMks(ZEFIDruMKSUnit* dimension);
    void InternalSetMksUnit(ZEFIDruUnit* unit);

private:
    ZEFIDruUnit* UnitAt(int position) const;
    std::uint8_t& CurrentPosition(ZEFDruScale scale) const;
    int PositionFromSettings(ZEFDruScale scale) const;

    ZEFIDruMKSUnit_var _dimension;
    const ZEFDruMKSUnit::Exponents* _exponents = nullptr;  // Those of the dimension.
    ZEFIDruUnit_var _mksUnit;
    mutable std::array<std::uint8_t, 8> _currentPositions{};  // By scale; 0 until chosen.
    ZEFListValZEFBaseUnknown_var _units;                      // Their ZEFIDruUnit faces.
    mutable double _epsilon = 0;  // In the storage unit or, while negative, minus the one in MKS.
};
