#include <pelmarix/instances/ZEFDruColorServices.h>
#include <platform/resources/Environment.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <span>
#include <unordered_map>

namespace {

struct NamedColor {
    const char* name;
    std::uint32_t value;
};

// Documents hold these names, so "fushia" keeps its spelling.
constexpr NamedColor kBasicColors[] = {
    {"black", 0x000000},  {"green", 0x008000},  {"silver", 0xC0C0C0}, {"gray", 0x808080},
    {"white", 0xFFFFFF},  {"maroon", 0x800000}, {"red", 0xFF0000},    {"purple", 0x800080},
    {"fushia", 0xFF00FF}, {"lime", 0x00FF00},   {"olive", 0x808000},  {"yellow", 0xFFFF00},
    {"navy", 0x000080},   {"blue", 0x0000FF},   {"teal", 0x008080},   {"aqua", 0x00FFFF},
};

constexpr NamedColor kPaletteColors[] = {
    {"Black", 0x000000},
    {"White", 0xFFFFFF},
    {"Sandy Yellow", 0xFFBE47},
    {"Golden Yellow", 0xFABE47},
    {"Orange Salmon", 0xF2A257},
    {"Pink Salmon", 0xEA8466},
    {"Light Lavender", 0xC4B3D1},
    {"Dark Lavender", 0x9993BF},
    {"Slate Blue", 0x83AAD6},
    {"Sky Blue", 0x81C0E8},
    {"Sea Green", 0x94C9BF},
    {"Light Sea Green", 0xAED19B},
    {"Light Khaki Green", 0xBFCD90},
    {"Dark Grey Green", 0x7EA297},
    {"Grey-28%", 0xC1C4C0},
    {"Sandy Brown", 0xD3B27D},
    {"Salmon", 0xFF8080},
    {"Pale Yellow", 0xFFFF80},
    {"Pale Green", 0x80FF80},
    {"Spring Green", 0x00FF80},
    {"Dark Slate Grey", 0x80FFFF},
    {"Dodger Blue", 0x0080FF},
    {"Hot Pink", 0xFF80C0},
    {"Orchid", 0xFF80FF},
    {"Red", 0xFF0000},
    {"Yellow", 0xFFFF00},
    {"Chartreuse", 0x80FF00},
    {"Blue Green", 0x00FF40},
    {"Cyan", 0x00FFFF},
    {"Royal Blue", 0x0080C0},
    {"Dark Slate Blue", 0x8080C0},
    {"Magenta", 0xFF00FF},
    {"Maroon", 0x804040},
    {"Pink Orange", 0xFF8040},
    {"Green", 0x00FF00},
    {"Teal", 0x008080},
    {"Blue Grey", 0x333366},
    {"Pale Blue", 0x8080FF},
    {"Plum", 0x800040},
    {"Light Purple", 0xFF0080},
    {"Burgundy", 0x800000},
    {"Orange", 0xFF8000},
    {"Dark Green", 0x008000},
    {"Aquamarine", 0x008040},
    {"Blue", 0x0000FF},
    {"Dark Blue", 0x0000A0},
    {"Purple", 0x800080},
    {"Violet", 0x8000FF},
    {"silver", 0xC0C0C0},
    {"gray", 0x808080},
    {"fushia", 0xFF00FF},
    {"fuchsia", 0xFF00FF},
    {"lime", 0x00FF00},
    {"olive", 0x808000},
    {"navy", 0x000080},
    {"aqua", 0x00FFFF},
};

struct ColorNames {
    // Of several names for one colour, the first is the one that is written.
    explicit ColorNames(std::span<const NamedColor> table) {
        for (const NamedColor& color : table) {
            const ZEFUnicodeString name = ZEFUnicodeString(color.name).ToLower();
            values.emplace(name, color.value);
            names.emplace(color.value, name);
        }
    }

    std::unordered_map<ZEFUnicodeString, std::uint32_t> values;
    std::unordered_map<std::uint32_t, ZEFUnicodeString> names;
};

const ColorNames& Colors() {
    static const ColorNames colors =
        ZEFGetEnv("DRU_USE_VISU_COLORS") ? ColorNames(kPaletteColors) : ColorNames(kBasicColors);
    return colors;
}

bool Take(std::string_view& text, char wanted) {
    if (!text.starts_with(wanted)) return false;
    text.remove_prefix(1);
    return true;
}

// Takes an unsigned number in the forms that scanf reads: after blanks, with a sign, with "0x" in
// base 16, and within a width. Unlike scanf it has an answer for one that is too large.
std::optional<std::uint32_t> TakeNumber(std::string_view& text, int base,
                                        std::size_t width = std::string_view::npos) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    std::string_view field = text.substr(0, width);
    const bool negative = Take(field, '-');
    if (!negative) Take(field, '+');
    if (base == 16 && (field.starts_with("0x") || field.starts_with("0X"))) field.remove_prefix(2);

    std::uint32_t number = 0;
    const auto [end, error] =
        std::from_chars(field.data(), field.data() + field.size(), number, base);
    if (error == std::errc::invalid_argument) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    if (error == std::errc::result_out_of_range) return UINT32_MAX;
    return negative ? 0 - number : number;
}

// The colour that a name or a hexadecimal form gives.
std::optional<std::uint32_t> ReadColorValue(const ZEFUnicodeString& text) {
    const auto& values = Colors().values;
    if (const auto named = values.find(text.ToLower()); named != values.end()) return named->second;
    std::string_view rest = text.View();
    return Take(rest, '#') ? TakeNumber(rest, 16, 6) : std::nullopt;
}

}  // namespace

void ZEFDruColorServices::RGBToString(std::uint32_t red, std::uint32_t green, std::uint32_t blue,
                                      ZEFUnicodeString& text) {
    std::uint32_t value = 0;
    for (const std::uint32_t component : {red, green, blue})
        value = value << 8 | std::min<std::uint32_t>(component, 0xFF);

    const auto& names = Colors().names;
    if (const auto named = names.find(value); named != names.end()) {
        text = named->second;
        return;
    }
    char digits[sizeof "#FFFFFFFF"];
    std::snprintf(digits, sizeof digits, "#%06X", value);
    text = digits;
}

void ZEFDruColorServices::StringToRGB(std::uint32_t& red, std::uint32_t& green, std::uint32_t& blue,
                                      const ZEFUnicodeString& text) {
    if (const auto value = ReadColorValue(text)) {
        red = *value >> 16 & 0xFF;
        green = *value >> 8 & 0xFF;
        blue = *value & 0xFF;
        return;
    }
    red = green = blue = 0;
    std::string_view rest = text.View();
    for (std::uint32_t* component : {&red, &green, &blue}) {
        const auto number = TakeNumber(rest, 10);
        if (!number) return;
        *component = *number;
        if (!Take(rest, ',')) return;
    }
}
