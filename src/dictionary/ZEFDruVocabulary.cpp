#include "src/dictionary/StaticHandles.h"

#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/stored/ZEFDruPrivateServices.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/features/ZEFISpecAttrKey.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/knowledge/ZEFIDruType.h>

#include <string>
#include <string_view>

using zef::Keep;

#define ZEF_DEFINE_TYPE_NAME(suffix, name) const ZEFUnicodeString ZEFDRU_SPEC_##suffix = name;
#define ZEF_DEFINE_ATTRIBUTE_NAME(suffix, name) \
    const ZEFUnicodeString ZEFDRU_SPECATTR_##suffix = name;
#define ZEF_DEFINE_KEY(suffix, ...) constinit ZEFISpecAttrKey_var ZEFDRU_SPECKEY_##suffix;
ZEF_DRU_FEATURE_TYPE_NAMES(ZEF_DEFINE_TYPE_NAME)
ZEF_DRU_ATTRIBUTE_NAMES(ZEF_DEFINE_ATTRIBUTE_NAME)
ZEF_DRU_ATTRIBUTE_KEYS(ZEF_DEFINE_KEY)
ZEF_DRU_RESERVED_KEYS(ZEF_DEFINE_KEY)

namespace {

// The placeholder for deleted features is optional: its absence is not reported.
constexpr std::string_view kDeletedFeature = "DeletedFeature";

enum class LookUp { Type, Startup };

struct KeyDefinition {
    ZEFISpecAttrKey_var& key;
    LookUp lookUp;
    std::string_view owner;
    const char* attribute;
};

#define ZEF_KEY_DEFINITION(suffix, lookUp, owner, attribute) \
    {ZEFDRU_SPECKEY_##suffix, LookUp::lookUp, owner, attribute},
constexpr KeyDefinition kKeys[] = {ZEF_DRU_ATTRIBUTE_KEYS(ZEF_KEY_DEFINITION)};

void ReportMissing(const char* what, std::string_view name) {
    if (ZEFDruDev())
        ZEFPrintDiagnostic(std::string("[E] can not retrieve ") + what + ' ' + std::string(name) +
                           '\n');
}

ZEFBaseUnknown_var FindStartUpByName(std::string_view name) {
    const ZEFBaseUnknown* startUp = ZEFDruTypeDico::FindSU(name, /*load=*/true);
    if (!startUp && name != kDeletedFeature) ReportMissing("su", name);
    return startUp;
}

// Without a session the registry has no feature-defined type, and the startup stands in.
ZEFIDruType_var FindTypeByName(std::string_view name) {
    ZEFDruTypeDico::LoadKbTypes();
    ZEFIDruType_var type = ZEFDruTypeDico::FindType(name);
    if (!type) type = FindStartUpByName(name);
    if (!type) ReportMissing("type", name);
    return type;
}

ZEFBaseUnknown_var FindOwner(const KeyDefinition& definition) {
    if (definition.lookUp == LookUp::Startup) return FindStartUpByName(definition.owner);
    const ZEFIDruType_var type = FindTypeByName(definition.owner);
    return type ? ZEFDruTypeDico::FindSU(type->Name(), /*load=*/true) : nullptr;
}

void FillKeys() {
    std::string_view ownerName;
    ZEFBaseUnknown_var owner;
    for (const KeyDefinition& definition : kKeys) {
        if (definition.owner != std::exchange(ownerName, definition.owner))
            owner = FindOwner(definition);
        if (owner) Keep(definition.key, ZEFDruGetKey(owner.Get(), definition.attribute));
    }
}

void FillHandles() {
#define ZEF_FIND_TYPE(handle, name) Keep(ZEFDruContext::handle, FindTypeByName(name));
#define ZEF_FIND_STARTUP(handle, name) Keep(ZEFDruContext::handle, FindStartUpByName(name));
    ZEF_DRU_STORED_TYPES(ZEF_FIND_TYPE)
    ZEF_DRU_STORED_STARTUPS(ZEF_FIND_STARTUP)
    Keep(ZEFDruContext::BehaviourBaseType, FindStartUpByName("BehaviourBase"));
}

}  // namespace

void ZEFDruInitStaticTypesAndKeys(const ZEFIContainer_var&) {
    FillHandles();
    FillKeys();
    Keep(ZEFParmDictionary::BooleanType, ZEFDruTypeDico::GetBasicType(DruBooleanKind));
    ZEFDruDictionary::CreateConstantFromEnum(ZEFParmDictionary::BooleanType);
}
