#include "host/private/ParameterRoot.h"

#include <host/ZEFParameterDocument.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <platform/component/ScopeExit.h>
#include <platform/documents/ZEFSession.h>
#include <platform/features/ZEFSpecTransaction.h>

ZEFParameterDocument ZEFParameterDocument::New(std::string_view type) {
    ZEFSession::Start();
    const ZEFDocument_var document = ZEFDocumentServices::New(type);
    if (!document) return {};
    if (FAILED(zef::AddParameterRoot(*document))) {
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
    if (parameter) ZEFDruParmServices::AddToCurrentParameterSet(parameter, Root());
    return parameter;
}

ZEFIDruParm_var ZEFParameterDocument::Find(const ZEFUnicodeString& path) const {
    return ZEFParmDictionary::FindParm(Root(), path, true);
}

void ZEFParameterDocument::Edit(const std::function<void()>& changes) const {
    const ZEFDocument_var document = _document;
    const bool outermost = SUCCEEDED(ZEFSpecTransacServices::Begin(*document));
    const ZEFScopeExit commit([&] {
        if (outermost) ZEFSpecTransacServices::Commit(*document);
    });
    changes();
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
