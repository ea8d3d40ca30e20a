// The free functions and the base classes through which other libraries reach stored parameters.
#include "tests/stored/Observers.h"
#include "tests/support/DocumentTest.h"

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/errors/Exceptions.h>
#include <pelmarix/parameters/ZEFDruParmTechno.h>
#include <pelmarix/parameters/ZEFWParmPublisher.h>
#include <pelmarix/stored/ZEFDruFelServices.h>
#include <pelmarix/stored/ZEFDruGetParmFactory.h>
#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <pelmarix/stored/ZEFDruObject.h>
#include <pelmarix/stored/ZEFDruParmAdapter.h>
#include <pelmarix/stored/ZEFDruPrivateServices.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <platform/component/Registration.h>
#include <platform/component/ZEFObject.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/features/ZEFAttrValNotification.h>
#include <platform/features/ZEFIProxyFactory.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/knowledge/ZEFIBaseAccess.h>
#include <platform/knowledge/ZEFIEnumere.h>
#include <platform/knowledge/ZEFIEnumereType.h>
#include <platform/knowledge/ZEFIParmSelector.h>
#include <platform/knowledge/ZEFIRedrawEvent.h>
#include <platform/knowledge/ZEFISpecAttrTechno.h>
#include <platform/knowledge/ZEFISpecValueFactory.h>
#include <platform/knowledge/ZEFVisitorAdapter.h>

#include <string>

namespace {

using List = ZEFListValZEFBaseUnknown_var;
using Kind = ZEFVutAny::Kind;

class AttributeServices : public DocumentTest {
protected:
    ZEFISpecAttrKey_var Key(const char* attribute) const { return pad->GetAttrKey(attribute); }

    ZEFBaseUnknown_var ProxyOf(const ZEFIProxyFactory_var& target) const {
        ZEFIProxyObject* proxy = nullptr;
        target->CreateProxy(other.container, &proxy);
        return ZEFIProxyObject_var::Adopt(proxy);
    }

    const ZEFISpecAttrAccess_var pad = NewFeature(
        "Pad", {{.name = "Height", .kind = TCKind::Double, .typeName = "LENGTH"},
                {.name = "Plain", .kind = TCKind::Double},
                {.name = "Unfit", .kind = TCKind::String, .typeName = "LENGTH"},
                {.name = "Label", .kind = TCKind::String, .typeName = "String"},
                {.name = "Owned", .kind = TCKind::Component},
                {.name = "One", .kind = TCKind::Reference},
                {.name = "Many", .kind = TCKind::List, .elementKind = TCKind::Reference}});
    const ZEFIDruParm_var height = AttributeParameter(pad, "Height");
    const ZEFIDruParm_var label = AttributeParameter(pad, "Label");
    const ZEFIDruParm_var width = factory->CreateLength("Width", 0.01);
    const TestDocument other;
};

TEST_F(AttributeServices, KeysAreGivenOrAddedOnlyAsAsked) {
    EXPECT_FALSE(ZEFDruGetKey(container.Get(), "Height"));
    EXPECT_TRUE(ZEFDruGetKey(pad.Get(), "Height", kDruLocalKey));
    EXPECT_FALSE(ZEFDruGetKey(pad.Get(), "Height", kDruValuedKey));

    const auto getOrAdd = [&](bool add) {
        return ZEFDruGetOrAddKey(pad.Get(), "Notes", TCKind::List, TCKind::String, add);
    };
    EXPECT_FALSE(getOrAdd(false));
    const ZEFISpecAttrKey_var added = getOrAdd(true);
    EXPECT_EQ(pad->SetStrings(added, {"a"}), S_OK);
    EXPECT_EQ(pad->GetListSize(getOrAdd(true)), 1);
}

TEST_F(AttributeServices, ListTheParametersOfAFeature) {
    ZEFDru_SetSpecObject(pad, "Owned", width);
    List found;
    EXPECT_EQ(ZEFDruListParameters(pad.Get(), kDruAttributeParameters, found), S_OK);
    EXPECT_EQ(found, (List{height, label}));
    ZEFDruListParameters(pad.Get(), kDruComponentParameters, found);
    EXPECT_EQ(found, List{width});
    EXPECT_EQ(ZEFDruListParameters(pad.Get(), 4, found), E_INVALIDARG);
    EXPECT_TRUE(found.IsEmpty());
    EXPECT_EQ(ZEFDruListParameters(container.Get(), kDruAttributeParameters, found), E_FAIL);

    const ZEFISpecObject_var body = NewFeature("Body");
    const ZEFIDruParm_var depth = factory->CreateLength("Depth", 0.02);
    ZEFWParmPublisher::AddChild(body.Get(), pad.Get());
    ZEFWParmPublisher::AddChild(pad.Get(), depth.Get());
    ZEFDru_GetDirectChildren1(body, "ZEFIDruParm", found);
    EXPECT_TRUE(found.IsEmpty());
    ZEFDru_GetAllChildren1(body, "ZEFIDruParm", found);
    EXPECT_TRUE(found.Contains(height) && found.Contains(label) && found.Contains(depth));
    EXPECT_FALSE(found.Contains(pad));
}

struct Collector final : ZEFVisitorAdapter {
    HRESULT Visit(ZEFBaseUnknown* object) override {
        visited.Append(object);
        return S_OK;
    }

    List visited;
};

TEST_F(AttributeServices, VisitTheParametersOfAFeatureThenItsViews) {
    const auto visit = [](const ZEFBaseUnknown_var& object, bool withViews) {
        const auto collector = ZEFMake<Collector>();
        ZEFDru_VisitNewLitt(object, collector, withViews);
        return collector->visited;
    };
    const List parameters{height, AttributeParameter(pad, "Unfit"), label};
    EXPECT_EQ(visit(pad, false), parameters);
    EXPECT_EQ(visit(pad, true).Size(), 2 * parameters.Size());
    EXPECT_TRUE(visit(container, true).IsEmpty());
}

TEST_F(AttributeServices, GiveTheParameterOfAnAttributeAndMakeItOnlyOnRequest) {
    ZEFDru_SetSpecObject(pad, "Owned", width);
    EXPECT_EQ(ZEFDru_GetParm(pad, "Height", false), height);
    EXPECT_EQ(ZEFDru_GetParm(pad, "Owned", false), width);
    EXPECT_FALSE(ZEFDru_GetParm(pad, "Plain", false) || ZEFDru_GetParm(pad, "Missing", true));
    EXPECT_EQ(ZEFDru_GetParm(pad, "Plain", true)->Type()->Name(), "Real");

    // A feature can name the attribute of another whose parameter it stands for.
    const ZEFISpecAttrAccess_var reference =
        NewFeature("Reference", {{.name = "ReferenceAttributeName", .kind = TCKind::String}});
    const ZEFISpecAttrKey_var named = reference->GetAttrKey("ReferenceAttributeName");
    ZEFIDruParm_var found;
    for (const auto& [attribute, expected] :
         {std::pair{"Label", label}, std::pair{"Missing", ZEFIDruParm_var()}}) {
        reference->SetString(named, attribute);
        EXPECT_EQ(zefdru_isnewlittref(reference, pad, found), bool(expected)) << attribute;
        EXPECT_EQ(found, expected) << attribute;
    }
    EXPECT_FALSE(zefdru_isnewlittref(pad, pad, found));
}

TEST_F(AttributeServices, FindTheHomeOfEveryKindOfParameter) {
    const ZEFIDruParm_var inMemory = ZEFDruGetParmFactory()->CreateReal("R", 1);
    EXPECT_TRUE(ZEFDru_IsVolatile(inMemory));
    EXPECT_FALSE(ZEFDru_IsVolatile(width) || ZEFDru_IsVolatile(height) ||
                 ZEFDru_GetFeatContainer(inMemory));
    EXPECT_EQ(ZEFDru_GetObjKey(height), Key("Height"));

    ZEFDru_SetSpecObject(pad, "Owned", width);
    const ZEFBaseUnknown_var proxy = ProxyOf(height);
    ZEFErrorLog::Clear();
    for (const ZEFBaseUnknown_var& parameter : List{width, height, proxy}) {
        ZEFISpecObject_var father;
        EXPECT_EQ(ZEFDru_GetFather(parameter, father), parameter != width);
        EXPECT_EQ(father, pad);
        EXPECT_EQ(ZEFDru_GetFeatContainer(parameter), container);
        EXPECT_EQ(ZEFIParmSelector_var(parameter)->SelectedLiteral(), parameter);
    }
    EXPECT_EQ(ZEFErrorLog::Entries(">DRU-LITT_1").size(), 1U);
}

TEST_F(AttributeServices, GiveTheCallbackManagerThatSendsTheEventsOfAParameter) {
    EXPECT_FALSE(ZEFDru_GetCallbackManager(nullptr, false));
    for (const ZEFIDruParm_var& parameter : {height, width})
        for (const bool featureEvents : {false, true}) {
            HeardEvents events(ZEFDru_GetCallbackManager(parameter, featureEvents));
            parameter->Valuate(featureEvents ? "3mm" : "4mm");
            EXPECT_EQ(events.Take(), "OnChangeValue") << parameter->Name() << featureEvents;
        }
}

TEST_F(AttributeServices, ReferToEveryKindOfParameterThatCanBeStored) {
    const ZEFBaseUnknown_var proxy = ProxyOf(width);
    const auto many = [&] {
        return *ZEFDru_ListSpecObjects(pad, Key("Many"), ZEFIDruParm::ClassId());
    };
    const ZEFIDruParm_var inMemory = ZEFDruGetParmFactory()->CreateReal("R", 1);
    for (const ZEFBaseUnknown_var& object : List{width, height, inMemory, proxy})
        ZEFDru_SetSpecObject(pad, "Many", object);
    ZEFDru_ReplaceSpecObject(pad, Key("Many"), height, label);
    EXPECT_EQ(many(), (List{width, label, proxy}));
    for (const ZEFBaseUnknown_var& object : many())
        ZEFDru_RemoveSpecObject(pad, Key("Many"), object);
    EXPECT_EQ(ZEFDru_ListSize(pad, Key("Many")), 0);

    // A position of a list of anything is removed for a feature, not for what it cannot hold.
    const ZEFISpecAttrAccess_var bag =
        NewFeature("Bag", {{.name = "Mixed", .kind = TCKind::List, .elementKind = TCKind::Any}});
    const ZEFISpecAttrKey_var mixed = bag->GetAttrKey("Mixed");
    bag->SetDouble(mixed, 1.5, 1);
    ZEFDru_RemoveSpecObject(bag, mixed, inMemory, 1);
    EXPECT_EQ(ZEFDru_ListSize(bag, mixed), 1);

    ZEFBaseUnknown_var held;
    ZEFDru_SetSpecObject(pad, "One", width);
    ZEFDru_ReplaceSpecObject(pad, Key("One"), width, height);
    EXPECT_TRUE(ZEFDru_GetSpecObjectAtt(ZEFISpecObject_var(pad)->GetAttribute("One"), held));
    EXPECT_EQ(held, height);
    ZEFDru_SetSpecObject(pad, "One", nullptr);
    EXPECT_FALSE(ZEFDru_GetSpecObject(pad, "One", held));
}

class TechnicalPaths final : public ZEFISpecAttrTechno {
    ZEF_DECLARE_CLASS(TechnicalPaths)

public:
    HRESULT SetTechnicalPath(const ZEFISpecAttrKey_var& key, const ZEFUnicodeString& path,
                             int) override {
        written = key->GetName() + "=" + path;
        return S_OK;
    }

    ZEFUnicodeString written;
};

ZEF_REGISTER(DataExtension<TechnicalPaths, ZEFISpecAttrTechno>("PadType"));

TEST_F(AttributeServices, ReferToATechnologicalParameterByItsPath) {
    const auto techno =
        ZEFMake<ZEFDruParmTechno>(width->Type(), "Hole.Depth", "Depth", false, width);
    EXPECT_TRUE(ZEFDru_IsTechno(techno));
    ZEFDru_SetSpecObject(pad, "One", techno);
    EXPECT_EQ(ZEFHandle<TechnicalPaths>(ZEFISpecAttrTechno_var(pad))->written, "One=Hole.Depth");
    EXPECT_FALSE(pad->HasValue(Key("One")));
}

TEST_F(AttributeServices, FallBackOnTheAttributeOfAnOlderDocument) {
    const auto expect = [&](bool migrate, HRESULT result, const ZEFIDruParm_var& expected) {
        bool migrated = true;
        ZEFIDruParm* parameter = nullptr;
        EXPECT_EQ(ZEFDruMigr_GetParm(pad.Get(), Key("One").Get(), Key("Height").Get(), migrate,
                                     migrated, &parameter),
                  result);
        EXPECT_EQ(ZEFIDruParm_var::Adopt(parameter), expected);
        EXPECT_EQ(migrated, expected == height);
    };
    expect(true, S_FALSE, nullptr);
    height->Valuate("1mm");
    expect(false, S_FALSE, nullptr);
    expect(true, S_OK, height);
    ZEFDru_SetSpecObject(pad, "One", width);
    expect(true, S_OK, width);
    ZEFDru_SetSpecObject(pad, "One", root);
    expect(true, E_FAIL, nullptr);
}

TEST_F(AttributeServices, GiveTheTextsOfAttributeValues) {
    const ZEFISpecValueFactory_var texts = ZEFCreateClassInstance("ZEFDruValueFactory");
    ZEFDru_SetSpecObject(pad, "One", width);
    height->Valuate(0.0125);
    ZEFUnicodeString text;
    EXPECT_FALSE(texts->GetValueText("One", pad, "OTHER", text));
    EXPECT_TRUE(texts->GetValueText("One", pad, "SHOWFORMAT", text));
    EXPECT_EQ(texts->GetValueInCurrentUnit(pad, Key("Plain"), text), S_FALSE);
    EXPECT_EQ(texts->GetValueInCurrentUnit(pad, Key("Many"), text), E_FAIL);
    EXPECT_EQ(text, "10mm");
    EXPECT_EQ(texts->GetValueInCurrentUnit(pad, Key("Height"), text), S_OK);
    EXPECT_EQ(text, "12.5");
}

TEST_F(AttributeServices, CheckAndConvertModelValues) {
    const struct {
        const char* type;
        Kind kind;
        HRESULT result;
    } cases[] = {{"LENGTH", Kind::Double, S_OK},    {"LENGTH", Kind::Integer, E_FAIL},
                 {"Boolean", Kind::Boolean, S_OK},  {"Boolean", Kind::Integer, S_OK},
                 {"Boolean", Kind::Double, E_FAIL}, {"Nonsense", Kind::String, E_UNEXPECTED}};
    for (const auto& [type, kind, result] : cases)
        EXPECT_EQ(ZEFDruCheckSharpType(type, kind), result) << type;

    ZEFVutAny output;
    const auto convert = [&](const char* type, const ZEFVutAny& input) {
        return ZEFDruConvertToModelValue(ZEFDruTypeDico::FindSU(type, true), input, output);
    };
    EXPECT_EQ(convert("Boolean", ZEFVutAny(true)), S_OK);
    EXPECT_EQ(output, ZEFVutAny(2));
    EXPECT_EQ(convert("Magnitude", ZEFVutAny(1.0)), S_OK);
    EXPECT_EQ(convert("Real", ZEFVutAny("2.5")), S_OK);
    EXPECT_TRUE(FAILED(convert("Real", ZEFVutAny("two"))));
    EXPECT_EQ(convert("Real", ZEFVutAny()), E_FAIL);
    EXPECT_EQ(convert("ParameterSet", ZEFVutAny(1)), E_UNEXPECTED);
    EXPECT_EQ(output, ZEFVutAny(2.5));
}

TEST_F(AttributeServices, PresentAnEnumerationAsAType) {
    const ZEFIEnumere_var colours =
        ZEFDruGetParmFactory()->CreateEnumereType("Colour", {"red", "green"});
    const ZEFIDruType_var type = ZEFDruGetQOPEnumereType(*colours);
    EXPECT_NE(type, colours);
    EXPECT_EQ(type->Name(), "Colour");
    EXPECT_TRUE(type->IsaKindOf(ZEFParmDictionary::EnumType));
    EXPECT_EQ(ZEFIEnumere_var(type)->LocateValue("green"), 2);
    int index = 0;
    EXPECT_EQ(ZEFIEnumereType_var(type)->IndexOf("red", index), S_OK);
    EXPECT_EQ(index, 1);
}

class MORVADimension : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(MORVADimension, ZEFBaseUnknown)
};

class ScriptedDimension final : public MORVADimension {
    ZEF_DECLARE_CLASS(ScriptedDimension)
};

ZEF_REGISTER(CodeExtension<ScriptedDimension, MORVADimension>("ZEFSpecNewLitt"));

TEST_F(AttributeServices, GiveScriptsTheInterfaceOfTheParametersType) {
    ZEFBaseUnknown* object = nullptr;
    EXPECT_EQ(ZEFIBaseAccess_var(label)->GetAutomationObject(&object), E_NOINTERFACE);
    ASSERT_EQ(ZEFIBaseAccess_var(height)->GetAutomationObject(&object), S_OK);
    EXPECT_STREQ(ZEFBaseUnknown_var::Adopt(object)->IsA(), "ScriptedDimension");
}

class DrawnNode final : public ZEFIRedrawEvent {
    ZEF_DECLARE_CLASS(DrawnNode)

public:
    void Redraw() override { requests += "node "; }
    void RedrawDeleted() override { requests += "deleted "; }
    void RedrawDisplay() override { requests += "display "; }
    void RedrawChildren() override { requests += "children "; }

    std::string requests;
};

// A parameter of another library, which is a feature that holds itself as its value.
class ForeignParameter final : public ZEFDruParmAdapter {
    ZEF_DECLARE_CLASS(ForeignParameter)

public:
    void ValuateObject(const ZEFBaseUnknown_var& object) override { taken = object.Identity(); }

    const ZEFBaseUnknown* taken = nullptr;
};

ZEF_REGISTER(DataExtension<DrawnNode, ZEFIRedrawEvent>("Foreign"));
ZEF_REGISTER(DataExtension<ForeignParameter, ZEFDruParmAdapter>("Foreign")
                 .Adapts<ZEFIDruParm, ZEFIParmEvents>());

TEST_F(AttributeServices, AParameterOfAnotherLibraryTakesObjectsAndIsRedrawn) {
    const ZEFIDruParm_var foreign = NewFeatureOfType("Foreign");
    const ZEFHandle<ForeignParameter> extension = foreign;
    std::string& requests = ZEFHandle<DrawnNode>(ZEFIRedrawEvent_var(foreign))->requests;
    EXPECT_EQ(foreign->Value()->AsObject(), foreign);
    EXPECT_THROW(foreign->SetHidden(true), ZEFDruException::ThrowSmartPtr);

    const ZEFEventSubscriber listener;
    int attributeChanges = 0;
    listener.AddCallback(foreign.Get(), ZEFAttrValNotification::ClassName(),
                         [&](const ZEFEventCall&) { ++attributeChanges; });
    const ZEFIDruInst_var value = ZEFDruGetParmFactory()->CreateObjectParm(pad)->Value();
    for (const bool changed : {false, true}) extension->DoValuate(changed, value);
    EXPECT_EQ(extension->taken, pad.Identity());
    EXPECT_EQ(attributeChanges, 1);

    extension->SendChangeVisuNotification();
    extension->remove(LifeCycleObject::kDelete);
    EXPECT_EQ(requests, "node node display deleted ");
}

TEST_F(AttributeServices, AnObjectOfAnotherLibraryAnswersForItsType) {
    struct Counter : ZEFDruObject {
        ZEFIDruType_var Type() const override { return ZEFParmDictionary::IntegerType; }
    } counter;
    EXPECT_TRUE(counter.IsaInteger() && counter.IsaKindOf(ZEFParmDictionary::RealType));
    EXPECT_FALSE(counter.Isa(ZEFParmDictionary::RealType) || counter.IsaString() ||
                 counter.IsNamed());
    EXPECT_THROW(counter.Rename("Count"), ZEFDruInvalidType::ThrowSmartPtr);
}

}  // namespace
