// Collects messages for the user, and has them shown together in one panel once the application is
// idle. The messages belong to the process: they outlive the command, and the panel, which another
// library provides, reads and empties them.
#pragma once

#include <pelmarix/Export.h>
#include <platform/collections/Lists.h>
#include <platform/events/ZEFCommand.h>

#include <cstdint>

class PELMARIX_EXPORT ZEFDelayedMsgCmd : public ZEFCommand {
    ZEF_DECLARE_CLASS(ZEFDelayedMsgCmd)

public:
    ZEFDelayedMsgCmd();

    // A filter address other than 0 and the filter text name the subject of the message. A message
    // that is `notShown` only serves to withdraw the earlier ones on its subject. Sends the event
    // "ZEFDelayedMsgCmdNewMessageEvt".
    void AddMessage(const ZEFUnicodeString& message, const ZEFUnicodeString& from,
                    const ZEFUnicodeString& summary, const ZEFUnicodeString& type, int inPopup,
                    const ZEFUnicodeString& filterText, std::int64_t filterAddress, int notShown);

    // Sends the event "ZEFDelayedMsgCmdCommandKilledEvt", withdraws the request for the panel and
    // takes over the owner's reference: `command.Detach()->Kill()`.
    void Kill();

    // Keeps the latest message on each subject, drops those that are not shown, then keeps the
    // first of those that read the same.
    static void RemoveDuplicates();

    // Forgets the messages, and that a panel is open.
    static void Clean();

    // The idle callback that opens the panel.
    static void ShowMessagesPanel(ZEFCommand* command, int kind, void* data);

    // Until Clean, an open panel takes the new messages and no other is asked for.
    static void UseExistingPanel() { _UseExistingPanel = 1; }

    // While it is not 0, every new message is marked for a popup.
    static void SetNoMultiMsgPanelMode(int mode) { _NoMultiMsgPanel = mode; }

    static ZEFListValZEFUnicodeString* GetMessages() { return &_Messages; }
    static ZEFListValZEFUnicodeString* GetFroms() { return &_Froms; }
    static ZEFListValZEFUnicodeString* GetSummarys() { return &_Summarys; }
    static ZEFListValZEFUnicodeString* GetTypes() { return &_Types; }
    static ZEFRawCollint* GetInPopupsFlag() { return &_InPopups; }

    // One position of these eight lists describes one message.
    static ZEFListValZEFUnicodeString _Messages;
    static ZEFListValZEFUnicodeString _Froms;
    static ZEFListValZEFUnicodeString _Summarys;
    static ZEFListValZEFUnicodeString _Types;
    static ZEFListValZEFUnicodeString _StringsForFilter;
    static ZEFRawCollPV _AdressForFilter;
    static ZEFRawCollint _NotShownMessages;
    static ZEFRawCollint _InPopups;

    static int _DialogAsked;
    static int _UseExistingPanel;
    static int _NoMultiMsgPanel;

    // For the panel's own use.
    static ZEFListValZEFBaseUnknown_var _ListRelations;
    static int _RestoreAsked;

private:
    static ZEFCallbackEvent NewMessage();
    static ZEFCallbackEvent CommandKilled();
};
