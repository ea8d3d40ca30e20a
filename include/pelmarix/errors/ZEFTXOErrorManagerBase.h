// Keeps the error records that are thrown, in one buffer for each open try:
//
//     manager->ErrorTry();
//     parameter->Valuate(text);
//     const bool unreadable = manager->ErrorCatch("ZEFTXOPmxWrongFormat", manager->kDrop) != 0;
//     manager->ErrorClean(manager->kForward);
//
// Records that no try holds wait in the garbage until the next ErrorManagerWakeUp.
#pragma once

#include <pelmarix/errors/ZEFTXOError.h>
#include <platform/collections/Lists.h>

#include <deque>
#include <memory>
#include <vector>

class PELMARIX_EXPORT ZEFTXOErrorManagerBase : public ZEFBaseUnknown {
    ZEF_DECLARE_CLASS(ZEFTXOErrorManagerBase)

public:
    // The bits of a behaviour, which says what becomes of a record that is taken from its buffer.
    static constexpr int kNotify = 1;   // Sent on the event bus; while asleep, put in the garbage.
    static constexpr int kDrop = 2;     // Nothing more.
    static constexpr int kForward = 4;  // Passed to the enclosing try, or else to the garbage.

    ZEFTXOErrorManagerBase(const ZEFTXOErrorManagerBase&) = delete;
    ZEFTXOErrorManagerBase& operator=(const ZEFTXOErrorManagerBase&) = delete;

    // A manager is ready once it is made.
    void Init() {}

    // Keeps a clone in the innermost try, or else in the garbage. A null record is ignored.
    void ErrorThrow(const ZEFTXOError* error);

    // Takes the matching records of the innermost try, oldest first, and answers how many. A record
    // matches when it is of that type, unless both it and the call name a source and they differ.
    virtual int ErrorCatch(const char* typeName, int behavior,
                           const ZEFBaseUnknown_var& source = nullptr);

    // Opens a try, which one ErrorClean must close.
    virtual void ErrorTry();

    // Takes every record of the innermost try, closes it and answers how many it held. What a
    // subscriber throws meanwhile is forwarded.
    virtual int ErrorClean(int behavior);

    // Appends the matching records, newest first, and answers the size of the list. They are
    // pointers to ZEFTXOError, and stay the manager's.
    virtual int ErrorSearch(ZEFRawCollPV& errors, const char* typeName,
                            const ZEFBaseUnknown_var& source = nullptr);

    // Withholds notifications until the wake-up. 0 when it was asleep already.
    virtual int ErrorManagerSleep();

    // Empties the garbage, and answers 1 when the manager was asleep. Unless the garbage is empty,
    // `errors`, which may be null, is replaced by its records, newest first; the caller releases
    // each. kNotify sends one event with them all; kForward passes them to the try that encloses
    // the innermost one, when there is one.
    virtual int ErrorManagerWakeUp(ZEFRawCollPV* errors, int behavior);

    // The sizes of the buffers and of the garbage; at level 2, the buffers' records too.
    virtual ZEFUnicodeString ErrorManagerDump(int level) const;

protected:
    // Oldest first.
    using Records = std::deque<ZEFHandle<ZEFTXOError>>;

    ZEFTXOErrorManagerBase();
    ~ZEFTXOErrorManagerBase() override;

    // The matching records of the innermost try.
    Records FindErrors(const char* typeName, const ZEFBaseUnknown_var& source) const;

    // These three act on a record of the innermost try.
    void ExecuteErrorBehavior(ZEFTXOError& error, int behavior);
    void ForwardError(ZEFTXOError& error);
    void RemoveError(ZEFTXOError& error);

    // Keeps a clone in the innermost try, which must exist.
    void StoreError(const ZEFTXOError& error);

    // Keeps the record itself, with a reference of its own.
    void PutErrorInOverriddenGarbage(ZEFTXOError& error);

private:
    Records& CurrentBuffer();
    Records& Innermost();  // The current buffer, or else the garbage.
    int TakeErrors(const Records& errors, int behavior);
    Records EmptyGarbage();

    std::vector<std::shared_ptr<Records>> _buffers;  // The outermost first.
    Records _garbage;
    bool _asleep = false;
};
