// The bytes that a proxy is saved as, and the writer and reader of the values in them. Numbers are
// little-endian; a long has 32 bits; a char array is a long, then that many bytes.
#pragma once

#include <platform/collections/Lists.h>

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

class PLATFORM_EXPORT ZEFStreamArea {
public:
    ZEFStreamArea() = default;
    explicit ZEFStreamArea(ZEFOctets bytes) : _bytes(std::move(bytes)) {}
    explicit ZEFStreamArea(std::string_view bytes) { WriteBytes(bytes); }

    const ZEFOctets& Bytes() const { return _bytes; }
    std::string_view View() const {
        return {reinterpret_cast<const char*>(_bytes.data()), _bytes.size()};
    }

    // Each appends.
    void WriteByte(std::uint8_t value) { _bytes.push_back(value); }
    void WriteLong(std::int32_t value);
    void WriteDouble(double value);
    void WriteBytes(std::string_view bytes);
    void WriteCharArray(std::string_view bytes);

private:
    ZEFOctets _bytes;
};

// Reads an area, which must outlive it, from the start. A read past the end, or of a negative
// length, answers zero or nothing and fails the reader for good: test once, after the last read.
class PLATFORM_EXPORT ZEFStreamReader {
public:
    explicit ZEFStreamReader(const ZEFStreamArea& area) : _rest(area.View()) {}

    bool Failed() const { return _failed; }

    std::uint8_t ReadByte();
    std::int32_t ReadLong();
    double ReadDouble();
    std::string_view ReadCharArray();

private:
    std::string_view ReadBytes(std::size_t count);
    std::uint64_t ReadUnsigned(std::size_t width);

    std::string_view _rest;
    bool _failed = false;
};

// The number whose bytes are those of `value` in reverse order.
template <class Number>
Number ZEFVutSwitchEndianness(Number value) {
    const auto bytes = std::as_writable_bytes(std::span(&value, 1));
    std::reverse(bytes.begin(), bytes.end());
    return value;
}
