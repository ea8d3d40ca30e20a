// Sent by a document before and after an undo or a redo.
#pragma once

#include <platform/collections/Lists.h>
#include <platform/events/ZEFNotification.h>

#include <utility>

class PLATFORM_EXPORT ZEFSpecNotification : public ZEFNotification {
    ZEF_DECLARE_CLASS(ZEFSpecNotification)

public:
    explicit ZEFSpecNotification(ZEFListValZEFBaseUnknown_var path) : _path(std::move(path)) {}

    // The members that the transaction touched and that exist at the time of the event.
    const ZEFListValZEFBaseUnknown_var& GivePath() const { return _path; }

private:
    ZEFListValZEFBaseUnknown_var _path;
};
