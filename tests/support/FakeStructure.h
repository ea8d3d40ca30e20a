// Stand-ins for the libraries that provide products, data management and clusters.
//
// Features of the type "ASMPRODUCT" are products, and so is the parameter root of a document of the
// type "ZEFProduct", at the top of its structure.
#pragma once

#include <platform/component/ZEFBaseUnknown_WR.h>
#include <platform/structure/MORVAProduct.h>
#include <platform/structure/ZEFIPrdPLMPersistency.h>
#include <platform/structure/ZEFKezSessionContextFactory.h>

#include <optional>
#include <vector>

class FakeProduct final : public MORVAProduct {
    ZEF_DECLARE_CLASS(FakeProduct)

public:
    static FakeProduct& Of(const ZEFBaseUnknown_var& product);

    // A product is its own reference until it is given another, or none.
    void SetReference(const ZEFBaseUnknown_var& reference) { _reference = reference.Get(); }
    void AddChild(const ZEFBaseUnknown_var& child) { _children.emplace_back(child.Get()); }

    ZEFUnicodeString GetPartNumber() const override;
    MORVAProduct_var GetReferenceProduct() const override;
    HRESULT GetProducts(ZEFListValZEFBaseUnknown_var& children) const override;
    ZEFBaseUnknown_var GetContextualLinkManager() const override { return nullptr; }

private:
    std::optional<ZEFBaseUnknown_WR> _reference;
    std::vector<ZEFBaseUnknown_WR> _children;
};

// Documents of the type "ZEFProduct" have one. It knows nothing until it is told.
class FakePersistency final : public ZEFIPrdPLMPersistency {
    ZEF_DECLARE_CLASS(FakePersistency)

public:
    static FakePersistency& Of(const ZEFBaseUnknown_var& document);

    HRESULT IsKeptByDataManagement(bool& answer) const override;
    HRESULT GetSystem(System& answer) const override;

    bool kept = false;
    std::optional<System> system;
};

// Gives the session clusters, on one plug for each object. The container of a set is of the set's
// type, in the document of the plug's owner.
class FakeClusters final : public ZEFIKezSessionContext {
    ZEF_DECLARE_CLASS(FakeClusters)

public:
    static FakeClusters& OfSession();

    ZEFIJurSet_var GetSet(const ZEFBaseUnknown_var& container) const override;
    ZEFIJurClusterPlug_var GetPlug(const ZEFBaseUnknown_var& object) override;
    ZEFListValZEFIJurCluster_var ListAttachedClusters(const ZEFDocument& document) const override;
    ZEFIJurCluster_var CreateCluster(const ZEFIJurClusterPlug_var& plug) override;

    ZEFListValZEFIJurCluster_var clusters;

private:
    std::vector<ZEFIJurClusterPlug_var> _plugs;
};
