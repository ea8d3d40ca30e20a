// The root of the catchable errors. An error is a counted object; what travels up the stack is its
// class's ThrowSmartPtr, which derives from that of the base class and from std::exception:
//
//     try { ... } catch (const ZEFError::ThrowSmartPtr& error) { error->IsA(); }
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

#include <exception>
#include <string>

// Describes one identifier of an error class.
struct ZEFErrDsc {
    unsigned id = 0;
    const char* messageId = nullptr;
};

class PLATFORM_EXPORT ZEFError : public ZEFBaseUnknown {
    ZEF_DECLARE_CLASS(ZEFError)

public:
    class PLATFORM_EXPORT ThrowSmartPtr : public std::exception {
    public:
        explicit ThrowSmartPtr(const ZEFError& error);

        // The error's class and message.
        const char* what() const noexcept override { return _description.CastToCharPtr(); }
        ZEFError* operator->() const { return _error.Get(); }

    private:
        ZEFHandle<ZEFError> _error;
        ZEFUnicodeString _description;
    };

    // The ThrowSmartPtr of a subclass is `Thrown<Subclass, Base>`.
    template <class Class, class Base>
    class Thrown : public Base::ThrowSmartPtr {
    public:
        explicit Thrown(const Class& error) : Base::ThrowSmartPtr(error) {}

        Class* operator->() const {
            return static_cast<Class*>(ZEFError::ThrowSmartPtr::operator->());
        }
    };

    explicit ZEFError(unsigned id, const char* messageId = nullptr, const char* catalog = nullptr);

    unsigned GetId() const { return _id; }
    const ZEFUnicodeString& GetMsgId() const { return _messageId; }
    const ZEFUnicodeString& GetMsgCatalog() const { return _catalog; }
    const ZEFUnicodeString& GetSourceFile() const { return _sourceFile; }
    int GetSourceLine() const { return _sourceLine; }

    // The text for a person; here, the message identifier.
    virtual ZEFUnicodeString GetMessageText() const { return _messageId; }

    // Records where the error is thrown from.
    ZEFError* Setup(const char* file, int line);

    // Throws an error that lives on the heap. The exception holds a reference of its own until its
    // catch ends: `ZEFMake<SomeError>(...)->Throw(__FILE__, __LINE__)`.
    [[noreturn]] void Throw(const char* file, int line);

    // A copy of the same class, which the caller owns.
    virtual ZEFError* CloneSelf() const;

    // Throws the ThrowSmartPtr of the error's own class.
    virtual void raise();

    virtual void GetErrorTable(unsigned* count, const ZEFErrDsc** table) const;

private:
    unsigned _id;
    ZEFUnicodeString _messageId;
    ZEFUnicodeString _catalog;
    ZEFUnicodeString _sourceFile;
    int _sourceLine = 0;
};

// Runs the body of an interface operation and answers its code, or E_FAIL when it throws a
// ZEFError.
template <class Body>
HRESULT ZEFCatchErrors(Body body) {
    try {
        return body();
    } catch (const ZEFError::ThrowSmartPtr&) {
        return E_FAIL;
    }
}
