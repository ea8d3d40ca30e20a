// A date, in seconds since the start of 1970 in universal time.
#pragma once

#include <platform/text/ZEFUnicodeString.h>

#include <compare>
#include <cstdint>

class PLATFORM_EXPORT ZEFTime {
public:
    constexpr ZEFTime() = default;
    constexpr explicit ZEFTime(std::int64_t seconds) : _seconds(seconds) {}

    constexpr std::int64_t Gettime_t() const { return _seconds; }

    // The local time, written by a pattern of std::strftime. Empty when the pattern has a
    // conversion other than those of C89 and %D %e %F %h %n %r %R %t %T, or the system cannot write
    // the date.
    ZEFUnicodeString ConvertToString(const ZEFUnicodeString& pattern) const;

    auto operator<=>(const ZEFTime&) const = default;

private:
    std::int64_t _seconds = 0;
};
