// Writes and reads the numbers and texts of links and document files. Numbers are little-endian; a
// text or a run of bytes is its length in 32 bits, then the bytes.
#pragma once

#include <platform/collections/Lists.h>

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zef {

using ByteSpan = std::span<const std::uint8_t>;

// Ends the reading or writing of a file, with the reason for the user.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The text says "it is damaged" with the fault in brackets. The fault is a plain pointer, so a
// check that passes builds no string.
inline void RequireIntact(bool condition, const char* fault) {
    if (!condition) throw FileError(std::string("it is damaged (") + fault + ")");
}

inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsChars(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The usual reflected CRC-32, as in zip files, with a table that is built at compile time. The
// text "123456789" gives 0xCBF43926, and an empty run gives 0, since both inversions cancel out.
inline std::uint32_t Crc32(ByteSpan bytes) {
    static constexpr auto kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
            std::uint32_t sum = byte;
            for (int bit = 0; bit < 8; ++bit) sum = (sum >> 1) ^ (sum & 1 ? 0xEDB88320 : 0);
            table[byte] = sum;
        }
        return table;
    }();
    std::uint32_t sum = ~0U;
    for (const std::uint8_t byte : bytes) sum = kTable[(sum ^ byte) & 0xFF] ^ (sum >> 8);
    return ~sum;
}

class ByteWriter {
public:
    void Byte(std::uint8_t value) { _bytes.push_back(value); }
    void Flag(bool value) { Byte(value ? 1 : 0); }
    void Unsigned(std::uint32_t value) { Number(value, 4); }
    void Wide(std::uint64_t value) { Number(value, 8); }
    // A negative number goes out as its two's complement, so -1 becomes FF FF FF FF, and
    // ByteReader::Integer casts it back.
    void Integer(std::int32_t value) { Unsigned(static_cast<std::uint32_t>(value)); }
    void Count(std::size_t count) { Unsigned(static_cast<std::uint32_t>(count)); }
    void Double(double value) { Wide(std::bit_cast<std::uint64_t>(value)); }
    void Raw(ByteSpan bytes) { _bytes.insert(_bytes.end(), bytes.begin(), bytes.end()); }
    void Run(ByteSpan bytes) {
        Count(bytes.size());
        Raw(bytes);
    }
    void Text(const ZEFUnicodeString& text) { Run(AsBytes(text.View())); }

    ZEFOctets& Bytes() { return _bytes; }

private:
    void Number(std::uint64_t value, int width) {
        // The lowest byte goes first, whatever the order of the machine: 0x1234 in four bytes is
        // 34 12 00 00.
        for (int byte = 0; byte < width; ++byte) Byte(static_cast<std::uint8_t>(value >> 8 * byte));
    }

    ZEFOctets _bytes;
};

// Throws FileError rather than read past the end.
class ByteReader {
public:
    // The reader keeps a view and no copy, so the bytes must outlive it and the spans that Raw and
    // Run return.
    explicit ByteReader(ByteSpan bytes) : _rest(bytes) {}

    bool AtEnd() const { return _rest.empty(); }

    std::uint8_t Byte() { return Raw(1)[0]; }
    bool Flag() { return Byte() != 0; }
    std::uint32_t Unsigned() { return static_cast<std::uint32_t>(Number(4)); }
    std::uint64_t Wide() { return Number(8); }
    std::int32_t Integer() { return static_cast<std::int32_t>(Unsigned()); }
    double Double() { return std::bit_cast<double>(Wide()); }
    ByteSpan Run() { return Raw(Unsigned()); }
    ZEFUnicodeString Text() { return AsChars(Run()); }

    // A number of items to come, each of which takes at least one byte.
    std::size_t Count() {
        const std::size_t count = Unsigned();
        // This stops a damaged count before a caller reserves room for it or loops over it: with
        // 10 bytes left, 11 is refused.
        RequireIntact(count <= _rest.size(), "a count exceeds its size");
        return count;
    }

    ByteSpan Raw(std::size_t size) {
        // The size is compared with what is left instead of being added to a position, so a huge
        // one cannot wrap around. It must come before first(), which is undefined beyond the end.
        RequireIntact(size <= _rest.size(), "it ends too soon");
        const ByteSpan bytes = _rest.first(size);
        _rest = _rest.subspan(size);
        return bytes;
    }

private:
    std::uint64_t Number(std::size_t width) {
        const ByteSpan bytes = Raw(width);
        std::uint64_t value = 0;
        // Each byte is widened to 64 bits before the shift, because shifting an int by 32 or more
        // is undefined.
        for (std::size_t byte = 0; byte < width; ++byte)
            value |= std::uint64_t{bytes[byte]} << 8 * byte;
        return value;
    }

    ByteSpan _rest;
};

}  // namespace zef
