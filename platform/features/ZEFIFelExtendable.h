// Objects that others attach to one feature. They live in memory only, until the feature is
// removed.
#pragma once

#include <platform/collections/Lists.h>

ZEF_DECLARE_HANDLE(ZEFIFelExtendable);

class ZEFIFelExtendable : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIFelExtendable, ZEFBaseUnknown)

public:
    virtual void AddExtension(const ZEFBaseUnknown_var& extension) = 0;

    // Those that answer the interface, oldest first.
    virtual ZEFListValZEFBaseUnknown_var ListExtensions(ZEFIID interfaceId) const = 0;
};
