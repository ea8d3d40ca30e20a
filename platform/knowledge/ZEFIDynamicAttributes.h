// Gives an instance attributes and types of its own at run time.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIDynamicAttributes);
ZEF_DECLARE_HANDLE(ZEFIType);
ZEF_DECLARE_HANDLE(ZEFIValue);

class ZEFIDynamicAttributes : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDynamicAttributes, ZEFBaseUnknown)

public:
    // The first value is optional. Fails when the name is taken.
    virtual HRESULT Add(const ZEFUnicodeString& name, const ZEFIType_var& type,
                        const ZEFIValue_var& value) = 0;

    // Only what Add made can be removed.
    virtual HRESULT Remove(const ZEFUnicodeString& name) = 0;

    virtual HRESULT Rename(const ZEFUnicodeString& oldName, const ZEFUnicodeString& newName) = 0;
    virtual HRESULT AddTypeSupport(const ZEFIType_var& type) = 0;
    virtual HRESULT RemoveTypeSupport(const ZEFIType_var& type) = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIDynamicAttributes, Impl> final : ZEFIDynamicAttributes {
    ZEF_DECLARE_ADAPTER(Impl)
    HRESULT Add(const ZEFUnicodeString& name, const ZEFIType_var& type,
                const ZEFIValue_var& value) override {
        return _impl.Add(name, type, value);
    }
    HRESULT Remove(const ZEFUnicodeString& name) override { return _impl.Remove(name); }
    HRESULT Rename(const ZEFUnicodeString& oldName, const ZEFUnicodeString& newName) override {
        return _impl.Rename(oldName, newName);
    }
    HRESULT AddTypeSupport(const ZEFIType_var& type) override { return _impl.AddTypeSupport(type); }
    HRESULT RemoveTypeSupport(const ZEFIType_var& type) override {
        return _impl.RemoveTypeSupport(type);
    }
};
