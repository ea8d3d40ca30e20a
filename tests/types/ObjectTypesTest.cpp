#include "tests/support/DocumentTest.h"

#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/instances/ZEFDruParameterInstance.h>
#include <pelmarix/types/ZEFDruAttributesTypeImpl.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <pelmarix/types/ZEFDruVolatileType.h>
#include <platform/component/Registration.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/features/StartUps.h>
#include <platform/knowledge/ZEFDelegateInstanciationAdapter.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFTypeDictionaryListenerAdapter.h>

#include <gmock/gmock.h>

namespace {

using ObjectType = ZEFVutSR<ZEFDruAttributesTypeImpl>;
using Texts = ZEFListValZEFUnicodeString;
using testing::ElementsAre;

ZEFIDruType* Type(const char* name) {
    return ZEFDruTypeDico::FindType(name);
}

ObjectType Make(const char* name, const ZEFIDruType* superType,
                const ZEFListValZEFAttributeInfos& attributes = {}) {
    ObjectType type = ZEFDruType::CreateDruType(name, superType, {}, nullptr, {});
    type->SetupAttributesInfos(&attributes);
    return type;
}

TEST(ObjectTypes, AttributesAreInherited) {
    const ObjectType part = Make("Part", nullptr, {{Type("MASS"), "mass", "Mass"}});
    const ObjectType bolt = Make("Bolt", part.Get(), {{Type("LENGTH"), "pitch", "Pitch"}});
    const ZEFIAttributesDescription_var description = bolt;

    ZEFListValZEFAttributeInfos own, all;
    description->List(&own, false);
    description->List(&all, true);
    EXPECT_EQ(own.Size(), 1);
    ASSERT_EQ(all.Size(), 2);
    EXPECT_EQ(all[2].Name(), "mass");

    std::unique_ptr<ZEFAttributeInfos> found;
    EXPECT_EQ(description->FindByName("Mass", found), E_FAIL);
    EXPECT_EQ(description->FindByNLSName("mass", found), E_FAIL);
    ASSERT_EQ(description->FindByNLSName("Mass", found), S_OK);
    EXPECT_EQ(found->Type()->Name(), "MASS");

    ZEFIAttributesDescription_var definingType;
    EXPECT_EQ(ZEFDruVolatileType::FindByNameAndExactType(description, "mass", found, definingType),
              S_OK);
    EXPECT_EQ(definingType, part);
    EXPECT_EQ(ZEFDruVolatileType::FindByNameAndExactType(nullptr, "mass", found, definingType),
              E_INVALIDARG);
    part->Cleanup();
    EXPECT_EQ(description->FindByName("mass", found), E_FAIL);
}

TEST(ObjectTypes, ARepeatedAttributeIsLoggedAndKept) {
    const ObjectType type =
        Make("Part", nullptr, {{nullptr, "a", "First"}, {nullptr, "a", "Second"}});
    ZEFListValZEFAttributeInfos all;
    type->List(&all, false);
    EXPECT_EQ(all.Size(), 2);
    EXPECT_EQ(ZEFErrorLog::Entries("DRU_DUPLICATED_ATTRIBUTE_INFOS_NAME").size(), 1U);
}

TEST(ObjectTypes, AreFeaturesUnlessTheyAreEnumerations) {
    const ObjectType part = Make("Part", nullptr);
    EXPECT_TRUE(part->IsaKindOf("ObjectType") && part->IsaKindOf("Feature"));
    EXPECT_FALSE(ZEFAnswers<ZEFIEnumereType>(part) || ZEFAnswers<ZEFIInstanciation>(part));
    EXPECT_FALSE(Type("Boolean")->IsaKindOf("Feature"));
    Texts values = {"stale"};
    EXPECT_EQ(part->GetValues(values), S_OK);
    EXPECT_TRUE(values.IsEmpty());
}

TEST(Enumerations, DisplayTextsComeFromCreationOrFromACatalogue) {
    const ZEFIEnumereType_var type = ZEFDruAttributesTypeImpl::CreateEnum(
        Type("Enumere"), "Size", {}, {"s", "l"}, {"Small", "Large"});
    int index = 0;
    EXPECT_EQ(type->IndexOfNLS("Large", index), S_OK);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(type->IndexOf("Large", index), E_FAIL);

    type->SetValues({"INCH", "cubit"});
    Texts texts;
    EXPECT_EQ(type->GetNLSValues(texts), S_OK);
    EXPECT_TRUE(texts.IsEmpty());
    type->SetNLSCatalog("ZEFDruUnits");
    EXPECT_EQ(type->GetNLSValues(texts), S_OK);
    EXPECT_THAT(texts, ElementsAre("Inch", "cubit"));
    EXPECT_EQ(type->GetNLSValues(texts), E_FAIL);  // The list is not empty.

    type->SetNLSCatalog("NoSuchCatalogue");
    EXPECT_EQ(type->IndexOfNLS("cubit", index), E_FAIL);
    type->SetValues({});
    EXPECT_EQ(type->GetValues(texts), E_FAIL);
}

TEST(VolatileTypes, AreCreatedOnce) {
    ZEFParmDictionary::GetVolatileFactory();
    const ZEFIDruType_var gizmo = ZEFDruVolatileType::Create("Gizmo", nullptr, "A gizmo");
    EXPECT_EQ(gizmo.Get(), Type("Gizmo"));
    EXPECT_EQ(ZEFDruVolatileType::Create("Gizmo", Type("Real"), {}), gizmo);
    EXPECT_FALSE(ZEFDruVolatileType::Create("Odd", Type("INCH"), {}));
}

TEST(VolatileTypes, AnyRealFulfillsAMagnitudeArgument) {
    ZEFParmDictionary::GetVolatileFactory();
    const auto fulfills = ZEFDruVolatileType::FulfillArgumentType;
    EXPECT_TRUE(fulfills(Type("MASS"), Type("LENGTH")));
    EXPECT_TRUE(fulfills(Type("Integer"), Type("Real")));
    EXPECT_TRUE(fulfills(ZEFDruContext::UndefinedType, Type("String")));
    EXPECT_FALSE(fulfills(Type("String"), Type("LENGTH")));
    EXPECT_FALSE(fulfills(nullptr, Type("Real")));
}

// Who was asked for an instance, and who was told of one.
std::vector<ZEFUnicodeString> calls;

HRESULT NewInstance(const ZEFIInstance_var&, const ZEFUnicodeString& name,
                    ZEFIInstance_var& instance) {
    calls.push_back("made " + name);
    instance = ZEFDruParameterInstance::createParameterInstance(nullptr);
    return S_OK;
}

class GizmoMaker : public ZEFDelegateInstanciationAdapter {
    ZEF_DECLARE_CLASS(GizmoMaker)

public:
    HRESULT CreateInstance(const ZEFIInstance_var& father, const ZEFUnicodeString& name,
                           const ZEFUnicodeString& typeName, ZEFIInstance_var& instance) override {
        return NewInstance(father, name + " a " + typeName + " by " + GetImpl()->IsA(), instance);
    }
};

class GizmoMakerExtension : public GizmoMaker {
    ZEF_DECLARE_CLASS(GizmoMakerExtension)
};

class GizmoStartup : public ZEFBaseUnknown {
    ZEF_DECLARE_CLASS(GizmoStartup)

public:
    HRESULT InstanciateObject(const ZEFIInstance_var& father, const ZEFUnicodeString& name,
                              ZEFIInstance_var& instance, const ZEFInstanciationContext*,
                              const ZEFUnicodeString&) {
        return NewInstance(father, name + " by its startup", instance);
    }
    HRESULT AdviseInstanciated(const ZEFUnicodeString&, const ZEFIInstance_var&) { return S_OK; }
};

class GizmoListener : public ZEFTypeDictionaryListenerAdapter {
    ZEF_DECLARE_CLASS(GizmoListener)

public:
    HRESULT Instanciated(const ZEFIType_var& type, const ZEFIInstance_var&) override {
        calls.push_back("told of a " + type->Name());
        return S_OK;
    }
};

ZEF_REGISTER(Implementation<GizmoMaker, ZEFIDelegateInstanciation>().Creatable());
ZEF_REGISTER(DataExtension<GizmoMakerExtension, ZEFIDelegateInstanciation>("ShopType",
                                                                           "ZEFFeatCont"));
ZEF_REGISTER(DataExtension<GizmoStartup>("`Gizmo`").Adapts<ZEFIInstanciation>());
ZEF_REGISTER(Implementation<GizmoListener>().Adapts<ZEFITypeDictionaryListener>());

using Instanciation = DocumentTest;

TEST_F(Instanciation, GoesToWhomTheTypeNamesAndTellsOfSuccessOnly) {
    const ZEFIInstance_var shop = NewFeature("Shop");
    ZEFSpecCreateStartUp(container, {"`Gizmo`"});
    ZEFDruDictionary::GetDictionary().AddDictionaryListener(ZEFMake<GizmoListener>());
    const struct {
        ZEFInstanciationFunction function;
        ZEFUnicodeString instanciator;
        ZEFIInstance_var father;
        HRESULT result;
        ZEFUnicodeString made;
    } cases[] = {{NewInstance, {}, nullptr, S_OK, "made G"},
                 {nullptr, "GizmoMaker", nullptr, S_OK, "made G a Gizmo by GizmoMaker"},
                 {nullptr, ZEFGlobalFunctions::InstanciatorFromFather, shop, S_OK,
                  "made G a Gizmo by ShopType"},
                 {nullptr, ZEFGlobalFunctions::InstanciatorFromContainer, shop, S_OK,
                  ZEFUnicodeString("made G a Gizmo by ") + container->GetImpl()->IsA()},
                 {nullptr, "`Gizmo`", shop, S_OK, "made G by its startup"},
                 {nullptr, "`Gizmo`", nullptr, E_FAIL, {}},
                 {nullptr, "`Unknown`", shop, E_FAIL, {}},
                 {nullptr, "NoSuchClass", shop, E_FAIL, {}},
                 {nullptr, ZEFGlobalFunctions::InstanciatorFromContainer, nullptr, E_FAIL, {}},
                 {nullptr, ZEFGlobalFunctions::InstanciatorFromStartup, shop, E_NOTIMPL, {}}};
    for (const auto& [function, instanciator, father, result, made] : cases) {
        SCOPED_TRACE(instanciator);
        calls.clear();
        const ZEFIInstanciation_var type =
            ZEFDruType::CreateDruType("Gizmo", nullptr, {}, function, instanciator);
        ZEFIInstance_var instance;
        EXPECT_EQ(type->InstanciateObject(father, "G", instance), result);
        EXPECT_EQ(static_cast<bool>(instance), result == S_OK);
        EXPECT_EQ(calls,
                  (result == S_OK ? decltype(calls){made, "told of a Gizmo"} : decltype(calls){}));
    }
}

}  // namespace
