// A parameter whose value is a list of objects. Positions count from 1.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIList);

class ZEFIList : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIList, ZEFBaseUnknown)

public:
    // The position that stands for the end of the list.
    static constexpr int kAtEnd = 0;

    virtual int Size() const = 0;

    // A position outside the list is E_INVALIDARG.
    virtual HRESULT GetElement(int position, ZEFBaseUnknown_var& element) const = 0;
    virtual HRESULT InsertElement(int position, const ZEFBaseUnknown_var& element) = 0;
    virtual HRESULT RemoveElement(int position) = 0;

    // The name of the type that the elements are meant to have; empty for any type.
    virtual ZEFUnicodeString GetElementTypeName() const = 0;
    virtual void SetElementTypeName(const ZEFUnicodeString& typeName) = 0;

    virtual void SetName(const ZEFUnicodeString& name) = 0;
    virtual void ClearName() = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIList, Impl> final : ZEFIList {
    ZEF_DECLARE_ADAPTER(Impl)
    int Size() const override { return _impl.Size(); }
    HRESULT GetElement(int position, ZEFBaseUnknown_var& element) const override {
        return _impl.GetElement(position, element);
    }
    HRESULT InsertElement(int position, const ZEFBaseUnknown_var& element) override {
        return _impl.InsertElement(position, element);
    }
    HRESULT RemoveElement(int position) override { return _impl.RemoveElement(position); }
    ZEFUnicodeString GetElementTypeName() const override { return _impl.GetElementTypeName(); }
    void SetElementTypeName(const ZEFUnicodeString& typeName) override {
        _impl.SetElementTypeName(typeName);
    }
    void SetName(const ZEFUnicodeString& name) override { _impl.SetName(name); }
    void ClearName() override { _impl.ClearName(); }
};
