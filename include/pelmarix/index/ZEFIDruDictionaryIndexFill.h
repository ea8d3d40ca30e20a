// Adds elements to an index that is being generated. A filler extends a late type of its own.
#pragma once

#include <platform/collections/Lists.h>

class ZEFDruDictionaryIndex;
ZEF_DECLARE_HANDLE(ZEFIDruDictionaryIndexFill);

class ZEFIDruDictionaryIndexFill : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruDictionaryIndexFill, ZEFBaseUnknown)

public:
    // Both answer 0 when they could not do their work.
    virtual int fill(ZEFDruDictionaryIndex& index) const = 0;
    virtual int fillWithContext(ZEFDruDictionaryIndex& index,
                                const ZEFListValZEFUnicodeString& context) const = 0;
};
