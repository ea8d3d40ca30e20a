// A type of the knowledge language, as dictionaries and instances see it.
#pragma once

#include <platform/collections/ZEFListOf.h>
#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIType);
using ZEFListValZEFIType_var = ZEFListOf<ZEFIType_var>;

class ZEFIType : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIType, ZEFBaseUnknown)

public:
    virtual ZEFUnicodeString Name() const = 0;

    // The name that a person sees.
    virtual ZEFUnicodeString UserName() const = 0;

    // Whether this is that type or derives from it. Every type is a sort of the empty handle.
    virtual bool IsaSortOf(const ZEFIType_var& other) const = 0;

    // Null for a root type. The caller owns a reference: take it with ZEFIType_var::Adopt.
    [[nodiscard]] virtual ZEFIType* SuperType() const = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIType, Impl> final : ZEFIType {
    ZEF_DECLARE_ADAPTER(Impl)
    ZEFUnicodeString Name() const override { return _impl.Name(); }
    ZEFUnicodeString UserName() const override { return _impl.UserName(); }
    bool IsaSortOf(const ZEFIType_var& other) const override { return _impl.IsaSortOf(other); }
    ZEFIType* SuperType() const override { return _impl.SuperType(); }
};
