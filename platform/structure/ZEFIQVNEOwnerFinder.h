// Tells the user interface of clusters which object owns a set.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIQVNEOwner);
ZEF_DECLARE_HANDLE(ZEFIQVNEOwnerFinder);

// Marks an object that can own clusters.
class ZEFIQVNEOwner : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIQVNEOwner, ZEFBaseUnknown)
};

class ZEFIQVNEOwnerFinder : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIQVNEOwnerFinder, ZEFBaseUnknown)

public:
    virtual HRESULT GetOwner(ZEFIQVNEOwner_var& owner) const = 0;
};
