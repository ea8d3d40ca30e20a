/*
 * Builds an assembly that holds a proxy into each of two part documents, then tells the product
 * type, or the proxies directly, that instances were inserted or removed. A proxy is expected to
 * go when no remaining instance leads to the document of its target, and to stay otherwise. The
 * fake structure supplies references and children, while InstanceLink stands for a reference that
 * is no longer loaded. The tests look at the proxies afterwards, since the return codes do not
 * tell which were removed.
 */
#include "tests/proxies/ProxyTest.h"
#include "tests/support/FakeStructure.h"

#include <platform/component/Registration.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFIDruFunctionFactory.h>
#include <platform/knowledge/ZEFIExternalLink.h>
#include <platform/knowledge/ZEFIInstance.h>
#include <platform/knowledge/ZEFIInstanceListener.h>
#include <platform/knowledge/ZEFIListenedType.h>
#include <platform/knowledge/ZEFIParmRestore.h>
#include <platform/knowledge/ZEFITypeDictionary.h>

namespace {

// The link from a product instance to its reference.
class InstanceLink final : public ZEFIExternalLink {
    ZEF_DECLARE_CLASS(InstanceLink)

public:
    ZEFBaseUnknown_var GetTarget(bool load) const override { return link.Resolve({load}); }
    HRESULT GetLinkName(ZEFOctets& name) const override {
        name = link.ToBytes();
        return S_OK;
    }

    ZEFKezLink link;
};

// Lets an ASMPRODUCT feature answer ZEFIExternalLink, which the test of the unloaded reference
// uses to reach the link.
ZEF_REGISTER(DataExtension<InstanceLink, ZEFIExternalLink>("ASMPRODUCT"));

ZEFIListenedType_var DefineProductType() {
    const ZEFITypeDictionary_var dictionary = ZEFGlobalFunctions::GetTypeDictionary();
    ZEFIType_var type;
    // The package comes first, because AddType names it.
    dictionary->CreatePackage("ProductPackage", {});
    dictionary->CreateType("Product", "Product", nullptr, type, nullptr, ZEFUnicodeString());
    EXPECT_EQ(dictionary->AddType(type, "ProductPackage", true), S_OK);
    return type;
}

// An assembly with a proxy into each of two parts.
class ProductRemovalTest : public DocumentTest {
protected:
    struct Part : TestDocument {
        ZEFISpecObject_var reference = NewFeatureOfType("ASMPRODUCT");
        ZEFIDruParm_var size = factory->CreateLength("Size", 0.01);
    };

    // Without a father the instance hangs under the root of the assembly. With a reference as
    // father it hangs inside that part, yet the feature itself is still created in the assembly.
    ZEFISpecObject_var AddInstance(const Part& part, const ZEFBaseUnknown_var& father = nullptr) {
        const ZEFISpecObject_var instance = assembly.NewFeatureOfType("ASMPRODUCT");
        FakeProduct::Of(instance).SetReference(part.reference);
        FakeProduct::Of(father ? father : assembly.root).AddChild(instance);
        return instance;
    }

    static ZEFIDruSignature_var Event(const char* name) {
        return ZEFIDruFunctionFactory_var(ZEFParmDictionary::GetVolatileFactory())
            ->CreateEvent(name);
    }

    void Announce(const char* event, const ZEFListValZEFBaseUnknown_var& instances) {
        EXPECT_EQ(productType->DispatchSpecificEvent(assembly.root, Event(event), instances), S_OK);
    }

    static bool IsRemoved(const ZEFBaseUnknown_var& proxy) { return proxy.Identity()->IsNull(); }

    // The members are built in this order: the proxies need the sizes of both parts and the
    // container of the assembly, so they come last.
    ZEFIListenedType_var productType = DefineProductType();
    TestDocument assembly{"ZEFProduct"};
    Part wheel;
    Part axle;
    ZEFIDruParm_var wheelProxy = MakeProxy(wheel.size, assembly.container);
    ZEFIDruParm_var axleProxy = MakeProxy(axle.size, assembly.container);
};

TEST_F(ProductRemovalTest, RemovesTheProxiesIntoADocumentThatLeavesAndOnlyThose) {
    // This proxy has the same target but lives in the fixture's document, so a removal in the
    // assembly must not touch it.
    const ZEFIDruParm_var outsider = MakeProxy(wheel.size, container);
    const ZEFISpecObject_var onlyWheel = AddInstance(wheel);
    AddInstance(axle);
    int deletions = 0;
    AddCallback(productType.Get(), wheelProxy.Get(), "OnDelete", [&](const auto&) { ++deletions; });

    Announce("Insert", {onlyWheel});
    EXPECT_EQ(deletions, 0);
    // The instance is listed twice, and its proxy must still be deleted once.
    Announce("Remove", {onlyWheel, onlyWheel});
    EXPECT_EQ(deletions, 1);
    EXPECT_TRUE(IsRemoved(wheelProxy));
    EXPECT_FALSE(IsRemoved(axleProxy));
    EXPECT_FALSE(IsRemoved(outsider));
}

TEST_F(ProductRemovalTest, KeepsWhatAnotherBranchUsesAndTakesWhatTheRemovedOneHeld) {
    const ZEFISpecObject_var axleWithWheel = AddInstance(axle);
    // The wheel is now reached by two ways, through the axle and directly from the root. Removing
    // the axle cuts the first and leaves the second, so just the axle's proxy goes.
    AddInstance(wheel, axle.reference);
    AddInstance(wheel);
    const ZEFIInstanceListener_var listeners[] = {wheelProxy, axleProxy};
    // Both listeners answer E_FAIL, also the one whose proxy is removed, so the code says nothing
    // about the outcome.
    for (const ZEFIInstanceListener_var& listener : listeners)
        EXPECT_EQ(listener->SpecificEvent(assembly.root, Event("remove"), {axleWithWheel}), E_FAIL);
    EXPECT_FALSE(IsRemoved(wheelProxy));
    EXPECT_TRUE(IsRemoved(axleProxy));
}

TEST_F(ProductRemovalTest, KnowsTheDocumentOfAnUnloadedReferenceFromItsLink) {
    const ZEFISpecObject_var instance = AddInstance(wheel);
    // The link is taken while the reference is still loaded. From the next line on it is all that
    // ties the instance to the wheel's document.
    ZEFHandle<InstanceLink>(ZEFIExternalLink_var(instance))->link = ZEFKezLink::To(wheel.reference);
    FakeProduct::Of(instance).SetReference(nullptr);
    wheel.Save();
    wheel.Close();
    Announce("Remove", {instance});
    EXPECT_TRUE(IsRemoved(wheelProxy));
}

TEST_F(ProductRemovalTest, SeesAnInstanceAddedSinceTheSameRemovalWasUndone) {
    const ZEFISpecObject_var first = AddInstance(wheel);
    assembly.Edit([&] { Announce("Remove", {first}); });
    assembly.Undo();
    // The second instance appears after the first removal was worked out and undone. An answer
    // remembered from that time would wrongly take the proxy away.
    const ZEFISpecObject_var second = AddInstance(wheel);
    Announce("Remove", {first});
    EXPECT_FALSE(IsRemoved(wheelProxy));
}

TEST_F(ProductRemovalTest, LeavesAStructureKeptByDataManagementAlone) {
    FakePersistency::Of(assembly.document).kept = true;
    Announce("Remove", {AddInstance(wheel)});
    EXPECT_FALSE(IsRemoved(wheelProxy));
}

TEST_F(ProductRemovalTest, ListensOnceAndNoLongerAfterItsRemoval) {
    ZEFIParmRestore_var(wheelProxy)->Restore();
    LifeCycleObject_var(axleProxy)->remove();
    EXPECT_EQ(productType->RemoveListener(wheelProxy), S_OK);
    // E_FAIL shows that the removed proxy was no longer registered as a listener.
    EXPECT_EQ(productType->RemoveListener(axleProxy), E_FAIL);
}

}  // namespace
