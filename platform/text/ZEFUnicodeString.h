// A text of 16-bit characters, cheap to copy: copies share one immutable buffer. Its narrow form is
// UTF-8 and is always at hand. Positions count characters from 0. Nothing here reads the locale.
#pragma once

#include <platform/Export.h>

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

class PLATFORM_EXPORT ZEFUnicodeString {
public:
    static constexpr int kNotFound = -1;

    // The answers of Compare.
    static constexpr int kDifferent = 0;
    static constexpr int kSameIgnoringCase = 1;
    static constexpr int kIdentical = 2;

    enum class Ends { Leading, Trailing, Both };

    constexpr ZEFUnicodeString() = default;

    // Bytes that are not UTF-8 become U+FFFD. A null pointer is the empty text.
    ZEFUnicodeString(std::string_view utf8);
    ZEFUnicodeString(const std::string& utf8) : ZEFUnicodeString(std::string_view(utf8)) {}
    ZEFUnicodeString(const char* utf8) : ZEFUnicodeString(std::string_view(utf8 ? utf8 : "")) {}
    ZEFUnicodeString(std::nullptr_t) = delete;
    explicit ZEFUnicodeString(std::u16string_view characters);

    ZEFUnicodeString(const ZEFUnicodeString& other) noexcept : _buffer(other._buffer) {
        if (_buffer) _buffer->references.fetch_add(1, std::memory_order_relaxed);
    }
    ZEFUnicodeString(ZEFUnicodeString&& other) noexcept
        : _buffer(std::exchange(other._buffer, nullptr)) {}
    ZEFUnicodeString& operator=(ZEFUnicodeString other) noexcept {
        std::swap(_buffer, other._buffer);
        return *this;
    }
    ~ZEFUnicodeString() {
        if (_buffer) ReleaseBuffer();
    }

    bool IsNull() const { return _buffer == nullptr; }  // Empty.
    bool IsAscii() const { return !_buffer || _buffer->length == _buffer->narrowLength; }
    int GetLengthInChar() const { return _buffer ? _buffer->length : 0; }

    // 0 outside the text.
    char16_t operator[](int position) const;

    // The narrow form, valid while this text or a copy of it lives unchanged.
    const char* CastToCharPtr() const { return _buffer ? _buffer->Narrow() : ""; }
    std::string_view View() const {
        return {CastToCharPtr(), static_cast<std::size_t>(_buffer ? _buffer->narrowLength : 0)};
    }
    std::u16string ToWide() const;

    // As much of the range as lies inside the text.
    [[nodiscard]] ZEFUnicodeString SubString(int start, int count = INT32_MAX) const;

    int SearchSubString(const ZEFUnicodeString& wanted, int start = 0) const;
    int SearchLastSubString(const ZEFUnicodeString& wanted) const;
    bool Contains(std::string_view wanted) const {
        return View().find(wanted) != std::string::npos;
    }
    bool StartsWith(std::string_view prefix) const { return View().starts_with(prefix); }
    bool EndsWith(std::string_view suffix) const { return View().ends_with(suffix); }

    // Case is known for the Latin-1, Greek and Cyrillic letters.
    [[nodiscard]] ZEFUnicodeString ToUpper() const;
    [[nodiscard]] ZEFUnicodeString ToLower() const;

    // Without the run of an ASCII character at the given ends.
    [[nodiscard]] ZEFUnicodeString Strip(Ends ends, char character = ' ') const;

    // Inserted text is not searched again.
    [[nodiscard]] ZEFUnicodeString ReplaceAll(std::string_view wanted,
                                              std::string_view replacement) const;

    // kIdentical, kSameIgnoringCase or kDifferent.
    int Compare(const ZEFUnicodeString& other) const;

    // -1, 0 or 1, in the order of the code points.
    int SortCompare(const ZEFUnicodeString& other) const;

    std::size_t ComputeHashKey() const { return std::hash<std::string_view>()(View()); }

    // Each call copies the text: build a long one in a std::string.
    ZEFUnicodeString& operator+=(const ZEFUnicodeString& tail);

    bool operator==(const ZEFUnicodeString& other) const {
        return _buffer == other._buffer || View() == other.View();
    }
    bool operator==(const char* utf8) const { return View() == (utf8 ? utf8 : ""); }
    std::strong_ordering operator<=>(const ZEFUnicodeString& other) const {
        return View() <=> other.View();
    }

private:
    // Followed by the narrow form and its NUL, then, unless all is ASCII, by the characters.
    struct Buffer {
        std::atomic<std::int32_t> references;
        std::int32_t length;
        std::int32_t narrowLength;

        char* Narrow() { return reinterpret_cast<char*>(this + 1); }
        char16_t* Wide() { return reinterpret_cast<char16_t*>(this + 1) + narrowLength / 2 + 1; }
    };

    static Buffer* MakeBuffer(std::string_view narrow, std::u16string_view wide);
    void ReleaseBuffer() noexcept;

    Buffer* _buffer = nullptr;
};

inline ZEFUnicodeString operator+(ZEFUnicodeString head, const ZEFUnicodeString& tail) {
    return head += tail;
}

PLATFORM_EXPORT std::ostream& operator<<(std::ostream& stream, const ZEFUnicodeString& text);

template <>
struct std::hash<ZEFUnicodeString> {
    std::size_t operator()(const ZEFUnicodeString& text) const { return text.ComputeHashKey(); }
};
