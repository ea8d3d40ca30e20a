// Marks a relation that is written as a script, and so belongs in a set of macros.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFITxoVBScript);

class ZEFITxoVBScript : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFITxoVBScript, ZEFBaseUnknown)
};
