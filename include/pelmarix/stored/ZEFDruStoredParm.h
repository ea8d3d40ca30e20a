// The operations that do not depend on where in a document a parameter is kept. `Parm` derives from
// this class, and has Type.
#pragma once

#include <pelmarix/parameters/ZEFDruNotification.h>
#include <pelmarix/parameters/ZEFDruParmDisplay.h>
#include <platform/knowledge/ZEFIDruType.h>

template <class Parm>
class ZEFDruStoredParm {
public:
    // The user's name for the type; empty without one.
    ZEFUnicodeString Family() const {
        const ZEFIDruType_var type = Self()->Type();
        return type ? type->UserName() : ZEFUnicodeString();
    }
    void SetFamily(const ZEFUnicodeString&) {}

    ZEFUnicodeString Show() const { return ZEFDruParmDisplay::Show(Self(), /*iso=*/false); }
    ZEFUnicodeString ShowIso() const { return ZEFDruParmDisplay::Show(Self(), /*iso=*/true); }
    ZEFUnicodeString Content() const { return ZEFDruParmDisplay::Content(Self(), /*iso=*/false); }
    ZEFUnicodeString ContentIso() const { return ZEFDruParmDisplay::Content(Self(), /*iso=*/true); }
    ZEFUnicodeString ShowReal(const ZEFIDruUnit_var& unit) const {
        return ZEFDruParmDisplay::ShowReal(Self(), unit, /*iso=*/false);
    }
    ZEFUnicodeString ShowRealIso(const ZEFIDruUnit_var& unit) const {
        return ZEFDruParmDisplay::ShowReal(Self(), unit, /*iso=*/true);
    }

    static ZEFCallbackEvent GetRenameNotification() {
        return ZEFDruGetCallbackEvent(ZEFDruNotifType::Rename);
    }
    static ZEFCallbackEvent GetChangeValueNotification() {
        return ZEFDruGetCallbackEvent(ZEFDruNotifType::ChangeValue);
    }
    static ZEFCallbackEvent GetChangeVisuNotification() {
        return ZEFDruGetCallbackEvent(ZEFDruNotifType::ChangeVisu);
    }
    static ZEFCallbackEvent GetDeleteNotification() {
        return ZEFDruGetCallbackEvent(ZEFDruNotifType::Delete);
    }
    void SendChangeVisuNotification() {
        ZEFDruSendNotification(Self(), ZEFDruNotifType::ChangeVisu, /*redraw=*/true);
    }

private:
    const Parm* Self() const { return static_cast<const Parm*>(this); }
};
