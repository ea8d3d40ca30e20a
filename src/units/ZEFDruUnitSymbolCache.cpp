#include "src/units/ZEFDruUnitSymbolCache.h"

#include "src/units/MagnitudesByDimension.h"

#include <pelmarix/units/ZEFDruUnitInfo.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

// clang-format off
constexpr const char* kDerivedSymbols[] = {
    "L", "Hz", "J", "Btu", "erg", "ftlbf", "N", "lbf", "Pa", "psi", "W", "CV", "HP", "V", "Ohm",
    "mph", "fpm", "poise", "stoke", "cfm", "bara", "barg", "rpm", "dyn", "kgf", "turn", "gal",
    "brl", "day", "ozf", "S", "H", "C", "F", "Wb", "Bq", "Gy", "Sv", "Tesla", "Gs", "Oe"};
// clang-format on

constexpr std::pair<const char*, const char*> kAliases[] = {
    {"min", "mn"}, {"rd", "rad"},  {"sec", "s"}, {"ton", "T"},
    {"hr", "h"},   {"btu", "Btu"}, {"Lb", "lb"}};

constexpr std::string_view kRefusedUnits[] = {"CELSIUS", "FAHRENT", "F_I_F64",
                                              "F_I_F16", "V_IN_U",  "U_IN_V"};

bool ZEFDruIsRefusedUnit(const ZEFDruUnitInfo& unit) {
    return std::find(std::begin(kRefusedUnits), std::end(kRefusedUnits), unit.name.View()) !=
           std::end(kRefusedUnits);
}

// Only a unit that is a mere factor can be multiplied by another.
bool IsProportional(const ZEFDruUnitInfo& unit) {
    return !unit.special && !unit.gradient && unit.offset == 0 && unit.factor != 0;
}

ZEFDruUnitSymbolEntry EntryOf(const ZEFDruUnitInfo& unit, const ZEFIDruMagnitude& magnitude) {
    const ZEFVutSR<ZEFDruMKSUnit> dimension = magnitude.MKS();
    ZEF_ASSERT_AS(dimension, "!!u");
    return {dimension->GetExponents(), unit.factor};
}

struct SymbolHash : std::hash<std::string_view> {
    using is_transparent = void;
};

// The first entry of a symbol stays.
using ZEFDruUnitSymbolCache =
    std::unordered_map<std::string, ZEFDruUnitSymbolEntry, SymbolHash, std::equal_to<>>;

void EnterBaseUnits(ZEFDruUnitSymbolCache& cache, int index) {
    ZEFDruMKSUnit::Exponents exponents{};
    exponents[index] = 1;
    ZEFDruFindMagnitudesOfDimension(exponents, [&](const ZEFIDruMagnitude& magnitude) {
        for (const ZEFIDruUnit_var unit : *magnitude.Units()) {
            const ZEFDruUnitInfo info(unit.Get());
            if (unit->Symbol().IsNull() || !unit->Magnitude() || !IsProportional(info)) continue;
            cache.emplace(unit->Symbol().View(),
                          ZEFDruUnitSymbolEntry{exponents, info.factor, ZEFDruIsRefusedUnit(info)});
        }
    });
}

void EnterDerivedUnit(ZEFDruUnitSymbolCache& cache, const char* symbol) {
    const ZEFIDruUnit* const unit = ZEFDruTypeDico::FindUnitBySymbol(symbol);
    const ZEFIDruMagnitude_var magnitude = unit ? unit->Magnitude() : nullptr;
    const ZEFDruUnitInfo info(unit);
    if (magnitude && IsProportional(info)) cache.emplace(symbol, EntryOf(info, *magnitude));
}

void EnterAlias(ZEFDruUnitSymbolCache& cache, const char* alias, const char* target) {
    const ZEFIDruUnit* const unit = ZEFDruTypeDico::FindUnitBySymbol(target);
    const ZEFIDruMagnitude_var magnitude = unit ? unit->Magnitude() : nullptr;
    ZEF_ASSERT_AS(magnitude, "!!mag");
    cache.emplace(alias, EntryOf(ZEFDruUnitInfo(unit), *magnitude));
}

ZEFDruUnitSymbolCache ZEFDruFillUnitSymbolCache() {
    ZEFDruUnitSymbolCache cache;
    for (int index = 0; index < ZEFIDruMKSUnit::kIndexCount; ++index) EnterBaseUnits(cache, index);
    for (const char* symbol : kDerivedSymbols) EnterDerivedUnit(cache, symbol);
    for (const auto& [alias, target] : kAliases) EnterAlias(cache, alias, target);
    return cache;
}

// Never destroyed: a caller's static destructor may still give a parameter a text.
const ZEFDruUnitSymbolCache& ZEFDruGetUnitSymbolCache() {
    static const auto* const cache = new ZEFDruUnitSymbolCache(ZEFDruFillUnitSymbolCache());
    return *cache;
}

}  // namespace

const ZEFDruUnitSymbolEntry* ZEFDruLookUpUnitSymbol(std::string_view symbol) {
    const ZEFDruUnitSymbolCache& cache = ZEFDruGetUnitSymbolCache();
    const auto entry = cache.find(symbol);
    return entry == cache.end() || entry->second.refused ? nullptr : &entry->second;
}
