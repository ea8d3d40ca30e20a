// The update state of a feature, or of the feature that an attribute view belongs to.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIKezUpdate);

// The operations are those of ZEFISpecObject.
class ZEFIKezUpdate : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIKezUpdate, ZEFBaseUnknown)

public:
    virtual int Update(const ZEFBaseUnknown_var& context) = 0;
    virtual bool IsUpToDate(const ZEFBaseUnknown_var& context) = 0;
    virtual int GetUpdateStamp() const = 0;
};
