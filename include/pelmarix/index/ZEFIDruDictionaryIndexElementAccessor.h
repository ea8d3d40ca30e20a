// Leads from an object to its name in the dictionary index, and from an element back to its object.
// An accessor extends a late type, whose name is what elements keep.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFString.h>

class ZEFDruDictionaryIndexElement;
ZEF_DECLARE_HANDLE(ZEFIDruDictionaryIndexElementAccessor);

class ZEFIDruDictionaryIndexElementAccessor : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruDictionaryIndexElementAccessor, ZEFBaseUnknown)

public:
    // Empty for an object that this accessor does not handle.
    virtual ZEFString getIndexName(const ZEFBaseUnknown_var& object) const = 0;

    // Loads whatever the object needs. Empty when it cannot be had.
    virtual ZEFBaseUnknown_var getIndexedObject(const ZEFDruDictionaryIndexElement& element,
                                                ZEFBaseUnknown_var& context) const = 0;

    // Whether the object could be had, judged without loading anything.
    virtual int isInstalled(const ZEFDruDictionaryIndexElement& element) const = 0;
};
