#include <platform/features/ZEFStreamArea.h>

#include <bit>

namespace {

template <class Unsigned>
void AppendUnsigned(ZEFOctets& bytes, Unsigned value) {
    for (std::size_t i = 0; i < sizeof value; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

void ZEFStreamArea::WriteLong(std::int32_t value) {
    AppendUnsigned(_bytes, static_cast<std::uint32_t>(value));
}

void ZEFStreamArea::WriteDouble(double value) {
    AppendUnsigned(_bytes, std::bit_cast<std::uint64_t>(value));
}

void ZEFStreamArea::WriteBytes(std::string_view bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void ZEFStreamArea::WriteCharArray(std::string_view bytes) {
    ZEF_ASSERT(std::in_range<std::int32_t>(bytes.size()));
    WriteLong(static_cast<std::int32_t>(bytes.size()));
    WriteBytes(bytes);
}

std::uint8_t ZEFStreamReader::ReadByte() {
    return static_cast<std::uint8_t>(ReadUnsigned(sizeof(std::uint8_t)));
}

std::int32_t ZEFStreamReader::ReadLong() {
    return static_cast<std::int32_t>(ReadUnsigned(sizeof(std::int32_t)));
}

double ZEFStreamReader::ReadDouble() {
    return std::bit_cast<double>(ReadUnsigned(sizeof(double)));
}

std::string_view ZEFStreamReader::ReadCharArray() {
    const std::int32_t length = ReadLong();
    if (length < 0) _failed = true;
    return ReadBytes(static_cast<std::size_t>(length));
}

std::string_view ZEFStreamReader::ReadBytes(std::size_t count) {
    if (count > _rest.size()) _failed = true;
    if (_failed) return {};
    const std::string_view bytes = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return bytes;
}

std::uint64_t ZEFStreamReader::ReadUnsigned(std::size_t width) {
    std::uint64_t value = 0;
    int shift = 0;
    for (const char byte : ReadBytes(width)) {
        value |= std::uint64_t{static_cast<std::uint8_t>(byte)} << shift;
        shift += 8;
    }
    return value;
}
