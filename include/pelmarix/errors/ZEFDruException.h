// The base of the exceptions by which the engine reports misuse:
//
//     try { ... } catch (const ZEFDruException::ThrowSmartPtr& error) { error->GetMessageText(); }
#pragma once

#include <pelmarix/Export.h>
#include <platform/diagnostics/ZEFError.h>
#include <platform/resources/ZEFMsgCatalog.h>

// Opens an exception class: it is thrown, caught and cloned as itself.
#define ZEF_DECLARE_EXCEPTION(Name, Base)     \
    ZEF_DECLARE_CLASS(Name)                   \
public:                                       \
    using ThrowSmartPtr = Thrown<Name, Base>; \
    Name* CloneSelf() const override {        \
        return new Name(*this);               \
    }                                         \
    [[noreturn]] void raise() override {      \
        throw ThrowSmartPtr(*this);           \
    }                                         \
    Name* Setup(const char* file, int line) { \
        ZEFError::Setup(file, line);          \
        return this;                          \
    }                                         \
                                              \
private:

class PELMARIX_EXPORT ZEFDruException : public ZEFError {
    ZEF_DECLARE_EXCEPTION(ZEFDruException, ZEFError)

public:
    explicit ZEFDruException(const ZEFUnicodeString& message = {});

    // The message stays empty.
    explicit ZEFDruException(unsigned id, const char* messageId = nullptr,
                             const char* catalog = nullptr);

    ZEFDruException& operator=(const ZEFDruException&) = default;

    // Notes the statement that raised the exception.
    void Locate(const ZEFUnicodeString& file, int line);
    const ZEFUnicodeString& GetFile() const { return _file; }
    int GetLine() const { return _line; }

    // Takes the message from the catalogue "ZEFDruErrors", under the name of the class. Without
    // the catalogue, the message stays as it is.
    void SetMsg(const ZEFMsgParameters& parameters = {});
    ZEFUnicodeString GetMessageText() const override { return _message; }

    void GetErrorTable(unsigned* count, const ZEFErrDsc** table) const override;

    static const ZEFErrDsc errorTable[];
    static const unsigned errorTableLength;

protected:
    ZEFDruException(const ZEFDruException&) = default;

    void SetMsgOfKey(const char* key, const ZEFMsgParameters& parameters);

private:
    ZEFUnicodeString _message;
    ZEFUnicodeString _file;
    int _line = 0;
};
