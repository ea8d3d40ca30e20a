// A product that keeps the contextual links of its features.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIContextualLinkManager);

class ZEFIContextualLinkManager : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIContextualLinkManager, ZEFBaseUnknown)

public:
    virtual HRESULT RemoveContextualLink(const ZEFBaseUnknown_var& link) = 0;
};
