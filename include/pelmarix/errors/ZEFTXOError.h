// An error record: something that the user must be told. It unwinds nothing; an error manager keeps
// it for whoever opened a try.
#pragma once

#include <pelmarix/errors/ZEFTXOEvent.h>
#include <platform/text/ZEFUnicodeString.h>

struct ZEFTXOErrorSeverity {
    enum Severity : int { Information = 0, Warning = 1, Error = 2 };
};

class PELMARIX_EXPORT ZEFTXOError : public ZEFTXOEvent {
    ZEF_DECLARE_CLASS(ZEFTXOError)

public:
    using Severity = ZEFTXOErrorSeverity::Severity;

    // As a type name it stands for "ZEFTXOError", as a summary for the name of the severity.
    static constexpr const char* kBlank = " ";

    explicit ZEFTXOError(const ZEFUnicodeString& message = kBlank,
                         const ZEFBaseUnknown_var& source = nullptr,
                         Severity severity = Severity::Information, const char* typeName = kBlank,
                         const ZEFUnicodeString& summary = kBlank);
    ZEFTXOError(const ZEFBaseUnknown_var& source, const ZEFUnicodeString& message,
                Severity severity, const char* typeName, const ZEFUnicodeString& summary)
        : ZEFTXOError(message, source, severity, typeName, summary) {}
    ZEFTXOError& operator=(const ZEFTXOError& other);

    // The message.
    virtual const ZEFUnicodeString& ToString() const { return _message; }

    virtual const ZEFUnicodeString& GetSummary() const { return _summary; }
    void SetSummary(const ZEFUnicodeString& summary) { _summary = summary; }

    Severity GetSeverity() const { return _severity; }
    void SetSeverity(Severity severity) { _severity = severity; }

    // The type name, by which a catch can select records of different classes.
    virtual const char* GetErrorType() const { return _typeName.CastToCharPtr(); }

    // A copy of the same class, whose one reference the caller owns.
    virtual ZEFTXOError* Clone() const { return new ZEFTXOError(*this); }

    // Whether message, type name, source, severity and summary are all equal.
    virtual bool IsEqual(const ZEFTXOError& other) const;
    using ZEFTXOEvent::IsEqual;

    // Whether the name is the record's type name, its class or one of its bases.
    virtual bool IsOfSameType(const char* typeName) const;

    // Whether the other is of this record's type name, and their sources are the same or one of
    // them has none.
    virtual bool IsEquivalent(const ZEFTXOError& other) const;

    // Whether this record's class is a kind of the other's type name, and they are equal.
    virtual bool operator==(const ZEFTXOError& other) const;
    using ZEFTXOEvent::operator==;

    // The record on one line, for developers.
    ZEFUnicodeString Dump() const;

protected:
    ZEFTXOError(const ZEFTXOError& other);

    void SetMessageText(const ZEFUnicodeString& message) { _message = message; }

private:
    ZEFUnicodeString _message;
    Severity _severity;
    ZEFUnicodeString _typeName;
    ZEFUnicodeString _summary;
};
