/*
 * Answers which unit a magnitude is currently using by asking the magnitude itself; the overload
 * without a scale passes on the normal scale, and the other asserts that very scale.
 */
#include <pelmarix/units/ZEFDruScaleManagement.h>

ZEFIDruUnit_var ZEFDruScaleManagement::CurrentUnit(const ZEFIDruMagnitude_var& magnitude,
                                                   const ZEFBaseUnknown*) {
    return CurrentUnit(magnitude, ZEFNormalScale);
}

ZEFIDruUnit_var ZEFDruScaleManagement::CurrentUnit(const ZEFIDruMagnitude_var& magnitude,
                                                   ZEFDruScale scale) {
    ZEF_ASSERT_AS(magnitude, "iMagnitude");
    ZEF_ASSERT_AS(scale == ZEFNormalScale, "iScale == ZEFNormalScale");
    return magnitude->CurrentUnit();
}
