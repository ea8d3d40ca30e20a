/*
 * Checks the instance that describes a parameter by its type name and its value as text, the type
 * that creates such instances, and the expert driver switch. Value is not stored on its own but
 * read from the other two attributes, so the tests change those and look at what Value becomes.
 */
#include "tests/support/DocumentTest.h"

#include <pelmarix/instances/ZEFDruParameterInstance.h>
#include <pelmarix/stored/ZEFDruExpertDriver.h>
#include <platform/component/FunctionLookup.h>
#include <platform/component/ZEFObject.h>
#include <platform/knowledge/ZEFIDelegateInstanciation.h>
#include <platform/knowledge/ZEFIInstanciation.h>
#include <platform/knowledge/ZEFIType.h>
#include <platform/knowledge/ZEFIValue.h>

namespace {

using ParameterInstanceTest = DocumentTest;

TEST_F(ParameterInstanceTest, IsASnapshotWhoseValueIsReadBackFromItsText) {
    const ZEFIDruParm_var width = factory->CreateLength("Width", 0.0123456);
    const ZEFIInstance_var instance = ZEFDruParameterInstance::createParameterInstance(width);
    // Comes after the instance was made and must not show in it.
    width->Valuate(1.0);
    EXPECT_EQ(instance->GetValue("TypeName")->AsString(), "LENGTH");
    EXPECT_EQ(instance->GetValue("ValueAsString")->AsString(), "12.346mm");
    // The text was rounded from 12.3456mm to 12.346mm, so reading it back gives 0.012346 and not
    // the original 0.0123456. The narrow tolerance tells the two apart.
    EXPECT_NEAR(instance->GetValue("Value")->AsReal(), 0.012346, 1e-12);
    EXPECT_FALSE(instance->GetValue("Name"));

    const auto set = [&](const char* name, const char* text) {
        return instance->SetValue(name, factory->CreateString({}, text));
    };
    // Value follows from the other attributes and cannot be set itself.
    EXPECT_EQ(set("Value", "1mm"), E_FAIL);
    EXPECT_EQ(instance->SetValue("TypeName", nullptr), E_FAIL);
    EXPECT_EQ(set("TypeName", "Integer"), S_OK);
    EXPECT_EQ(set("ValueAsString", "7"), S_OK);
    EXPECT_EQ(instance->GetValue("Value")->AsInteger(), 7);
    set("TypeName", "NoSuchType");
    // Without a known type the text "7" cannot be read, so there is no value.
    EXPECT_FALSE(instance->GetValue("Value"));
}

TEST_F(ParameterInstanceTest, IsWhatTheTypeParameterInstantiates) {
    // No parameter is needed just to get at the type.
    const ZEFIType_var type = ZEFDruParameterInstance::createParameterInstance(nullptr)->Type();
    ASSERT_EQ(type->Name(), "Parameter");
    ZEFIInstance_var made;
    ASSERT_EQ(ZEFIInstanciation_var(type)->InstanciateObject(document, "P", made), S_OK);
    EXPECT_EQ(made->GetValue("TypeName")->AsString(), "");

    const ZEFIDelegateInstanciation_var delegate =
        ZEFCreateClassInstance("ZEFDruParameterInstanciation");
    EXPECT_EQ(delegate->Instanciate("Feature", made), E_FAIL);
    // The refused call leaves the instance made earlier in place.
    EXPECT_TRUE(made);
}

TEST(ExpertDriver, IsFoundByItsPlainNameAndFollowsTheSwitch) {
    const auto isExpert = ZEFGetFunctionAddress<int()>("ZEFPelmarix", "ZEFIsExpertDriver");
    ASSERT_TRUE(isExpert);
    EXPECT_EQ(isExpert(), 1);
    // The function looks at the variable at each call, so the change shows at once.
    ZEFDruNewExpertDriver = 0;
    EXPECT_EQ(isExpert(), 0);
}

}  // namespace
