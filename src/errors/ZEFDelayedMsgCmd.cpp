#include "src/errors/InteractiveEnvironment.h"

#include <pelmarix/errors/ZEFDelayedMsgCmd.h>
#include <platform/component/Registration.h>
#include <platform/events/ZEFApplication.h>
#include <platform/events/ZEFNotification.h>

#include <set>
#include <tuple>
#include <vector>

namespace {

using Command = ZEFDelayedMsgCmd;

constexpr auto kWhenIdle = ZEFApplication::SubscriptionKind::Idle;

// These two only lend their names to the events.
class ZEFDelayedMsgCmdNewMessageEvt final : public ZEFNotification {
    ZEF_DECLARE_CLASS(ZEFDelayedMsgCmdNewMessageEvt)
};

class ZEFDelayedMsgCmdCommandKilledEvt final : public ZEFNotification {
    ZEF_DECLARE_CLASS(ZEFDelayedMsgCmdCommandKilledEvt)
};

// Calls a function with each of the lists that describe the messages.
template <class Function>
void ForEachList(Function function) {
    std::apply([&](auto&... list) { (function(list), ...); },
               std::tie(Command::_Messages, Command::_Froms, Command::_Summarys, Command::_Types,
                        Command::_StringsForFilter, Command::_AdressForFilter,
                        Command::_NotShownMessages, Command::_InPopups));
}

// The positions of the messages that are to be shown and that no later one on their subject
// replaces, latest first.
std::vector<int> CurrentMessages() {
    std::vector<int> positions;
    std::set<std::pair<void*, ZEFUnicodeString>> subjects;
    for (int position = Command::_Messages.Size(); position >= 1; --position) {
        void* address = Command::_AdressForFilter[position];
        const bool isLatest =
            !address || subjects.emplace(address, Command::_StringsForFilter[position]).second;
        if (isLatest && Command::_NotShownMessages[position] == 0) positions.push_back(position);
    }
    return positions;
}

auto WordingAt(int position) {
    return std::tuple(Command::_Summarys[position], Command::_Messages[position],
                      Command::_Froms[position], Command::_StringsForFilter[position]);
}

void StopWaitingForIdle(const ZEFCommand* command) {
    if (ZEFApplication* application = ZEFApplication::MainApplication())
        application->RemoveSubscribe(kWhenIdle, command);
}

}  // namespace

ZEF_REGISTER(Implementation<ZEFDelayedMsgCmd, ZEFCommand>());
ZEF_REGISTER(Implementation<ZEFDelayedMsgCmdNewMessageEvt, ZEFNotification>());
ZEF_REGISTER(Implementation<ZEFDelayedMsgCmdCommandKilledEvt, ZEFNotification>());

ZEFListValZEFUnicodeString ZEFDelayedMsgCmd::_Messages;
ZEFListValZEFUnicodeString ZEFDelayedMsgCmd::_Froms;
ZEFListValZEFUnicodeString ZEFDelayedMsgCmd::_Summarys;
ZEFListValZEFUnicodeString ZEFDelayedMsgCmd::_Types;
ZEFListValZEFUnicodeString ZEFDelayedMsgCmd::_StringsForFilter;
ZEFRawCollPV ZEFDelayedMsgCmd::_AdressForFilter;
ZEFRawCollint ZEFDelayedMsgCmd::_NotShownMessages;
ZEFRawCollint ZEFDelayedMsgCmd::_InPopups;
ZEFListValZEFBaseUnknown_var ZEFDelayedMsgCmd::_ListRelations;
int ZEFDelayedMsgCmd::_DialogAsked = 0;
int ZEFDelayedMsgCmd::_UseExistingPanel = 0;
int ZEFDelayedMsgCmd::_NoMultiMsgPanel = 0;
int ZEFDelayedMsgCmd::_RestoreAsked = 0;

ZEFDelayedMsgCmd::ZEFDelayedMsgCmd()
    : ZEFCommand(ZEFApplication::MainApplication(), "ZEFDelayedMsgCmd") {}

void ZEFDelayedMsgCmd::AddMessage(const ZEFUnicodeString& message, const ZEFUnicodeString& from,
                                  const ZEFUnicodeString& summary, const ZEFUnicodeString& type,
                                  int inPopup, const ZEFUnicodeString& filterText,
                                  std::int64_t filterAddress, int notShown) {
    _Messages.Append(message);
    _Froms.Append(from);
    _Summarys.Append(summary);
    _Types.Append(type);
    _StringsForFilter.Append(filterText);
    _AdressForFilter.Append(reinterpret_cast<void*>(filterAddress));
    _NotShownMessages.Append(notShown);
    _InPopups.Append(_NoMultiMsgPanel != 0 ? 1 : inPopup);

    const ZEFBaseUnknown_var keepAlive(this);  // A subscriber may have the command killed.
    DispatchCallbacks(NewMessage(), nullptr);
    if (_DialogAsked != 0 || _UseExistingPanel != 0) return;
    _DialogAsked = 1;
    if (ZEFApplication* application = ZEFApplication::MainApplication())
        application->Subscribe(kWhenIdle, *this, ShowMessagesPanel);
}

void ZEFDelayedMsgCmd::Kill() {
    DispatchCallbacks(CommandKilled(), nullptr);
    StopWaitingForIdle(this);
    _DialogAsked = 0;
    RequestDelayedDestruction();
}

void ZEFDelayedMsgCmd::RemoveDuplicates() {
    const std::vector<int> current = CurrentMessages();
    std::vector<int> kept;
    std::set<decltype(WordingAt(1))> wordings;
    for (auto position = current.rbegin(); position != current.rend(); ++position)
        if (wordings.insert(WordingAt(*position)).second) kept.push_back(*position);

    ForEachList([&](auto& list) {
        const auto all = std::exchange(list, {});
        for (const int position : kept) list.Append(all[position]);
    });
}

void ZEFDelayedMsgCmd::Clean() {
    ForEachList([](auto& list) { list.RemoveAll(); });
    _UseExistingPanel = 0;
}

void ZEFDelayedMsgCmd::ShowMessagesPanel(ZEFCommand* command, int, void*) {
    StopWaitingForIdle(command);
    const ZEFITxoInteractiveEnvironment_var environment = zef::FindInteractiveEnvironment();
    if (!environment) return;
    environment->OpenPanel("TxoDelayedInfosPanel", "Sabrune", "ZEFTxoDelayedInfosDlg", 0);
    _DialogAsked = 0;
}

ZEFCallbackEvent ZEFDelayedMsgCmd::NewMessage() {
    return ZEFDelayedMsgCmdNewMessageEvt::ClassName();
}

ZEFCallbackEvent ZEFDelayedMsgCmd::CommandKilled() {
    return ZEFDelayedMsgCmdCommandKilledEvt::ClassName();
}
