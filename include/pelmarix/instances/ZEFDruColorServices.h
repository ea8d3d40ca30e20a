// Colours as the knowledge language writes them. There are 16 basic names, or those of a larger
// palette when the variable `DRU_USE_VISU_COLORS` is set at the first call.
#pragma once

#include <pelmarix/Export.h>
#include <platform/text/ZEFUnicodeString.h>

#include <cstdint>

class PELMARIX_EXPORT ZEFDruColorServices {
public:
    ZEFDruColorServices() = delete;

    // The colour's name in lower case, else "#RRGGBB". A component above 255 counts as 255.
    static void RGBToString(std::uint32_t red, std::uint32_t green, std::uint32_t blue,
                            ZEFUnicodeString& text);

    // Reads a name in any case, "red,green,blue" in decimal, or "#RRGGBB". Decimal components are
    // not held to 255, and one that does not fit is the largest that does. What is not read is 0.
    static void StringToRGB(std::uint32_t& red, std::uint32_t& green, std::uint32_t& blue,
                            const ZEFUnicodeString& text);
};
