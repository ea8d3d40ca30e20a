// ZEFProxyBaseParm as a listener: to its target, to the session for the target's document, and to
// the products that bring that document into a structure.

#include <pelmarix/parameters/ZEFDruNotification.h>
#include <pelmarix/proxies/ZEFProxyBaseParm.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/documents/ZEFDocumentNotification.h>
#include <platform/documents/ZEFIDocLifeEvents.h>
#include <platform/documents/ZEFSession.h>
#include <platform/features/ZEFSpecObjServices.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFIInstanceListener.h>
#include <platform/knowledge/ZEFIListenedType.h>
#include <platform/knowledge/ZEFIType.h>
#include <platform/knowledge/ZEFITypeDictionary.h>
#include <platform/knowledge/ZEFParmNotification.h>

namespace {

ZEFIListenedType_var ProductType() {
    const ZEFITypeDictionary_var dictionary = ZEFGlobalFunctions::GetTypeDictionary();
    ZEFIType_var type;
    if (dictionary) dictionary->FindTypeInPackage("Product", "ProductPackage", type, false);
    return type;
}

}  // namespace

void ZEFProxyBaseParm::Restore() {
    const HRESULT loaded = IsTargetLoaded();
    if (loaded == S_FALSE) {
        AwaitTargetLoad();
    } else {
        if (loaded == S_OK && IsSynchronized() != S_OK) Synchronize();
        BindTarget();

        // Also for a deleted target, which an undo or a reload may bring back.
        const ZEFDocument* const document = GetTargetLink().GetLoadedDocument();
        if (document && document != GetDocument()) AwaitTargetUnload();
    }
    ListenToProducts();
}

void ZEFProxyBaseParm::remove(int mode) {
    if (IsNull()) return;
    const ZEFBaseUnknown_var keepAlive = this;
    if (mode == LifeCycleObject::kDelete)
        ZEFDruSendNotification(this, ZEFDruNotifType::Delete, false);
    ZEFSpecProxy::remove(mode);
}

// A proxy listens only while it is in its document, from which an undo can take it and to which an
// undo can return it.
HRESULT ZEFProxyBaseParm::ChangeComponentState(ZEFComponentState from, ZEFComponentState to,
                                               const void* context) {
    const ZEFBaseUnknown_var keepAlive = this;
    if (to == ZEFComponentState::Destroyed) {
        StopFollowingTarget();
        StopAwaiting();
        StopListeningToProducts();
    } else if (from == ZEFComponentState::Destroyed) {
        Restore();
    }
    return ZEFSpecProxy::ChangeComponentState(from, to, context);
}

void ZEFProxyBaseParm::FollowTarget(const ZEFIParmEvents_var& target) {
    if (!target || (_onTargetDeleted != 0 && _followed.Designates(target.Get()))) return;
    StopFollowingTarget();
    _followed = target.Get();
    _onTargetChanged = AddCallback(target.Get(), target->GetChangeValueNotification(),
                                   [this](const ZEFEventCall&) { OnTargetChanged(); });
    _onTargetDeleted = AddCallback(target.Get(), target->GetDeleteNotification(),
                                   [this](const ZEFEventCall&) { OnTargetDeleted(); });
}

void ZEFProxyBaseParm::StopFollowingTarget() {
    const ZEFBaseUnknown_var target = _followed.Lock();
    RemoveCallback(target.Get(), std::exchange(_onTargetChanged, 0));
    RemoveCallback(target.Get(), std::exchange(_onTargetDeleted, 0));
}

void ZEFProxyBaseParm::OnTargetChanged() {
    const ZEFBaseUnknown_var keepAlive = this;
    Synchronize();
    ZEFSpecObjServices::NotifyImpact(this);
    SendChangeValueNotification(true);
}

// The subscription to the value stays, so that the proxy notices a target that an undo brings back.
void ZEFProxyBaseParm::OnTargetDeleted() {
    RemoveCallback(_followed.Lock().Get(), std::exchange(_onTargetDeleted, 0));
    Dispatch(GetDeleteNotification());
}

void ZEFProxyBaseParm::AwaitTargetLoad() {
    StopAwaiting();
    _onDocumentEvent = AddCallback(ZEFSession::GetPtrSession(), ZEFIDocLifeEvents::DocumentLoaded(),
                                   [this](const ZEFEventCall&) { OnDocumentLoaded(); });
}

void ZEFProxyBaseParm::AwaitTargetUnload() {
    StopAwaiting();
    _onDocumentEvent =
        AddCallback(ZEFSession::GetPtrSession(), ZEFIDocLifeEvents::DocumentRemoved(),
                    [this](const ZEFEventCall& call) { OnDocumentRemoved(call.notification); });
}

void ZEFProxyBaseParm::StopAwaiting() {
    RemoveCallback(ZEFSession::GetPtrSession(), std::exchange(_onDocumentEvent, 0));
}

void ZEFProxyBaseParm::OnDocumentLoaded() {
    if (!TargetAtHand()) return;
    const ZEFBaseUnknown_var keepAlive = this;
    AwaitTargetUnload();
    const HRESULT rc = Synchronize();
    ZEF_CHECK(SUCCEEDED(rc));
    Dispatch(GetTargetLoadNotification());
}

void ZEFProxyBaseParm::OnDocumentRemoved(const ZEFNotification* notification) {
    const auto* const removal = ZEFSysDynamicCast<ZEFDocumentNotification>(notification);
    const ZEFDocument* const document = removal ? removal->GetDocument() : nullptr;
    if (!document || document != GetTargetLink().GetLoadedDocument()) return;

    const ZEFBaseUnknown_var keepAlive = this;
    if (TargetAtHand()) {
        if (IsSynchronized() != S_OK) Synchronize();  // An undo sends no change of value.
        Dispatch(GetTargetUnloadNotification());
    }
    StopFollowingTarget();
    if (!IsNull()) AwaitTargetLoad();
}

void ZEFProxyBaseParm::ListenToProducts() {
    StopListeningToProducts();
    const ZEFIListenedType_var type = ProductType();
    _productType = type.Get();
    if (type) type->AddListener(this);
}

void ZEFProxyBaseParm::StopListeningToProducts() {
    if (const ZEFIListenedType_var type = std::exchange(_productType, {}).Lock())
        type->RemoveListener(this);
}

void ZEFProxyBaseParm::Dispatch(ZEFCallbackEvent event) {
    ZEFParmNotification notification(this);
    DispatchCallbacks(event, &notification, static_cast<ZEFCallbackManager*>(this));
}
