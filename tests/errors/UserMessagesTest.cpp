/*
 * Tests the message boxes, which ask the environment of the session or of the application, and the
 * delayed messages, which are collected and shown in one panel when the application is idle. A
 * recording environment stands in for the user: it notes each call as text and gives a preset
 * answer. The collected messages are static members of the command, so they outlive a single
 * command object. A test therefore has to run the idle step itself before it can expect a panel.
 */
#include "tests/support/RecordingEnvironment.h"

#include <pelmarix/errors/Messages.h>
#include <pelmarix/errors/ZEFDelayedMsgCmd.h>
#include <platform/documents/ZEFSession.h>
#include <platform/events/ZEFApplication.h>

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;
using Command = ZEFDelayedMsgCmd;
using Texts = ZEFListValZEFUnicodeString;

// The opening of the panel as the recording environment notes it.
const std::string kPanel = "OpenPanel TxoDelayedInfosPanel|Sabrune|ZEFTxoDelayedInfosDlg";

// The zero address means that the message has no subject, so it is not merged with others on that
// ground.
void Add(Command& command, const char* message = "message") {
    command.AddMessage(message, "from", "summary", "type", 0, "", 0, 0);
}

TEST(MessageBoxes, GoToTheSessionElseToTheApplicationElseNowhere) {
    // Neither a session nor an application exists yet, so the answer is 0.
    EXPECT_EQ(ZEFAskConfirmation("a", "b"), 0);

    ZEFApplication application;
    RecordingEnvironment& ofApplication = RecordingEnvironment::AttachTo(application);
    ofApplication.answer = 2;
    // These ask nothing, so they return 0 although the environment would answer 2.
    for (const auto show : {ZEFShowInformation, ZEFShowWarning, ZEFShowError})
        EXPECT_EQ(show("a", "b", "c"), 0);
    for (const auto ask : {ZEFAskQuestion, ZEFAskQuestionWithCancel, ZEFAskConfirmation})
        EXPECT_EQ(ask("a", "b", "c"), 2);

    const RecordingEnvironment& ofSession = RecordingEnvironment::AttachTo(ZEFSession::Start());
    // Goes to the session alone, as the application's list below does not contain it. The omitted
    // third text is recorded as empty.
    ZEFShowError("d", "e");
    EXPECT_EQ(ofSession.calls, Calls{"ShowError d|e|"});
    EXPECT_EQ(ofApplication.calls,
              (Calls{"ShowInformation a|b|c", "ShowWarning a|b|c", "ShowError a|b|c",
                     "AskQuestion a|b|c", "AskQuestionWithCancel a|b|c", "AskConfirmation a|b|c"}));
    // Ends the session so that later tests reach the application again.
    ZEFSession::End();
}

TEST(DelayedMessages, OpenOnePanelWhenIdleUnlessOneIsOpen) {
    ZEFApplication application;
    const RecordingEnvironment& environment = RecordingEnvironment::AttachTo(application);
    Command command;
    int announced = 0;
    application.AddCallback(&command, "ZEFDelayedMsgCmdNewMessageEvt",
                            [&](const ZEFEventCall&) { ++announced; });
    // Both messages come before the idle step and share one request, so a single panel opens. The
    // second idle step finds nothing to do.
    Add(command);
    Add(command);
    EXPECT_EQ(environment.calls, Calls());
    application.RunIdle();
    application.RunIdle();
    EXPECT_EQ(environment.calls, Calls{kPanel});

    // Tells the command that a panel is there already. The third message is still announced but
    // opens no other.
    Command::UseExistingPanel();
    Add(command);
    application.RunIdle();
    EXPECT_EQ(announced, 3);
    EXPECT_EQ(environment.calls, Calls{kPanel});

    // Forgets the open panel and the messages collected so far, which is why the flags below hold
    // one entry.
    Command::Clean();
    Command::SetNoMultiMsgPanelMode(1);
    Add(command);
    application.RunIdle();
    EXPECT_EQ(environment.calls, (Calls{kPanel, kPanel}));
    EXPECT_EQ(*Command::GetInPopupsFlag(), ZEFRawCollint{1});
}

TEST(DelayedMessages, AreOnlyCollectedOnceThereWasNobodyToShowThemTo) {
    ZEFApplication application;
    Command command;
    Add(command);
    // The idle step finds no environment. From then on messages are collected without a request,
    // even after one is attached.
    application.RunIdle();

    const RecordingEnvironment& environment = RecordingEnvironment::AttachTo(application);
    Add(command);
    application.RunIdle();
    EXPECT_EQ(environment.calls, Calls());
    EXPECT_EQ(Command::GetMessages()->Size(), 2);
}

TEST(DelayedMessages, AKilledCommandWithdrawsItsRequestAndLeavesItsMessagesToTheNext) {
    ZEFApplication application;
    const RecordingEnvironment& environment = RecordingEnvironment::AttachTo(application);
    auto* killed = new Command;
    bool announced = false;
    application.AddCallback(killed, "ZEFDelayedMsgCmdCommandKilledEvt",
                            [&](const ZEFEventCall&) { announced = true; });
    Add(*killed, "first");
    // Comes before the idle step, so the request is withdrawn while "first" stays in the shared
    // list.
    killed->Kill();
    application.RunIdle();
    EXPECT_TRUE(announced);
    EXPECT_EQ(environment.calls, Calls());

    Command next;
    Add(next, "second");
    application.RunIdle();
    EXPECT_EQ(environment.calls, Calls{kPanel});
    EXPECT_EQ(*Command::GetMessages(), (Texts{"first", "second"}));
}

TEST(DelayedMessages, AreMergedBySubjectThenByWording) {
    // Filter and address together name a subject. "c" replaces "a", while "b" has another filter
    // and stays. "e" is not to be shown and takes "d" with it. "f" and "g" have address 0, so they
    // do not replace each other. The last "f" has a subject of its own but repeats a wording, so
    // it goes and the earlier one stays.
    const struct {
        const char* message;
        const char* type;
        const char* filter;
        int address, notShown;
    } added[] = {{"a", "replaced", "x", 1, 0},       {"b", "other filter", "y", 1, 0},
                 {"c", "latest", "x", 1, 0},         {"d", "withdrawn", "x", 2, 0},
                 {"e", "withdrawing", "x", 2, 1},    {"f", "no subject", "x", 0, 0},
                 {"g", "no subject too", "x", 0, 0}, {"f", "same wording", "x", 3, 0}};
    Command command;
    for (const auto& [message, type, filter, address, notShown] : added)
        command.AddMessage(message, "from", "summary", type, 0, filter, address, notShown);

    Command::RemoveDuplicates();
    EXPECT_EQ(*Command::GetTypes(),
              (Texts{"other filter", "latest", "no subject", "no subject too"}));
    EXPECT_EQ(*Command::GetMessages(), (Texts{"b", "c", "f", "g"}));
    // The lists run in parallel, one entry for each message, so this one must shrink with the
    // others.
    EXPECT_EQ(Command::_AdressForFilter.Size(), 4);
}

}  // namespace
