#include <pelmarix/errors/Messages.h>
#include <pelmarix/errors/ZEFTXOError.h>
#include <platform/component/Registration.h>

#include <iterator>

ZEF_REGISTER(Implementation<ZEFTXOError, ZEFTXOEvent>());

namespace {

// Null for a number that is no severity.
const char* NameOf(ZEFTXOError::Severity severity) {
    constexpr const char* kNames[] = {"Information", "Warning", "Error"};
    return severity >= 0 && severity < std::ssize(kNames) ? kNames[severity] : nullptr;
}

ZEFUnicodeString DefaultSummary(ZEFTXOError::Severity severity) {
    const char* name = NameOf(severity);
    return name ? ZEFGetNlsString("ZEFTXOError", name) : ZEFUnicodeString();
}

}  // namespace

ZEFTXOError::ZEFTXOError(const ZEFUnicodeString& message, const ZEFBaseUnknown_var& source,
                         Severity severity, const char* typeName, const ZEFUnicodeString& summary)
    : ZEFTXOEvent(source),
      _message(message),
      _severity(severity),
      _typeName(!typeName || typeName == std::string_view(kBlank) ? ClassName() : typeName),
      _summary(summary == kBlank ? DefaultSummary(severity) : summary) {}

ZEFTXOError::ZEFTXOError(const ZEFTXOError& other)
    : ZEFTXOEvent(other),
      _message(other.ToString()),
      _severity(other._severity),
      _typeName(other.GetErrorType()),
      _summary(other.GetSummary()) {}

ZEFTXOError& ZEFTXOError::operator=(const ZEFTXOError& other) {
    if (this == &other) return *this;
    ZEFTXOEvent::operator=(other);
    _message = other.ToString();
    _severity = other._severity;
    _typeName = other.GetErrorType();
    _summary = other.GetSummary();
    return *this;
}

bool ZEFTXOError::IsEqual(const ZEFTXOError& other) const {
    return _message == other.ToString() && _typeName == other.GetErrorType() &&
           GetSource() == other.GetSource() && _severity == other._severity &&
           _summary == other.GetSummary();
}

bool ZEFTXOError::IsOfSameType(const char* typeName) const {
    return typeName && (IsAKindOf(typeName) || _typeName == typeName);
}

bool ZEFTXOError::IsEquivalent(const ZEFTXOError& other) const {
    const ZEFBaseUnknown_var source = GetSource();
    const ZEFBaseUnknown_var otherSource = other.GetSource();
    return other.IsOfSameType(GetErrorType()) && (!source || !otherSource || source == otherSource);
}

bool ZEFTXOError::operator==(const ZEFTXOError& other) const {
    return IsAKindOf(other.GetErrorType()) && IsEqual(other);
}

ZEFUnicodeString ZEFTXOError::Dump() const {
    const char* severity = NameOf(_severity);
    ZEFUnicodeString text = " - Type :" + _typeName + " - Message: " + _message +
                            " - Severity:  " + (severity ? severity : "None") + " ";
    if (const ZEFBaseUnknown_var source = GetSource())
        text = text + " - Source Classname : " + source.Identity()->IsA();
    return text + " - Summary:  " + _summary;
}
