// The error record of a doubtful input parameter.
#pragma once

#include <pelmarix/errors/ZEFPmxError.h>

// Carries no data beyond its base's; the class itself is what a catch by class name selects.
class PELMARIX_EXPORT ZEFTXOPmxInParamWarning : public ZEFPmxError {
    ZEF_DECLARE_CLASS(ZEFTXOPmxInParamWarning)

public:
    explicit ZEFTXOPmxInParamWarning(const ZEFUnicodeString& message = kBlank,
                                     const ZEFBaseUnknown_var& source = nullptr,
                                     Severity severity = Severity::Information,
                                     const char* typeName = kBlank)
        : ZEFPmxError(message, source, severity, typeName) {}

    // The error manager keeps a clone, so without this override the kept record would be a plain
    // ZEFPmxError.
    ZEFTXOError* Clone() const override { return new ZEFTXOPmxInParamWarning(*this); }
};
