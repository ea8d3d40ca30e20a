// A type whose listeners hear the specific events of all its instances.
#pragma once

#include <platform/collections/Lists.h>

ZEF_DECLARE_HANDLE(ZEFIInstance);
ZEF_DECLARE_HANDLE(ZEFIInstanceListener);
ZEF_DECLARE_HANDLE(ZEFIListenedType);

class ZEFIListenedType : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIListenedType, ZEFBaseUnknown)

public:
    // The type holds the listener's component. One that is added twice hears everything twice.
    virtual HRESULT AddListener(const ZEFIInstanceListener_var& listener) = 0;

    // Removes every entry of the listener; E_FAIL when it has none.
    virtual HRESULT RemoveListener(const ZEFIInstanceListener_var& listener) = 0;

    virtual HRESULT DispatchSpecificEvent(const ZEFIInstance_var& instance,
                                          const ZEFBaseUnknown_var& event,
                                          const ZEFListValZEFBaseUnknown_var& arguments) = 0;
};
