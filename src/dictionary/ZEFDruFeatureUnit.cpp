// Makes a feature of the type "__FeatureUnit__" act as the registry's unit of the same name.

#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/units/ZEFDruUnit.h>
#include <platform/component/Registration.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/features/ZEFISpecObject.h>

#include <string>

namespace {

// Holds no data of a unit itself: each question goes to the registry's unit, so conversions and
// texts are the same whether a caller has the feature or the real unit.
class ZEFDruFeatureUnit final : public ZEFIDruUnit {
    ZEF_DECLARE_CLASS(ZEFDruFeatureUnit)

public:
    ZEFUnicodeString NLSName() const override { return Real().NLSName(); }
    ZEFUnicodeString Name() const override { return Real().Name(); }
    ZEFUnicodeString Symbol() const override { return Real().Symbol(); }
    ZEFUnicodeString Show(double mksValue, int decimals) const override {
        return Real().Show(mksValue, decimals);
    }
    double ToMKS(double value) const override { return Real().ToMKS(value); }
    double FromMKS(double mksValue) const override { return Real().FromMKS(mksValue); }
    ZEFDru::Boolean DecodeMKS(const ZEFUnicodeString& text, double& mksValue) const override {
        return Real().DecodeMKS(text, mksValue);
    }
    ZEFIDruMagnitude_var Magnitude() const override { return Real().Magnitude(); }
    ZEFUnicodeString ShowRounded(double mksValue, int decimals) const override {
        return Real().ShowRounded(mksValue, decimals);
    }

private:
    const ZEFIDruUnit& Real() const {
        // Searched at the first question and then kept, in a mutable member because the questions
        // are const. A later change of the feature's name is therefore not followed.
        if (!_real) _real = FindRealUnit();
        return *_real;
    }

    ZEFIDruUnit_var FindRealUnit() const;

    mutable ZEFIDruUnit_var _real;
};

ZEF_REGISTER(DataExtension<ZEFDruFeatureUnit, ZEFIDruUnit>("__FeatureUnit__"));

ZEFIDruUnit_var ZEFDruFeatureUnit::FindRealUnit() const {
    // Has to come first, since the lookups below need the units to be loaded.
    InitLiteralDictionary();
    const std::string typeName = GetImpl()->IsA();
    ZEFIDruUnit_var unit = ZEFParmDictionary::FindUnit(typeName);
    // The type's name goes first, and the feature's own name is tried only when that finds
    // nothing.
    if (!unit) unit = ZEFParmDictionary::FindUnit(ZEFISpecObject_var(this)->GetName());
    if (!unit) {
        // The message appears only in the development stage, but the fallback to "NONE" is taken
        // in every case.
        if (ZEFDevelopmentStage())
            ZEFPrintDiagnostic("[E] unit " + typeName + " is not a qx unit\n");
        unit = ZEFParmDictionary::FindUnit("NONE");
    }
    // Real() dereferences the result without a test, so even the fallback has to be found.
    ZEF_ASSERT_AS(unit, "realUnit!=NULL_var");
    // Demands the registry's own class. Another ZEFDruFeatureUnit in its place would forward in
    // turn and might lead back here.
    ZEF_ASSERT_AS(ZEFSysDynamicCast<ZEFDruUnit>(unit.Get()), "realUnit->IsAKindOf(\"Unit\")");
    return unit;
}

}  // namespace
