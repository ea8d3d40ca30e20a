// Is handed, one at a time, the instances that a search finds.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIInstance);
ZEF_DECLARE_HANDLE(ZEFIInstancesVisitor);

class ZEFIInstancesVisitor : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIInstancesVisitor, ZEFBaseUnknown)

public:
    virtual void Visit(const ZEFIInstance_var& instance) = 0;
};
