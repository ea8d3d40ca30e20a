// A feature that stands for an object of another document.
#pragma once

#include <platform/collections/Lists.h>
#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIExternalLink);

class ZEFIExternalLink : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIExternalLink, ZEFBaseUnknown)

public:
    // Null when the link is broken, or when its document is not in the session and may not be
    // loaded.
    virtual ZEFBaseUnknown_var GetTarget(bool load = false) const = 0;

    // The link as it is stored, which also names the target's document.
    virtual HRESULT GetLinkName(ZEFOctets& name) const = 0;
};
