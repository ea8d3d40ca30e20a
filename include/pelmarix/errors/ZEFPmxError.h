// An error record of the engine, which can hand itself to the engine's error manager.
#pragma once

#include <pelmarix/errors/ZEFTXOError.h>

class PELMARIX_EXPORT ZEFPmxError : public ZEFTXOError {
    ZEF_DECLARE_CLASS(ZEFPmxError)

public:
    explicit ZEFPmxError(const ZEFUnicodeString& message = kBlank,
                         const ZEFBaseUnknown_var& source = nullptr,
                         Severity severity = Severity::Information, const char* typeName = kBlank,
                         const ZEFUnicodeString& summary = kBlank)
        : ZEFTXOError(message, source, severity, typeName, summary) {}

    ZEFTXOError* Clone() const override { return new ZEFPmxError(*this); }

    // The manager keeps a clone, so the record may be a temporary. Nothing unwinds. Answers 1.
    virtual int Throw() const;
};
