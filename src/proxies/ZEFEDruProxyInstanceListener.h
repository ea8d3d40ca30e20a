// Extends every proxy parameter. When a product is removed from a structure, it deletes the proxy
// if its target lies in a document that the structure no longer uses. Every operation answers
// E_FAIL, whatever it did.
#pragma once

#include <platform/knowledge/ZEFIInstanceListener.h>

class ZEFEDruProxyInstanceListener final : public ZEFIInstanceListener {
    ZEF_DECLARE_CLASS(ZEFEDruProxyInstanceListener)

public:
    // SpecificEvent for many proxies at once, walking each structure once. The list may hold empty
    // places, but no listener of another class.
    static void DispatchRemoveToProxies(const ZEFListValZEFBaseUnknown_var& listeners,
                                        const ZEFIInstance_var& instance,
                                        const ZEFBaseUnknown_var& event,
                                        const ZEFListValZEFBaseUnknown_var& arguments);

    HRESULT SpecificEvent(const ZEFIInstance_var& instance, const ZEFBaseUnknown_var& event,
                          const ZEFListValZEFBaseUnknown_var& arguments) override;

    HRESULT Instanciated(const ZEFIInstance_var&, const ZEFUnicodeString&,
                         const ZEFIValue_var&) override {
        return E_FAIL;
    }
    HRESULT Removed(const ZEFIInstance_var&) override { return E_FAIL; }
    HRESULT Modification(const ZEFIInstance_var&) override { return E_FAIL; }
    HRESULT TypeChanged(const ZEFIInstance_var&) override { return E_FAIL; }
    HRESULT AttributeChanged(const ZEFIInstance_var&, const ZEFUnicodeString&,
                             const ZEFIValue_var&) override {
        return E_FAIL;
    }
    HRESULT AttributeAdded(const ZEFIInstance_var&, const ZEFUnicodeString&,
                           const ZEFIValue_var&) override {
        return E_FAIL;
    }
    HRESULT AttributeRemoved(const ZEFIInstance_var&, const ZEFUnicodeString&) override {
        return E_FAIL;
    }
    HRESULT AttributeRenamed(const ZEFIInstance_var&, const ZEFUnicodeString&,
                             const ZEFUnicodeString&) override {
        return E_FAIL;
    }
};
