// Makes the proxies of a stored parameter, of the class that suits its type.

#include "src/proxies/TypedProxies.h"

#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <pelmarix/stored/ZEFDruPrivateServices.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <platform/component/Registration.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/documents/ZEFIContainer.h>
#include <platform/features/ZEFIProxyFactory.h>
#include <platform/features/ZEFISpecAttrKey.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>
#include <platform/knowledge/ZEFIDruType.h>

#include <algorithm>

namespace {

// The containers of a cluster's sets, which take a copy in place of a proxy.
constexpr std::string_view kCopyingContainers[] = {
    "Parametres_type", "Relations_type", "Optimizations_type", "RuleBase_type", "Knowledge_type"};

// Compares the class name of the container by content. No container means no copy.
bool TakesCopies(const ZEFIContainer_var& container) {
    return container && std::ranges::count(kCopyingContainers, container.Identity()->IsA()) != 0;
}

// The factory is the container itself, seen through another interface; a container that does not
// offer it fails here. The copy gets the type, the value and the prefixed name of the original.
HRESULT CreateCopy(const ZEFIDruParm_var& original, const ZEFIDruParmFactory_var& factory,
                   ZEFIProxyObject** proxy) {
    if (!factory) return E_FAIL;
    const ZEFIDruParm_var copy =
        factory->CreateOfType(original->Type(), "copie_" + original->Name());
    if (!copy) return E_FAIL;
    copy->Valuate(original->Value());
    // Marks the copy as standing for a proxy, as it is otherwise a parameter like any other.
    ZEFDruGetOrAddKey(copy.Get(), "is_proxy", TCKind::Octet, TCKind::None, true);
    *proxy = ZEFIProxyObject_var(copy).Detach();
    // The copy may not answer ZEFIProxyObject, and then there is nothing to return. Otherwise
    // Detach has handed the reference over to the caller.
    return *proxy ? S_OK : E_NOINTERFACE;
}

// Empty for a type that no class of proxy takes.
ZEFHandle<ZEFProxyBaseParm> Construct(const ZEFIDruParm_var& parameter, const ZEFIDruType_var& type,
                                      const ZEFIContainer_var& container) {
    ZEFILinkableObject_var target = parameter;
    ZEFUnicodeString attribute;
    // Such a parameter is pointed to through its father, with its key as the attribute. Any other
    // is the target itself, with an empty attribute.
    if (ZEFDru_IsNewLitt(parameter)) {
        target = ZEFDru_GetFather(parameter);
        attribute = ZEFVutKeyString(ZEFDru_GetObjKey(parameter));
    }

    if (type->IsaInteger()) return ZEFMake<ZEFProxyIntegerParm>(target, attribute, container);
    if (type->IsaBoolean()) return ZEFMake<ZEFProxyBooleanParm>(target, attribute, container);
    if (type->IsaReal()) return ZEFMake<ZEFProxyDoubleParm>(target, attribute, container);
    if (type->IsaString()) return ZEFMake<ZEFProxyStringParm>(target, attribute, container);
    // A magnitude that CanKeep refuses goes on to the enumeration test, and failing that gets no
    // proxy at all.
    if (ZEFProxyDimensionParm::CanKeep(type))
        return ZEFMake<ZEFProxyDimensionParm>(target, attribute, container, type);
    if (type->IsaKindOf(ZEFDruContext::EnumType))
        return ZEFMake<ZEFProxyEnumereParm>(target, attribute, container, type);
    return nullptr;
}

class ZEFDruProxyFactory final : public ZEFIProxyFactory {
    ZEF_DECLARE_CLASS(ZEFDruProxyFactory)

public:
    // Offers no existing proxy for reuse; each successful CreateProxy makes an object of its own.
    HRESULT FindProxy(const ZEFIContainer_var&, ZEFIProxyObject**) override { return E_FAIL; }

    HRESULT CreateProxy(const ZEFIContainer_var& container, ZEFIProxyObject** result) override {
        if (!result) return E_FAIL;
        *result = nullptr;
        // This object extends the parameter, so asking it for ZEFIDruParm reaches the parameter to
        // be proxied.
        const ZEFIDruParm_var parameter = this;
        const ZEFIDruType_var type = parameter ? parameter->Type() : nullptr;
        if (!type) return E_FAIL;
        if (TakesCopies(container)) return CreateCopy(parameter, container, result);

        const ZEFHandle<ZEFProxyBaseParm> proxy = Construct(parameter, type, container);
        if (!proxy) return E_NOTIMPL;
        // The proxy must have ended up in the requested container before it is synchronized. After
        // either failure it is removed explicitly, so that no half-made proxy stays behind.
        const HRESULT code = proxy->GetContainer() == container ? proxy->Synchronize() : E_FAIL;
        if (FAILED(code)) {
            proxy->remove(LifeCycleObject::kDelete);
            return code;
        }
        // Restored only after a successful synchronization, and then handed to the caller. The
        // code returned is that of Synchronize, which may be a success other than S_OK.
        proxy->Restore();
        *result = ZEFIProxyObject_var(proxy).Detach();
        return code;
    }
};

}  // namespace

ZEF_REGISTER(CodeExtension<ZEFDruProxyFactory, ZEFIProxyFactory>("Literal", "ZEFSpecNewLitt"));
