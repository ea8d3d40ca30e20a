// The top container of a document, of the late type "ZEF_Model". Its members are the document's
// feature containers.
#pragma once

#include <platform/documents/ZEFIContainer.h>

ZEF_DECLARE_HANDLE(ZEFICompoundContainer);

class ZEFICompoundContainer : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFICompoundContainer, ZEFBaseUnknown)

public:
    // The first container of that late type, or an empty handle.
    virtual ZEFIContainer_var GetApplicativeContainer(std::string_view type) const = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFICompoundContainer, Impl> final : ZEFICompoundContainer {
    ZEF_DECLARE_ADAPTER(Impl)
    ZEFIContainer_var GetApplicativeContainer(std::string_view type) const override {
        return _impl.GetApplicativeContainer(type);
    }
};
