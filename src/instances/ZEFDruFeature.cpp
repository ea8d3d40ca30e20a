#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/instances/ZEFDruFeature.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>

ZEFIDruType_var ZEFDruFeature::GetType() const {
    return ZEFParmDictionary::FeatureType;
}

ZEFIDruParm_var ZEFDruFeature::SelectedLiteral() const {
    if (const ZEFIDruParm_var parameter = GetImpl()) return parameter;
    return ZEFParmDictionary::GetVolatileFactory()->CreateObjectParm(GetImpl());
}

ZEFUnicodeString ZEFDruFeature::GetVariableName() const {
    return {};
}

void ZEFDruFeature::SetVariableName(const ZEFUnicodeString&) {}

ZEFUnicodeString ZEFDruFeature::Pathname(ZEFUnicodeString&, const ZEFIParmPublisher_var&) const {
    return {};
}

ZEFUnicodeString ZEFDruFeature::Function() const {
    return {};
}

ZEFISpecAttrKey_var ZEFDruFeature::VariableNameAttrKey() const {
    return nullptr;
}
