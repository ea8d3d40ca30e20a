// Makes the objects that a library keeps for itself. That library attaches it to the objects that
// are parameter factories, and gives the arguments their meaning.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFITxoInternalFactory);

class ZEFITxoInternalFactory : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFITxoInternalFactory, ZEFBaseUnknown)

public:
    virtual ZEFBaseUnknown_var CreateInternalObject(const ZEFUnicodeString& name, int kind,
                                                    const ZEFBaseUnknown_var& owner) = 0;
};
