// The values of an enumeration, as answered by its type and by the parameters that have that type.
#pragma once

#include <platform/collections/Lists.h>

ZEF_DECLARE_HANDLE(ZEFIEnumere);

class ZEFIEnumere : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIEnumere, ZEFBaseUnknown)

public:
    // The names in index order, in a list that this object owns; on request, their translations.
    virtual const ZEFListValZEFUnicodeString* GetEnumValues(
        ZEFListValZEFUnicodeString* translated = nullptr) const = 0;

    // The index of a name, counted from 1; 0 when there is no such value.
    virtual int LocateValue(const ZEFUnicodeString& name) const = 0;

    virtual HRESULT SetEnumValues(const ZEFListValZEFUnicodeString& names) = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIEnumere, Impl> final : ZEFIEnumere {
    ZEF_DECLARE_ADAPTER(Impl)
    const ZEFListValZEFUnicodeString* GetEnumValues(
        ZEFListValZEFUnicodeString* translated) const override {
        return _impl.GetEnumValues(translated);
    }
    int LocateValue(const ZEFUnicodeString& name) const override { return _impl.LocateValue(name); }
    HRESULT SetEnumValues(const ZEFListValZEFUnicodeString& names) override {
        return _impl.SetEnumValues(names);
    }
};
