/*
 * Reads and writes numbers with a decimal point or comma. Reading skips spaces and a sign with a
 * Cursor, cuts the rest into a Literal and converts that; the length returned counts from the
 * start of the caller's text, and zero means that no number was found. Writing formats with a
 * point and then swaps it if asked. The locale is consulted anew when it matters, so a change of
 * locale affects later calls.
 */
#include <platform/text/Numbers.h>
#include <platform/text/ZEFUnicodeString.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>

#ifndef _WIN32
#include <langinfo.h>
#endif

namespace {

// An integer of up to 15 digits and these powers are exact as doubles.
constexpr double kPowersOfTen[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// The largest such integer, 999999999999999, is below 2^53, up to which doubles hold every
// integer.
constexpr std::size_t kExactDigits = 15;

// No double has more digits than this before its point, or significant ones after it.
constexpr int kMaxWholeDigits = 309;
constexpr int kMaxDecimals = 1074;

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Setting bit 0x20 turns capital letters into small ones, so one range covers both cases.
bool IsHexDigit(char c) {
    return IsDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}

// A comma counts only where the locale uses it. In such a locale a point is refused under Locale
// but accepted under LocaleOrPoint.
bool IsDecimalPoint(char c, ZEFDecimalPoint point) {
    if (c == '.') return point != ZEFDecimalPoint::Locale || ZEFLocaleDecimalPoint() == '.';
    return c == ',' && point != ZEFDecimalPoint::Point && ZEFLocaleDecimalPoint() == ',';
}

// A position in a text, beyond whose end there are only zeros.
struct Cursor {
    std::string_view text;
    std::size_t position = 0;

    char Peek(std::size_t ahead = 0) const {
        return position + ahead < text.size() ? text[position + ahead] : '\0';
    }

    // Stops at the end of the text because Peek gives '\0' there; a predicate that accepts '\0'
    // would never stop.
    std::string_view TakeWhile(bool (*matches)(char)) {
        const std::size_t start = position;
        while (matches(Peek())) ++position;
        return text.substr(start, position - start);
    }

    // Whether the sign is a minus.
    bool TakeSign() {
        const char sign = Peek();
        if (sign == '+' || sign == '-') ++position;
        return sign == '-';
    }
};

// An unsigned real as it is written.
struct Literal {
    bool hexadecimal = false;
    std::string_view text;  // All but the "0x".
    std::string_view whole;
    std::string_view fraction;
    int exponent = 0;
};

// Adds up in a double, since a long run of digits would overflow an int before it could be
// limited. Without digits the value becomes 0.
bool TakeInteger(Cursor& cursor, int& value) {
    const bool negative = cursor.TakeSign();
    const std::string_view digits = cursor.TakeWhile(IsDigit);
    double magnitude = 0;
    for (const char digit : digits) magnitude = magnitude * 10 + (digit - '0');
    value = ZEFSaturateToInt(negative ? -magnitude : magnitude);
    return !digits.empty();
}

// Leaves the cursor where it was when there is no digit.
bool TakeLiteral(Cursor& cursor, bool hexadecimal, ZEFDecimalPoint point, Literal& literal) {
    Cursor next{cursor.text, cursor.position + (hexadecimal ? 2 : 0)};
    const std::size_t start = next.position;
    const auto takeDigits = [&] {
        return hexadecimal ? next.TakeWhile(IsHexDigit) : next.TakeWhile(IsDigit);
    };

    literal.hexadecimal = hexadecimal;
    literal.whole = takeDigits();
    if (IsDecimalPoint(next.Peek(), point)) {
        ++next.position;
        literal.fraction = takeDigits();
    }
    // "5." and ".5" are numbers, but a lone "." is not.
    if (literal.whole.empty() && literal.fraction.empty()) return false;

    if ((next.Peek() | 0x20) == (hexadecimal ? 'p' : 'e')) {
        // Tried on a cursor of its own, so that in "3em" the number ends before the "e" and the
        // exponent stays 0.
        Cursor exponent{next.text, next.position + 1};
        if (TakeInteger(exponent, literal.exponent)) next = exponent;
    }
    // The "0x" is left out because std::from_chars does not accept it in hexadecimal format.
    literal.text = next.text.substr(start, next.position - start);
    cursor = next;
    return true;
}

// For a literal that no double can hold: whether it is too large rather than too small.
bool IsHuge(const Literal& literal) {
    const std::size_t first = literal.whole.find_first_not_of('0');
    const double digits = first != std::string_view::npos
                              ? static_cast<double>(literal.whole.size() - first)
                              : -static_cast<double>(literal.fraction.find_first_not_of('0'));
    return digits * (literal.hexadecimal ? 4 : 1) + literal.exponent > 0;
}

double ConvertSpelling(std::string_view spelling, const Literal& literal) {
    double value = 0;
    const auto format = literal.hexadecimal ? std::chars_format::hex : std::chars_format::general;
    const auto result =
        std::from_chars(spelling.data(), spelling.data() + spelling.size(), value, format);
    // std::from_chars reports too large and too small alike and leaves the value untouched, so the
    // literal has to tell which it was.
    if (result.ec != std::errc::result_out_of_range) return value;
    return IsHuge(literal) ? std::numeric_limits<double>::infinity() : 0;
}

double Convert(const Literal& literal) {
    // What people type is short, and then one division gives the correctly rounded number.
    if (!literal.hexadecimal && literal.exponent == 0 &&
        literal.whole.size() + literal.fraction.size() <= kExactDigits) {
        // "12.50" becomes 1250 / 100. Both operands are exact, so rounding happens once, in the
        // division.
        std::int64_t digits = 0;
        for (const std::string_view run : {literal.whole, literal.fraction})
            for (const char digit : run) digits = digits * 10 + (digit - '0');
        return static_cast<double>(digits) / kPowersOfTen[literal.fraction.size()];
    }

    if (literal.text.find(',') == std::string_view::npos)
        return ConvertSpelling(literal.text, literal);

    // <charconv> knows only the point. The heap serves for texts longer than anybody writes.
    std::array<char, 512> local;
    std::string large(literal.text.size() > local.size() ? literal.text.size() : 0, '\0');
    char* const copy = large.empty() ? local.data() : large.data();
    std::replace_copy(literal.text.begin(), literal.text.end(), copy, ',', '.');
    return ConvertSpelling({copy, literal.text.size()}, literal);
}

bool TakeUnsignedReal(Cursor& cursor, ZEFDecimalPoint point, double& value) {
    const char first = static_cast<char>(cursor.Peek() | 0x20);
    // Words such as "inf" and "nan" are left to std::from_chars; for another word it consumes
    // nothing and the read fails.
    if (first == 'i' || first == 'n') {
        const char* const start = cursor.text.data() + cursor.position;
        const auto result = std::from_chars(start, cursor.text.data() + cursor.text.size(), value);
        cursor.position += static_cast<std::size_t>(result.ptr - start);
        return result.ec == std::errc();
    }

    Literal literal;
    const bool hexPrefix = cursor.Peek() == '0' && (cursor.Peek(1) | 0x20) == 'x';
    // When no hexadecimal digit follows "0x", the second attempt reads just the "0" and stops
    // before the "x".
    if (!(hexPrefix && TakeLiteral(cursor, true, point, literal)) &&
        !TakeLiteral(cursor, false, point, literal))
        return false;
    value = Convert(literal);
    return true;
}

std::string Write(double value, ZEFDecimalPoint point, std::chars_format format, int precision) {
    // The sign of a NaN means nothing, and systems differ on it.
    if (std::isnan(value)) return "nan";
    // Room for the longest fixed output: a sign, 309 digits, the point and 1074 decimals.
    char buffer[kMaxWholeDigits + kMaxDecimals + 8];
    char* const end = std::to_chars(buffer, std::end(buffer), value, format, precision).ptr;
    if (point != ZEFDecimalPoint::Point) std::replace(buffer, end, '.', ZEFLocaleDecimalPoint());
    return {buffer, end};
}

}  // namespace

char ZEFLocaleDecimalPoint() {
#ifdef _WIN32
    const char* const point = std::localeconv()->decimal_point;
#else
    const char* const point = nl_langinfo(RADIXCHAR);  // The same, without filling a whole record.
#endif
    // A locale with any other sign is treated as if it used the point.
    return *point == ',' ? ',' : '.';
}

std::size_t ZEFReadLeadingReal(std::string_view text, double& value, ZEFDecimalPoint point) {
    Cursor cursor{text};
    cursor.TakeWhile(IsSpace);
    const bool negative = cursor.TakeSign();
    value = 0;
    if (!TakeUnsignedReal(cursor, point, value)) return 0;
    // Negating after the conversion keeps the sign of "-0".
    if (negative) value = -value;
    return cursor.position;
}

bool ZEFReadReal(std::string_view text, double& value, ZEFDecimalPoint point) {
    const std::size_t length = ZEFReadLeadingReal(text, value, point);
    // "12 mm" has a leading real of length 2 but fails here, and the value goes back to 0.
    if (length != 0 && std::all_of(text.begin() + length, text.end(), IsSpace)) return true;
    value = 0;
    return false;
}

std::size_t ZEFReadLeadingInteger(std::string_view text, int& value) {
    Cursor cursor{text};
    cursor.TakeWhile(IsSpace);
    return TakeInteger(cursor, value) ? cursor.position : 0;
}

std::string ZEFWriteFixed(double value, int decimals, ZEFDecimalPoint point) {
    // A negative count of decimals is taken as 0.
    return Write(value, point, std::chars_format::fixed, std::clamp(decimals, 0, kMaxDecimals));
}

std::string ZEFWriteScientific(double value, int decimals, ZEFDecimalPoint point) {
    return Write(value, point, std::chars_format::scientific,
                 std::clamp(decimals, 0, kMaxDecimals));
}

std::string ZEFWriteGeneral(double value, ZEFDecimalPoint point) {
    // Six significant digits, as with "%g" in printf: 1234567 becomes "1.23457e+06".
    return Write(value, point, std::chars_format::general, 6);
}

HRESULT WLT::ConvertToNumEx(double& value, const ZEFUnicodeString& text, int acceptPoint) {
    // With 0 in a locale that uses the comma, "1.5" fails, because reading stops before the point.
    const auto point = acceptPoint != 0 ? ZEFDecimalPoint::LocaleOrPoint : ZEFDecimalPoint::Locale;
    return ZEFReadReal(text.View(), value, point) ? S_OK : E_FAIL;
}
