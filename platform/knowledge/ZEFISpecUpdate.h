// The update state of an object that takes part in the update of features without being one.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFISpecUpdate);

class ZEFISpecUpdate : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFISpecUpdate, ZEFBaseUnknown)

public:
    // These two take over the reference on the context.
    virtual int Update(ZEFBaseUnknown_var context) = 0;
    virtual bool IsUpToDate(ZEFBaseUnknown_var context) = 0;

    virtual void MarkForRebuild() = 0;
    virtual int GetUpdateStamp() const = 0;
    virtual int GetUpdateError() const = 0;
};
