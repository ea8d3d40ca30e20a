#include <pelmarix/errors/Messages.h>
#include <pelmarix/errors/ZEFDruParseError.h>

ZEFUnicodeString ZEFDruParseError::errmsg() const {
    return ZEFGetNlsString("ZEFDruErrors", _isError ? "ParseError" : "ParseWarning",
                           {_text, ItoA(_line)});
}

ZEFUnicodeString ZEFDruParseError::errtitle() const {
    return ZEFGetNlsString("ZEFDruErrors", _isError ? "ParseErrorTitle" : "ParseWarningTitle");
}
