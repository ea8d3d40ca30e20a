// The session's interactive environment, without which the engine lists no parameters. It has no
// screen: it hands everything to the main application's environment, and when there is none it
// writes messages to standard error and leaves questions unanswered.

#include <platform/component/Registration.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/events/ZEFApplication.h>
#include <platform/knowledge/ZEFITxoInteractiveEnvironment.h>

namespace {

using Environment = ZEFITxoInteractiveEnvironment;
using Text = const ZEFUnicodeString&;

ZEFITxoInteractiveEnvironment_var Screen() {
    return ZEFApplication::MainApplication();
}

int Show(int (Environment::*box)(Text, Text, const char*), Text title, Text text,
         const char* topic) {
    if (const auto screen = Screen()) return (screen.Get()->*box)(title, text, topic);
    ZEFPrintDiagnostic(((title.IsNull() ? text : title + ": " + text) + "\n").View());
    return 0;
}

class ZEFHostSessionEnvironment final : public Environment {
    ZEF_DECLARE_CLASS(ZEFHostSessionEnvironment)

public:
    ZEFBaseUnknown_var GetActiveObject() const override {
        const auto screen = Screen();
        return screen ? screen->GetActiveObject() : nullptr;
    }
    ZEFBaseUnknown_var GetUIObject(std::string_view interfaceName) const override {
        const auto screen = Screen();
        return screen ? screen->GetUIObject(interfaceName) : nullptr;
    }

    int ShowInformation(Text title, Text text, const char* topic) override {
        return Show(&Environment::ShowInformation, title, text, topic);
    }
    int ShowWarning(Text title, Text text, const char* topic) override {
        return Show(&Environment::ShowWarning, title, text, topic);
    }
    int ShowError(Text title, Text text, const char* topic) override {
        return Show(&Environment::ShowError, title, text, topic);
    }
    int AskQuestion(Text title, Text text, const char* topic) override {
        return Show(&Environment::AskQuestion, title, text, topic);
    }
    int AskQuestionWithCancel(Text title, Text text, const char* topic) override {
        return Show(&Environment::AskQuestionWithCancel, title, text, topic);
    }
    int AskConfirmation(Text title, Text text, const char* topic) override {
        return Show(&Environment::AskConfirmation, title, text, topic);
    }

    void OpenPanel(Text identifier, Text library, Text dialogClass, int options) override {
        if (const auto screen = Screen())
            screen->OpenPanel(identifier, library, dialogClass, options);
    }
};

ZEF_REGISTER(CodeExtension<ZEFHostSessionEnvironment, Environment>("ZEFSession"));

}  // namespace
