// Holds the objects of a document. A feature container is of the late type "ZEFFeatCont" or of one
// derived from it.
#pragma once

#include <platform/collections/Lists.h>

#include <string_view>

ZEF_DECLARE_HANDLE(ZEFIContainer);

class ZEFIContainer : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIContainer, ZEFBaseUnknown)

public:
    // The members that answer the named interface, oldest first; "ZEFBaseUnknown" lists them all.
    // Each is given as its component, so its IsA is its own type.
    virtual ZEFListValZEFBaseUnknown_var ListMembers(std::string_view interfaceName) const = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIContainer, Impl> final : ZEFIContainer {
    ZEF_DECLARE_ADAPTER(Impl)
    ZEFListValZEFBaseUnknown_var ListMembers(std::string_view interfaceName) const override {
        return _impl.ListMembers(interfaceName);
    }
};

// The same listing, empty for a null container.
inline ZEFListValZEFBaseUnknown_var ZEFKezBaseListMembers(const ZEFIContainer_var& container,
                                                          std::string_view interfaceName) {
    return container ? container->ListMembers(interfaceName) : ZEFListValZEFBaseUnknown_var();
}
