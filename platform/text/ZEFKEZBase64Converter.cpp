#include <platform/text/ZEFKEZBase64Converter.h>

#include <utility>

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';

}  // namespace

std::string ZEFKEZBase64Converter::SequenceToBase64String(const ZEFOctets& bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text += kAlphabet[bits >> (bitCount - 6) & 0x3F];
    }
    if (bitCount > 0) text += kAlphabet[bits << (6 - bitCount) & 0x3F];
    while (text.size() % 4 != 0) text += kPadding;
    return text;
}

HRESULT ZEFKEZBase64Converter::Base64StringToSequence(std::string_view text, ZEFOctets& bytes) {
    bytes.clear();
    if (text.size() % 4 != 0) return E_INVALIDARG;
    for (int padding = 0; padding < 2 && text.ends_with(kPadding); ++padding) text.remove_suffix(1);

    ZEFOctets decoded;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const std::size_t digit = kAlphabet.find(character);
        if (digit == std::string::npos) return E_INVALIDARG;
        bits = bits << 6 | static_cast<unsigned>(digit);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            decoded.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    bytes = std::move(decoded);
    return S_OK;
}
