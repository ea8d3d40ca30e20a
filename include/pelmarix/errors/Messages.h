// Texts from the message catalogues, and boxes that bring them to the user.
#pragma once

#include <pelmarix/Export.h>
#include <platform/resources/ZEFMsgCatalog.h>

// Empty when the catalogue or the key is missing.
PELMARIX_EXPORT ZEFUnicodeString ZEFGetNlsString(const char* catalog, const char* key,
                                                 const ZEFMsgParameters& parameters = {});

// The boxes go to the interactive environment of the session, or else of the main application.
// Without one, nothing is shown. These three always answer 0.
PELMARIX_EXPORT int ZEFShowInformation(const ZEFUnicodeString& title, const ZEFUnicodeString& text,
                                       const char* helpTopic = nullptr);
PELMARIX_EXPORT int ZEFShowWarning(const ZEFUnicodeString& title, const ZEFUnicodeString& text,
                                   const char* helpTopic = nullptr);
PELMARIX_EXPORT int ZEFShowError(const ZEFUnicodeString& title, const ZEFUnicodeString& text,
                                 const char* helpTopic = nullptr);

// These give the environment's answer, or 0 when there is no environment.
PELMARIX_EXPORT int ZEFAskQuestion(const ZEFUnicodeString& title, const ZEFUnicodeString& text,
                                   const char* helpTopic = nullptr);
PELMARIX_EXPORT int ZEFAskQuestionWithCancel(const ZEFUnicodeString& title,
                                             const ZEFUnicodeString& text,
                                             const char* helpTopic = nullptr);
PELMARIX_EXPORT int ZEFAskConfirmation(const ZEFUnicodeString& title, const ZEFUnicodeString& text,
                                       const char* helpTopic = nullptr);
