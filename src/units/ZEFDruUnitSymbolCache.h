// The symbols that a unit expression may use. They are taken from the registry once in the life of
// the process, and do not follow it afterwards.
#pragma once

#include <pelmarix/units/ZEFDruMKSUnit.h>

#include <string>
#include <string_view>
#include <unordered_map>

struct ZEFDruUnitSymbolEntry {
    ZEFDruMKSUnit::Exponents exponents{};
    double factor = 1;     // How many of the unit make one MKS unit.
    bool refused = false;  // It takes the symbol, so that no other unit does, but cannot be used.
};

class ZEFDruUnitSymbolCache {
public:
    static const ZEFDruUnitSymbolCache& Get();

    // Null for a symbol that is unknown or refused.
    const ZEFDruUnitSymbolEntry* Find(std::string_view symbol) const;

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    ZEFDruUnitSymbolCache();

    // The first entry of a symbol stays.
    void EnterBaseUnits(int index);
    void EnterDerivedUnit(const char* symbol);
    void EnterAlias(const char* alias, const char* target);

    std::unordered_map<std::string, ZEFDruUnitSymbolEntry, Hash, std::equal_to<>> _entries;
};
