#include <platform/text/ZEFToken.h>

ZEFUnicodeString ZEFToken::GetNextToken(const ZEFUnicodeString& separators) {
    const std::u16string stops = separators.ToWide();
    const int length = _text.GetLengthInChar();
    const int start = _position;
    int end = start;
    while (end < length && stops.find(_text[end]) == std::u16string::npos) ++end;
    _position = end < length ? end + 1 : length;
    return _text.SubString(start, end - start);
}
