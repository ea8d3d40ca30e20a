// The base of accessors: it names nothing, finds nothing and takes everything as installed.
#pragma once

#include <pelmarix/Export.h>
#include <pelmarix/index/ZEFIDruDictionaryIndexElementAccessor.h>

class PELMARIX_EXPORT ZEFDruDictionaryIndexElementAccessorAdapter
    : public ZEFIDruDictionaryIndexElementAccessor {
public:
    ZEFString getIndexName(const ZEFBaseUnknown_var&) const override { return {}; }
    ZEFBaseUnknown_var getIndexedObject(const ZEFDruDictionaryIndexElement&,
                                        ZEFBaseUnknown_var&) const override {
        return nullptr;
    }
    int isInstalled(const ZEFDruDictionaryIndexElement&) const override { return 1; }
};
