// Gives the containers at the top of a document.
#pragma once

#include <platform/collections/Lists.h>

#include <string_view>

ZEF_DECLARE_HANDLE(ZEFInit);

class ZEFInit : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFInit, ZEFBaseUnknown)

public:
    // The first of them that answers the named interface, or an empty handle.
    virtual ZEFBaseUnknown_var GetRootContainer(std::string_view interfaceName) const = 0;
    virtual ZEFListValZEFBaseUnknown_var GetRootObjects() const = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFInit, Impl> final : ZEFInit {
    ZEF_DECLARE_ADAPTER(Impl)
    ZEFBaseUnknown_var GetRootContainer(std::string_view interfaceName) const override {
        return _impl.GetRootContainer(interfaceName);
    }
    ZEFListValZEFBaseUnknown_var GetRootObjects() const override { return _impl.GetRootObjects(); }
};
