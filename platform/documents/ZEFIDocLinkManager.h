// Answered by a document: turns objects into bytes that it can keep, and back.
#pragma once

#include <platform/collections/Lists.h>
#include <platform/documents/ZEFBindParameters.h>
#include <platform/documents/ZEFILinkableObject.h>

ZEF_DECLARE_HANDLE(ZEFIDocLinkManager);

class ZEFIDocLinkManager : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDocLinkManager, ZEFBaseUnknown)

public:
    // The index is 0 for a target in this document and 1 for one in another. E_INVALIDARG when the
    // target is no member of an open document.
    virtual HRESULT CreateLink(const ZEFILinkableObject_var& target, int& index,
                               ZEFOctets& link) const = 0;

    // Empty for bad bytes and for a target that is out of reach.
    virtual ZEFBaseUnknown_var ResolveLink(const ZEFOctets& link, ZEFBindParameters bind) const = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIDocLinkManager, Impl> final : ZEFIDocLinkManager {
    ZEF_DECLARE_ADAPTER(Impl)
    HRESULT CreateLink(const ZEFILinkableObject_var& target, int& index,
                       ZEFOctets& link) const override {
        return _impl.CreateLink(target, index, link);
    }
    ZEFBaseUnknown_var ResolveLink(const ZEFOctets& link, ZEFBindParameters bind) const override {
        return _impl.ResolveLink(link, bind);
    }
};
