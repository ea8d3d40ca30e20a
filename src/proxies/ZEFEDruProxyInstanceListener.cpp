/*
 * Deletes proxies whose pointed documents leave a product structure along with a removed product.
 * A removal event is sorted by the root product of each listening proxy, and the documents under
 * the removed product are compared with those of the rest of the structure. Both lists stay in
 * file-level caches, because SpecificEvent handles one proxy at a time and would otherwise walk
 * the structure for each. The cached lists can spare a proxy, but the rest of the structure is
 * walked afresh before anything is deleted.
 */
#include "src/proxies/ZEFEDruProxyInstanceListener.h"

#include <pelmarix/services/ZEFDruParmServices.h>
#include <platform/component/Registration.h>
#include <platform/component/ZEFBaseUnknown_WR.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/documents/LinkServices.h>
#include <platform/documents/ZEFDocument.h>
#include <platform/documents/ZEFIDocId.h>
#include <platform/documents/ZEFILinkableObject.h>
#include <platform/features/ZEFIProxyObject.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/knowledge/ZEFIDruSignature.h>
#include <platform/knowledge/ZEFIExternalLink.h>
#include <platform/knowledge/ZEFIInstance.h>
#include <platform/structure/MORVAProductDocument.h>

#include <algorithm>
#include <vector>

ZEF_REGISTER(CodeExtension<ZEFEDruProxyInstanceListener, ZEFIInstanceListener>("ZEFProxyBaseParm"));

namespace {

using Documents = ZEFListOf<ZEFIDocId_var>;
using Proxies = std::vector<ZEFIProxyObject_var>;

// The documents last collected for a product. It keeps neither alive.
class DocumentCache {
public:
    // Empty when it holds another product's.
    Documents Find(const MORVAProduct_var& product) const {
        // Documents that have gone since are left out, so an empty result can also mean that none
        // is left. The caller then collects again.
        Documents alive;
        if (!_product.Designates(product.Get())) return alive;
        for (const ZEFBaseUnknown_WR& entry : _documents)
            if (const ZEFIDocId_var document = entry.Lock()) alive.Append(document);
        return alive;
    }

    void Set(const MORVAProduct_var& product, const Documents& documents) {
        _product = product.Get();
        _documents.clear();
        for (const ZEFIDocId_var& document : documents) _documents.emplace_back(document.Get());
    }

private:
    ZEFBaseUnknown_WR _product;
    std::vector<ZEFBaseUnknown_WR> _documents;
};

// Two caches, since a removal needs both lists and a cache holds one product at a time. With a
// single one, each Set would push out the other list.
DocumentCache removedProductCache;
DocumentCache rootProductCache;

bool IsProductRemoval(const ZEFIInstance_var& instance, const ZEFIDruSignature_var& event) {
    return ZEFAnswers<MORVAProduct>(instance) && event &&
           event->Name().Compare("Remove") != ZEFUnicodeString::kDifferent;
}

// Empty outside product documents, and for a structure that data management keeps.
MORVAProduct_var GetRootProduct(const ZEFBaseUnknown_var& proxy) {
    const MORVAProductDocument_var document = ZEFDruParmServices::GetDocument(proxy);
    const MORVAProduct_var root = document ? document->GetProduct() : nullptr;
    if (!root) return nullptr;
    bool inPDM = false;
    int kind = ZEFDruParmServices::kNoPDMContext;
    const HRESULT code = ZEFDruParmServices::GetPDMContext(
        ZEFDruParmServices::GetLocalLiteralsRoot(root), inPDM, kind);
    // A failed query counts like a structure under data management: no root, so no proxy is
    // deleted on an uncertain answer.
    return SUCCEEDED(code) && !inPDM ? root : nullptr;
}

ZEFIDocId_var LoadedDocumentOf(const ZEFILinkableObject_var& reference) {
    const ZEFDocument* const document = ZEFDocumentOf(reference);
    return document ? document->GetDocId() : nullptr;
}

// Gets the document from the link's name alone, which also works when the reference product is not
// there.
ZEFIDocId_var LinkedDocumentOf(const ZEFIExternalLink_var& instance) {
    ZEFOctets name;
    if (!instance || FAILED(instance->GetLinkName(name))) return nullptr;
    return ZEFCreateDocIdFromNameB(name);
}

// Walks the structure depth first, leaving out the skipped product with all below it, whether met
// as an instance or as a reference.
void CollectDocuments(const MORVAProduct_var& product, Documents& documents,
                      const MORVAProduct_var& skipped) {
    if (!product || product == skipped) return;
    const MORVAProduct_var reference = product->GetReferenceProduct();
    // The first test matters when nothing is skipped: a missing reference would then equal the
    // null skipped, and the linked document would be lost.
    if (reference && reference == skipped) return;
    if (const auto document = reference ? LoadedDocumentOf(reference) : LinkedDocumentOf(product))
        documents.Append(document);

    ZEFListValZEFBaseUnknown_var children;
    // Without its reference a product adds its own document, but its children can't be reached.
    if (!reference || FAILED(reference->GetProducts(children))) return;
    for (const ZEFBaseUnknown_var& child : children) CollectDocuments(child, documents, skipped);
}

Documents CollectInto(DocumentCache& cache, const MORVAProduct_var& product,
                      const MORVAProduct_var& skipped) {
    Documents documents;
    CollectDocuments(product, documents, skipped);
    // Several instances of one reference bring the same document several times.
    documents.RemoveDuplicates();
    cache.Set(product, documents);
    return documents;
}

// Compares by AreEqual, as two ids of the same document may be different objects.
bool Holds(const Documents& documents, const ZEFIDocId_var& wanted) {
    return std::ranges::any_of(documents, [&](const ZEFIDocId_var& document) {
        return ZEFDocIdServices::AreEqual(document, wanted);
    });
}

// Deletes the proxies into the documents that only the removed product brought to the structure.
void RemoveOrphans(const Proxies& proxies, const MORVAProduct_var& removed,
                   const MORVAProduct_var& root) {
    Documents leaving = removedProductCache.Find(removed);
    // The root's list was collected with one removed product left out, which the cache does not
    // record. It is therefore used only when the other cache still holds that same product's list.
    Documents staying = leaving.IsEmpty() ? Documents() : rootProductCache.Find(root);
    if (leaving.IsEmpty()) leaving = CollectInto(removedProductCache, removed, nullptr);

    // Captures both lists by reference, so after the fresh walk below the same test judges by the
    // new list. If the removed product brought documents A and B and B is also used elsewhere,
    // proxies into A are orphans and those into B are not. A proxy may already be gone, deleted
    // for an earlier product of the same event.
    const auto isOrphan = [&](const ZEFIProxyObject_var& proxy) {
        const ZEFIDocId_var document = proxy->GetPointedDocId();
        return !proxy.Identity()->IsNull() && Holds(leaving, document) && !Holds(staying, document);
    };

    // The structure may have grown since it was cached, so nothing is deleted on the cache's word.
    if (!staying.IsEmpty() && std::ranges::none_of(proxies, isOrphan)) return;
    // The removed product is skipped, because it may still be in the structure and its documents
    // would then count as staying.
    staying = CollectInto(rootProductCache, root, removed);
    for (const ZEFIProxyObject_var& proxy : proxies)
        if (isOrphan(proxy)) LifeCycleObject_var(proxy)->remove(LifeCycleObject::kDelete);
}

}  // namespace

void ZEFEDruProxyInstanceListener::DispatchRemoveToProxies(
    const ZEFListValZEFBaseUnknown_var& listeners, const ZEFIInstance_var& instance,
    const ZEFBaseUnknown_var& event, const ZEFListValZEFBaseUnknown_var& arguments) {
    if (!IsProductRemoval(instance, event)) return;

    struct Group {
        MORVAProduct_var root;
        Proxies proxies;
    };
    // Grouped by root so that the proxies of one structure share its document lists.
    std::vector<Group> groups;
    for (const ZEFBaseUnknown_var& entry : listeners) {
        const ZEFIInstanceListener_var listener = entry;
        if (!listener) continue;
        ZEF_ASSERT_AS(ZEFSysDynamicCast<ZEFEDruProxyInstanceListener>(listener.Get()),
                      "0 == strcmp(iListen->GetImpl(1)->IsA(), \"ZEFEDruProxyInstanceListener\")");
        const MORVAProduct_var root = GetRootProduct(listener);
        if (!root) continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group& other) { return other.root == root; });
        // The insertion may move the vector's storage, so the iterator is replaced by the one that
        // insert returns.
        if (group == groups.end()) group = groups.insert(group, {root, {}});
        group->proxies.push_back(listener);
    }

    for (const Group& group : groups)
        for (const ZEFBaseUnknown_var& removed : arguments)
            RemoveOrphans(group.proxies, removed, group.root);
}

// Handles this proxy alone, and relies on the caches when the same removal reaches the next one.
// The result is E_FAIL whether or not the proxy was deleted, so it tells nothing about the
// outcome.
HRESULT ZEFEDruProxyInstanceListener::SpecificEvent(const ZEFIInstance_var& instance,
                                                    const ZEFBaseUnknown_var& event,
                                                    const ZEFListValZEFBaseUnknown_var& arguments) {
    DispatchRemoveToProxies({ZEFBaseUnknown_var(this)}, instance, event, arguments);
    return E_FAIL;
}
