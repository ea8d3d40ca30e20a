// Where startups are made and found: in catalogues and in the session's documents.
#include "platform/documents/private/LateTyped.h"
#include "platform/features/private/Catalogs.h"
#include "platform/features/private/Feature.h"

#include <platform/documents/ZEFDocumentServices.h>
#include <platform/documents/ZEFSession.h>
#include <platform/features/StartUps.h>
#include <platform/features/ZEFFelSUHandler.h>
#include <platform/features/ZEFFelStartupFinder.h>
#include <platform/resources/Environment.h>
#include <platform/resources/Files.h>

using zef::Document;
using zef::Feature;

namespace {

constexpr char kLiteralCatalog[] = "Literals.feat";

// Not a catalogue file type: the types that the text describes are browsed like a document's.
constexpr std::string_view kCatalogDocumentType = "ZEFTextCatalog";

struct Catalog {
    ZEFUnicodeString name;
    ZEFHandle<Document> document;
};

// Never destroyed: closing one calls into libraries that may be gone by then.
std::vector<Catalog>& OpenCatalogs() {
    static auto* const catalogs = new std::vector<Catalog>;
    return *catalogs;
}

Document* FindCatalog(const ZEFUnicodeString& name, bool load) {
    for (const Catalog& catalog : OpenCatalogs())
        if (catalog.name == name) return catalog.document.Get();
    if (!load || !name.EndsWith(".feat")) return nullptr;
    const auto path = ZEFFindPath(name.View(), ZEFGetEnv("ZEFFeatureCatalogPath").value_or(""));
    if (!path) return nullptr;

    const auto document = Document::Make(kCatalogDocumentType, zef::DocId::MakeUnique());
    zef::Container& container = document->AddContainer(ZEFDocumentServices::kFeatureContainerType);
    container.catalog = name;
    if (!zef::ReadCatalog(*path, container)) {
        document->Close(false);
        return nullptr;
    }
    OpenCatalogs().push_back({name, document});
    return document.Get();
}

Feature* FindStartUp(const Document* document, const ZEFUnicodeString& name) {
    if (!document) return nullptr;
    const auto found = document->startUps.find(name);
    return found == document->startUps.end() ? nullptr : found->second;
}

std::vector<const Document*> DocumentsWithStartUps() {
    std::vector<const Document*> documents;
    for (const Catalog& catalog : OpenCatalogs()) documents.push_back(catalog.document.Get());
    if (const ZEFSession* session = ZEFSession::GetPtrSession())
        for (const ZEFDocument_var& document : session->ListDocuments())
            documents.push_back(&Document::From(*document));
    return documents;
}

Feature* FindStartUpAnywhere(const ZEFUnicodeString& name, bool load) {
    if (Feature* startUp = FindStartUp(FindCatalog(kLiteralCatalog, load), name)) return startUp;
    for (const Document* document : DocumentsWithStartUps())
        if (Feature* startUp = FindStartUp(document, name)) return startUp;
    return nullptr;
}

}  // namespace

Feature* zef::FindStartUpInCatalog(const ZEFUnicodeString& catalog, const ZEFUnicodeString& name) {
    return FindStartUp(FindCatalog(catalog, true), name);
}

void zef::CloseCatalogs() {
    const std::vector<Catalog> catalogs = OpenCatalogs();
    for (auto catalog = catalogs.rbegin(); catalog != catalogs.rend(); ++catalog)
        ZEFFelStartupFinder::CloseCatalog(catalog->name);
}

ZEFIContainer_var ZEFFelStartupFinder::LocateRootContainer(const ZEFUnicodeString& catalog,
                                                           bool load) {
    const Document* document = FindCatalog(catalog, load);
    return document ? document->GetRootContainer() : nullptr;
}

void ZEFFelStartupFinder::CloseCatalog(const ZEFUnicodeString& catalog) {
    const ZEFHandle<Document> document = FindCatalog(catalog, false);
    if (!document) return;
    document->Close(true);  // Its listeners still find it, and so do not open it again.
    std::erase_if(OpenCatalogs(), [&](const Catalog& open) { return open.document == document; });
}

HRESULT ZEFFelSUHandler::RetrieveSU(ZEFISpecObject_var& startUp) const {
    startUp = _catalog.IsNull() ? FindStartUpAnywhere(_startUp, true)
                                : zef::FindStartUpInCatalog(_catalog, _startUp);
    return startUp ? S_OK : E_FAIL;
}

HRESULT ZEFFelSUHandler::Instanciate(ZEFISpecObject_var& feature,
                                     const ZEFIContainer_var& container,
                                     const ZEFUnicodeString& name) const {
    ZEFISpecObject_var startUp;
    feature = SUCCEEDED(RetrieveSU(startUp)) ? startUp->Instanciate(name, container) : nullptr;
    return feature ? S_OK : E_FAIL;
}

ZEFISpecObject_var ZEFSpecCreateStartUp(const ZEFIContainer_var& container,
                                        const ZEFStartUpDeclaration& declaration) {
    auto* target = ZEFSysDynamicCast<zef::Container>(container.Get());
    const Feature* superType = Feature::Of(declaration.superType);
    if (!target || !zef::MayNameLateType(declaration.name.View()) ||
        (declaration.superType && !superType))
        return nullptr;
    return Feature::CreateStartUp(*target, superType, declaration);
}

HRESULT ZEFSpecIsAStartUp(const ZEFBaseUnknown_var& object) {
    const Feature* feature = Feature::Of(object);
    if (!feature) return E_INVALIDARG;
    return feature->IsStartUp() ? S_OK : S_FALSE;
}

ZEFListValZEFISpecObject_var ZEFSpecListSubTypes(const ZEFBaseUnknown_var& startUp) {
    ZEFListValZEFISpecObject_var subTypes;
    const Feature* superType = Feature::Of(startUp);
    if (!superType) return subTypes;
    for (const Document* document : DocumentsWithStartUps()) {
        std::map<std::uint32_t, const Feature*> oldestFirst;
        for (const auto& [name, type] : document->startUps)
            if (type->Parent() == superType) oldestFirst.emplace(type->GetIdentifier(), type);
        for (const auto& [identifier, type] : oldestFirst) subTypes.Append(type);
    }
    return subTypes;
}

ZEFISpecObject_var ZEFFelInternalLocateStartupForLiteral(const ZEFUnicodeString& name, bool load) {
    const Feature* startUp = FindStartUpAnywhere(name, load);
    return startUp && startUp->IsAKindOf("Literal") ? startUp : nullptr;
}
