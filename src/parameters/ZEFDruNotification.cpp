/*
 * Names the event for a change to a parameter and delivers it. ZEFDruSendNotification first gets
 * the name from the object, then lets MayDispatch decide whether listeners are told, and asks for
 * the redraw last. A change that is neither dispatched nor a deletion ends early with S_FALSE and
 * no redraw. ZEFDruGetCallbackEvent holds the default names, which an object can hand out as its
 * own.
 */
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/parameters/ZEFDruNotification.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/component/FunctionLookup.h>
#include <platform/knowledge/ZEFParmNotification.h>

namespace {

using SendBehavior = ZEFIParmEvents::SendBehavior;

// An object names its own events, all but the change of its relation.
ZEFCallbackEvent EventName(const ZEFIParmEvents& events, ZEFDruNotifType type) {
    switch (type) {
        case ZEFDruNotifType::Rename:
            return events.GetRenameNotification();
        case ZEFDruNotifType::ChangeVisu:
            return events.GetChangeVisuNotification();
        case ZEFDruNotifType::ChangeValue:
            return events.GetChangeValueNotification();
        case ZEFDruNotifType::Delete:
            return events.GetDeleteNotification();
        default:
            // A type with no case here or in ZEFDruGetCallbackEvent gives null, which the sender
            // answers with E_FAIL.
            return ZEFDruGetCallbackEvent(type);
    }
}

bool MayDispatch(ZEFDruNotifType type, SendBehavior behavior, bool effective) {
    // For a changed value the behavior alone decides and the switch for UI events is not asked;
    // OnEffectiveChange with effective false sends nothing.
    if (type == ZEFDruNotifType::ChangeValue)
        return behavior == SendBehavior::Always ||
               (behavior == SendBehavior::OnEffectiveChange && effective);
    if (!ZEFDruValueServices::AreTXOUIEventsEnabled()) return false;
    return type != ZEFDruNotifType::Delete ||
           ZEFParmDictionary::IsRelationFeatureFactoryInitialized();
}

void Dispatch(const ZEFIParmEvents& events, ZEFCallbackEvent name,
              ZEFParmNotification& notification) {
    // Having nobody to tell is no failure: the sender still goes on to the redraw and S_OK.
    if (!MayHaveSubscribers(events)) return;
    if (ZEFCallbackManager* const manager = events.GetCallbackManager())
        manager->DispatchCallbacks(name, &notification, manager);
}

// Redrawing belongs to the stored parameters, which lie above this code.
void Redraw(const ZEFBaseUnknown* object, ZEFDruNotifType type) {
    // Looked up at the first call and kept for the process. A failed lookup is kept too, so later
    // redraws are then skipped.
    static const auto redraw =
        ZEFGetFunctionAddress<void(ZEFBaseUnknown*, int)>("ZEFPelmarix", "ZEFDruRedraw");
    if (redraw) redraw(const_cast<ZEFBaseUnknown*>(object), static_cast<int>(type));
}

}  // namespace

ZEFCallbackEvent ZEFDruGetCallbackEvent(ZEFDruNotifType type) {
    switch (type) {
        case ZEFDruNotifType::Rename:
            return "OnRename";
        case ZEFDruNotifType::ChangeVisu:
            return "OnChangeVisu";
        case ZEFDruNotifType::ChangeValue:
            return "OnChangeValue";
        case ZEFDruNotifType::Delete:
            return "OnDelete";
        case ZEFDruNotifType::ChangeParmValuator:
            return "OnChangeParmValuator";
    }
    return nullptr;
}

HRESULT ZEFDruSendNotification(const ZEFBaseUnknown* object, ZEFDruNotifType type, bool redraw,
                               SendBehavior behavior, bool effective) {
    const bool changesValue = type == ZEFDruNotifType::ChangeValue;
    if (changesValue && behavior == SendBehavior::Never) return S_FALSE;

    const ZEFIParmEvents_var events = object;
    const ZEFCallbackEvent name = events ? EventName(*events, type) : nullptr;
    if (!name) return E_FAIL;

    if (MayDispatch(type, behavior, effective)) {
        ZEFParmNotification notification(object);
        // A rename sent with effective true still carries false, as the flag counts only for a
        // changed value.
        notification.SetEffectiveChange(changesValue && effective);
        Dispatch(*events, name, notification);
    } else if (type != ZEFDruNotifType::Delete) {
        return S_FALSE;  // What is deleted leaves the screen, told or not.
    }

    if (redraw) Redraw(object, type);
    return S_OK;
}
