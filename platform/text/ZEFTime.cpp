#include <platform/text/ZEFTime.h>

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The years 1 to 9999.
constexpr std::int64_t kEarliest = -62135596800;
constexpr std::int64_t kLatest = 253402300799;

// What every C library converts. An unknown conversion ends the process on some.
constexpr std::string_view kCommonConversions = "aAbBcdHIjmMpSUwWxXyYzZ%";

// The later conversions that can be spelled with those.
constexpr struct {
    char conversion;
    const char* spelling;
} kShorthands[] = {{'D', "%m/%d/%y"},    {'F', "%Y-%m-%d"}, {'h', "%b"}, {'n', "\n"},
                   {'r', "%I:%M:%S %p"}, {'R', "%H:%M"},    {'t', "\t"}, {'T', "%H:%M:%S"}};

std::optional<std::tm> LocalTime(std::int64_t seconds) {
    if (seconds < kEarliest || seconds > kLatest) return std::nullopt;
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
#ifdef _WIN32
    if (localtime_s(&local, &time) != 0) return std::nullopt;
#else
    if (!localtime_r(&time, &local)) return std::nullopt;
#endif
    return local;
}

std::string Format(const char* pattern, const std::tm& time) {
    char text[256];
    return {text, std::strftime(text, sizeof text, pattern, &time)};
}

std::optional<std::string> Convert(char conversion, const std::tm& time) {
    const char pattern[] = {'%', conversion, '\0'};
    if (kCommonConversions.find(conversion) != std::string::npos) return Format(pattern, time);
    if (conversion == 'e') return (time.tm_mday < 10 ? " " : "") + std::to_string(time.tm_mday);
    for (const auto& shorthand : kShorthands)
        if (shorthand.conversion == conversion) return Format(shorthand.spelling, time);
    return std::nullopt;
}

}  // namespace

ZEFUnicodeString ZEFTime::ConvertToString(const ZEFUnicodeString& pattern) const {
    const std::optional<std::tm> time = LocalTime(_seconds);
    if (!time) return {};

    std::string text;
    for (const char* next = pattern.CastToCharPtr(); *next; ++next) {
        if (*next != '%') {
            text += *next;
        } else if (const std::optional<std::string> field = Convert(*++next, *time)) {
            text += *field;
        } else {
            return {};
        }
    }
    return text;
}
