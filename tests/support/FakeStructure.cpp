/*
 * Builds a small product structure, data management answers and session clusters out of extensions
 * on features, documents and the session. Tests reach the state through the static accessors and
 * fill it in, and the engine reads it through the interfaces. For clusters the path runs from an
 * object to its plug, from the plug to a new cluster, and from the cluster, as a set factory, to
 * sets with containers of their own. Links that point back up this chain are weak.
 */
#include "tests/support/FakeStructure.h"

#include <pelmarix/services/ZEFDruParmServices.h>
#include <platform/component/Registration.h>
#include <platform/documents/ZEFDocument.h>
#include <platform/documents/ZEFIContainer.h>
#include <platform/documents/ZEFILinkableObject.h>
#include <platform/documents/ZEFSession.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/knowledge/ZEFIParmPublisher.h>
#include <platform/structure/MORVAProductDocument.h>

namespace {

// Keeps a parameter root from being a product in documents of other types. A root without a
// document is no product either.
int IsInProductDocument(ZEFBaseUnknown* root, ZEFIID) {
    const ZEFDocument* const document = ZEFDocumentOf(root);
    return document && document->GetType() == "ZEFProduct";
}

class FakeProductDocument final : public MORVAProductDocument {
    ZEF_DECLARE_CLASS(FakeProductDocument)

public:
    // The document's own parameter root serves as its product, which IsInProductDocument allows
    // for this type of document.
    MORVAProduct_var GetProduct() const override {
        return ZEFDruParmServices::GetLocalLiteralsRoot(nullptr, this);
    }
};

class FakePlug final : public ZEFIJurClusterPlug {
public:
    explicit FakePlug(const ZEFBaseUnknown_var& owner) : _owner(owner.Get()) {}

    ZEFBaseUnknown_var GetOwner() const override { return _owner.Lock(); }
    ZEFIJurCluster_var GetCurrentCluster() const override { return _current.Lock(); }
    void SetCurrentCluster(const ZEFIJurCluster_var& cluster) override { _current = cluster.Get(); }

private:
    // Neither link keeps its object alive. A cluster holds its plug, so a strong link back to the
    // current cluster would form a cycle that is never freed.
    ZEFBaseUnknown_WR _owner;
    ZEFBaseUnknown_WR _current;
};

class FakeSet final : public ZEFIJurContBasedSet {
public:
    FakeSet(const ZEFIJurCluster& cluster, ZEFUnicodeString name,
            const ZEFIContainer_var& container)
        : _cluster(&cluster), _name(std::move(name)), _container(container) {}

    ZEFUnicodeString GetName() const override { return _name; }
    // The type is not stored: it is the type of the container that CreateSet had made.
    ZEFUnicodeString GetType() const override { return _container.Identity()->IsA(); }
    ZEFIJurCluster_var GetCluster() const override { return _cluster.Lock(); }
    ZEFBaseUnknown_var GetEventPublisher() const override { return this; }
    ZEFBaseUnknown_var GetContainer() const override { return _container; }

private:
    // Weak because the cluster's list holds the set; a strong link would keep both alive for good.
    ZEFBaseUnknown_WR _cluster;
    ZEFUnicodeString _name;
    ZEFBaseUnknown_var _container;
};

class FakeCluster final : public ZEFIJurCluster {
    ZEF_DECLARE_CLASS(FakeCluster)

public:
    explicit FakeCluster(const ZEFIJurClusterPlug_var& plug) : _plug(plug) {}

    ZEFUnicodeString GetName() const override { return _name; }
    void SetName(const ZEFUnicodeString& name) override { _name = name; }
    ZEFListValZEFIJurSet_var GetSets() const override { return sets; }
    ZEFIJurClusterPlug_var GetPlug() const override { return _plug; }

    // Public so that FakeSetFactory can append to it.
    ZEFListValZEFIJurSet_var sets;

private:
    ZEFIJurClusterPlug_var _plug;
    ZEFUnicodeString _name;
};

class FakeSetFactory final : public ZEFIJurSetFactory {
    ZEF_DECLARE_CLASS(FakeSetFactory)

public:
    ZEFIJurSet_var CreateSet(const ZEFUnicodeString& name, const ZEFUnicodeString& type,
                             const ZEFUnicodeString&) override {
        // The factory is an extension of the cluster, so its own handle converts to the cluster it
        // adds to.
        const ZEFHandle<FakeCluster> cluster = this;
        // The plug holds its owner weakly, so the owner must still exist here and belong to a
        // document.
        ZEFDocument* const document = ZEFDocumentOf(cluster->GetPlug()->GetOwner());
        // The new set goes to the end of the list, which is why Last answers it. The third
        // argument plays no part.
        cluster->sets.Append(
            ZEFMake<FakeSet>(*cluster, name, document->CreateContainer(type.View())));
        return cluster->sets.Last();
    }
};

}  // namespace

ZEF_REGISTER(DataExtension<FakeProduct, MORVAProduct>("ASMPRODUCT", "ParameterRoot"));
// Applies to "ParameterRoot" alone: an "ASMPRODUCT" feature is a product in a document of any
// type.
ZEF_REGISTER(Condition<MORVAProduct>("ParameterRoot", IsInProductDocument));
ZEF_REGISTER(CodeExtension<FakeProductDocument, MORVAProductDocument>("ZEFProduct"));
ZEF_REGISTER(DataExtension<FakePersistency, ZEFIPrdPLMPersistency>("ZEFProduct"));
ZEF_REGISTER(DataExtension<FakeClusters, ZEFIKezSessionContext>("ZEFSession"));
ZEF_REGISTER(Implementation<FakeCluster, ZEFIJurCluster>());
// Registered on the class name "FakeCluster", so each cluster is the factory of its own sets.
ZEF_REGISTER(CodeExtension<FakeSetFactory, ZEFIJurSetFactory>("FakeCluster"));

// Dereferences the result, so the object must be a product.
FakeProduct& FakeProduct::Of(const ZEFBaseUnknown_var& product) {
    return *ZEFHandle<FakeProduct>(MORVAProduct_var(product));
}

ZEFUnicodeString FakeProduct::GetPartNumber() const {
    return ZEFISpecObject_var(this)->GetName();
}

MORVAProduct_var FakeProduct::GetReferenceProduct() const {
    // The optional tells "never set" from "set to none": without a call to SetReference the
    // product answers itself, and after SetReference(nullptr) it answers null.
    return _reference ? _reference->Lock() : ZEFBaseUnknown_var(this);
}

HRESULT FakeProduct::GetProducts(ZEFListValZEFBaseUnknown_var& children) const {
    // Appends to the caller's list without clearing it, in the order of the AddChild calls.
    for (const ZEFBaseUnknown_WR& child : _children) children.Append(child.Lock());
    return S_OK;
}

FakePersistency& FakePersistency::Of(const ZEFBaseUnknown_var& document) {
    return *ZEFHandle<FakePersistency>(ZEFIPrdPLMPersistency_var(document));
}

HRESULT FakePersistency::IsKeptByDataManagement(bool& answer) const {
    answer = kept;
    return S_OK;
}

HRESULT FakePersistency::GetSystem(System& answer) const {
    // Until a test sets a system the call fails and leaves the answer untouched.
    if (!system) return E_FAIL;
    answer = *system;
    return S_OK;
}

FakeClusters& FakeClusters::OfSession() {
    return *ZEFHandle<FakeClusters>(ZEFKezSessionContextFactory::GetDefaultContext());
}

ZEFIJurSet_var FakeClusters::GetSet(const ZEFBaseUnknown_var& container) const {
    // Searches the sets of every cluster for the one with this very container. A container that no
    // set owns gives null.
    for (const ZEFIJurCluster_var& cluster : clusters)
        for (const ZEFIJurSet_var& set : cluster->GetSets())
            if (ZEFIJurContBasedSet_var(set)->GetContainer() == container) return set;
    return nullptr;
}

// The first request for an object makes its plug and later ones find it again, so clusters made
// for the same object share one plug.
ZEFIJurClusterPlug_var FakeClusters::GetPlug(const ZEFBaseUnknown_var& object) {
    for (const ZEFIJurClusterPlug_var& plug : _plugs)
        if (plug->GetOwner() == object) return plug;
    return _plugs.emplace_back(ZEFMake<FakePlug>(object));
}

ZEFListValZEFIJurCluster_var FakeClusters::ListAttachedClusters(const ZEFDocument& document) const {
    ZEFListValZEFIJurCluster_var attached = clusters;
    attached.RemoveIf([&](const ZEFIJurCluster_var& cluster) {
        // A cluster belongs to the document of its plug's owner, and documents are compared by
        // address. The others are dropped from the answer.
        return ZEFDocumentOf(cluster->GetPlug()->GetOwner()) != &document;
    });
    return attached;
}

ZEFIJurCluster_var FakeClusters::CreateCluster(const ZEFIJurClusterPlug_var& plug) {
    // Listed at once, so GetSet and ListAttachedClusters can find it. The plug's current cluster
    // stays as it was.
    clusters.Append(ZEFMake<FakeCluster>(plug));
    return clusters.Last();
}
