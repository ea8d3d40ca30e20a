// The collection through which automation clients see a publisher's parameters. The automation
// library makes and serves it; the engine only hands it on.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(MORVAParameters);

class MORVAParameters : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(MORVAParameters, ZEFBaseUnknown)
};
