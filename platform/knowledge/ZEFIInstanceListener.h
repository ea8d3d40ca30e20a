// Hears what happens to an instance. Nobody reads the codes that it answers.
#pragma once

#include <platform/collections/Lists.h>

ZEF_DECLARE_HANDLE(ZEFIInstance);
ZEF_DECLARE_HANDLE(ZEFIInstanceListener);
ZEF_DECLARE_HANDLE(ZEFIValue);

class ZEFIInstanceListener : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIInstanceListener, ZEFBaseUnknown)

public:
    virtual HRESULT Instanciated(const ZEFIInstance_var& instance, const ZEFUnicodeString& name,
                                 const ZEFIValue_var& value) = 0;
    virtual HRESULT Removed(const ZEFIInstance_var& instance) = 0;
    virtual HRESULT Modification(const ZEFIInstance_var& instance) = 0;
    virtual HRESULT TypeChanged(const ZEFIInstance_var& instance) = 0;
    virtual HRESULT AttributeChanged(const ZEFIInstance_var& instance, const ZEFUnicodeString& name,
                                     const ZEFIValue_var& value) = 0;
    virtual HRESULT AttributeAdded(const ZEFIInstance_var& instance, const ZEFUnicodeString& name,
                                   const ZEFIValue_var& value) = 0;
    virtual HRESULT AttributeRemoved(const ZEFIInstance_var& instance,
                                     const ZEFUnicodeString& name) = 0;
    virtual HRESULT AttributeRenamed(const ZEFIInstance_var& instance,
                                     const ZEFUnicodeString& oldName,
                                     const ZEFUnicodeString& newName) = 0;
    virtual HRESULT SpecificEvent(const ZEFIInstance_var& instance, const ZEFBaseUnknown_var& event,
                                  const ZEFListValZEFBaseUnknown_var& arguments) = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIInstanceListener, Impl> final : ZEFIInstanceListener {
    ZEF_DECLARE_ADAPTER(Impl)
    HRESULT Instanciated(const ZEFIInstance_var& instance, const ZEFUnicodeString& name,
                         const ZEFIValue_var& value) override {
        return _impl.Instanciated(instance, name, value);
    }
    HRESULT Removed(const ZEFIInstance_var& instance) override { return _impl.Removed(instance); }
    HRESULT Modification(const ZEFIInstance_var& instance) override {
        return _impl.Modification(instance);
    }
    HRESULT TypeChanged(const ZEFIInstance_var& instance) override {
        return _impl.TypeChanged(instance);
    }
    HRESULT AttributeChanged(const ZEFIInstance_var& instance, const ZEFUnicodeString& name,
                             const ZEFIValue_var& value) override {
        return _impl.AttributeChanged(instance, name, value);
    }
    HRESULT AttributeAdded(const ZEFIInstance_var& instance, const ZEFUnicodeString& name,
                           const ZEFIValue_var& value) override {
        return _impl.AttributeAdded(instance, name, value);
    }
    HRESULT AttributeRemoved(const ZEFIInstance_var& instance,
                             const ZEFUnicodeString& name) override {
        return _impl.AttributeRemoved(instance, name);
    }
    HRESULT AttributeRenamed(const ZEFIInstance_var& instance, const ZEFUnicodeString& oldName,
                             const ZEFUnicodeString& newName) override {
        return _impl.AttributeRenamed(instance, oldName, newName);
    }
    HRESULT SpecificEvent(const ZEFIInstance_var& instance, const ZEFBaseUnknown_var& event,
                          const ZEFListValZEFBaseUnknown_var& arguments) override {
        return _impl.SpecificEvent(instance, event, arguments);
    }
};
