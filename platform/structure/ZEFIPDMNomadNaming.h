// Answered by a document environment that keeps data-management objects for working off line.
#pragma once

#include <platform/component/ZEFHandle.h>

class ZEFDocument;
ZEF_DECLARE_HANDLE(ZEFIPDMNomadNaming);

class ZEFIPDMNomadNaming : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIPDMNomadNaming, ZEFBaseUnknown)

public:
    // The object kept for a document; empty when the environment does not know it.
    virtual ZEFBaseUnknown_var FindObject(const ZEFDocument& document) const = 0;
};
