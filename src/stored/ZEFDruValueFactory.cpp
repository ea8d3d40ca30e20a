// The texts under which the feature modeler shows attributes that hold or are parameters.
#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <platform/component/Registration.h>
#include <platform/component/ZEFICreateInstance.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFISpecValueFactory.h>
#include <platform/text/Numbers.h>

namespace {

constexpr const char* kShowRequest = "SHOWFORMAT";

class ZEFDruValueFactory final : public ZEFISpecValueFactory {
    ZEF_DECLARE_CLASS(ZEFDruValueFactory)

public:
    // Answers only the SHOWFORMAT request, and only where the attribute's value is itself a
    // parameter. When it returns false, the text is left as it was.
    bool GetValueText(const ZEFUnicodeString& attribute, const ZEFBaseUnknown_var& feature,
                      const ZEFUnicodeString& request, ZEFUnicodeString& text) const override {
        const ZEFISpecAttrAccess_var access = feature;
        if (request != kShowRequest || !access) return false;
        const ZEFIDruParm_var parameter = access->GetSpecObject(attribute);
        if (!parameter) return false;
        text = parameter->Show();
        return true;
    }

    // Writes the value as a number in the current unit of its magnitude. The value is converted
    // from MKS units, so a length of 0.025 m gives 25 when the current unit is the millimetre.
    // S_FALSE means that the parameter's type is no magnitude, E_FAIL that there is no value or no
    // current unit. The text is set only with S_OK.
    HRESULT GetValueInCurrentUnit(const ZEFISpecAttrAccess_var& access,
                                  const ZEFISpecAttrKey_var& key,
                                  ZEFUnicodeString& text) const override {
        // Asking for the value can create the parameter, so this is not a pure read.
        const ZEFIDruParm_var parameter = ZEFDru_GetParm(access, key, /*create=*/true);
        const ZEFIDruInst_var value = parameter ? parameter->Value() : nullptr;
        if (!value) return E_FAIL;
        const ZEFIDruMagnitude_var magnitude = parameter->Type();
        if (!magnitude) return S_FALSE;
        const ZEFIDruUnit_var unit = magnitude->CurrentUnit();
        if (!unit) return E_FAIL;
        text = ZEFWriteGeneral(unit->FromMKS(value->AsReal()), ZEFDecimalPoint::Locale);
        return S_OK;
    }
};

// Lets the platform make the factory by its name.
class ZEFDruValueFactory2 final : public ZEFBaseUnknown {
    ZEF_DECLARE_CLASS(ZEFDruValueFactory2)

public:
    // Detach gives up the handle's reference without releasing it, so the caller owns the new
    // object and must release it.
    HRESULT CreateInstance(void** object) {
        *object = ZEFBaseUnknown_var(ZEFMake<ZEFDruValueFactory>()).Detach();
        return S_OK;
    }
};

}  // namespace

ZEF_REGISTER(Implementation<ZEFDruValueFactory, ZEFISpecValueFactory>());
ZEF_REGISTER(
    StatelessExtension<ZEFDruValueFactory2>("ZEFDruValueFactory").Adapts<ZEFICreateInstance>());
