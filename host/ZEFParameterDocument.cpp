/*
 * Carries out the operations of the document handle through the platform's document, parameter and
 * transaction services. New and Open start the session before they touch a document. Publish and
 * Edit check that the document is open before they change anything, while saving, closing, undo
 * and redo go straight to the services. The root is looked up at each call, so the handle keeps no
 * state but the document.
 */
#include "host/private/ParameterRoot.h"

#include <host/ZEFParameterDocument.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/errors/ZEFDruRaiseExc.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <platform/component/ScopeExit.h>
#include <platform/documents/ZEFSession.h>
#include <platform/features/ZEFSpecTransaction.h>

namespace {

void RequireOpen(const ZEFDocument& document) {
    if (document.IsNull()) ZEF_RAISE(InvalidArg, "the document is closed");
}

// The set is made outside the history: were it undone with the edit that first needed it, it would
// take along whatever was published outside that edit.
void EnsureParameterSet(const ZEFISpecObject_var& root) {
    const ZEFIContainer_var container = root->GetFeatContainer();
    // Only S_OK counts as having been on, so a history that was already off is not switched on
    // afterwards.
    const bool wasLogging = ZEFSpecTransacServices::SetLoggingMode(container, false) == S_OK;
    // Runs on every way out, also when the call below throws.
    const ZEFScopeExit resume([&] {
        if (wasLogging) ZEFSpecTransacServices::SetLoggingMode(container, true);
    });
    // Called for its effect: it makes the set if there is none yet.
    ZEFDruParmServices::GetParameterSet(root);
}

}  // namespace

ZEFParameterDocument ZEFParameterDocument::New(std::string_view type) {
    ZEFSession::Start();
    const ZEFDocument_var document = ZEFDocumentServices::New(type);
    if (!document) return {};
    if (FAILED(zef::AddParameterRoot(*document))) {
        // Without this the document would stay in the session with no handle to close it by.
        ZEFDocumentServices::Close(*document);
        return {};
    }
    return ZEFParameterDocument(document);
}

ZEFParameterDocument ZEFParameterDocument::Open(const ZEFUnicodeString& path,
                                                ZEFUnicodeString* error) {
    ZEFSession::Start();
    ZEFDocument_var document;
    if (FAILED(ZEFDocumentServices::Open(path, document, error))) return {};
    return ZEFParameterDocument(document);
}

ZEFIDruParmFactory_var ZEFParameterDocument::Factory() const {
    return _document->GetRootContainer();
}

ZEFIParmPublisher_var ZEFParameterDocument::Root() const {
    return zef::FindParameterRoot(*_document);
}

ZEFIDruParm_var ZEFParameterDocument::Publish(const ZEFIDruParm_var& parameter) const {
    RequireOpen(*_document);
    if (!parameter) return nullptr;
    const ZEFISpecObject_var root = Root();
    if (!root) ZEF_RAISE(InvalidArg, "the document has no parameter root");

    const ZEFISpecObject_var feature = parameter;
    // The order matters: a volatile parameter gives no feature at all, and a deleted one must be
    // ruled out before its container is asked for.
    if (!feature || feature->IsNull() || feature->GetFeatContainer() != root->GetFeatContainer())
        ZEF_RAISE(InvalidArg, "the parameter is not a feature of this document");
    // Comes before the parameter is added, so that the set already exists and is not made as part
    // of the caller's edit.
    EnsureParameterSet(root);
    ZEFDruParmServices::AddToCurrentParameterSet(feature, root);
    return parameter;
}

ZEFIDruParm_var ZEFParameterDocument::Find(const ZEFUnicodeString& path) const {
    return ZEFParmDictionary::FindParm(Root(), path, true);
}

void ZEFParameterDocument::Edit(const std::function<void()>& changes) const {
    const ZEFDocument_var document = _document;  // The changes may reassign this handle.
    RequireOpen(*document);
    // Begin fails inside another edit. The changes then run bare, and an exception travels on to
    // the outer edit, which takes back everything.
    if (FAILED(ZEFSpecTransacServices::Begin(*document))) return changes();
    try {
        changes();
    } catch (...) {
        // The changes are taken back before the caller sees the exception, which is passed on as
        // it was.
        ZEFSpecTransacServices::Abort(*document);
        throw;
    }
    ZEFSpecTransacServices::Commit(*document);
}

HRESULT ZEFParameterDocument::Undo() const {
    return ZEFSpecTransacServices::Undo(*_document);
}

HRESULT ZEFParameterDocument::Redo() const {
    return ZEFSpecTransacServices::Redo(*_document);
}

HRESULT ZEFParameterDocument::SaveAs(const ZEFUnicodeString& path, ZEFUnicodeString* error) const {
    return ZEFDocumentServices::SaveAs(*_document, path, error);
}

void ZEFParameterDocument::Close() const {
    ZEFDocumentServices::Close(*_document);
}
