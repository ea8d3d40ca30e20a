#include "src/errors/InteractiveEnvironment.h"

#include <pelmarix/errors/Messages.h>

namespace {

using Environment = ZEFITxoInteractiveEnvironment;
using Box = decltype(&Environment::ShowError);

int Ask(Box box, const ZEFUnicodeString& title, const ZEFUnicodeString& text,
        const char* helpTopic) {
    const ZEFITxoInteractiveEnvironment_var environment = zef::FindInteractiveEnvironment();
    return environment ? (*environment.*box)(title, text, helpTopic) : 0;
}

int Show(Box box, const ZEFUnicodeString& title, const ZEFUnicodeString& text,
         const char* helpTopic) {
    Ask(box, title, text, helpTopic);
    return 0;
}

}  // namespace

ZEFUnicodeString ZEFGetNlsString(const char* catalog, const char* key,
                                 const ZEFMsgParameters& parameters) {
    return ZEFMsgCatalog::BuildMessage(catalog, key, parameters);
}

int ZEFShowInformation(const ZEFUnicodeString& title, const ZEFUnicodeString& text,
                       const char* helpTopic) {
    return Show(&Environment::ShowInformation, title, text, helpTopic);
}

int ZEFShowWarning(const ZEFUnicodeString& title, const ZEFUnicodeString& text,
                   const char* helpTopic) {
    return Show(&Environment::ShowWarning, title, text, helpTopic);
}

int ZEFShowError(const ZEFUnicodeString& title, const ZEFUnicodeString& text,
                 const char* helpTopic) {
    return Show(&Environment::ShowError, title, text, helpTopic);
}

int ZEFAskQuestion(const ZEFUnicodeString& title, const ZEFUnicodeString& text,
                   const char* helpTopic) {
    return Ask(&Environment::AskQuestion, title, text, helpTopic);
}

int ZEFAskQuestionWithCancel(const ZEFUnicodeString& title, const ZEFUnicodeString& text,
                             const char* helpTopic) {
    return Ask(&Environment::AskQuestionWithCancel, title, text, helpTopic);
}

int ZEFAskConfirmation(const ZEFUnicodeString& title, const ZEFUnicodeString& text,
                       const char* helpTopic) {
    return Ask(&Environment::AskConfirmation, title, text, helpTopic);
}
