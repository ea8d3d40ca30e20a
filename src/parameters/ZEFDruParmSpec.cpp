#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/parameters/ZEFDruParmSpec.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <pelmarix/values/ZEFDruUsrAny.h>
#include <pelmarix/values/ZEFDruUsrFactory.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/component/FunctionLookup.h>
#include <platform/knowledge/ZEFGlobalFunctions2.h>
#include <platform/knowledge/ZEFIDruFeature.h>
#include <platform/knowledge/ZEFIParmVariable.h>
#include <platform/knowledge/ZEFITxoNamingManager.h>

ZEF_REGISTER(Implementation<ZEFDruParmSpec, ZEFDruParm>().Adapts<ZEFIParmVariable>());

ZEFDruParmSpec::ZEFDruParmSpec(const ZEFIDruType_var& type, const ZEFUnicodeString& name,
                               ZEFDru::Boolean outside, ZEFDru::Boolean constant)
    : ZEFDruParm(type, name, outside) {
    SetConst(constant);
}

ZEFDruParmSpec::ZEFDruParmSpec(const ZEFIDruInst_var& value, const ZEFUnicodeString& name,
                               ZEFDru::Boolean outside)
    : ZEFDruParm(value, name, outside) {}

ZEFIDruType_var ZEFDruParmSpec::Type() const {
    const ZEFIDruType_var type = ZEFDruValueServices::MainTypeOfObject(GetObject());
    return type && type != ZEFDruContext::UndefinedType ? type : VariableType();
}

ZEFIDruType_var ZEFDruParmSpec::VariableType() const {
    const ZEFIDruType_var declared = ZEFDruParm::Type();
    return declared ? declared : ZEFParmDictionary::FeatureType;
}

void ZEFDruParmSpec::Rename(const ZEFUnicodeString& name) {
    _named = true;
    ZEFDruParm::Rename(name);
}

ZEFUnicodeString ZEFDruParmSpec::Pathname(const ZEFIParmPublisher_var& publisher) const {
    return Pathname(publisher, nullptr);
}

ZEFUnicodeString ZEFDruParmSpec::Pathname(const ZEFIParmPublisher_var& publisher,
                                          ZEFUnicodeString* localName) const {
    return ZEFGlobalFunctions2::GetNamingManager()->GetPathname(
        GetObject(), publisher, /*relative=*/false, /*plain=*/false, localName);
}

ZEFUnicodeString ZEFDruParmSpec::RelativeName(const ZEFIParmPublisher_var& publisher) const {
    return ZEFGlobalFunctions2::GetNamingManager()->GetPathname(GetObject(), publisher,
                                                                /*relative=*/true, /*plain=*/true);
}

ZEFUnicodeString ZEFDruParmSpec::Role(const ZEFIParmPublisher_var&) const {
    ZEFUnicodeString role;
    if (const ZEFIDruFeature_var feature = GetFeature()) {
        // The roles of features belong to the services, which lie above this code.
        static const auto getRole = ZEFGetFunctionAddress<void(ZEFBaseUnknown*, ZEFUnicodeString*)>(
            "ZEFPelmarix", "ZEFDruGetRole");
        if (getRole) getRole(feature.Get(), &role);
    }
    return role;
}

ZEFUnicodeString ZEFDruParmSpec::Family() const {
    const ZEFIDruType_var type = Type();
    return type ? type->UserName() : " ";
}

ZEFDru::Boolean ZEFDruParmSpec::IsSet() const {
    return static_cast<bool>(GetObject());
}

ZEFIDruInst_var ZEFDruParmSpec::Value() const {
    if (!HeldValue()) Hold(ZEFMake<ZEFDruUsrAny>(ZEFBaseUnknown_var()));
    return HeldValue();
}

ZEFBaseUnknown_var ZEFDruParmSpec::GetObject() const {
    return HeldValue() ? HeldValue()->AsObject() : nullptr;
}

ZEFIDruFeature_var ZEFDruParmSpec::GetFeature() const {
    return GetObject();
}

void ZEFDruParmSpec::Valuate(const ZEFIDruInst_var& value) {
    DoValuate(true, ZEFDruUsrFactory::Current()->CopyValue(value));
}

void ZEFDruParmSpec::ValuateObject(const ZEFBaseUnknown_var& object) {
    DoValuate(true, ZEFMake<ZEFDruUsrAny>(object));
}
