// The display scales, and the unit in which a magnitude is shown at each.
#pragma once

#include <pelmarix/Export.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>

enum ZEFDruScale : int {
    ZEFNormalScale = 1,
    ZEFLargeScale = 2,
    ZEFExtraLargeScale = 3,
    ZEFSmallScale = 4,
    ZEFExtraSmallScale = 5,
    ZEFNanometricScale = 6,
};

// The magnitude must be given. The result is empty when it has no units.
namespace ZEFDruScaleManagement {

// The current unit, which is the same for every object.
PELMARIX_EXPORT ZEFIDruUnit_var CurrentUnit(const ZEFIDruMagnitude_var& magnitude,
                                            const ZEFBaseUnknown* object);

// The scale must be the normal one.
PELMARIX_EXPORT ZEFIDruUnit_var CurrentUnit(const ZEFIDruMagnitude_var& magnitude,
                                            ZEFDruScale scale);

}  // namespace ZEFDruScaleManagement
