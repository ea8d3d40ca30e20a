// The generic unit, linear with an offset, and the base of the units that have forms of their own.
// It also answers the type interfaces, so that the registry can hand it out as a type.
#pragma once

#include <pelmarix/Export.h>
#include <platform/component/ZEFBaseUnknown_WR.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>

class PELMARIX_EXPORT ZEFDruUnit : public ZEFIDruUnit {
    ZEF_DECLARE_CLASS_AS(ZEFDruUnit, "Unit")

public:
    // A value v in the unit is (v - offset) * factor in MKS.
    struct Definition {
        ZEFUnicodeString name;
        ZEFUnicodeString symbol;
        double factor = 1;  // Strictly between 1e-64 and 1e64.
        double offset = 0;
    };

    explicit ZEFDruUnit(Definition definition);

    // What the unit does not answer itself is asked of the feature startup of its name.
    HRESULT QueryInterface(ZEFIID interfaceId, void** face) const override;

    ZEFUnicodeString NLSName() const override;
    ZEFUnicodeString Name() const override { return _definition.name; }
    ZEFUnicodeString Symbol() const override { return _definition.symbol; }
    ZEFUnicodeString Show(double mksValue, int decimals) const override;
    double ToMKS(double value) const override;
    double FromMKS(double mksValue) const override;
    ZEFDru::Boolean DecodeMKS(const ZEFUnicodeString& text, double& mksValue) const override;
    ZEFIDruMagnitude_var Magnitude() const override;
    ZEFUnicodeString ShowRounded(double mksValue, int decimals) const override;

    // Reads a number followed by the symbol and leaves it in this unit. False, and 0, otherwise.
    virtual ZEFDru::Boolean Decode(const ZEFUnicodeString& text, double& value) const;

    // What Show and ShowRounded both come to.
    virtual ZEFUnicodeString Show(double mksValue, int decimals, bool rounding) const;

    // The first magnitude stays the owner as long as it lives. The unit does not keep it alive.
    void SetMagnitude(const ZEFBaseUnknown* magnitude);

    // The count of decimals that an argument of Show stands for.
    int DisplayDecimals(int decimals) const;

    double Factor() const { return _definition.factor; }
    double Offset() const { return _definition.offset; }

protected:
    const Definition& GetDefinition() const { return _definition; }

    // The text of a number that is already in this unit, followed by the symbol.
    ZEFUnicodeString ShowInUnit(double value, int decimals, bool rounding) const;

private:
    ZEFBaseUnknown_WR _magnitude;
    Definition _definition;
    double _perMksUnit;  // 1 / factor.
};

// A new unit, of the class that its name calls for. The caller adds it to a magnitude.
PELMARIX_EXPORT ZEFVutSR<ZEFDruUnit> ZEFDruCreateUnit(const ZEFUnicodeString& name,
                                                      const ZEFUnicodeString& symbol, double factor,
                                                      double offset);
