#include <platform/text/ZEFUnicodeString.h>

#include <algorithm>
#include <new>
#include <ostream>
#include <stdexcept>

namespace {

constexpr char16_t kLastAscii = 0x7F;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;

bool IsAsciiText(std::string_view bytes) {
    return std::none_of(bytes.begin(), bytes.end(), [](char byte) { return (byte & 0x80) != 0; });
}

// Takes one code point off the front. A lone surrogate passes, so that every text survives the
// trip through its narrow form.
char32_t TakeCodePoint(std::string_view& bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;

    const int trailing = 1 + (lead >= 0xE0 ? 1 : 0) + (lead >= 0xF0 ? 1 : 0);
    char32_t code = lead & (0x3F >> trailing);
    for (int taken = 0; taken < trailing; ++taken) {
        if (bytes.empty() || (bytes.front() & 0xC0) != 0x80) return kReplacement;
        code = (code << 6) | (bytes.front() & 0x3F);
        bytes.remove_prefix(1);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstSupplementary};
    return code < kSmallest[trailing] || code > kLastCodePoint ? kReplacement : code;
}

std::u16string Decode(std::string_view bytes) {
    std::u16string wide;
    while (!bytes.empty()) {
        char32_t code = TakeCodePoint(bytes);
        if (code >= kFirstSupplementary) {
            code -= kFirstSupplementary;
            wide += static_cast<char16_t>(kHighSurrogates + (code >> 10));
            code = kLowSurrogates + (code & 0x3FF);
        }
        wide += static_cast<char16_t>(code);
    }
    return wide;
}

void AppendUtf8(char32_t code, std::string& bytes) {
    constexpr unsigned kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    const int trailing =
        (code >= 0x80 ? 1 : 0) + (code >= 0x800 ? 1 : 0) + (code >= kFirstSupplementary ? 1 : 0);
    bytes += static_cast<char>(kLeadMarks[trailing] | (code >> (6 * trailing)));
    for (int shift = 6 * (trailing - 1); shift >= 0; shift -= 6)
        bytes += static_cast<char>(0x80 | ((code >> shift) & 0x3F));
}

std::string Encode(std::u16string_view wide) {
    const auto isIn = [](char32_t unit, char32_t block) { return (unit & 0xFC00) == block; };
    std::string bytes;
    for (std::size_t index = 0; index < wide.size(); ++index) {
        char32_t code = wide[index];
        if (isIn(code, kHighSurrogates) && index + 1 < wide.size() &&
            isIn(wide[index + 1], kLowSurrogates))
            code = kFirstSupplementary + ((code - kHighSurrogates) << 10) +
                   (wide[++index] - kLowSurrogates);
        AppendUtf8(code, bytes);
    }
    return bytes;
}

// A run of capitals whose small letters lie at a fixed distance.
struct CaseRun {
    char16_t first;
    char16_t last;
    int toLower;
};

// The first is the only one in ASCII.
constexpr CaseRun kCaseRuns[] = {{u'A', u'Z', 0x20},   {0xC0, 0xD6, 0x20},   {0xD8, 0xDE, 0x20},
                                 {0x391, 0x3A1, 0x20}, {0x3A3, 0x3AB, 0x20}, {0x400, 0x40F, 0x50},
                                 {0x410, 0x42F, 0x20}};

char16_t Lower(char16_t character) {
    for (const CaseRun& run : kCaseRuns) {
        if (character >= run.first && character <= run.last)
            return static_cast<char16_t>(character + run.toLower);
        if (character <= kLastAscii) break;
    }
    return character;
}

char16_t Upper(char16_t character) {
    for (const CaseRun& run : kCaseRuns) {
        if (character >= run.first + run.toLower && character <= run.last + run.toLower)
            return static_cast<char16_t>(character - run.toLower);
        if (character <= kLastAscii) break;
    }
    return character;
}

ZEFUnicodeString Mapped(const ZEFUnicodeString& text, char16_t (*map)(char16_t)) {
    if (text.IsAscii()) {
        std::string narrow(text.View());
        for (char& byte : narrow) byte = static_cast<char>(map(static_cast<char16_t>(byte)));
        return narrow == text.View() ? text : narrow;
    }
    std::u16string wide = text.ToWide();
    std::transform(wide.begin(), wide.end(), wide.begin(), map);
    return ZEFUnicodeString(wide);
}

int AsPosition(std::size_t index) {
    return index == std::string::npos ? ZEFUnicodeString::kNotFound : static_cast<int>(index);
}

}  // namespace

ZEFUnicodeString::ZEFUnicodeString(std::string_view utf8) {
    if (IsAsciiText(utf8))
        _buffer = MakeBuffer(utf8, {});
    else
        *this = ZEFUnicodeString(Decode(utf8));
}

ZEFUnicodeString::ZEFUnicodeString(std::u16string_view characters) {
    const std::string narrow = Encode(characters);
    _buffer = MakeBuffer(narrow, narrow.size() == characters.size() ? u"" : characters);
}

ZEFUnicodeString::Buffer* ZEFUnicodeString::MakeBuffer(std::string_view narrow,
                                                       std::u16string_view wide) {
    if (narrow.empty()) return nullptr;
    if (narrow.size() >= INT32_MAX) throw std::length_error("ZEFUnicodeString: text too long");

    const std::size_t units = narrow.size() / 2 + 1 + wide.size();
    auto* buffer = new (::operator new(sizeof(Buffer) + units * sizeof(char16_t)))
        Buffer{1, static_cast<std::int32_t>(wide.empty() ? narrow.size() : wide.size()),
               static_cast<std::int32_t>(narrow.size())};
    *std::copy(narrow.begin(), narrow.end(), buffer->Narrow()) = '\0';
    std::copy(wide.begin(), wide.end(), buffer->Wide());
    return buffer;
}

void ZEFUnicodeString::ReleaseBuffer() noexcept {
    if (_buffer->references.load(std::memory_order_acquire) == 1 ||
        _buffer->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
        ::operator delete(_buffer);
}

char16_t ZEFUnicodeString::operator[](int position) const {
    if (position < 0 || position >= GetLengthInChar()) return 0;
    return IsAscii() ? static_cast<char16_t>(_buffer->Narrow()[position])
                     : _buffer->Wide()[position];
}

std::u16string ZEFUnicodeString::ToWide() const {
    if (IsAscii()) return {View().begin(), View().end()};
    return {_buffer->Wide(), static_cast<std::size_t>(_buffer->length)};
}

ZEFUnicodeString ZEFUnicodeString::SubString(int start, int count) const {
    const std::int64_t first = std::max(start, 0);
    const std::int64_t last =
        std::min<std::int64_t>(std::int64_t{start} + count, GetLengthInChar());
    if (first >= last) return {};
    const auto size = static_cast<std::size_t>(last - first);
    if (IsAscii()) return View().substr(first, size);
    return ZEFUnicodeString(std::u16string_view(_buffer->Wide() + first, size));
}

int ZEFUnicodeString::SearchSubString(const ZEFUnicodeString& wanted, int start) const {
    const auto from = static_cast<std::size_t>(std::max(start, 0));
    if (IsAscii()) return AsPosition(View().find(wanted.View(), from));
    return AsPosition(
        std::u16string_view(_buffer->Wide(), _buffer->length).find(wanted.ToWide(), from));
}

int ZEFUnicodeString::SearchLastSubString(const ZEFUnicodeString& wanted) const {
    return AsPosition(IsAscii() ? View().rfind(wanted.View()) : ToWide().rfind(wanted.ToWide()));
}

ZEFUnicodeString ZEFUnicodeString::ToUpper() const {
    return Mapped(*this, Upper);
}

ZEFUnicodeString ZEFUnicodeString::ToLower() const {
    return Mapped(*this, Lower);
}

ZEFUnicodeString ZEFUnicodeString::Strip(Ends ends, char character) const {
    std::string_view rest = View();
    while (ends != Ends::Trailing && rest.starts_with(character)) rest.remove_prefix(1);
    while (ends != Ends::Leading && rest.ends_with(character)) rest.remove_suffix(1);
    return rest.size() == View().size() ? *this : rest;
}

ZEFUnicodeString ZEFUnicodeString::ReplaceAll(std::string_view wanted,
                                              std::string_view replacement) const {
    if (wanted.empty() || !Contains(wanted)) return *this;
    std::string result;
    std::string_view rest = View();
    for (auto at = rest.find(wanted); at != std::string::npos; at = rest.find(wanted)) {
        result.append(rest.substr(0, at)).append(replacement);
        rest.remove_prefix(at + wanted.size());
    }
    return result.append(rest);
}

int ZEFUnicodeString::Compare(const ZEFUnicodeString& other) const {
    if (*this == other) return kIdentical;
    if (GetLengthInChar() != other.GetLengthInChar()) return kDifferent;
    for (int position = 0; position < GetLengthInChar(); ++position)
        if (Upper((*this)[position]) != Upper(other[position])) return kDifferent;
    return kSameIgnoringCase;
}

int ZEFUnicodeString::SortCompare(const ZEFUnicodeString& other) const {
    return std::clamp(View().compare(other.View()), -1, 1);
}

ZEFUnicodeString& ZEFUnicodeString::operator+=(const ZEFUnicodeString& tail) {
    if (IsNull()) return *this = tail;
    if (tail.IsNull()) return *this;
    return *this = std::string(View()).append(tail.View());
}

std::ostream& operator<<(std::ostream& stream, const ZEFUnicodeString& text) {
    return stream << text.View();
}
