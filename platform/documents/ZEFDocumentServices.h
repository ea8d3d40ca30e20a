// Makes, loads, saves and closes the documents of the session, which owns them until they are
// closed. Where an operation takes `error`, a failure leaves there a sentence for the user.
//
// A link finds its document by the relative path first and then by the absolute one, so a folder of
// documents can be moved or copied; a document that has moved alone is found once it is opened. A
// link saved before its document had any path is found in that way too.
#pragma once

#include <platform/documents/ZEFDocument.h>

class PLATFORM_EXPORT ZEFDocumentServices {
public:
    static constexpr std::string_view kDefaultDocumentType = "ZEFKnowledgeDocument";
    static constexpr std::string_view kFeatureContainerType = "ZEFFeatCont";

    // A document with one feature container. Empty without a session, or when a type's name is
    // empty or that of a class.
    static ZEFDocument_var New(std::string_view type = kDefaultDocumentType,
                               std::string_view containerType = kFeatureContainerType);

    // Loads a file, or gives the document that is already open from it. A file that is truncated,
    // damaged or newer than this program is refused, and the session stays as it was.
    static HRESULT Open(const ZEFUnicodeString& path, ZEFDocument_var& document,
                        ZEFUnicodeString* error = nullptr);

    // A save that fails leaves the old file whole. The links of the open documents follow a new
    // path.
    static HRESULT Save(ZEFDocument& document, ZEFUnicodeString* error = nullptr);
    static HRESULT SaveAs(ZEFDocument& document, const ZEFUnicodeString& path,
                          ZEFUnicodeString* error = nullptr);

    // Takes the document out of the session without saving it. It and all its objects answer IsNull
    // from then on; handles on them stay safe to use and to release.
    static void Close(ZEFDocument& document);

    // E_FAIL and an empty handle when that document is not loaded.
    static HRESULT GetDocumentInSession(const ZEFIDocId_var& id, ZEFDocument_var& document);
};

// Whether the caller runs inside ZEFDocumentServices::Open.
PLATFORM_EXPORT bool ZEFIsOpenStarted();
