#include <platform/component/Registration.h>
#include <platform/events/ZEFCallbackManager.h>

namespace {

class ZEFAttachedCallbackManager final : public ZEFCallbackManager {
    ZEF_DECLARE_CLASS(ZEFAttachedCallbackManager)

public:
    ZEF_POOLED
};

}  // namespace

ZEF_REGISTER(
    Implementation<ZEFCallbackManager, ZEFEventSubscriber>().Implements<ZEFCallbackManager>());
ZEF_REGISTER(CodeExtension<ZEFAttachedCallbackManager, ZEFCallbackManager>("ZEFBaseUnknown"));

void ZEFCallbackManager::DispatchCallbacks(ZEFCallbackEvent event, ZEFNotification* notification,
                                           void* data) const {
    ::DispatchCallbacks(*this, event, notification, data);
}

void ZEFCallbackManager::DispatchCallbacks(ZEFNotification& notification, void* data) const {
    ::DispatchCallbacks(*this, notification, data);
}

ZEFCallbackManager* GetDefaultCallbackManager(const ZEFBaseUnknown* object) {
    return static_cast<ZEFCallbackManager*>(ZEFQuery(object, ZEFCallbackManager::ClassId()).Get());
}
