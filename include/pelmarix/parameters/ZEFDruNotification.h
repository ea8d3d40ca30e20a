// The events that parameters of every class send, and the one place that decides whether one goes.
#pragma once

#include <pelmarix/Export.h>
#include <platform/knowledge/ZEFIParmEvents.h>

enum class ZEFDruNotifType {
    Rename = 0,              // "OnRename"
    ChangeVisu = 1,          // "OnChangeVisu"
    ChangeValue = 2,         // "OnChangeValue"
    Delete = 3,              // "OnDelete"
    ChangeParmValuator = 4,  // "OnChangeParmValuator"
};

// The name of the event; null for a number outside the enumeration.
PELMARIX_EXPORT ZEFCallbackEvent ZEFDruGetCallbackEvent(ZEFDruNotifType type);

// Tells the listeners of a parameter and then, if asked, has it redrawn. The last two arguments
// matter only for a change of value, whose senders test AreTXOUIEventsEnabled themselves.
//
// S_FALSE when the event is held back by rule; E_FAIL when the object is no ZEFIParmEvents or the
// type is unknown. The object is queried for that interface, so a sender on a hot path that wants
// no redraw tests MayHaveSubscribers first.
PELMARIX_EXPORT HRESULT
ZEFDruSendNotification(const ZEFBaseUnknown* object, ZEFDruNotifType type, bool redraw,
                       ZEFIParmEvents::SendBehavior behavior = ZEFIParmEvents::SendBehavior::Never,
                       bool effective = false);
