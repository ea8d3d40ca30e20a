// An object as the knowledge language sees it: it has a type, named attributes and an owner, and it
// tells its listeners what happens to it.
#pragma once

#include <platform/collections/Lists.h>

ZEF_DECLARE_HANDLE(ZEFIInstance);
ZEF_DECLARE_HANDLE(ZEFIInstanceListener);
ZEF_DECLARE_HANDLE(ZEFIType);
ZEF_DECLARE_HANDLE(ZEFIValue);

using ZEFListValZEFIType_var = ZEFListOf<ZEFIType_var>;

class ZEFIInstance : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIInstance, ZEFBaseUnknown)

public:
    virtual ZEFIType_var Type() const = 0;

    // The instance itself when one of its supported types is a sort of that type, else null.
    virtual ZEFIInstance_var IsSupporting(const ZEFIType_var& type) const = 0;

    // Appends the instance's own type, then those it was given besides.
    virtual HRESULT ListSupportedTypes(ZEFListValZEFIType_var& types) const = 0;

    // The instance holds its listeners, and stays alive for as long as it has one.
    virtual HRESULT AddInstanceListener(const ZEFIInstanceListener_var& listener) = 0;
    virtual HRESULT RemoveInstanceListener(const ZEFIInstanceListener_var& listener) = 0;

    virtual HRESULT AdviseAttributeChanged(const ZEFUnicodeString& name,
                                           const ZEFIValue_var& value) = 0;
    virtual HRESULT AdviseDynamicAttributeAdded(const ZEFUnicodeString& name,
                                                const ZEFIValue_var& value) = 0;
    virtual HRESULT AdviseDynamicAttributeRemoved(const ZEFUnicodeString& name,
                                                  const ZEFIValue_var& value) = 0;
    virtual HRESULT AdviseDynamicAttributeRenamed(const ZEFUnicodeString& oldName,
                                                  const ZEFUnicodeString& newName) = 0;
    virtual HRESULT AdviseRemoved() = 0;
    virtual HRESULT AdviseModification() = 0;
    virtual HRESULT AdviseTypeChanged() = 0;

    virtual HRESULT SetValue(const ZEFUnicodeString& name, const ZEFIValue_var& value) = 0;

    // Null when there is no attribute of that name.
    virtual ZEFIValue_var GetValue(const ZEFUnicodeString& name) const = 0;

    virtual ZEFIInstance_var GetOwner() const = 0;

    // The event is a ZEFIDruSignature. The listeners of its first argument's type hear it too.
    virtual HRESULT AdviseSpecificEvent(const ZEFBaseUnknown_var& event,
                                        const ZEFListValZEFBaseUnknown_var& arguments) = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIInstance, Impl> final : ZEFIInstance {
    ZEF_DECLARE_ADAPTER(Impl)
    ZEFIType_var Type() const override { return _impl.Type(); }
    ZEFIInstance_var IsSupporting(const ZEFIType_var& type) const override {
        return _impl.IsSupporting(type);
    }
    HRESULT ListSupportedTypes(ZEFListValZEFIType_var& types) const override {
        return _impl.ListSupportedTypes(types);
    }
    HRESULT AddInstanceListener(const ZEFIInstanceListener_var& listener) override {
        return _impl.AddInstanceListener(listener);
    }
    HRESULT RemoveInstanceListener(const ZEFIInstanceListener_var& listener) override {
        return _impl.RemoveInstanceListener(listener);
    }
    HRESULT AdviseAttributeChanged(const ZEFUnicodeString& name,
                                   const ZEFIValue_var& value) override {
        return _impl.AdviseAttributeChanged(name, value);
    }
    HRESULT AdviseDynamicAttributeAdded(const ZEFUnicodeString& name,
                                        const ZEFIValue_var& value) override {
        return _impl.AdviseDynamicAttributeAdded(name, value);
    }
    HRESULT AdviseDynamicAttributeRemoved(const ZEFUnicodeString& name,
                                          const ZEFIValue_var& value) override {
        return _impl.AdviseDynamicAttributeRemoved(name, value);
    }
    HRESULT AdviseDynamicAttributeRenamed(const ZEFUnicodeString& oldName,
                                          const ZEFUnicodeString& newName) override {
        return _impl.AdviseDynamicAttributeRenamed(oldName, newName);
    }
    HRESULT AdviseRemoved() override { return _impl.AdviseRemoved(); }
    HRESULT AdviseModification() override { return _impl.AdviseModification(); }
    HRESULT AdviseTypeChanged() override { return _impl.AdviseTypeChanged(); }
    HRESULT SetValue(const ZEFUnicodeString& name, const ZEFIValue_var& value) override {
        return _impl.SetValue(name, value);
    }
    ZEFIValue_var GetValue(const ZEFUnicodeString& name) const override {
        return _impl.GetValue(name);
    }
    ZEFIInstance_var GetOwner() const override { return _impl.GetOwner(); }
    HRESULT AdviseSpecificEvent(const ZEFBaseUnknown_var& event,
                                const ZEFListValZEFBaseUnknown_var& arguments) override {
        return _impl.AdviseSpecificEvent(event, arguments);
    }
};
