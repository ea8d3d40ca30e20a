// The user interface, as the session or the main application offers it.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

#include <string_view>

ZEF_DECLARE_HANDLE(ZEFITxoInteractiveEnvironment);

class ZEFITxoInteractiveEnvironment : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFITxoInteractiveEnvironment, ZEFBaseUnknown)

public:
    // The object that the user is working in; empty when there is none.
    virtual ZEFBaseUnknown_var GetActiveObject() const = 0;

    // The object of the user's context that answers the named interface; empty when there is none.
    virtual ZEFBaseUnknown_var GetUIObject(std::string_view interfaceName) const = 0;

    // A box returns once the user has closed it, with the number of the button, or 0 when nobody
    // was there to ask. The help topic may be null.
    virtual int ShowInformation(const ZEFUnicodeString& title, const ZEFUnicodeString& text,
                                const char* helpTopic) = 0;
    virtual int ShowWarning(const ZEFUnicodeString& title, const ZEFUnicodeString& text,
                            const char* helpTopic) = 0;
    virtual int ShowError(const ZEFUnicodeString& title, const ZEFUnicodeString& text,
                          const char* helpTopic) = 0;
    virtual int AskQuestion(const ZEFUnicodeString& title, const ZEFUnicodeString& text,
                            const char* helpTopic) = 0;
    virtual int AskQuestionWithCancel(const ZEFUnicodeString& title, const ZEFUnicodeString& text,
                                      const char* helpTopic) = 0;
    virtual int AskConfirmation(const ZEFUnicodeString& title, const ZEFUnicodeString& text,
                                const char* helpTopic) = 0;

    // Opens a dialog that another library provides.
    virtual void OpenPanel(const ZEFUnicodeString& identifier, const ZEFUnicodeString& library,
                           const ZEFUnicodeString& dialogClass, int options) = 0;
};
