// A notification for the event bus, about a source object.
#pragma once

#include <pelmarix/Export.h>
#include <platform/component/ZEFHandle.h>
#include <platform/events/ZEFNotification.h>

class PELMARIX_EXPORT ZEFTXOEvent : public ZEFNotification {
    ZEF_DECLARE_CLASS(ZEFTXOEvent)

public:
    explicit ZEFTXOEvent(const ZEFBaseUnknown_var& source = nullptr) : _source(source) {}
    ZEFTXOEvent& operator=(const ZEFTXOEvent& other);

    // May be empty.
    virtual ZEFBaseUnknown_var GetSource() const { return _source; }

    // Whether both are of the same class and have the same source.
    virtual bool IsEqual(const ZEFTXOEvent& other) const;
    virtual bool operator==(const ZEFTXOEvent& other) const { return IsEqual(other); }

    // Dispatches the event on the bus, which only borrows it. Answers 1.
    virtual int SendEvent();

protected:
    ZEFTXOEvent(const ZEFTXOEvent& other) : ZEFNotification(other), _source(other.GetSource()) {}

private:
    ZEFBaseUnknown_var _source;
};
