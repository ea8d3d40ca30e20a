// The error record of something that lies outside its bounds.
#pragma once

#include <pelmarix/errors/ZEFPmxError.h>

// Adds only a class of its own to the base record, so that a catch can select it by class name.
class PELMARIX_EXPORT ZEFTXOPmxOutOfBoundErr : public ZEFPmxError {
    ZEF_DECLARE_CLASS(ZEFTXOPmxOutOfBoundErr)

public:
    // Unless the caller passes a severity, the record is mere Information; the summary stays blank
    // and so stands for the severity's name.
    explicit ZEFTXOPmxOutOfBoundErr(const ZEFUnicodeString& message = kBlank,
                                    const ZEFBaseUnknown_var& source = nullptr,
                                    Severity severity = Severity::Information,
                                    const char* typeName = kBlank)
        : ZEFPmxError(message, source, severity, typeName) {}

    ZEFTXOError* Clone() const override { return new ZEFTXOPmxOutOfBoundErr(*this); }
};
