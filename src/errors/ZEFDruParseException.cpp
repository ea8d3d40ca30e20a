#include <pelmarix/errors/Messages.h>
#include <pelmarix/errors/ZEFDruParseError.h>
#include <pelmarix/errors/ZEFDruParseException.h>
#include <platform/component/Registration.h>

ZEF_REGISTER(Implementation<ZEFDruParseException, ZEFPmxError>());

namespace {

std::unique_ptr<ZEFDruParseError> CopyOf(const ZEFDruParseError* parseError) {
    return std::unique_ptr<ZEFDruParseError>(parseError ? parseError->Clone() : nullptr);
}

}  // namespace

ZEFDruParseException::ZEFDruParseException(ZEFDruParseError* parseError, Severity severity)
    : ZEFPmxError(errmsg(parseError), nullptr, severity),
      _parseError(parseError),
      _line(parseError ? parseError->GetLineNo() : 0) {}

ZEFDruParseException::ZEFDruParseException(const ZEFDruParseException& other)
    : ZEFPmxError(other), _parseError(CopyOf(other.GetParseError())), _line(other._line) {}

ZEFDruParseException& ZEFDruParseException::operator=(const ZEFDruParseException& other) {
    if (this == &other) return *this;
    ZEFPmxError::operator=(other);
    _parseError = CopyOf(other.GetParseError());
    _line = other._line;
    return *this;
}

ZEFDruParseException::~ZEFDruParseException() = default;

void ZEFDruParseException::SetMsg(const ZEFMsgParameters& parameters) {
    if (!_parseError) return;
    _parseError->Set(ZEFGetNlsString("ZEFDruErrors", IsA(), parameters));
    SetMessageText(_parseError->errmsg());
}

ZEFUnicodeString ZEFDruParseException::errmsg(const ZEFDruParseError* parseError) {
    return parseError ? parseError->errmsg() : ZEFUnicodeString();
}
