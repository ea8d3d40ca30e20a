// A user interface that notes what it is asked to show.
#pragma once

#include <platform/knowledge/ZEFITxoInteractiveEnvironment.h>

#include <map>
#include <string>
#include <vector>

class RecordingEnvironment : public ZEFITxoInteractiveEnvironment {
    ZEF_DECLARE_CLASS(RecordingEnvironment)

public:
    // Becomes the environment of a session or an application, in place of any other, and lives as
    // long as that object. Later objects of the same class get one too.
    static RecordingEnvironment& AttachTo(const ZEFBaseUnknown& owner);

    // One line for each box and panel: "ShowError title|text|topic".
    std::vector<std::string> calls;

    // What every box answers.
    int answer = 0;

    // The user's context, by the name of the interface.
    std::map<std::string, ZEFBaseUnknown_var> uiObjects;

    ZEFBaseUnknown_var GetActiveObject() const override { return nullptr; }
    ZEFBaseUnknown_var GetUIObject(std::string_view interfaceName) const override;

    using Text = const ZEFUnicodeString&;
    int ShowInformation(Text title, Text text, const char* topic) override {
        return Note("ShowInformation", title, text, topic);
    }
    int ShowWarning(Text title, Text text, const char* topic) override {
        return Note("ShowWarning", title, text, topic);
    }
    int ShowError(Text title, Text text, const char* topic) override {
        return Note("ShowError", title, text, topic);
    }
    int AskQuestion(Text title, Text text, const char* topic) override {
        return Note("AskQuestion", title, text, topic);
    }
    int AskQuestionWithCancel(Text title, Text text, const char* topic) override {
        return Note("AskQuestionWithCancel", title, text, topic);
    }
    int AskConfirmation(Text title, Text text, const char* topic) override {
        return Note("AskConfirmation", title, text, topic);
    }
    void OpenPanel(Text identifier, Text library, Text dialogClass, int) override {
        Note("OpenPanel", identifier, library, dialogClass);
    }

    HRESULT ChangeComponentState(ZEFComponentState from, ZEFComponentState to,
                                 const void* context) override;

private:
    int Note(Text operation, Text first, Text second, Text third);
};
