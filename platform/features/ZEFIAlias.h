// The name by which the user knows an object. That of a plain feature is the feature's name.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIAlias);

class ZEFIAlias : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIAlias, ZEFBaseUnknown)

public:
    virtual void SetAlias(const ZEFUnicodeString& alias) = 0;
    virtual ZEFUnicodeString GetAlias() const = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIAlias, Impl> final : ZEFIAlias {
    ZEF_DECLARE_ADAPTER(Impl)
    void SetAlias(const ZEFUnicodeString& alias) override { _impl.SetAlias(alias); }
    ZEFUnicodeString GetAlias() const override { return _impl.GetAlias(); }
};
