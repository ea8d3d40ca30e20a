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

// How a source is looked up. The Boolean type is a step of its own between the sources.
enum class LookUp { Type, Startup, Boolean };

// What the vocabulary takes from a source: the handles that it fills, the keys that are read from
// it, or both.
enum Use { kHandles = 1, kKeys = 2, kBoth = kHandles | kKeys };

// One source of the literal catalogue. Its handles and keys are those that the tables give for
// its name and way of look-up.
struct Source {
    LookUp lookUp;
    std::string_view name;
    Use use = kBoth;
};

// The order in which the sources are read. Some are read twice, first for their keys alone; a
// missing one is then reported twice in developer mode.
constexpr Source kSources[] = {
    {LookUp::Type, "Rule"},
    {LookUp::Type, "Expression", kKeys},
    {LookUp::Type, "CheckSeverity"},
    {LookUp::Type, "Relation"},
    {LookUp::Type, "RelationExp"},
    {LookUp::Type, "RelationExpFct"},
    {LookUp::Type, "RelationExpPg"},
    {LookUp::Type, "RelationExpCtr"},
    {LookUp::Type, "RelationExpEqu"},
    {LookUp::Type, "RelationSymetric"},
    {LookUp::Type, "RelationSet"},
    {LookUp::Type, "ParameterSet"},
    {LookUp::Startup, "RelativeParameter"},
    {LookUp::Type, "DesignTable"},
    {LookUp::Type, "EquivalentDimensions"},
    {LookUp::Type, "DTSheet"},
    {LookUp::Type, "DTTextSheet"},
    {LookUp::Type, "DTLotusSheet"},
    {LookUp::Type, "DTModelSheet"},
    {LookUp::Boolean, {}},
    {LookUp::Startup, "BehaviourBase"},
    {LookUp::Type, "Behaviour"},
    {LookUp::Startup, "OptAlgorithm"},
    {LookUp::Startup, "OptOptimization", kKeys},
    {LookUp::Startup, "OptProblem", kKeys},
    {LookUp::Startup, "OptSolutions", kKeys},
    {LookUp::Startup, "OptGoal", kKeys},
    {LookUp::Startup, "OptFreeParameter", kKeys},
    {LookUp::Startup, "OptSimAnnealing"},
    {LookUp::Startup, "OptGenetic"},
    {LookUp::Type, "OptOptimizationSet"},
    {LookUp::Type, "OptimizationConstraint"},
    {LookUp::Startup, "OptMultiConstraint", kKeys},
    {LookUp::Type, "OptimizationConstraintExp"},
    {LookUp::Type, "txoVBScript"},
    {LookUp::Type, "ListType"},
    {LookUp::Type, "DruLaw"},
    {LookUp::Type, "txoAction"},
    {LookUp::Type, "txoReaction"},
    {LookUp::Startup, kDeletedFeature},
    {LookUp::Type, "Expression", kHandles},
    {LookUp::Type, "Check"},
    {LookUp::Type, "Program"},
    {LookUp::Type, "Formula"},
    {LookUp::Type, "SetOfEquation"},
    {LookUp::Startup, "OptOptimization", kHandles},
    {LookUp::Startup, "OptProblem", kHandles},
    {LookUp::Startup, "OptSolutions", kHandles},
    {LookUp::Startup, "OptMultiConstraint", kHandles},
    {LookUp::Type, "OptSimAnnealing"},
    {LookUp::Type, "OptGradient"},
    {LookUp::Type, "OptPOE"},
    {LookUp::Type, "OptAnaGradient"},
    {LookUp::Type, "OptApprox"},
    {LookUp::Type, "OptLocalWPriorities"},
    {LookUp::Startup, "OptGoal", kHandles},
    {LookUp::Startup, "OptFreeParameter", kHandles},
    {LookUp::Type, "ConstraintSatisfaction"},
};

struct HandleDefinition {
    LookUp lookUp;
    std::string_view name;
    void (*keep)(const ZEFBaseUnknown_var& found);
};

#define ZEF_HANDLE_DEFINITION(lookUp, handle, name) \
    {LookUp::lookUp, name,                          \
     [](const ZEFBaseUnknown_var& found) { Keep(ZEFDruContext::handle, found); }},
#define ZEF_TYPE_DEFINITION(handle, name) ZEF_HANDLE_DEFINITION(Type, handle, name)
#define ZEF_STARTUP_DEFINITION(handle, name) ZEF_HANDLE_DEFINITION(Startup, handle, name)
// "BehaviourBase" is a startup that stands for a type.
constexpr HandleDefinition kHandleDefinitions[] = {
    ZEF_DRU_STORED_TYPES(ZEF_TYPE_DEFINITION) ZEF_DRU_STORED_STARTUPS(ZEF_STARTUP_DEFINITION)
        ZEF_STARTUP_DEFINITION(BehaviourBaseType, "BehaviourBase")};

struct KeyDefinition {
    ZEFISpecAttrKey_var& key;
    LookUp lookUp;
    std::string_view owner;
    const char* attribute;
};

#define ZEF_KEY_DEFINITION(suffix, lookUp, owner, attribute) \
    {ZEFDRU_SPECKEY_##suffix, LookUp::lookUp, owner, attribute},
constexpr KeyDefinition kKeyDefinitions[] = {ZEF_DRU_ATTRIBUTE_KEYS(ZEF_KEY_DEFINITION)};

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

ZEFBaseUnknown_var Find(const Source& source) {
    if (source.lookUp == LookUp::Startup) return FindStartUpByName(source.name);
    return FindTypeByName(source.name);
}

// A type's attributes are those of its startup.
ZEFBaseUnknown_var KeyOwner(const Source& source, const ZEFBaseUnknown_var& found) {
    if (source.lookUp == LookUp::Startup) return found;
    const ZEFIDruType_var type = found;
    return type ? ZEFDruTypeDico::FindSU(type->Name(), /*load=*/true) : nullptr;
}

void FillHandles(const Source& source, const ZEFBaseUnknown_var& found) {
    for (const HandleDefinition& definition : kHandleDefinitions)
        if (definition.lookUp == source.lookUp && definition.name == source.name)
            definition.keep(found);
}

// The keys of a source that is missing stay empty, and are not registered.
void FillKeys(const Source& source, const ZEFBaseUnknown_var& found) {
    const ZEFBaseUnknown_var owner = KeyOwner(source, found);
    if (!owner) return;
    for (const KeyDefinition& definition : kKeyDefinitions)
        if (definition.lookUp == source.lookUp && definition.owner == source.name)
            Keep(definition.key, ZEFDruGetKey(owner.Get(), definition.attribute));
}

void FillBooleanType() {
    Keep(ZEFParmDictionary::BooleanType, ZEFDruTypeDico::GetBasicType(DruBooleanKind));
    ZEFDruDictionary::CreateConstantFromEnum(ZEFParmDictionary::BooleanType);
}

}  // namespace

void ZEFDruInitStaticTypesAndKeys(const ZEFIContainer_var&) {
    for (const Source& source : kSources) {
        if (source.lookUp == LookUp::Boolean) {
            FillBooleanType();
            continue;
        }
        const ZEFBaseUnknown_var found = Find(source);
        if (source.use & kHandles) FillHandles(source, found);
        if (source.use & kKeys) FillKeys(source, found);
    }
}
