// An object that stands in one document for an object of another, its target.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIDocId);
ZEF_DECLARE_HANDLE(ZEFIProxyObject);

class ZEFIProxyObject : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIProxyObject, ZEFBaseUnknown)

public:
    // Gives a face of the target, with a reference for the caller. Unless `load` is set, it fails
    // while the target's document is not in the session.
    virtual HRESULT GetTarget(ZEFIID interfaceId, void** target, bool load) = 0;

    // S_OK when the target is at hand, S_FALSE when its document is not loaded, and a failure when
    // that document no longer holds it.
    virtual HRESULT IsTargetLoaded() = 0;

    // S_OK unless the target is known to have changed since the last synchronisation, else S_FALSE.
    virtual HRESULT IsSynchronized() = 0;
    virtual HRESULT Synchronize() = 0;

    // The document of the target, loaded or not; may be empty.
    virtual ZEFIDocId_var GetPointedDocId() = 0;

    // Count the users of the proxy and answer the new count, or -1 when it keeps none.
    virtual int AddRefProxy(const ZEFUnicodeString& user) = 0;
    virtual int ReleaseProxy(const ZEFUnicodeString& user) = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIProxyObject, Impl> final : ZEFIProxyObject {
    ZEF_DECLARE_ADAPTER(Impl)
    HRESULT GetTarget(ZEFIID interfaceId, void** target, bool load) override {
        return _impl.GetTarget(interfaceId, target, load);
    }
    HRESULT IsTargetLoaded() override { return _impl.IsTargetLoaded(); }
    HRESULT IsSynchronized() override { return _impl.IsSynchronized(); }
    HRESULT Synchronize() override { return _impl.Synchronize(); }
    ZEFIDocId_var GetPointedDocId() override { return _impl.GetPointedDocId(); }
    int AddRefProxy(const ZEFUnicodeString& user) override { return _impl.AddRefProxy(user); }
    int ReleaseProxy(const ZEFUnicodeString& user) override { return _impl.ReleaseProxy(user); }
};

// The target of an object; empty when it is no proxy or its target is not at hand.
template <class Interface = ZEFBaseUnknown>
ZEFHandle<Interface> ZEFGetProxyTarget(const ZEFIProxyObject_var& proxy, bool load = false) {
    void* target = nullptr;
    if (!proxy || FAILED(proxy->GetTarget(Interface::ClassId(), &target, load))) return nullptr;
    return ZEFHandle<Interface>::Adopt(
        static_cast<Interface*>(static_cast<ZEFBaseUnknown*>(target)));
}
