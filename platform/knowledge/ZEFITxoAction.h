// Marks a relation that runs on request only, so that a change of its parameters does not impact
// it.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFITxoAction);

class ZEFITxoAction : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFITxoAction, ZEFBaseUnknown)
};
