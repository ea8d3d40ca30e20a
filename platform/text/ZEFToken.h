// Cuts a text into tokens, from the front.
#pragma once

#include <platform/text/ZEFUnicodeString.h>

class PLATFORM_EXPORT ZEFToken {
public:
    explicit ZEFToken(const ZEFUnicodeString& text) : _text(text) {}

    // The text up to the next character that is among the separators, which is passed over. The
    // token is empty between two separators and once the text is used up.
    ZEFUnicodeString GetNextToken(const ZEFUnicodeString& separators);

private:
    ZEFUnicodeString _text;
    int _position = 0;
};
