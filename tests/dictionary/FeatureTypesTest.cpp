/*
 * Checks that start-up features can stand for types, enumerations, magnitudes and units of the
 * language. The fixture makes a start-up under one that it finds by name, and the tests then query
 * it through the knowledge interfaces. A magnitude or unit feature leans on the registry entry
 * that bears its name, so the tests also cover names that the registry does not know.
 */
#include "tests/dictionary/Support.h"
#include "tests/support/DocumentTest.h"

#include <pelmarix/types/ZEFDruTypeDico.h>
#include <platform/diagnostics/ZEFError.h>
#include <platform/features/StartUps.h>
#include <platform/knowledge/ZEFIDruMKSUnit.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>
#include <platform/knowledge/ZEFIDruUnit.h>
#include <platform/knowledge/ZEFIEnumereType.h>
#include <platform/resources/Environment.h>

namespace {

class FeatureTypes : public DocumentTest {
protected:
    // The super type decides what the result answers to: under Enumere it is an enumeration and no
    // magnitude, under Magnitude the reverse.
    ZEFISpecObject_var StartUp(const char* name, const char* superType) {
        return ZEFSpecCreateStartUp(container, {name, ZEFDruTypeDico::FindSU(superType, true)});
    }
};

TEST_F(FeatureTypes, AStartUpUnderEnumereIsAnEnumeration) {
    const ZEFIDruType_var type = StartUp("Finish", "Enumere");
    const ZEFIEnumereType_var enumeration = type;
    EXPECT_EQ(type->GetSuperType().Get(), ZEFDruContext::EnumType.Get());
    EXPECT_FALSE(ZEFAnswers<ZEFIDruMagnitude>(type));
    ZEFListValZEFUnicodeString values;
    // Without values yet, the enumeration reports a failure and not an empty success.
    EXPECT_EQ(enumeration->GetValues(values), E_FAIL);

    EXPECT_EQ(enumeration->SetValues({"Matt", "Gloss"}), E_FAIL);
    int index = -1;
    // Positions count from 1, so Gloss, the second value, is at 2. A value that is not found also
    // resets the index to 0.
    EXPECT_EQ(enumeration->IndexOfNLS("Gloss", index), S_OK);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(enumeration->IndexOf("Satin", index), E_FAIL);
    EXPECT_EQ(index, 0);

    const ZEFIDruParm_var finish = factory->CreateOfType(type, "F");
    // Valuating with the text of a value stores its position, hence 2 when read as an integer.
    finish->Valuate("Gloss");
    EXPECT_EQ(finish->Value()->AsInteger(), 2);
}

TEST_F(FeatureTypes, AStartUpUnderMagnitudeIsTheRegistrysMagnitudeOfItsName) {
    const ZEFIDruMagnitude_var mass = StartUp("MASS", "Magnitude");
    double kilograms = 0;
    // The start-up was given nothing but a name, so the units come from the registry. The text is
    // converted to the MKS unit: 2 tonnes give 2000 kg.
    EXPECT_TRUE(mass->DecodeReal("2T", kilograms));
    EXPECT_DOUBLE_EQ(kilograms, 2000);
    EXPECT_EQ(ZEFIDruType_var(mass)->MKS()->Show(), "kg");
    EXPECT_FALSE(ZEFAnswers<ZEFIEnumereType>(mass));
}

TEST_F(FeatureTypes, AMagnitudeThatOnlyAStartUpDefinesIsNotFound) {
    const ZEFIDruMagnitude_var unknown = StartUp("WOBBLE", "Magnitude");
    EXPECT_THROW(unknown->Units(), ZEFError::ThrowSmartPtr);
    // Adding the type to the dictionary gives it no units, so the same call still throws.
    ZEFParmDictionary::AddType(unknown);
    EXPECT_THROW(unknown->Units(), ZEFError::ThrowSmartPtr);
    EXPECT_THROW(unknown->MKS(), ZEFError::ThrowSmartPtr);
}

TEST_F(FeatureTypes, SubTypesComeFromTheRegistryAndTheStartUpsEachOnce) {
    // Angular exists only as a start-up and Zeta only through the dictionary. The scan merges both
    // sources with the built-in types, without duplicates.
    StartUp("Angular", "Real");
    ZEFParmDictionary::CreateType("Zeta", ZEFParmDictionary::RealType, {});
    ZEFListValZEFIType_var subTypes;
    EXPECT_EQ(ZEFParmDictionary::RealType->ScanSubTypes(subTypes), S_OK);
    EXPECT_EQ(NamesOf(subTypes), (Texts{"Angular", "Integer", "Magnitude", "Zeta"}));
    // A parameter can be queried as a type but has no subtypes to scan.
    EXPECT_EQ(ZEFIDruType_var(factory->CreateReal("R", 0))->ScanSubTypes(subTypes), E_FAIL);
    // A start-up under the same super type refuses the scan when it lives in a ZEFCatalog
    // document.
    const TestDocument catalogue("ZEFCatalog");
    const ZEFIDruType_var listed =
        ZEFSpecCreateStartUp(catalogue.container, {"Listed", ZEFDruTypeDico::FindSU("Real", true)});
    EXPECT_EQ(listed->ScanSubTypes(subTypes), E_FAIL);
}

TEST(FeatureUnits, EveryUnitHasAStartUpThatActsAsIt) {
    const ZEFIDruUnit_var millimetre = ZEFDruTypeDico::FindSU("MILLIMETER", true);
    // Values are held in metres: 0.025 m is shown as 25mm.
    EXPECT_EQ(millimetre->Show(0.025, 3), "25mm");
    // Looking up a start-up was enough to give the dictionary its container.
    EXPECT_TRUE(Dictionary().Container());

    // The loop starts from the registry, so a unit added there without a start-up in the catalogue
    // fails here and is named.
    for (const ZEFIDruMagnitude_var magnitude : *ZEFParmDictionary::Magnitudes()) {
        for (const ZEFIDruUnit_var unit : *magnitude->Units()) {
            const ZEFIDruUnit_var startUp = ZEFDruTypeDico::FindSU(unit->Name(), true);
            // Presence alone would not do, because a start-up that matches no unit still answers,
            // under the name NONE.
            EXPECT_TRUE(startUp && startUp->Name() == unit->Name())
                << "Literals.feat lacks " << unit->Name();
        }
    }
}

TEST_F(FeatureTypes, AnUnknownUnitGoesByItsFeaturesNameOrElseIsNone) {
    ZEFSetEnv("ZEFDevelopmentStage", "1");
    const ZEFISpecObject_var startUp = StartUp("CUBIT", "__FeatureUnit__");
    // CUBIT is no known unit, but the instance is named INCH, and that name is tried too. The
    // start-up itself has only the name CUBIT, so below it becomes NONE and reports an error.
    EXPECT_EQ(ZEFIDruUnit_var(startUp->Instanciate("INCH", container))->Symbol(), "in");

    testing::internal::CaptureStderr();
    EXPECT_EQ(ZEFIDruUnit_var(startUp)->Name(), "NONE");
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::StartsWith("[E] unit CUBIT is not a qx unit"));
}

}  // namespace
