#include "tests/support/DocumentTest.h"
#include "tests/support/FakeStructure.h"

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/links/ZEFILoop.h>
#include <pelmarix/proxies/ZEFIProxyParmEvents.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <platform/component/Registration.h>
#include <platform/component/ZEFObject.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/documents/ZEFICompoundContainer.h>
#include <platform/documents/ZEFIContainer.h>
#include <platform/features/ZEFFelSUHandler.h>
#include <platform/features/ZEFIAlias.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/resources/Environment.h>
#include <platform/structure/ZEFIPrtContainer.h>
#include <platform/structure/ZEFIQFLStrategyLink.h>
#include <platform/structure/ZEFITechnoLinkableParameters.h>

namespace {

using Services = ZEFDruParmServices;

class ZEFIDrawing : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDrawing, ZEFBaseUnknown)
};
class DrawingMark final : public ZEFIDrawing {
    ZEF_DECLARE_CLASS(DrawingMark)
};

class ZEFIProduct : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIProduct, ZEFBaseUnknown)
};
class ProductMark final : public ZEFIProduct {
    ZEF_DECLARE_CLASS(ProductMark)
};

// Its part is its first root of technological links.
class PartContainer final : public ZEFIPrtContainer {
    ZEF_DECLARE_CLASS(PartContainer)

public:
    ZEFBaseUnknown_var GetPart() const override {
        const auto parts = ZEFKezBaseListMembers(this, ZEFITechnoLinkableParameters::ClassName());
        return parts.IsEmpty() ? nullptr : parts[1];
    }
};

ZEF_REGISTER(CodeExtension<DrawingMark, ZEFIDrawing>("DrwDrawing"));
ZEF_REGISTER(CodeExtension<ProductMark, ZEFIProduct>("ASMPRODUCT"));
ZEF_REGISTER(CodeExtension<PartContainer, ZEFIPrtContainer>("ZEFPrtCont"));

// Empty when there is none.
ZEFUnicodeString NameIn(const ZEFITechnoLinkableParameters_var& root,
                        const ZEFBaseUnknown_var& object) {
    ZEFUnicodeString name;
    const HRESULT code = root->GetObjectName(object.Get(), &name);
    EXPECT_EQ(code, name.IsNull() ? E_FAIL : S_OK);
    return name;
}

ZEFIDruParm_var Named(const ZEFITechnoLinkableParameters_var& root, const ZEFUnicodeString& name) {
    void* found = nullptr;
    const HRESULT code = root->GetNamedObject(name, ZEFIDruParm::ClassId(), &found);
    EXPECT_EQ(code, found ? S_OK : E_FAIL) << name;
    return ZEFBaseUnknown_var::Adopt(static_cast<ZEFBaseUnknown*>(found));
}

// A feature of a type that the document's first container declares, in a new container.
ZEFISpecObject_var NewRootIn(TestDocument& owner, const char* containerType, const char* type) {
    const ZEFISpecObject_var sample = owner.NewFeatureOfType(type);
    const ZEFISpecObject_var feature =
        sample->Instanciate("Top", owner.document->CreateContainer(containerType));
    LifeCycleObject_var(sample)->remove();
    return feature;
}

class TechnoLinksTest : public DocumentTest {
protected:
    ZEFIDruParm_var AddToPart(const ZEFUnicodeString& name, int value) {
        const ZEFIDruParm_var parameter = factory->CreateInteger("", value);
        parameter->Rename(name);
        Services::AddToCurrentParameterSet(parameter, part);
        return parameter;
    }

    ZEFISpecObject_var part = NewFeatureOfType("MechanicalPart", "Part");
};

TEST_F(TechnoLinksTest, NamesFindTheirParametersAfterAReload) {
    const ZEFISpecObject_var pad =
        NewFeature("Pad", {{.name = "Height", .kind = TCKind::Double, .typeName = "LENGTH"},
                           {.name = "Holes", .kind = TCKind::Integer}});
    const ZEFIDruParm_var unnamed = AddToPart("", 3);
    const ZEFIDruParm_var parameters[] = {AddToPart("Count", 1), AddToPart("a|b", 2), unnamed,
                                          AttributeParameter(pad, "Height"),
                                          AttributeParameter(pad, "Holes")};
    parameters[3]->Valuate(4.0);
    parameters[4]->Valuate(5);

    std::vector<ZEFUnicodeString> names;
    for (const ZEFIDruParm_var& parameter : parameters) names.push_back(NameIn(part, parameter));
    const ZEFUnicodeString prefix = container.Identity()->IsA() + ZEFUnicodeString("|");
    EXPECT_EQ(names[0], parameters[0]->RelativeName(part));
    EXPECT_EQ(names[2], prefix + Services::GetDiezele(unnamed));
    EXPECT_EQ(names[3], prefix + Services::GetDiezele(pad) + "Height");

    Reload();
    double value = 0;
    for (const ZEFUnicodeString& name : names) {
        const ZEFIDruParm_var found = Named(Find("Part"), name);
        ASSERT_TRUE(found) << name;
        EXPECT_EQ(found->Value()->AsReal(), ++value) << name;
    }
}

TEST_F(TechnoLinksTest, FailsForWhatHasNoNameAndForNamesOfNothing) {
    AddToPart("Count", 1);
    TestDocument other;
    EXPECT_EQ(NameIn(part, part), "");
    EXPECT_EQ(NameIn(part, ZEFParmDictionary::GetVolatileFactory()->CreateInteger("", 1)), "");
    EXPECT_EQ(NameIn(part, other.factory->CreateInteger("", 1)), "");
    for (const char* name :
         {"", "|", "||", "ZEFFeatCont|", "|Count", "ZEFFeatCont|999", "ZEF_Model|ZEFFeatCont|",
          "ZEFFeatCont|a|b", "0", "99999999999999", "``", "Other"})
        EXPECT_FALSE(Named(part, name)) << name;
}

TEST_F(TechnoLinksTest, DoesNotAnswerARenamedOrDeletedParameterFromItsCache) {
    const ZEFIDruParm_var first = AddToPart("Count", 1);
    EXPECT_EQ(Named(part, "Count"), first);
    EXPECT_EQ(Named(part, "Count"), first);
    first->Rename("Total");
    EXPECT_FALSE(Named(part, "Count"));
    EXPECT_EQ(Named(part, "Total"), first);
    LifeCycleObject_var(first)->remove();
    EXPECT_FALSE(Named(part, "Total"));
}

TEST_F(TechnoLinksTest, PathsCarryTheProtocolAndCanBeListenedTo) {
    const ZEFIDruParm_var count = AddToPart("Count", 1);
    const ZEFITechnoLinkableParameters_var links = part;
    ZEFUnicodeString path;
    EXPECT_EQ(links->GetPathName(count.Get(), &path), S_OK);
    EXPECT_EQ(path, "Parameters:" + count->RelativeName(part));

    int events = 0;
    EXPECT_EQ(links->ListenPathObject(path, part.Get(), [&](const auto&) { ++events; }), S_OK);
    count->Valuate(2);
    EXPECT_GT(events, 0);
    RemoveSubscriberCallbacks(part.Get(), count.Get());

    void* found = nullptr;
    EXPECT_EQ(links->GetPathObject("Geometry:Count", ZEFIDruParm::ClassId(), &found), E_FAIL);
    EXPECT_EQ(links->ListNames(nullptr), E_NOTIMPL);
}

TEST_F(TechnoLinksTest, AProductInstanceFindsTheParametersOfItsReference) {
    TestDocument assembly("ZEFProduct");
    const ZEFISpecObject_var reference = NewFeatureOfType("ASMPRODUCT");
    const ZEFISpecObject_var instance = assembly.NewFeatureOfType("ASMPRODUCT");
    FakeProduct::Of(instance).SetReference(reference);
    const ZEFIDruParm_var named = factory->CreateInteger("Count", 1);
    const ZEFIDruParm_var unnamed = factory->CreateInteger("", 2);
    Services::AddToCurrentParameterSet(named, reference);
    EXPECT_EQ(Named(instance, "Count"), named);
    EXPECT_EQ(Named(instance, NameIn(instance, unnamed)), unnamed);
}

TEST_F(TechnoLinksTest, AParameterOfAClusterIsNamedThroughIt) {
    ZEFSetEnv("NeedCluster", "1");
    TestDocument assembly("ZEFProduct");
    const ZEFISpecObject_var product = assembly.NewFeatureOfType("ASMPRODUCT");
    const ZEFIDruParmFactory_var inCluster = Services::GetFactory(product, "Parametres");
    const ZEFIDruParm_var parameter = inCluster->CreateInteger("", 1);
    const ZEFUnicodeString tail = "|Parametres_type|" + Services::GetDiezele(parameter);

    for (const ZEFUnicodeString cluster : {"Rules", ""}) {
        FakeClusters::OfSession().clusters[1]->SetName(cluster);
        const ZEFUnicodeString name = NameIn(product, parameter);
        EXPECT_EQ(name, (cluster.IsNull() ? "TP1" : cluster) + tail);
        EXPECT_EQ(Named(product, name), parameter);
        EXPECT_EQ(Named(product, "TP2" + tail) == parameter, cluster.IsNull());
    }
}

TEST_F(TechnoLinksTest, DocumentsHandEverythingToTheirRoot) {
    const struct {
        const char *document, *container, *root;
    } cases[] = {{"ZEFPart", "ZEFPrtCont", "MechanicalPart"},
                 {"ZEFDrawing", "ZEFDrwCont", "DrwDrawing"},
                 {"ZEFProduct", nullptr, "ASMPRODUCT"}};
    for (const auto& [documentType, containerType, rootType] : cases) {
        TestDocument owner(documentType);
        const ZEFITechnoLinkableParameters_var links = owner.document;
        ZEFUnicodeString protocol;
        EXPECT_EQ(links->GetProtocolName(&protocol), E_FAIL) << documentType;

        const ZEFISpecObject_var top = containerType ? NewRootIn(owner, containerType, rootType)
                                                     : owner.NewFeatureOfType(rootType);
        const ZEFIDruParm_var count =
            ZEFIDruParmFactory_var(top->GetFeatContainer())->CreateInteger("Count", 1);
        count->Rename("Count");
        Services::AddToCurrentParameterSet(count, top);
        EXPECT_EQ(links->GetProtocolName(&protocol), S_OK) << documentType;
        EXPECT_EQ(protocol, "Parameters");
        EXPECT_EQ(Named(links, NameIn(links, count)), count) << documentType;
    }
}

TEST_F(TechnoLinksTest, AFeatureWithTheTypeNameOfADocumentFindsNothing) {
    AddToPart("Width", 1);
    EXPECT_FALSE(Named(NewFeatureOfType("ZEFPart"), "Width"));
}

TEST_F(TechnoLinksTest, AnIdentifierFindsEvenAnUnpublishedParameterOfAPart) {
    TestDocument owner("ZEFPart");
    const ZEFISpecObject_var top = NewRootIn(owner, "ZEFPrtCont", "MechanicalPart");
    const ZEFIDruParm_var count =
        ZEFIDruParmFactory_var(top->GetFeatContainer())->CreateInteger("Count", 1);
    EXPECT_EQ(Named(top, Services::GetDiezele(count)), count);
    EXPECT_FALSE(Named(top, "Count"));
    EXPECT_EQ(Named(top, NameIn(top, count)), count);

    const ZEFUnicodeString ordinal = Services::GetDiezele(count) + "th";
    EXPECT_FALSE(Named(top, ordinal));
    const ZEFIDruParm_var published =
        ZEFIDruParmFactory_var(top->GetFeatContainer())->CreateInteger("", 2);
    published->Rename(ordinal);
    Services::AddToCurrentParameterSet(published, top);
    EXPECT_EQ(NameIn(top, published), ordinal);
    EXPECT_EQ(Named(top, ordinal), published);
}

TEST_F(TechnoLinksTest, AnOwnNameThatReadsAsAnotherIdentifierGivesWayToThePath) {
    const ZEFIDruParm_var first = AddToPart("", 1);
    const ZEFIDruParm_var second = AddToPart(Services::GetDiezele(first), 2);
    const ZEFUnicodeString name = NameIn(part, second);
    EXPECT_EQ(name,
              container.Identity()->IsA() + ZEFUnicodeString("|") + Services::GetDiezele(second));
    Reload();
    EXPECT_EQ(Named(Find("Part"), name)->Value()->AsInteger(), 2);
}

TEST_F(TechnoLinksTest, TheStrategyTakesTheRootsBeforeTheSource) {
    const ZEFIQFLStrategyLink_var strategy = ZEFCreateClassInstance("ZEFQFLRefRefParameters");
    const ZEFListValZEFBaseUnknown_var sources = {NewFeature("Pad"), part,
                                                  NewFeatureOfType("DrwDrawing")};
    ZEFRawCollPV steps;
    ZEFRawCollPV* stepsPointer = &steps;
    EXPECT_EQ(strategy->GetSteps(&stepsPointer, &sources), S_OK);
    ASSERT_EQ(steps.Size(), 1);
    EXPECT_EQ(ZEFITechnoLinkable_var::Adopt(static_cast<ZEFITechnoLinkable*>(steps[1])), part);
}

TEST_F(TechnoLinksTest, TheAliasOfAParameterIsItsName) {
    const ZEFISpecObject_var pad = NewFeature("Pad", {{.name = "Holes", .kind = TCKind::Integer}});
    for (const ZEFIDruParm_var& parameter :
         {AddToPart("Count", 1), AttributeParameter(pad, "Holes")}) {
        const ZEFIAlias_var alias = parameter;
        alias->SetAlias("Total");
        EXPECT_EQ(parameter->Name(), "Total");
        EXPECT_EQ(alias->GetAlias(), "Total");
    }
}

TEST(ModuleInterfaces, AreKnownByTheirIdentifiers) {
    EXPECT_EQ(ZEFMetaClass::FindByIdentifier("{91cc83b1-3de6-0000-0280-030efe000000}"),
              ZEFILoop::MetaObject());
    EXPECT_EQ(ZEFMetaClass::FindByIdentifier("{b5b15d44-9e33-0000-0280-031284000000}"),
              ZEFIProxyParmEvents::MetaObject());
}

}  // namespace
