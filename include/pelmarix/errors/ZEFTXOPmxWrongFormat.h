// The error record of a text that could not be read as a value.
#pragma once

#include <pelmarix/errors/ZEFPmxError.h>

class PELMARIX_EXPORT ZEFTXOPmxWrongFormat : public ZEFPmxError {
    ZEF_DECLARE_CLASS(ZEFTXOPmxWrongFormat)

public:
    explicit ZEFTXOPmxWrongFormat(const ZEFBaseUnknown_var& source)
        : ZEFTXOPmxWrongFormat(kBlank, source) {}
    ZEFTXOPmxWrongFormat(const ZEFUnicodeString& message, const ZEFBaseUnknown_var& source)
        : ZEFPmxError(message, source, Severity::Error) {}

    ZEFTXOError* Clone() const override { return new ZEFTXOPmxWrongFormat(*this); }
};
