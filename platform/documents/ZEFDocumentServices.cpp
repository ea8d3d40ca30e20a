/*
 * Documents enter the session's list through New or Load and leave it through Close. Load gives
 * back a document already open at the path, or else reads the file, lists the document, wakes its
 * root objects and announces it. Store lets the members prepare themselves and then writes the
 * file. Both report trouble by throwing, and Attempt turns that into a result code and a message.
 * LoadOnDemand shares Load with Open, but insists on a given identity.
 */
#include "platform/documents/private/DocumentFile.h"
#include "platform/documents/private/LateTyped.h"

#include <platform/component/ScopeExit.h>
#include <platform/diagnostics/ZEFError.h>
#include <platform/documents/ZEFDocumentNotification.h>
#include <platform/documents/ZEFDocumentServices.h>
#include <platform/documents/ZEFIDocLifeEvents.h>
#include <platform/documents/ZEFSession.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>
#include <platform/resources/Files.h>

namespace zef {

// The way in and out of the session's list, for this file alone.
class SessionDocuments {
public:
    static ZEFListOf<ZEFDocument_var>& List() {
        ZEFSession* session = ZEFSession::GetPtrSession();
        // Code that runs outside Attempt, such as New and Close, tests for a session first, so
        // that this does not escape to its caller.
        if (!session) throw FileError("there is no session");
        return session->_documents;
    }
};

namespace {

// A count lets loads nest: when an inner one ends, it goes from 2 to 1 and ZEFIsOpenStarted still
// answers true.
int opensInProgress = 0;

ZEFUnicodeString Canonical(const ZEFUnicodeString& path) {
    ZEFUnicodeString canonical = CanonicalPath(path);
    if (canonical.IsNull())
        throw FileError(path.IsNull() ? "it has no path" : "its path is not valid");
    return canonical;
}

// Compares plain text, so the path must have been through Canonical, as those that Load and Store
// keep have been.
ZEFDocument_var FindOpen(const ZEFUnicodeString& canonicalPath) {
    for (const ZEFDocument_var& document : SessionDocuments::List())
        if (document->GetPath() == canonicalPath) return document;
    return nullptr;
}

void Announce(ZEFCallbackEvent event, ZEFDocument& document) {
    // The notification lives on the stack and is gone after the dispatch, so a listener must not
    // keep its address.
    ZEFDocumentNotification notification(&document);
    if (const ZEFSession* session = ZEFSession::GetPtrSession())
        session->DispatchCallbacks(event, &notification);
}

// Puts a document into the session and has `start` tell the engine; takes it out if that throws.
template <class Start>
void Enter(Document& document, Start start) {
    // Listed before `start` runs, so that code called from there finds the document in the
    // session. Close also ignores documents that are not listed, so the clean-up below depends on
    // this order.
    SessionDocuments::List().Append(&document);
    bool started = false;
    const ZEFScopeExit leave([&] {
        if (!started) ZEFDocumentServices::Close(document);
    });
    start();
    started = true;
}

void WakeUp(const Document& document) {
    for (const ZEFIDruParmFactory_var factory : document.GetRootObjects()) {
        // Root objects that do not answer the factory interface come out empty and are passed
        // over.
        if (!factory) continue;
        factory->InitLiteralsContainer();
        factory->InitAndWakeUp();
    }
}

// With `expected`, the file must hold that very document.
ZEFDocument_var Load(const ZEFUnicodeString& givenPath, DocId* expected) {
    const ZEFUnicodeString path = Canonical(givenPath);
    if (ZEFDocument_var open = FindOpen(path)) return open;
    const std::optional<std::string> file = ZEFReadFile(path.View());
    if (!file) throw FileError("it cannot be read");
    DocumentFileReader reader(AsBytes(*file));
    if (expected && reader.Identity() != expected->Identity())
        throw FileError("it holds another document");

    ++opensInProgress;
    // Runs when Load returns or throws, thus after the announcement: listeners to DocumentLoaded
    // still see an open in progress.
    const ZEFScopeExit done([] { --opensInProgress; });
    const ZEFHandle<DocId> id = expected ? expected : DocId::Intern(reader.Identity(), path);
    if (!id->document) id->path = path;
    const ZEFHandle<Document> document = reader.Read(id);
    Enter(*document, [&] { WakeUp(*document); });
    Announce(ZEFIDocLifeEvents::DocumentLoaded(), *document);
    return document;
}

void Store(Document& document, const ZEFUnicodeString& givenPath) {
    const ZEFHandle<Document> keepAlive(&document);
    document.ForEachMember([](ZEFKezMember& member) {
        if (auto* streamed = ZEFSysDynamicCast<ZEFKezStreamedMember>(&member))
            streamed->PrepareToBeSaved();
    });
    // Tested after the members have prepared themselves, so that a document closed by their code
    // is caught as well.
    if (!document.IsOpen()) throw FileError("the document is closed");
    const ZEFUnicodeString path = Canonical(givenPath);
    // Saving to the document's own path is allowed.
    if (const ZEFDocument_var open = FindOpen(path); open && open.Get() != &document)
        throw FileError("another open document is kept there");

    // Links are written as seen from the new path, which stays only if the file is written.
    ZEFUnicodeString pathToKeep = std::exchange(document.Id().path, path);
    // Reads `pathToKeep` when the scope ends. Saving /a as /b sets the path to /b for the writing;
    // a failure puts /a back, while success has changed `pathToKeep` to /b by then.
    const ZEFScopeExit settle([&] { document.Id().path = pathToKeep; });
    if (FAILED(ZEFSaveFile(path.View(), AsChars(WriteDocumentFile(document)))))
        throw FileError("it cannot be written");
    pathToKeep = path;
    document.Id().SucceedReplacedCopy();
}

// Other exceptions pass through. The reason lands inside a sentence, as in: Cannot open "/a": it
// cannot be read. So a FileError text starts in lower case and has no full stop.
template <class Operation>
HRESULT Attempt(const char* verb, const ZEFUnicodeString& path, ZEFUnicodeString* error,
                Operation operation) {
    ZEFUnicodeString reason;
    try {
        operation();
        return S_OK;
    } catch (const FileError& failure) {
        reason = failure.what();
    } catch (const ZEFError::ThrowSmartPtr& failure) {
        reason = failure.what();
    }
    if (error) *error = ZEFUnicodeString("Cannot ") + verb + " \"" + path + "\": " + reason + ".";
    return E_FAIL;
}

}  // namespace

void LoadOnDemand(DocId& id) {
    // Neither the result nor the reason of a failure reaches the caller.
    Attempt("open", id.path, nullptr, [&] { Load(id.path, &id); });
}

}  // namespace zef

using zef::Document;

ZEFDocument_var ZEFDocumentServices::New(std::string_view type, std::string_view containerType) {
    if (!ZEFSession::GetPtrSession() || !zef::MayNameLateType(type) ||
        !zef::MayNameLateType(containerType))
        return nullptr;
    const ZEFHandle<Document> document = Document::Make(type, zef::DocId::MakeUnique());
    // If this throws, Enter closes the new document and the exception goes on to the caller of
    // New.
    zef::Enter(*document, [&] { document->CreateContainer(containerType); });
    return document;
}

HRESULT ZEFDocumentServices::Open(const ZEFUnicodeString& path, ZEFDocument_var& document,
                                  ZEFUnicodeString* error) {
    document = nullptr;
    return zef::Attempt("open", path, error, [&] { document = zef::Load(path, nullptr); });
}

HRESULT ZEFDocumentServices::Save(ZEFDocument& document, ZEFUnicodeString* error) {
    return SaveAs(document, document.GetPath(), error);
}

HRESULT ZEFDocumentServices::SaveAs(ZEFDocument& document, const ZEFUnicodeString& path,
                                    ZEFUnicodeString* error) {
    return zef::Attempt("save", path, error, [&] { zef::Store(Document::From(document), path); });
}

void ZEFDocumentServices::Close(ZEFDocument& closed) {
    // Keeps the document alive to the end, even if the list held the last reference.
    const ZEFHandle<Document> document = &Document::From(closed);
    // The flag is set only for a listed document, because the tests stop at the first that is
    // true. A second Close, say from a listener to DocumentRemoved, then returns at once.
    if (!ZEFSession::GetPtrSession() || !zef::SessionDocuments::List().Contains(document) ||
        std::exchange(document->isLeavingSession, true))
        return;
    zef::Announce(ZEFIDocLifeEvents::DocumentRemoved(), *document);
    document->Close(true);
    // Listeners or the closing itself may have ended the session, and List would then throw.
    if (ZEFSession::GetPtrSession()) zef::SessionDocuments::List().RemoveValue(document);
}

HRESULT ZEFDocumentServices::GetDocumentInSession(const ZEFIDocId_var& id,
                                                  ZEFDocument_var& document) {
    // An id of another implementation gives E_FAIL, and nothing is loaded here.
    const zef::DocId* known = ZEFSysDynamicCast<zef::DocId>(id.Get());
    document = known ? known->document : nullptr;
    return document ? S_OK : E_FAIL;
}

bool ZEFIsOpenStarted() {
    return zef::opensInProgress > 0;
}
