// The error record that carries a parse error to the error manager.
#pragma once

#include <pelmarix/errors/ZEFPmxError.h>
#include <platform/resources/ZEFMsgCatalog.h>

#include <memory>

class ZEFDruParseError;

class PELMARIX_EXPORT ZEFDruParseException : public ZEFPmxError {
    ZEF_DECLARE_CLASS(ZEFDruParseException)

public:
    // Takes over the parse error, which may be null.
    ZEFDruParseException(ZEFDruParseError* parseError, Severity severity);

    // A copy has a parse error of its own.
    ZEFDruParseException(const ZEFDruParseException& other);
    ZEFDruParseException& operator=(const ZEFDruParseException& other);
    ~ZEFDruParseException() override;

    // It stays this record's, and may be null.
    ZEFDruParseError* GetParseError() const { return _parseError.get(); }
    int GetLineNo() const { return _line; }

    ZEFTXOError* Clone() const override { return new ZEFDruParseException(*this); }

protected:
    // Gives the parse error the text that "ZEFDruErrors" has under the name of the class, and takes
    // its message. Nothing happens without a parse error.
    void SetMsg(const ZEFMsgParameters& parameters = {});

    static ZEFUnicodeString errmsg(const ZEFDruParseError* parseError);

private:
    std::unique_ptr<ZEFDruParseError> _parseError;
    int _line;
};
