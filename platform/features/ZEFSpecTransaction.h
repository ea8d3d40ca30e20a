// Undo and redo. Each document has its own history of transactions. While one is open it logs every
// change of that document's features; a change made outside one cannot be undone.
#pragma once

#include <platform/documents/ZEFIContainer.h>

class ZEFDocument;
ZEF_DECLARE_HANDLE(ZEFSpecModification);

// A change of something that the features do not hold, replayed after they have been restored.
class PLATFORM_EXPORT ZEFSpecModification : public ZEFBaseUnknown {
    ZEF_DECLARE_CLASS(ZEFSpecModification)

public:
    virtual void ApplyAfter() = 0;
    virtual void ApplyBefore() = 0;
};

class ZEFSpecTransaction {
public:
    // The transaction keeps the record until it is dropped from the history.
    virtual void Register(const ZEFSpecModification_var& modification) = 0;

protected:
    ~ZEFSpecTransaction() = default;
};

// Each operation answers E_FAIL, and does nothing, in the middle of an undo or a redo.
class PLATFORM_EXPORT ZEFSpecTransacServices {
public:
    // E_FAIL when one is open already or the document is closed.
    static HRESULT Begin(ZEFDocument& document);

    // Ends the open transaction; E_FAIL when there is none. Unless it is empty, it becomes the next
    // to undo and nothing is left to redo.
    static HRESULT Commit(ZEFDocument& document);

    // Ends the open transaction by undoing it, and leaves the history as it was before it began.
    // E_FAIL when there is none.
    static HRESULT Abort(ZEFDocument& document);

    // In order: the document's before event, the features, the registered records, its after
    // event. S_FALSE when there is nothing to undo or redo; E_FAIL while a transaction is open.
    static HRESULT Undo(ZEFDocument& document);
    static HRESULT Redo(ZEFDocument& document);

    // Stops or resumes the logging of the container's document. S_OK when that changed the mode,
    // S_FALSE when it was so already.
    static HRESULT SetLoggingMode(const ZEFIContainer_var& container, bool logging);
};
