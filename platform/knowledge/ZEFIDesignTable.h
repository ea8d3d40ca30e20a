// A relation that valuates parameters from the rows of a table.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/knowledge/ZEFDru.h>

ZEF_DECLARE_HANDLE(ZEFIDesignTable);
ZEF_DECLARE_HANDLE(ZEFIDruParm);

class ZEFIDesignTable : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDesignTable, ZEFBaseUnknown)

public:
    // Whether the table forbids editing a parameter that it valuates.
    virtual ZEFDru::Boolean IsParameterReadOnly(const ZEFIDruParm_var& parameter) const = 0;
};
