// Chooses the steps through which a link reaches its source in another document.
#pragma once

#include <platform/collections/Lists.h>

ZEF_DECLARE_HANDLE(ZEFIQFLStrategyLink);

class ZEFIQFLStrategyLink : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIQFLStrategyLink, ZEFBaseUnknown)

public:
    // `sources` is the chain of objects that ends with the source. Each step is appended as a
    // ZEFITechnoLinkable pointer whose reference the caller owns.
    virtual HRESULT GetSteps(ZEFRawCollPV** steps, const ZEFListValZEFBaseUnknown_var* sources) = 0;
};
