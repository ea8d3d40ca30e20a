#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/instances/ZEFDruParameterInstance.h>
#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFDelegateInstanciationAdapter.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFITypeDictionary.h>
#include <platform/knowledge/ZEFIValue.h>

ZEF_REGISTER(Implementation<ZEFDruParameterInstance>().Adapts<ZEFIInstance>());

namespace {

constexpr const char* kParameterType = "Parameter";
constexpr const char* kTypeName = "TypeName";
constexpr const char* kValueAsString = "ValueAsString";
constexpr const char* kValue = "Value";

// Null when there is no type of that name.
ZEFIDruParm_var ReadParameter(const ZEFUnicodeString& typeName, const ZEFUnicodeString& text) {
    const ZEFITypeDictionary_var dictionary = ZEFGlobalFunctions::GetTypeDictionary();
    ZEFIType_var type;
    if (!dictionary || FAILED(dictionary->FindType(typeName, type))) return nullptr;
    ZEFIDruParm_var parameter = ZEFParmDictionary::GetVolatileFactory()->CreateOfType(type, {});
    if (parameter) parameter->Valuate(text);
    return parameter;
}

// The type "Parameter" names this class as the maker of its instances.
class ZEFDruParameterInstanciation final : public ZEFDelegateInstanciationAdapter {
    ZEF_DECLARE_CLASS(ZEFDruParameterInstanciation)

public:
    HRESULT CreateInstance(const ZEFIInstance_var&, const ZEFUnicodeString&,
                           const ZEFUnicodeString& typeName, ZEFIInstance_var& instance) override {
        if (typeName != kParameterType) return E_FAIL;
        instance = ZEFDruParameterInstance::createParameterInstance(nullptr);
        return instance ? S_OK : E_FAIL;
    }
};

ZEF_REGISTER(Implementation<ZEFDruParameterInstanciation, ZEFIDelegateInstanciation>().Creatable());

}  // namespace

ZEFDruParameterInstance::ZEFDruParameterInstance(ZEFUnicodeString typeName,
                                                 ZEFUnicodeString valueText)
    : _typeName(std::move(typeName)), _valueText(std::move(valueText)) {}

ZEFIInstance_var ZEFDruParameterInstance::createParameterInstance(
    const ZEFIDruParm_var& parameter) {
    if (!parameter) return ZEFMake<ZEFDruParameterInstance>();
    const ZEFIDruType_var type = parameter->Type();  // A deleted parameter has none.
    return ZEFMake<ZEFDruParameterInstance>(type ? type->Name() : ZEFUnicodeString(),
                                            parameter->Show());
}

ZEFIType_var ZEFDruParameterInstance::Type() const {
    const ZEFITypeDictionary_var dictionary = ZEFGlobalFunctions::GetTypeDictionary();
    ZEF_ASSERT_AS(dictionary, "dico != NULL_var");
    ZEFIType_var type;
    if (FAILED(dictionary->FindTypeInPackage(kParameterType, "Standard", type, false)))
        return nullptr;
    return type;
}

ZEFIValue_var ZEFDruParameterInstance::GetValue(const ZEFUnicodeString& name) const {
    const ZEFIDruParmFactory_var factory = ZEFParmDictionary::GetVolatileFactory();
    if (name == kTypeName) return factory->CreateString({}, _typeName);
    if (name == kValueAsString) return factory->CreateString({}, _valueText);
    if (name == kValue) return ReadParameter(_typeName, _valueText);
    return nullptr;
}

HRESULT ZEFDruParameterInstance::SetValue(const ZEFUnicodeString& name,
                                          const ZEFIValue_var& value) {
    ZEFUnicodeString text;
    if (!value || FAILED(value->AsString(text))) return E_FAIL;
    if (name == kTypeName)
        _typeName = text;
    else if (name == kValueAsString)
        _valueText = text;
    else
        return E_FAIL;
    return S_OK;
}
