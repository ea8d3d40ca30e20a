/*
 * Keeps the process-wide registry of types and loads it on demand. The first lookup creates the
 * basic types and reads the catalogues, and ListTypes goes on to the types that features define,
 * once a session exists. Types come in through Enter, which updates the name table, the ordered
 * list and the supertype links together. The tables of startups, units, magnitudes and basic types
 * are built when first asked for. Clear empties the tables, and the next lookup loads again. Plain
 * pointers returned from here are borrowed from the registry.
 */
#include "src/types/NameTable.h"
#include "src/units/CatalogLoader.h"

#include <pelmarix/types/ZEFDruAttributesTypeImpl.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <pelmarix/units/ZEFDruMagnitude.h>
#include <pelmarix/units/ZEFDruUnit.h>
#include <platform/component/ScopeExit.h>
#include <platform/diagnostics/ZEFError.h>
#include <platform/documents/ZEFSession.h>
#include <platform/features/ZEFFelStartupFinder.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/resources/ZEFMsgCatalog.h>

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Partial also covers the load in progress; Complete adds the types that features define.
enum class Stage { Empty, Partial, Complete };

struct Registry {
    Stage stage = Stage::Empty;
    zef::NameTable<ZEFIDruType> typesByName;
    // The same entries as in typesByName, in order of registration; the two change together in
    // Enter, RemoveType and Clear.
    ZEFListValZEFBaseUnknown_var types;

    // Each of these is built when it is first needed.
    bool startupsRead = false;
    zef::NameTable<ZEFBaseUnknown> startups;
    zef::NameTable<ZEFIDruUnit> unitsByName;
    std::unordered_map<ZEFUnicodeString, ZEFIDruUnit_var> unitsBySymbol;
    ZEFListValZEFBaseUnknown_var magnitudes;
    std::array<ZEFIDruType_var, DruLastKind> basicTypes;

    // Addresses of handles owned elsewhere; each must stay valid until Clear has reset it.
    std::vector<ZEFBaseUnknown_var*> staticHandles;

    // These two survive a clear.
    bool keepsSubTypes = false;
    int placeholderCount = 0;
};

// The registry is cleared at exit but never destroyed, since other statics may still call it then.
Registry& TheRegistry() {
    static Registry& registry = *new Registry;
    static const ZEFScopeExit clearAtExit(ZEFDruTypeDico::Clear);
    return registry;
}

bool IsUnit(const ZEFBaseUnknown* type) {
    return ZEFSysDynamicCast<ZEFDruUnit>(type) != nullptr;
}

HRESULT Enter(const ZEFIDruType* type) {
    if (!type) return E_POINTER;
    Registry& registry = TheRegistry();
    // A refused name stops here, before the list and the links change.
    if (!registry.typesByName.Insert(type->Name(), type)) return E_FAIL;
    registry.types.Append(type);
    ZEFDruTypeDico::ManageSuperTypeRelation(type, true);
    return S_OK;
}

void EnterBasicType(const ZEFIDruType* type) {
    const HRESULT hr = Enter(type);
    ZEF_ASSERT(SUCCEEDED(hr));
}

void CreateEnumerationTypes(const ZEFIDruType* literal) {
    const auto enumere = ZEFDruType::CreateDruType(DruEnumereStr, literal, {}, nullptr, {});
    EnterBasicType(enumere.Get());

    ZEFMsgCatalog texts;
    texts.LoadMsgCatalog("LiteralsNLS");
    const auto boolean = ZEFDruAttributesTypeImpl::CreateEnum(
        enumere.Get(), DruBooleanStr, texts.GetCatalogMsg(DruBooleanStr), {"false", "true"},
        {texts.GetCatalogMsg("false"), texts.GetCatalogMsg("true")});
    EnterBasicType(boolean.Get());
    boolean->SetStandard();
}

void CreateBasicTypes() {
    // The order matters: CreateStandardType looks the supertype up and asserts it, so Real must
    // precede Integer and Magnitude, and Literal must precede everything but the root.
    ZEFDruTypeDico::CreateStandardType(DruObjectTypeStr, {});
    const ZEFDruType* literal = ZEFDruTypeDico::CreateStandardType(DruLiteralStr, DruObjectTypeStr);
    ZEFDruTypeDico::CreateStandardType(DruRealStr, DruLiteralStr);
    ZEFDruTypeDico::CreateStandardType(DruIntegerStr, DruRealStr);
    ZEFDruTypeDico::CreateStandardType(DruStringStr, DruLiteralStr);
    CreateEnumerationTypes(literal);
    ZEFDruTypeDico::CreateStandardType(DruMagnitudeStr, DruRealStr);
    ZEFDruTypeDico::CreateStandardType(DruDateStr, DruLiteralStr);
}

// The registry, with at least the basic types and the catalogues.
Registry& LoadedRegistry() {
    Registry& registry = TheRegistry();
    if (registry.stage == Stage::Empty) {
        registry.stage = Stage::Partial;  // First, because the load itself looks types up.
        CreateBasicTypes();
        zef::LoadCatalogs();
    }
    return registry;
}

ZEFListValZEFBaseUnknown_var ListStartups() {
    return ZEFKezBaseListMembers(ZEFDruTypeDico::GetLiteralsContainer(),
                                 ZEFBaseUnknown::ClassName());
}

ZEFListValZEFIDruType_var CollectFeatureTypes() {
    ZEFListValZEFIDruType_var found;
    for (const ZEFBaseUnknown_var& startup : ListStartups()) {
        // Feature units are left out, and so are names the registry already has.
        if (startup->IsAKindOf("__FeatureUnit__") || TheRegistry().typesByName.Find(startup->IsA()))
            continue;
        if (const ZEFIDruType_var type = startup) found.Append(type);
    }
    return found;
}

void ReadStartups() {
    Registry& registry = TheRegistry();
    if (registry.startupsRead) return;
    for (const ZEFBaseUnknown_var& su : ListStartups()) {
        ZEF_ASSERT(su);
        registry.startups.Assign(su->IsA(), su);
    }
    registry.startupsRead = true;
}

template <class Visit>
void ForEachUnit(Visit visit) {
    // An alias shares the units of its original, so visit can get the same unit twice and must
    // bear it.
    for (const ZEFIDruMagnitude_var magnitude : ZEFDruTypeDico::ListMagnitudes()) {
        const ZEFListValZEFBaseUnknown_var* units = nullptr;
        try {
            units = magnitude->Units();
        } catch (const ZEFError::ThrowSmartPtr&) {
            continue;  // A magnitude that only a feature defines has none.
        }
        ZEF_ASSERT_AS(units, "pUnitList");
        for (const ZEFIDruUnit_var unit : *units) visit(unit);
    }
}

void FillBasicTypes(Registry& registry) {
    const std::pair<ZEFDruKind, const ZEFUnicodeString&> names[] = {
        {DruRealKind, DruRealStr},
        {DruIntegerKind, DruIntegerStr},
        {DruMagnitudeKind, DruMagnitudeStr},
        {DruEnumereKind, DruEnumereStr},
        {DruBooleanKind, DruBooleanStr},
        {DruStringKind, DruStringStr},
        {DruDateKind, DruDateStr}};
    for (const auto& [kind, name] : names) {
        registry.basicTypes[kind] = ZEFDruTypeDico::FindType(name);
        // Clear resets the slot, so the next GetBasicType fills it again.
        ZEFDruTypeDico::RegisterStaticVar(registry.basicTypes[kind]);
    }
}

}  // namespace

// A unit becomes a registered type only when its name is first asked for here: AddType enters it,
// and the next call finds it in typesByName. The answer is null if neither the types nor the units
// know the name.
ZEFIDruType* ZEFDruTypeDico::FindType(const ZEFUnicodeString& name) {
    if (ZEFIDruType* type = LoadedRegistry().typesByName.Find(name)) return type;
    const ZEFIDruType_var unit = FindUnit(name);
    if (unit) AddType(unit.Get());
    return unit.Get();
}

ZEFIDruUnit* ZEFDruTypeDico::FindUnit(const ZEFUnicodeString& name) {
    auto& units = LoadedRegistry().unitsByName;
    // Filled by the first search, from the magnitudes known by then.
    if (units.IsEmpty())
        ForEachUnit([&](const ZEFIDruUnit_var& unit) { units.Insert(unit->Name(), unit); });
    return units.Find(name);
}

ZEFIDruUnit* ZEFDruTypeDico::FindUnitBySymbol(const ZEFUnicodeString& symbol) {
    auto& units = LoadedRegistry().unitsBySymbol;
    // emplace keeps the first unit of a symbol, so the order of the magnitudes decides between
    // units that share one.
    if (units.empty())
        ForEachUnit([&](const ZEFIDruUnit_var& unit) { units.emplace(unit->Symbol(), unit); });
    const auto entry = units.find(symbol);
    return entry == units.end() ? nullptr : entry->second.Get();
}

// Without load it opens nothing and sees only the startups that an earlier call has read.
ZEFBaseUnknown* ZEFDruTypeDico::FindSU(const ZEFUnicodeString& name, bool load) {
    if (load) ReadStartups();
    return TheRegistry().startups.Find(name);
}

HRESULT ZEFDruTypeDico::AddType(const ZEFIDruType* type) {
    Registry& registry = LoadedRegistry();
    ZEF_RETURN_IF_FAILED(Enter(type));
    if (IsUnit(type)) return S_OK;

    // Not ZEFISpecObject, which an engine type would answer with the startup of its name.
    if (ZEFAnswers<ZEFISpecAttrAccess>(type)) {
        // Read first: startupsRead then keeps a later read from assigning over this entry.
        ReadStartups();
        registry.startups.Assign(type->GetImpl()->IsA(), type->GetImpl());
    }

    // A list that is still empty gets this magnitude with all the others, when it is first needed.
    const ZEFIDruMagnitude_var magnitude = type;
    if (magnitude && !registry.magnitudes.IsEmpty()) registry.magnitudes.Append(magnitude);
    return S_OK;
}

HRESULT ZEFDruTypeDico::RemoveType(const ZEFUnicodeString& name) {
    Registry& registry = TheRegistry();
    const ZEFIDruType_var type = registry.typesByName.Find(name);
    if (!type) return E_FAIL;

    // From here on the type's own name counts, not the spelling asked for. The handle above keeps
    // the type alive to the end.
    const ZEFUnicodeString exactName = type->Name();
    registry.typesByName.Remove(exactName);
    if (registry.startups.HasExactly(exactName)) registry.startups.Remove(exactName);
    registry.types.RemoveValue(type);
    if (const ZEFVutSR<ZEFDruType> engineType = type) engineType->Cleanup();
    ManageSuperTypeRelation(type.Get(), false);
    return S_OK;
}

ZEFIDruType* ZEFDruTypeDico::GetBasicType(ZEFDruKind kind) {
    ZEF_ASSERT_AS(kind >= 0 && kind < DruLastKind, "iKind >= 0 && iKind < DruLastKind");
    Registry& registry = TheRegistry();
    // A reference to the slot, not a copy, so that the last check sees what FillBasicTypes stored.
    // Kinds outside its table, such as DruObjectKind, end in an assertion.
    const ZEFIDruType_var& type = registry.basicTypes[kind];
    if (!type) FillBasicTypes(registry);
    ZEF_ASSERT(type);
    return type.Get();
}

const ZEFListValZEFBaseUnknown_var& ZEFDruTypeDico::ListTypes() {
    LoadKbTypes();
    return TheRegistry().types;
}

const ZEFListValZEFBaseUnknown_var& ZEFDruTypeDico::ListMagnitudes() {
    Registry& registry = LoadedRegistry();
    if (registry.magnitudes.IsEmpty()) {
        for (const ZEFBaseUnknown_var& type : registry.types) {
            if (IsUnit(type.Get())) continue;  // It would open "Literals.feat" to ask its startup.
            if (const ZEFIDruMagnitude_var magnitude = type) registry.magnitudes.Append(magnitude);
        }
    }
    return registry.magnitudes;
}

void ZEFDruTypeDico::LoadKbTypes() {
    Registry& registry = LoadedRegistry();
    // Without a session the stage stays Partial, and each later call tries again.
    if (registry.stage == Stage::Complete || !ZEFSession::GetPtrSession()) return;
    for (const ZEFIDruType_var& type : CollectFeatureTypes()) Enter(type.Get());
    registry.stage = Stage::Complete;
}

bool ZEFDruTypeDico::IsAStandardType(const ZEFIDruType* type) {
    if (!type) return false;
    const ZEFDruType* engineType = ZEFSysDynamicCast<ZEFDruType>(type);
    // A type of another class is judged by the engine type registered under its name.
    if (!engineType)
        engineType = ZEFSysDynamicCast<ZEFDruType>(LoadedRegistry().typesByName.Find(type->Name()));
    return engineType && engineType->IsStandard();
}

ZEFListValZEFIDruType_var ZEFDruTypeDico::GetSubTypes(const ZEFDruType& type) {
    Registry& registry = TheRegistry();
    // The exchange turns the upkeep on before the loop, since ManageSuperTypeRelation does nothing
    // without it. Types entered earlier are linked here, later ones by Enter.
    if (!std::exchange(registry.keepsSubTypes, true)) {
        // By position: a feature type looks its supertype up, which may register a type.
        for (int position = 1; position <= registry.types.Size(); ++position)
            ManageSuperTypeRelation(ZEFIDruType_var(registry.types[position]).Get(), true);
    }

    ZEFListValZEFIDruType_var subTypes;
    // Lock leaves out subtypes that have been destroyed since.
    for (const ZEFBaseUnknown_WR& reference : type._subTypes)
        if (const ZEFIDruType_var subType = reference.Lock()) subTypes.Append(subType);
    return subTypes;
}

// Links the type to its supertype, or unlinks it, by weak references, so the list does not keep a
// subtype alive. Only engine supertypes carry a list; others are passed over.
void ZEFDruTypeDico::ManageSuperTypeRelation(const ZEFIDruType* type, bool add) {
    if (!type || !TheRegistry().keepsSubTypes) return;
    const ZEFVutSR<ZEFDruType> superType = type->GetSuperType();
    if (!superType) return;

    std::vector<ZEFBaseUnknown_WR>& subTypes = superType->_subTypes;
    // Done even before adding, so a type met both by Enter and by the loop in GetSubTypes is
    // listed once.
    std::erase_if(subTypes,
                  [type](const ZEFBaseUnknown_WR& known) { return known.Designates(type); });
    if (add) subTypes.emplace_back(type);
}

// Creates a magnitude for an unknown type, with one unit of factor 1 and offset 0 that is also its
// MKS unit. The name must be new and the basic types loaded, because CreateStandardType asserts
// both.
ZEFIDruType_var ZEFDruTypeDico::CreateDummyMagnitude(const ZEFUnicodeString& name) {
    ZEFIDruType_var type = CreateStandardType(name, DruMagnitudeStr);
    const ZEFVutSR<ZEFDruMagnitude> magnitude = ZEFIDruMagnitude_var(type);
    magnitude->SetMKS(ZEFDruMKSUnit::CreateDimensionlessMKS(true));

    // The count rises before its use and is not reset, so the symbols start at UnknownUnit#1 and
    // do not repeat after a Clear.
    const std::string symbol = "UnknownUnit#" + std::to_string(++TheRegistry().placeholderCount);
    const auto unit = ZEFDruCreateUnit("Default unit for unknown type " + name, symbol, 1, 0);
    magnitude->InternalAddUnit(unit.Get());
    magnitude->InternalSetMksUnit(unit.Get());
    return type;
}

// Creates an engine type and enters it; a null supertype name makes a root. It uses TheRegistry
// and not LoadedRegistry because it is itself a step of the load.
ZEFDruType* ZEFDruTypeDico::CreateStandardType(const ZEFUnicodeString& name,
                                               const ZEFUnicodeString& superTypeName) {
    const ZEFIDruType* superType = nullptr;
    if (!superTypeName.IsNull()) {
        superType = TheRegistry().typesByName.Find(superTypeName);
        ZEF_ASSERT(superType);
    }
    const ZEFVutSR<ZEFDruType> type = ZEFDruType::CreateDruType(name, superType, {});
    EnterBasicType(type.Get());
    if (name != DruObjectTypeStr && name != DruLiteralStr && name != DruEnumereStr)
        type->SetStandard();
    // The registry now holds the type, so the pointer outlives this handle.
    return type.Get();
}

ZEFBaseUnknown_var ZEFDruTypeDico::GetLiteralsContainer() {
    return ZEFFelStartupFinder::LocateRootContainer("Literals.feat", true);
}

void ZEFDruTypeDico::RegisterStaticVar(ZEFBaseUnknown_var& handle) {
    TheRegistry().staticHandles.push_back(&handle);
}

// Leaves the registry as it was before the first load, except for keepsSubTypes and
// placeholderCount.
void ZEFDruTypeDico::Clear() {
    Registry& registry = TheRegistry();
    registry.typesByName.Clear();
    registry.stage = Stage::Empty;
    registry.startups.Clear();
    registry.startupsRead = false;
    registry.unitsBySymbol.clear();
    registry.unitsByName.Clear();

    // A type that is held elsewhere survives this, so its list of subtypes is emptied explicitly.
    for (const ZEFVutSR<ZEFDruType> type : registry.types)
        if (type) type->Cleanup();
    registry.types.RemoveAll();
    registry.magnitudes.RemoveAll();

    // Each handle leaves the list before its reset, and the test is repeated, so one that is
    // registered meanwhile is reset too.
    for (auto& handles = registry.staticHandles; !handles.empty();) {
        ZEFBaseUnknown_var* const handle = handles.back();
        handles.pop_back();
        handle->Reset();
    }
}
