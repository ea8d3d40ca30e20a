// The symbols that a unit expression may use. They are taken from the registry once in the life of
// the process, and do not follow it afterwards.
#pragma once

#include <pelmarix/units/ZEFDruMKSUnit.h>

#include <string_view>

struct ZEFDruUnitSymbolEntry {
    ZEFDruMKSUnit::Exponents exponents{};
    double factor = 1;     // How many of the unit make one MKS unit.
    bool refused = false;  // It takes the symbol, so that no other unit does, but cannot be used.
};

// Null for a symbol that is unknown or refused.
const ZEFDruUnitSymbolEntry* ZEFDruLookUpUnitSymbol(std::string_view symbol);
