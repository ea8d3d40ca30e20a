// Marks an action that follows its parameters as an ordinary relation does.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFITxoPattern);

class ZEFITxoPattern : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFITxoPattern, ZEFBaseUnknown)
};
