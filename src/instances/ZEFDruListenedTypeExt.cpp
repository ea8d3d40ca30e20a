// Lets the engine's object and enumeration types be listened to.

#include "src/proxies/ZEFEDruProxyInstanceListener.h"

#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFIInstance.h>
#include <platform/knowledge/ZEFIInstanceListener.h>
#include <platform/knowledge/ZEFIListenedType.h>

namespace {

class ZEFDruListenedTypeExt final : public ZEFIListenedType {
    ZEF_DECLARE_CLASS(ZEFDruListenedTypeExt)

public:
    HRESULT AddListener(const ZEFIInstanceListener_var& listener) override {
        if (!listener) return E_FAIL;
        _listeners.Append(listener.Identity());
        return S_OK;
    }

    HRESULT RemoveListener(const ZEFIInstanceListener_var& listener) override {
        if (!listener) return E_INVALIDARG;
        const int removed =
            _listeners.RemoveIf([&](const ZEFBaseUnknown_var& entry) { return entry == listener; });
        return removed != 0 ? S_OK : E_FAIL;
    }

    // Proxies come last and together, because those of one product share the work.
    HRESULT DispatchSpecificEvent(const ZEFIInstance_var& instance, const ZEFBaseUnknown_var& event,
                                  const ZEFListValZEFBaseUnknown_var& arguments) override {
        if (!instance) return E_FAIL;
        ZEFListValZEFBaseUnknown_var waiting = _listeners;
        for (ZEFBaseUnknown_var& entry : waiting) {
            const ZEFIInstanceListener_var listener = entry;
            if (listener && listener->GetImpl(1)->IsAKindOf("ZEFEDruProxyInstanceListener"))
                continue;
            if (listener) listener->SpecificEvent(instance, event, arguments);
            entry.Reset();
        }
        ZEFEDruProxyInstanceListener::DispatchRemoveToProxies(waiting, instance, event, arguments);
        return S_OK;
    }

private:
    ZEFListValZEFBaseUnknown_var _listeners;
};

ZEF_REGISTER(DataExtension<ZEFDruListenedTypeExt, ZEFIListenedType>("ZEFDruAttributesTypeImpl"));

}  // namespace
