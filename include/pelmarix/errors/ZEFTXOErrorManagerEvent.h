// How an error manager notifies one record, or a list of them. The records are only borrowed: a
// subscriber clones those it wants to keep.
#pragma once

#include <pelmarix/errors/ZEFTXOError.h>
#include <platform/collections/Lists.h>

class PELMARIX_EXPORT ZEFTXOErrorManagerEvent : public ZEFTXOEvent {
    ZEF_DECLARE_CLASS(ZEFTXOErrorManagerEvent)

public:
    ZEFTXOErrorManagerEvent(const ZEFTXOError* error, const ZEFBaseUnknown_var& source)
        : ZEFTXOEvent(source), _error(error) {}
    ZEFTXOErrorManagerEvent(const ZEFRawCollPV& errors, const ZEFBaseUnknown_var& source)
        : ZEFTXOEvent(source), _errors(errors) {}
    ZEFTXOErrorManagerEvent& operator=(const ZEFTXOErrorManagerEvent&) = default;

    // Null when the event carries a list.
    const ZEFTXOError* GetError() const { return _error; }

    // Pointers to ZEFTXOError, newest first; none when the event carries one record.
    void GetErrorsList(ZEFRawCollPV& errors) const { errors = _errors; }

protected:
    ZEFTXOErrorManagerEvent(const ZEFTXOErrorManagerEvent&) = default;

private:
    const ZEFTXOError* _error = nullptr;
    ZEFRawCollPV _errors;
};
