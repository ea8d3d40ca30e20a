// An enumeration type: its values, and the texts that show them. Indexes count from 1.
#pragma once

#include <platform/collections/Lists.h>

ZEF_DECLARE_HANDLE(ZEFIEnumereType);

class ZEFIEnumereType : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIEnumereType, ZEFBaseUnknown)

public:
    // Replaces the content of the list.
    virtual HRESULT GetValues(ZEFListValZEFUnicodeString& values) const = 0;

    // Fills an empty list with the display texts; a type that has none leaves it empty.
    virtual HRESULT GetNLSValues(ZEFListValZEFUnicodeString& texts) const = 0;

    virtual HRESULT SetValues(const ZEFListValZEFUnicodeString& values) = 0;

    // Names the message catalogue in which the values are the keys of their display texts.
    virtual HRESULT SetNLSCatalog(const ZEFUnicodeString& catalog) = 0;

    // E_FAIL when no value, or no display text, is the one given.
    virtual HRESULT IndexOf(const ZEFUnicodeString& value, int& index) const = 0;
    virtual HRESULT IndexOfNLS(const ZEFUnicodeString& text, int& index) const = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIEnumereType, Impl> final : ZEFIEnumereType {
    ZEF_DECLARE_ADAPTER(Impl)
    HRESULT GetValues(ZEFListValZEFUnicodeString& values) const override {
        return _impl.GetValues(values);
    }
    HRESULT GetNLSValues(ZEFListValZEFUnicodeString& texts) const override {
        return _impl.GetNLSValues(texts);
    }
    HRESULT SetValues(const ZEFListValZEFUnicodeString& values) override {
        return _impl.SetValues(values);
    }
    HRESULT SetNLSCatalog(const ZEFUnicodeString& catalog) override {
        return _impl.SetNLSCatalog(catalog);
    }
    HRESULT IndexOf(const ZEFUnicodeString& value, int& index) const override {
        return _impl.IndexOf(value, index);
    }
    HRESULT IndexOfNLS(const ZEFUnicodeString& text, int& index) const override {
        return _impl.IndexOfNLS(text, index);
    }
};
