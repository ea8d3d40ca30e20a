// A parameter that carries the attribute "is_proxy" is a copy made where no proxy can live. It
// answers ZEFIProxyObject, but has no link to the original, so there is never anything to fetch.

#include <platform/component/Registration.h>
#include <platform/features/ZEFIProxyObject.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/features/ZEFSpecProxy.h>

namespace {

class ZEFHostCopyAsProxy final : public ZEFIProxyObject {
    ZEF_DECLARE_CLASS(ZEFHostCopyAsProxy)

public:
    HRESULT GetTarget(ZEFIID, void** target, bool) override {
        if (!target) return E_POINTER;
        *target = nullptr;
        return E_FAIL;
    }
    HRESULT IsTargetLoaded() override { return E_FAIL; }
    HRESULT IsSynchronized() override { return S_OK; }
    HRESULT Synchronize() override { return E_FAIL; }
    ZEFIDocId_var GetPointedDocId() override { return nullptr; }
    int AddRefProxy(const ZEFUnicodeString&) override { return ZEFSpecProxy::kNotCounted; }
    int ReleaseProxy(const ZEFUnicodeString&) override { return ZEFSpecProxy::kNotCounted; }
};

int IsCopy(ZEFBaseUnknown* feature, ZEFIID) {
    const ZEFISpecAttrAccess_var access = feature;
    return access && access->GetAttrKey("is_proxy");
}

ZEF_REGISTER(CodeExtension<ZEFHostCopyAsProxy, ZEFIProxyObject>("Literal"));
ZEF_REGISTER(Condition<ZEFIProxyObject>("Literal", IsCopy));

}  // namespace
