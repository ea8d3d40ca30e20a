#include "tests/support/Allocations.h"
#include "tests/support/DocumentTest.h"

#include <pelmarix/types/ZEFDruType.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <pelmarix/units/ZEFDruDecodeValue.h>
#include <platform/documents/ZEFSession.h>
#include <platform/features/StartUps.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>

#include <gmock/gmock.h>

namespace {

using Dico = ZEFDruTypeDico;
using testing::Contains;
using testing::ElementsAre;

// The registry holds the only reference.
HRESULT Add(const char* name, const char* superType) {
    return Dico::AddType(ZEFDruType::CreateDruType(name, Dico::FindType(superType), {}).Get());
}

std::vector<ZEFUnicodeString> SubTypesOf(const char* name) {
    ZEFListValZEFIType_var types;
    EXPECT_EQ(Dico::FindType(name)->ScanSubTypes(types), S_OK);
    std::vector<ZEFUnicodeString> names;
    for (const ZEFIType_var& type : types) names.push_back(type->Name());
    return names;
}

TEST(Registry, LoadsWithoutASessionAndAgainAfterAClear) {
    static ZEFIDruType_var kept;
    for (int load = 0; load < 2; ++load) {
        kept = Dico::FindType("length");
        Dico::RegisterStaticVar(kept);
        EXPECT_EQ(kept->Name(), "LENGTH");
        EXPECT_EQ(ZEFIDruMagnitude_var(kept)->StorageUnit()->Symbol(), "mm");
        EXPECT_EQ(Dico::FindUnitBySymbol("mm")->Magnitude(), kept);
        EXPECT_EQ(Dico::GetBasicType(DruBooleanKind), Dico::FindType("BOOLEAN"));
        EXPECT_EQ(Dico::GetBasicType(DruDateKind), Dico::FindType("Date"));
        Dico::Clear();
        EXPECT_FALSE(kept);
    }
    EXPECT_DEATH(Dico::GetBasicType(DruObjectKind), "AssertionFailed:type");
}

TEST(Registry, AnExactLookupAllocatesNothing) {
    if (!CanCountAllocations()) GTEST_SKIP();
    const ZEFUnicodeString name = "Integer";
    Dico::FindType(name);
    EXPECT_EQ(AllocationsDuring([&] { Dico::FindType(name); }).count, 0U);
}

TEST(Registry, NamesIgnoreCaseAndSymbolsDoNot) {
    EXPECT_EQ(Dico::FindUnit("inch")->Symbol(), "in");
    EXPECT_EQ(Dico::FindUnitBySymbol("MM"), nullptr);
    EXPECT_EQ(Dico::FindType("Gizmo"), nullptr);
    EXPECT_EQ(Add("Gizmo", "Real"), S_OK);
    EXPECT_EQ(Add("gizmo", "Real"), E_FAIL);
    EXPECT_EQ(Dico::AddType(nullptr), E_POINTER);
    EXPECT_EQ(Dico::RemoveType("GIZMO"), S_OK);
    EXPECT_EQ(Dico::FindType("Gizmo"), nullptr);
    EXPECT_EQ(Dico::RemoveType("Gizmo"), E_FAIL);
}

TEST(Registry, HandsAUnitOutAsAType) {
    const int count = Dico::ListTypes().Size();
    const ZEFIDruType* inch = Dico::FindType("inch");
    EXPECT_EQ(inch->Name(), "INCH");
    EXPECT_EQ(ZEFIType_var(inch)->UserName(), "Inch");
    EXPECT_FALSE(inch->GetSuperType());
    EXPECT_EQ(Dico::FindType("INCH"), inch);
    EXPECT_EQ(Dico::ListTypes().Size(), count + 1);
}

TEST(Registry, AnAddedMagnitudeJoinsThoseOfTheCatalogue) {
    for (const char* name : {"BEFORE_LISTING", "AFTER_LISTING"}) {
        ASSERT_EQ(Add(name, "Magnitude"), S_OK);
        const auto& magnitudes = Dico::ListMagnitudes();
        EXPECT_EQ(magnitudes.Locate(Dico::FindType("LENGTH")), 2);
        EXPECT_EQ(magnitudes.Locate(Dico::FindType(name)), magnitudes.Size());
        EXPECT_NE(Dico::FindUnit("METER"), nullptr);
    }
}

TEST(Registry, KeepsSubTypesRightThroughEveryChange) {
    EXPECT_THAT(SubTypesOf("Real"), ElementsAre("Integer", "Magnitude"));
    Add("Gizmo", "Real");
    EXPECT_THAT(SubTypesOf("Real"), ElementsAre("Gizmo", "Integer", "Magnitude"));
    Dico::RemoveType("Gizmo");
    EXPECT_THAT(SubTypesOf("Real"), ElementsAre("Integer", "Magnitude"));
    Dico::CreateDummyMagnitude("WARP");
    EXPECT_THAT(SubTypesOf("Magnitude"), Contains("WARP"));
    Dico::Clear();
    EXPECT_THAT(SubTypesOf("Literal"), ElementsAre("Date", "Enumere", "Real", "String"));
    EXPECT_THAT(SubTypesOf("Date"), ElementsAre());
}

TEST(Registry, PlaceholderUnitsAreNumberedAcrossClears) {
    for (const char* symbol : {"UnknownUnit#1", "UnknownUnit#2"}) {
        ASSERT_EQ(Dico::FindType("WARP"), nullptr);
        const ZEFIDruMagnitude_var warp = Dico::CreateDummyMagnitude("WARP");
        EXPECT_EQ(warp->MKSUnit()->Symbol(), symbol);
        EXPECT_EQ(warp->StorageUnit()->Name(), "Default unit for unknown type WARP");
        EXPECT_EQ(warp->MKS()->Show(), "Nothing");
        EXPECT_EQ(warp, ZEFIDruType_var(Dico::FindType("WARP")));
        Dico::Clear();
    }
}

TEST(Registry, FeatureTypesWaitForASession) {
    Dico::LoadKbTypes();
    EXPECT_EQ(Dico::FindType("ParameterSet"), nullptr);
    ZEFSession::Start();
    const ZEFListValZEFBaseUnknown_var& types = Dico::ListTypes();
    EXPECT_TRUE(types.Contains(Dico::FindSU("ParameterSet", true)));
    EXPECT_FALSE(types.Contains(Dico::FindSU("INCH", true)));
    EXPECT_TRUE(ZEFSysDynamicCast<ZEFDruType>(Dico::FindType("Real")));
    ZEFSession::End();
}

TEST(Registry, RemovingATypeSparesAStartupSpeltOtherwise) {
    EXPECT_EQ(Dico::FindSU("INCH", false), nullptr);
    const ZEFBaseUnknown* startup = Dico::FindSU("INCH", true);
    ASSERT_NE(startup, nullptr);
    ASSERT_EQ(Add("Inch", "Real"), S_OK);
    EXPECT_EQ(Dico::RemoveType("Inch"), S_OK);
    EXPECT_EQ(Dico::FindSU("inch", false), startup);
}

using RegistryInDocument = DocumentTest;

TEST_F(RegistryInDocument, AnAddedFeatureTypeIsAlsoAStartup) {
    const ZEFIDruType_var gizmo =
        ZEFSpecCreateStartUp(container, {"Gizmo", Dico::FindSU("Real", true)});
    ASSERT_EQ(Dico::AddType(gizmo.Get()), S_OK);
    EXPECT_EQ(Dico::FindSU("Gizmo", false), gizmo.Identity());
    EXPECT_TRUE(Dico::GetSubTypes(*ZEFVutSR<ZEFDruType>(Dico::FindType("Real"))).Contains(gizmo));
    EXPECT_EQ(Dico::RemoveType("Gizmo"), S_OK);
    EXPECT_EQ(Dico::FindSU("Gizmo", false), nullptr);
}

TEST_F(RegistryInDocument, AMagnitudeThatOnlyAFeatureDefinesHidesNoUnit) {
    const ZEFIDruType_var warp =
        ZEFSpecCreateStartUp(container, {"WARP", Dico::FindSU("Magnitude", true)});
    Dico::Clear();
    ASSERT_EQ(Dico::AddType(warp.Get()), S_OK);
    ASSERT_TRUE(Dico::ListMagnitudes().Contains(warp));
    EXPECT_NE(Dico::FindUnit("METER"), nullptr);
    double value;
    ZEFIDruMagnitude_var magnitude;
    EXPECT_EQ(ZEFDruDecodeValue("1 m", value, magnitude), S_OK);
}

}  // namespace
