// Answered by an object that other documents can have proxies of.
#pragma once

#include <platform/features/ZEFIProxyObject.h>

ZEF_DECLARE_HANDLE(ZEFIContainer);
ZEF_DECLARE_HANDLE(ZEFIProxyFactory);

// The caller owns the reference of the proxy that it is given.
class ZEFIProxyFactory : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIProxyFactory, ZEFBaseUnknown)

public:
    // A proxy of this object that the container already holds.
    virtual HRESULT FindProxy(const ZEFIContainer_var& container, ZEFIProxyObject** proxy) = 0;

    // A new proxy of this object, which joins the container if there is one.
    virtual HRESULT CreateProxy(const ZEFIContainer_var& container, ZEFIProxyObject** proxy) = 0;
};
