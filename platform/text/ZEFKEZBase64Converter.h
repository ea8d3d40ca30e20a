// Bytes as text, in the standard Base64 alphabet, padded and without line breaks.
#pragma once

#include <platform/collections/Lists.h>

#include <string>
#include <string_view>

class PLATFORM_EXPORT ZEFKEZBase64Converter {
public:
    static std::string SequenceToBase64String(const ZEFOctets& bytes);

    // E_INVALIDARG, with `bytes` empty, when the text is not Base64.
    static HRESULT Base64StringToSequence(std::string_view text, ZEFOctets& bytes);
};
