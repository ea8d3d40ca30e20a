// What a unit expression needs to know about a unit.
#pragma once

#include <pelmarix/Export.h>
#include <platform/knowledge/ZEFIDruUnit.h>

struct PELMARIX_EXPORT ZEFDruUnitInfo {
    ZEFDruUnitInfo() = default;

    // Stays empty for null, and for a unit that is not the engine's.
    explicit ZEFDruUnitInfo(const ZEFIDruUnit* unit);

    ZEFUnicodeString name;
    double offset = 0;
    double factor = 0;     // How many of the unit make one MKS unit; for a slope, the unit's own.
    bool special = false;  // Feet and inches, minutes and seconds, or a slope.
    bool gradient = false;
};
