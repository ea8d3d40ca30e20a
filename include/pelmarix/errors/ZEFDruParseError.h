// A problem that a parser found in a text.
#pragma once

#include <pelmarix/types/ZEFDruContext.h>

class PELMARIX_EXPORT ZEFDruParseError : public ZEFDruContext {
public:
    // The line is 0 when it is not known. What is not an error is a warning.
    ZEFDruParseError(const ZEFUnicodeString& text, int line, ZEFDru::Boolean isError)
        : _text(text), _line(line), _isError(isError) {}

    void Set(const ZEFUnicodeString& text) { _text = text; }
    int GetLineNo() const { return _line; }

    // The caller deletes the copy.
    virtual ZEFDruParseError* Clone() const { return new ZEFDruParseError(*this); }

    // The message and the title for the user; empty without the catalogue "ZEFDruErrors".
    ZEFUnicodeString errmsg() const;
    ZEFUnicodeString errtitle() const;

private:
    ZEFUnicodeString _text;
    int _line;
    bool _isError;
};
