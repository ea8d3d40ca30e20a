// Hears of the types and methods that come and go. Its answers are not used.
#pragma once

#include <platform/component/ZEFHandle.h>

// Defines the callbacks by which a type dictionary reports new instances, changes to its types and
// methods, and the need to catch up. The adapter hands each callback to the member of the same
// name in an implementing class, which can start from ZEFTypeDictionaryListenerAdapter and
// override only what it needs.
ZEF_DECLARE_HANDLE(ZEFIInstance);
ZEF_DECLARE_HANDLE(ZEFIType);
ZEF_DECLARE_HANDLE(ZEFITypeDictionaryListener);

class ZEFITypeDictionaryListener : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFITypeDictionaryListener, ZEFBaseUnknown)

public:
    virtual HRESULT Instanciated(const ZEFIType_var& type, const ZEFIInstance_var& instance) = 0;
    virtual HRESULT TypeAdded(const ZEFIType_var& type) = 0;
    virtual HRESULT TypeUpdated(const ZEFIType_var& type) = 0;
    virtual HRESULT TypeRemoved(const ZEFIType_var& type) = 0;
    virtual HRESULT MethodAdded(const ZEFBaseUnknown_var& method) = 0;
    virtual HRESULT MethodRemoved(const ZEFBaseUnknown_var& method) = 0;
    // Carries no argument, so a listener is not told what changed and has to find that out for
    // itself.
    virtual HRESULT MustBeSynchronized() = 0;
};

// Impl has to provide all seven callbacks, even those it ignores, because each override here calls
// its namesake.
template <class Impl>
struct ZEFAdapter<ZEFITypeDictionaryListener, Impl> final : ZEFITypeDictionaryListener {
    ZEF_DECLARE_ADAPTER(Impl)
    HRESULT Instanciated(const ZEFIType_var& type, const ZEFIInstance_var& instance) override {
        return _impl.Instanciated(type, instance);
    }
    HRESULT TypeAdded(const ZEFIType_var& type) override { return _impl.TypeAdded(type); }
    HRESULT TypeUpdated(const ZEFIType_var& type) override { return _impl.TypeUpdated(type); }
    HRESULT TypeRemoved(const ZEFIType_var& type) override { return _impl.TypeRemoved(type); }
    HRESULT MethodAdded(const ZEFBaseUnknown_var& method) override {
        return _impl.MethodAdded(method);
    }
    HRESULT MethodRemoved(const ZEFBaseUnknown_var& method) override {
        return _impl.MethodRemoved(method);
    }
    HRESULT MustBeSynchronized() override { return _impl.MustBeSynchronized(); }
};
