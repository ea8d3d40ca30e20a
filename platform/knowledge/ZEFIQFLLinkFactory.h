// A container that keeps the inputs of links between documents.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIQFLInput);
ZEF_DECLARE_HANDLE(ZEFIQFLLinkFactory);

class ZEFIQFLLinkFactory : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIQFLLinkFactory, ZEFBaseUnknown)

public:
    virtual HRESULT RemoveInput(const ZEFIQFLInput_var& input) = 0;
};
