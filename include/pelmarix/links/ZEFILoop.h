// Marks a loop of the knowledge language. The engine only reserves the name and the identifier:
// what a loop does is up to the library that implements one.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFILoop);

class ZEFILoop : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFILoop, ZEFBaseUnknown)
};
