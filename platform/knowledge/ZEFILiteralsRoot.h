// Answered by a feature, a container or a document that knows where its parameters hang.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFILiteralsRoot);
ZEF_DECLARE_HANDLE(ZEFIParmPublisher);

class ZEFILiteralsRoot : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFILiteralsRoot, ZEFBaseUnknown)

public:
    // May be null.
    virtual ZEFIParmPublisher_var GetRoot() const = 0;
};
