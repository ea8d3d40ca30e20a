/*
 * Exercises the attributes of a feature: dynamic ones, parameters published on it, those that its
 * types describe and accessors serve, and those that an extension serves. The cases reach one
 * object through two handles, one for reading and writing values and one for adding, renaming and
 * removing attributes, and Use() moves both together. A recording listener shows which events were
 * sent. Reload() shows what the document has stored, and after it the feature has to be found
 * again and passed to Use().
 */
#include "tests/support/DocumentTest.h"
#include "tests/support/RecordingListener.h"

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/instances/ZEFDruBasicAdapter.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <platform/component/Registration.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/features/ZEFIFelExtendable.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFIAttributeAccess.h>
#include <platform/knowledge/ZEFIAttributesDescription.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIDynamicAttributes.h>
#include <platform/knowledge/ZEFIInstanceExtension.h>
#include <platform/knowledge/ZEFIList.h>
#include <platform/knowledge/ZEFITypeDictionary.h>
#include <platform/knowledge/ZEFIValue.h>
#include <platform/text/ZEFTime.h>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Mode = ZEFIDruParm::UserAccessMode;

// Takes metres, while Show() answers in millimetres: 0.025 reads 25mm.
ZEFIValue_var Length(double metres) {
    return ZEFParmDictionary::GetVolatileFactory()->CreateLength({}, metres);
}

// A dynamic attribute is listed with a star.
std::vector<std::string> Listed(const ZEFIAttributesDescription_var& object,
                                bool recursive = false) {
    ZEFListValZEFAttributeInfos attributes;
    EXPECT_EQ(object->List(&attributes, recursive), S_OK);
    std::vector<std::string> names;
    for (const ZEFAttributeInfos& attribute : attributes)
        names.emplace_back((attribute.Name() + (attribute.IsDynamic() ? "*" : "")).View());
    return names;
}

// Implements the value interface but is no parameter, and its conversions fail. It makes Add fail
// on the value alone, with a good name and type.
class ValueWithoutParameter final : public ZEFIValue {
public:
    bool IsSet() const override { return true; }
    void Unset() override {}
    bool IsReadOnly() const override { return true; }
    void SetReadOnly(bool) override {}
    bool IsConst() const override { return true; }
    void SetConst(bool) override {}
    ZEFUnicodeString Show() const override { return {}; }
    HRESULT AsInteger(int&) const override { return E_FAIL; }
    int AsInteger() const override { return 0; }
    HRESULT AsReal(double&) const override { return E_FAIL; }
    double AsReal() const override { return 0; }
    HRESULT AsString(ZEFUnicodeString&) const override { return E_FAIL; }
    ZEFUnicodeString AsString() const override { return {}; }
    HRESULT AsBoolean(bool&) const override { return E_FAIL; }
    bool AsBoolean() const override { return false; }
    HRESULT AsObject(ZEFBaseUnknown_var&) const override { return E_FAIL; }
    ZEFBaseUnknown_var AsObject() const override { return nullptr; }
    bool Compare(const ZEFIValue_var&) const override { return false; }
    HRESULT AsDate(ZEFTime&) const override { return E_FAIL; }
    ZEFTime AsDate() const override { return {}; }
};

// Serves every attribute from one value, which a new accessor starts at 1 m.
class SharedValueAccess final : public ZEFIAttributeAccess {
    ZEF_DECLARE_CLASS(SharedValueAccess)

public:
    HRESULT SetValue(const ZEFIInstance_var&, const ZEFUnicodeString&,
                     const ZEFIValue_var& value) override {
        // Neither the instance nor the name is looked at, so what is written to Span is read back
        // from Sag.
        _metres = value->AsReal();
        return S_OK;
    }
    ZEFIValue_var GetValue(const ZEFIInstance_var&, const ZEFUnicodeString&) const override {
        return Length(_metres);
    }

private:
    double _metres = 1;
};

// Types name their accessor as a text, here the class name, and the engine creates it from that.
ZEF_REGISTER(Implementation<SharedValueAccess, ZEFIAttributeAccess>().Creatable());

class Coating final : public ZEFIInstanceExtension {
public:
    explicit Coating(ZEFIType_var type) : _type(std::move(type)) {}

    HRESULT ListSupportedTypes(ZEFListValZEFIType_var& types) const override {
        types.Append(_type);
        return S_OK;
    }
    HRESULT SetValue(const ZEFUnicodeString& name, const ZEFIValue_var& value) override {
        if (name != "Thickness") return E_FAIL;
        _thickness = value;
        return S_OK;
    }
    // Null for a foreign name, and also for Thickness before it has been set.
    ZEFIValue_var GetValue(const ZEFUnicodeString& name) const override {
        return name == "Thickness" ? _thickness : nullptr;
    }

private:
    ZEFIType_var _type;
    ZEFIValue_var _thickness;
};

class AttributesTest : public DocumentTest {
protected:
    // Both handles have to point to the same object, so a test that switches to the root or to a
    // reloaded feature goes through here.
    void Use(const ZEFBaseUnknown_var& feature) {
        instance = feature;
        dynamic = feature;
    }

    static ZEFIType_var NewType(const ZEFUnicodeString& name,
                                const ZEFIType_var& superType = nullptr,
                                const ZEFListValZEFAttributeInfos& attributes = {}) {
        const ZEFITypeDictionary_var dictionary = ZEFGlobalFunctions::GetTypeDictionary();
        ZEFIType_var type;
        EXPECT_EQ(
            dictionary->CreateType(name, name, superType, type, &attributes, ZEFUnicodeString()),
            S_OK);
        EXPECT_EQ(dictionary->AddType(type, {}, true), S_OK);
        return type;
    }

    // Counts in the container, not on a feature, so a parameter that a failed Add left behind
    // without an owner shows.
    int ParameterCount() const { return container->ListMembers(ZEFIDruParm::ClassName()).Size(); }

    const ZEFIType_var length = ZEFParmDictionary::LengthType;
    ZEFIInstance_var instance = NewFeature("Pad");
    ZEFIDynamicAttributes_var dynamic = instance;
};

TEST_F(AttributesTest, DynamicAttributeLivesThroughSetRenameReloadAndRemoval) {
    auto listener = RecordingListener::On(instance);
    ASSERT_EQ(dynamic->Add("Width", length, nullptr), S_OK);
    EXPECT_THAT(listener->Heard(), ElementsAre("Added Width"));
    EXPECT_THAT(Listed(instance), ElementsAre("Width*"));
    EXPECT_EQ(dynamic->Add("Width", length, nullptr), E_FAIL);

    EXPECT_EQ(instance->SetValue("Width", Length(0.025)), S_OK);
    EXPECT_THAT(listener->Heard(), ElementsAre("Changed Width"));
    EXPECT_EQ(dynamic->Rename("Width", "Depth"), S_OK);
    // Heard() returns what came since its last call. On an ordinary feature the event carries the
    // new name twice; on the root, as below, the old and the new one.
    EXPECT_THAT(listener->Heard(), ElementsAre("Renamed Depth Depth"));

    Reload();
    Use(Find("Pad"));
    // The earlier listener was attached to the object from before the reload.
    listener = RecordingListener::On(instance);
    EXPECT_FALSE(instance->GetValue("Width"));
    EXPECT_EQ(instance->GetValue("Depth")->Show(), "25mm");

    EXPECT_EQ(dynamic->Remove("Depth"), S_OK);
    EXPECT_THAT(listener->Heard(), ElementsAre("Removed Depth"));
    EXPECT_THAT(Listed(instance), IsEmpty());
    EXPECT_EQ(dynamic->Remove("Depth"), E_FAIL);
    EXPECT_EQ(dynamic->Rename("Depth", "Width"), E_FAIL);
    EXPECT_EQ(instance->SetValue("Depth", Length(1)), E_FAIL);
}

TEST_F(AttributesTest, RootKeepsItsAttributesInTheParameterSet) {
    Use(root);
    const auto listener = RecordingListener::On(instance);
    ASSERT_EQ(dynamic->Add("Width", length, Length(0.01)), S_OK);
    // Held across the removal: the father is the parameter set rather than the root, and null once
    // the attribute is gone.
    const ZEFISpecObject_var width = instance->GetValue("Width");
    EXPECT_EQ(width->GetFather(), ZEFDruParmServices::GetCurrentParameterSet(root));
    EXPECT_EQ(instance->GetValue("Width")->Show(), "10mm");
    EXPECT_THAT(Listed(instance), ElementsAre("Width*"));

    EXPECT_EQ(dynamic->Rename("Width", "Depth"), S_OK);
    EXPECT_EQ(dynamic->Remove("Depth"), S_OK);
    EXPECT_FALSE(width->GetFather());
    EXPECT_THAT(listener->Heard(),
                ElementsAre("Added Width", "Renamed Width Depth", "Removed Depth"));
}

TEST_F(AttributesTest, RootLosesAnAttributeThatItPublishesItself) {
    Use(root);
    ZEFDruParmServices::GetParameterSet(root);
    const ZEFIDruParm_var width = factory->CreateLength("Width", 0.01);
    // Dynamic access is what makes the published parameter removable; for Height, published on a
    // feature without it further down, removal is refused.
    width->SetUserAccess(Mode::Dynamic);
    const auto listener = RecordingListener::On(instance);
    root->Append(width);
    EXPECT_THAT(listener->Heard(), ElementsAre("Added Width"));

    EXPECT_EQ(dynamic->Remove("Width"), S_OK);
    EXPECT_FALSE(instance->GetValue("Width"));
    EXPECT_THAT(listener->Heard(), ElementsAre("Removed Width"));
}

TEST_F(AttributesTest, FailedAddLeavesNothingAndTellsNobody) {
    // Runs on a feature and on the root, which keep their attributes in different places.
    for (const ZEFBaseUnknown_var& feature :
         {ZEFBaseUnknown_var(instance), ZEFBaseUnknown_var(root)}) {
        Use(feature);
        const auto listener = RecordingListener::On(instance);
        EXPECT_EQ(dynamic->Add("Width", length, ZEFMake<ValueWithoutParameter>()), E_FAIL);
        EXPECT_EQ(dynamic->Add("Width", nullptr, Length(1)), E_FAIL);
        // A parameter created before the failure was noticed has to be taken back.
        EXPECT_EQ(ParameterCount(), 0);
        EXPECT_THAT(listener->Heard(), IsEmpty());
    }
}

TEST_F(AttributesTest, DeletedOrClosedFeatureTakesNoAttribute) {
    LifeCycleObject_var(instance)->remove();
    EXPECT_EQ(dynamic->Add("Width", length, nullptr), E_FAIL);
    EXPECT_EQ(ParameterCount(), 0);

    Use(NewFeature("Hole"));
    // Added while the document is still open, so that the refusal after closing is due to the
    // closing and not to a missing attribute.
    dynamic->Add("Depth", length, nullptr);
    Close();
    EXPECT_EQ(dynamic->Add("Width", length, nullptr), E_FAIL);
    EXPECT_EQ(instance->SetValue("Depth", Length(1)), E_FAIL);
    EXPECT_FALSE(instance->GetOwner());
}

TEST_F(AttributesTest, StaticAttributeIsWrittenOnlyWithFullAccessAndNeverRemoved) {
    const ZEFIDruParm_var height = factory->CreateLength("Height", 0.01);
    ZEFIParmPublisher_var(instance)->Append(height);
    EXPECT_THAT(Listed(instance), ElementsAre("Height"));
    EXPECT_EQ(dynamic->Remove("Height"), E_FAIL);
    EXPECT_EQ(instance->SetValue("Height", ZEFMake<ValueWithoutParameter>()), E_FAIL);

    // These three modes refuse; Full, below, accepts. The value is checked after the loop, since
    // E_FAIL alone does not show that it stayed untouched.
    for (const Mode mode : {Mode::Internal, Mode::ReadOnly, Mode::Writable}) {
        height->SetUserAccess(mode);
        EXPECT_EQ(instance->SetValue("Height", Length(0.02)), E_FAIL);
    }
    EXPECT_EQ(height->Show(), "10mm");
    height->SetUserAccess(Mode::Full);
    EXPECT_EQ(instance->SetValue("Height", Length(0.02)), S_OK);
    EXPECT_EQ(height->Show(), "20mm");
}

TEST_F(AttributesTest, SupportedTypesAreStoredAndCoverTheirSuperTypes) {
    const ZEFIType_var solid = NewType("Solid");
    const ZEFIType_var block = NewType("Block", solid);
    EXPECT_EQ(instance->Type()->Name(), "Feature");
    EXPECT_FALSE(instance->IsSupporting(solid));
    EXPECT_EQ(dynamic->AddTypeSupport(nullptr), E_FAIL);
    EXPECT_EQ(dynamic->AddTypeSupport(block), S_OK);
    // Solid is already covered as the super-type of Block, and a type that is covered cannot be
    // added again.
    EXPECT_EQ(dynamic->AddTypeSupport(solid), E_FAIL);

    Reload();
    Use(Find("Pad"));
    // The answer is the supporting object, here the feature itself, not a truth value.
    EXPECT_EQ(instance->IsSupporting(solid), instance);
    // A type has to have been added itself to be removed. Solid comes through Block and goes with
    // it, as the last check shows.
    EXPECT_EQ(dynamic->RemoveTypeSupport(solid), E_FAIL);
    EXPECT_EQ(dynamic->RemoveTypeSupport(nullptr), E_FAIL);
    EXPECT_EQ(dynamic->RemoveTypeSupport(block), S_OK);
    EXPECT_FALSE(instance->IsSupporting(solid));
}

TEST_F(AttributesTest, TypesDescribeAttributesThatAccessorsServe) {
    // Sag differs from Span in not being writable; both name the same accessor and so share one
    // value.
    const auto served = [&](const char* name, const char* nlsName, bool writable) {
        return ZEFAttributeInfos(length, name, nlsName, writable, false, true, "SharedValueAccess");
    };
    dynamic->Add("Width", length, nullptr);
    dynamic->AddTypeSupport(NewType("Beam", nullptr,
                                    {served("Span", "Portee", true), served("Sag", "Fleche", false),
                                     ZEFAttributeInfos(length, "Width", "Width")}));

    // The dynamic Width hides the one that the Beam type describes, so the name appears with its
    // star and not without.
    const std::vector<std::string> all = Listed(instance, true);
    EXPECT_THAT(all, testing::IsSupersetOf({"Width*", "Span", "Sag"}));
    EXPECT_THAT(all, testing::Not(testing::Contains("Width")));

    const ZEFIAttributesDescription_var description = instance;
    std::unique_ptr<ZEFAttributeInfos> found;
    EXPECT_EQ(description->List(nullptr, false), E_INVALIDARG);
    ASSERT_EQ(description->FindByNLSName("Portee", found), S_OK);
    EXPECT_EQ(found->Name(), "Span");
    // Unlike the listing, the search by name gives the type's description, which is not dynamic.
    ASSERT_EQ(description->FindByName("Width", found), S_OK);
    EXPECT_FALSE(found->IsDynamic());
    // Portee is an NLS name, which FindByName does not match; the failure also clears what the
    // previous search had found.
    EXPECT_EQ(description->FindByName("Portee", found), E_FAIL);
    EXPECT_FALSE(found);

    EXPECT_EQ(instance->SetValue("Span", Length(3)), S_OK);
    EXPECT_EQ(instance->SetValue("Sag", Length(4)), E_FAIL);
    // The 3 comes from Span through the shared accessor; had the refused write to Sag gone
    // through, it would be 4.
    EXPECT_DOUBLE_EQ(instance->GetValue("Sag")->AsReal(), 3);
    // Drops the accessor with its 3, so the next reading creates one that starts at 1.
    ZEFDruBasicAdapter::CleanAccessors();
    EXPECT_DOUBLE_EQ(instance->GetValue("Sag")->AsReal(), 1);
}

TEST_F(AttributesTest, ExtensionsAddTypesAndServeWhatNoParameterDoes) {
    const ZEFIType_var coated = NewType("Coated");
    ZEFIFelExtendable_var(instance)->AddExtension(ZEFMake<Coating>(coated));
    EXPECT_TRUE(instance->IsSupporting(coated));
    // No parameter and no extension knows Colour. Thickness is no parameter either, but Coating
    // accepts it.
    EXPECT_EQ(instance->SetValue("Colour", Length(1)), E_FAIL);
    EXPECT_EQ(instance->SetValue("Thickness", Length(0.002)), S_OK);
    EXPECT_EQ(instance->GetValue("Thickness")->Show(), "2mm");

    // A parameter goes before an extension: Thickness now reads 5mm although Coating was given
    // 2mm.
    dynamic->Add("Thickness", length, Length(0.005));
    EXPECT_EQ(instance->GetValue("Thickness")->Show(), "5mm");
}

TEST_F(AttributesTest, ListOfObjectsBecomesAValue) {
    const ZEFIValue_var value =
        ZEFDruBasicAdapter::CreateZEFIValueFromList("Both", {instance, root});
    const ZEFIList_var list = value->AsObject();
    ZEFBaseUnknown_var second;
    ASSERT_EQ(list->Size(), 2);
    // Positions count from 1, so 2 is the last of the two elements.
    EXPECT_EQ(list->GetElement(2, second), S_OK);
    EXPECT_EQ(second, root);
    EXPECT_EQ(ZEFIDruParm_var(list)->Name(), "Both");
}

}  // namespace
