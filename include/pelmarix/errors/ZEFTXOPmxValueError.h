// The error record of a value that a parameter refused.
#pragma once

#include <pelmarix/errors/ZEFPmxError.h>
#include <platform/knowledge/ZEFIParmManipulator.h>

ZEF_DECLARE_HANDLE(ZEFIDruParm);

class PELMARIX_EXPORT ZEFTXOPmxValueError : public ZEFPmxError {
    ZEF_DECLARE_CLASS(ZEFTXOPmxValueError)

public:
    explicit ZEFTXOPmxValueError(const ZEFUnicodeString& message = kBlank,
                                 const ZEFIDruParm_var& parameter = nullptr,
                                 ZEFIParmManipulator::TestRC checkCode = {})
        : ZEFPmxError(message, parameter, Severity::Error), _checkCode(checkCode) {}

    // Why the parameter's manipulator refused the value.
    ZEFIParmManipulator::TestRC GetCheckCode() const { return _checkCode; }

    ZEFTXOError* Clone() const override { return new ZEFTXOPmxValueError(*this); }

private:
    ZEFIParmManipulator::TestRC _checkCode;
};
