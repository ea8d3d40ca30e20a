/*
 * Throw stamps the error with its place, and raise wraps it in a ThrowSmartPtr that composes its
 * text at once, so later changes to the error do not show in what().
 */
#include <platform/component/Registration.h>
#include <platform/diagnostics/Assert.h>
#include <platform/diagnostics/ZEFError.h>

ZEF_REGISTER(Implementation<ZEFError>());

ZEFError::ThrowSmartPtr::ThrowSmartPtr(const ZEFError& error)
    : _error(&error), _description(ZEFUnicodeString(error.IsA()) + ": " + error.GetMessageText()) {}

ZEFError::ZEFError(unsigned id, const char* messageId, const char* catalog)
    : _id(id), _messageId(messageId), _catalog(catalog) {}

ZEFError* ZEFError::Setup(const char* file, int line) {
    _sourceFile = file;
    _sourceLine = line;
    return this;
}

void ZEFError::Throw(const char* file, int line) {
    Setup(file, line)->raise();
    ZEF_FATAL("raise does not return");
}

ZEFError* ZEFError::CloneSelf() const {
    return new ZEFError(*this);
}

// A subclass that does not override this is thrown as the base type, and handlers for its own
// ThrowSmartPtr miss it.
void ZEFError::raise() {
    throw ThrowSmartPtr(*this);
}

void ZEFError::GetErrorTable(unsigned* count, const ZEFErrDsc** table) const {
    if (count) *count = 0;
    if (table) *table = nullptr;
}
