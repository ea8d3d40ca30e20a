/*
 * Checks that the language starts completely, can be cleared and can then start again. Handles
 * collects the names of the vocabulary's handles and keys by whether they are filled, and
 * ExpectStarted and ExpectCleared use it to describe the two states. The first tests move between
 * these states in different ways: through a volatile factory, a document or the literals
 * environment on the way up, and through Clear, the end of the session or the closing of the
 * catalogue on the way down. The others look at the type tree, a catalogue with gaps, the settings
 * sheets and the refusal to wake the literal catalogue.
 */
#include "tests/dictionary/Support.h"
#include "tests/support/DocumentTest.h"
#include "tests/support/Scratch.h"

#include <pelmarix/dictionary/ZEFDruRelationFeatureFactory.h>
#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/documents/ZEFSession.h>
#include <platform/features/ZEFFelStartupFinder.h>
#include <platform/knowledge/ZEFAttributeInfos.h>
#include <platform/knowledge/ZEFIAttributesDescription.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>
#include <platform/knowledge/ZEFIDruUnit.h>
#include <platform/knowledge/ZEFIParmDictionary.h>
#include <platform/resources/Environment.h>
#include <platform/resources/MORVAKnowledgeSheetSettingAtt.h>
#include <platform/resources/SettingsSheets.h>
#include <platform/resources/ZEFIWuxUnitsSheetSettingAtt.h>

namespace {

using Engine = ZEFDruRelationFeatureFactory;

// The names of the handles and keys that are filled, or of those that are not.
Texts Handles(bool filled) {
    Texts names;
// Records the qualified name of the handle if its state is the one asked for. The vocabulary lists
// are expanded with the wrappers below, which ignore further columns, so an entry added to a list
// is covered here without any change.
#define CHECK_HANDLE(handle) \
    if (static_cast<bool>(handle) == filled) names.push_back(#handle);
#define CONTEXT(handle, ...) CHECK_HANDLE(ZEFDruContext::handle)
#define FACADE(handle, ...) CHECK_HANDLE(ZEFParmDictionary::handle)
#define KEY(suffix, ...) CHECK_HANDLE(ZEFDRU_SPECKEY_##suffix)
    ZEF_DRU_TYPE_HANDLES(CONTEXT)
    ZEF_DRU_STORED_STARTUPS(CONTEXT)
    ZEF_PARM_TYPE_HANDLES(FACADE)
    ZEF_DRU_ATTRIBUTE_KEYS(KEY)
    ZEF_DRU_RESERVED_KEYS(KEY)
    return names;
}

void ExpectStarted() {
    // These seven stay empty even after a full start. Together with the 206 filled ones below they
    // make up the whole vocabulary, so a new entry changes either this list or that count.
    EXPECT_EQ(Handles(false), (Texts{"ZEFDruContext::ValidEntitiesTypes",
                                     "ZEFDruContext::TxoPatternType", "ZEFDRU_SPECKEY_Rrights",
                                     "ZEFDRU_SPECKEY_cstresult", "ZEFDRU_SPECKEY_cstsever",
                                     "ZEFDRU_SPECKEY_ListSize", "ZEFDRU_SPECKEY_Operation"}));
    EXPECT_EQ(Handles(true).size(), 73u + 12 + 121);
    ZEFListValZEFIType_var standard;
    TypeDictionary()->ListTypesForPackage("Standard", standard, false);
    EXPECT_EQ(NamesOf(standard),
              (Texts{"Document", "Feature", "List", "Parameter", "Visualizable"}));
    EXPECT_EQ(ConstantNames(), (Texts{"false", "true"}));
}

// Describes the state after a clear, which is also the state before the first start.
void ExpectCleared() {
    EXPECT_EQ(Handles(true), Texts());
    EXPECT_FALSE(ZEFDruDictionary::UnitsInitialized());
    EXPECT_FALSE(Dictionary().Container());
}

TEST(StartUp, NeedsNoSessionAndCanBeRepeatedAfterAClear) {
    // Obtaining the dictionary does not start the language, so the cleared state already holds.
    Dictionary();
    ExpectCleared();
    ZEFIDruParmFactory_var previous;
    // The second round shows that a clear leaves nothing behind that would hinder another start.
    for (int round = 0; round < 2; ++round) {
        const ZEFIDruParmFactory_var factory = ZEFParmDictionary::GetVolatileFactory();
        // The exchange stores the new factory and returns the old one. The first round therefore
        // compares with null and the second with the factory of the first, which must not be
        // handed out again after the clear.
        EXPECT_NE(factory, std::exchange(previous, factory));
        EXPECT_EQ(factory, ZEFDruGlobalFunctions::GetVolatileFactory());
        ExpectStarted();
        // A volatile factory fills the handles and keys but leaves the units uninitialised.
        EXPECT_FALSE(ZEFDruDictionary::UnitsInitialized());
        const auto listener = NotingListener::Attach();

        Dictionary().Clear();
        ExpectCleared();
        // The clear has dropped the listeners, so there is none left to remove.
        EXPECT_EQ(Dictionary().RemoveDictionaryListener(listener), E_FAIL);
    }
    EXPECT_TRUE(ZEFErrorLog::Entries().empty());
}

TEST(StartUp, IsUndoneByTheEndOfTheSessionWhicheverWayItBegan) {
    // The order covers a session begun by the volatile factory, one begun directly by the
    // document, and the first way again after both have been undone. The state inside the session
    // must be the same each time, including the count of 2 initialisations.
    for (const bool volatileFirst : {true, false, true}) {
        if (volatileFirst) ZEFParmDictionary::GetVolatileFactory();
        TestDocument test;
        ExpectStarted();
        const ZEFBaseUnknown_var literals = ZEFDruTypeDico::GetLiteralsContainer();
        EXPECT_EQ(Dictionary().Container(), literals);
        EXPECT_EQ(Engine::current_, literals);
        EXPECT_EQ(Engine::nbinit_, 2);
        // The value is in metres: 0.01 m is shown as 10mm.
        EXPECT_EQ(test.factory->CreateLength("L", 0.01)->Show(), "10mm");

        // Closing the document leaves the engine initialised; only the end of the session takes it
        // down.
        test.Close();
        EXPECT_TRUE(ZEFParmDictionary::IsRelationFeatureFactoryInitialized());
        ZEFSession::End();
        ExpectCleared();
        EXPECT_EQ(Engine::nbinit_, 0);
        EXPECT_FALSE(Engine::current_ || Engine::_SheetsList);
        EXPECT_FALSE(ZEFParmDictionary::IsRelationFeatureFactoryInitialized());
    }
}

TEST(StartUp, IsUndoneByRemovingTheLiteralContainer) {
    ZEFDruGlobalFunctions::InitializeLiteralsEnvironment();
    EXPECT_EQ(Engine::nbinit_, 1);
    // Closing the catalogue that holds the literals clears the language without ending the
    // session. The document made below then starts it again.
    ZEFFelStartupFinder::CloseCatalog("Literals.feat");
    ExpectCleared();

    const TestDocument test;
    ExpectStarted();
    // The dictionary already has the literals container, and initialising it with another one does
    // not replace it.
    Dictionary().Init(test.container);
    EXPECT_EQ(Dictionary().Container(), ZEFDruTypeDico::GetLiteralsContainer());
}

// What this guards happens after it returns, under the sanitizers.
TEST(StartUp, MayBeLeftStandingWhenTheProcessExits) {
    const TestDocument test;
    EXPECT_TRUE(test.factory->CreateLength("L", 1));
    EXPECT_FALSE(Dictionary().GetLiteralTypes(1)->IsEmpty());
    // Nothing is undone here: the listener stays attached and the delayed message pending, so both
    // are still there when the process ends.
    NotingListener::Attach();
    ZEFDruValueServices::AddDelayedMessage(nullptr, "from", "message", "summary", "W", 0, {}, 0, 0);
}

TEST(StartUp, BuildsTheTreeOfTheLanguage) {
    const ZEFIParmDictionary_var facade = ZEFParmDictionary::GetVolatileFactory();
    EXPECT_TRUE(ZEFDruContext::DruActionType->IsaKindOf(ZEFDruContext::DictionnaryType));
    EXPECT_EQ(facade->FindType("Document")->GetSuperType(), facade->GetFeatureType());
    EXPECT_EQ(facade->GetFeatureType()->GetSuperType(), ZEFDruContext::ObjectType);
    // List and ListType are two separate types, reached through different handles.
    EXPECT_EQ(facade->GetListType()->Name(), "List");
    EXPECT_EQ(ZEFDruContext::ListType->Name(), "ListType");
    EXPECT_NE(ZEFDRU_SPECKEY_comp, ZEFDRU_SPECKEY_paramcomp);

    ZEFListValZEFAttributeInfos attributes;
    ZEFIAttributesDescription_var(facade->FindType("Visualizable"))->List(&attributes, true);
    Texts described;
    // Each attribute is written as its display name and type, with an exclamation mark if it is
    // read-only. Owner:Feature! is thus an attribute of type Feature that cannot be set.
    for (const ZEFAttributeInfos& attribute : attributes)
        described.emplace_back((attribute.NLSName() + ":" + attribute.Type()->Name() +
                                (attribute.IsWritable() ? "" : "!"))
                                   .View());
    EXPECT_EQ(described, (Texts{"Shown:Boolean", "Color:String", "Layer:Integer",
                                "Selectable:Boolean", "Name:String", "Owner:Feature!",
                                "Comment:String", "Links:List", "Children:List!"}));
}

TEST(StartUp, GoesOnWithoutWhatTheCatalogueLacks) {
    const ScratchDirectory scratch;
    const ZEFUnicodeString catalogue = ReadWholeFile(DataDirectory() + "/catalogs/Literals.feat");
    // Each replacement renames something the start-up looks for. The surrounding words in the
    // third one limit it to the declaration, so other mentions of Behaviour stay as they are.
    scratch.Write("Literals.feat", catalogue.ReplaceAll("OptGenetic", "Other")
                                       .ReplaceAll("DTLotusSheet", "Else")
                                       .ReplaceAll("type Behaviour ", "type Conduct ")
                                       .View());
    // The scratch directory comes first in the path, so its altered catalogue is found ahead of
    // the regular one, while other catalogues still come from the data directory.
    ZEFSetEnv("ZEFFeatureCatalogPath",
              (scratch.Path() + ';' + DataDirectory() + "/catalogs").c_str());
    ZEFSetEnv("ZEF_DRU_DEV", "1");

    testing::internal::CaptureStderr();
    ZEFParmDictionary::GetVolatileFactory();
    const std::string report = testing::internal::GetCapturedStderr();
    // Each lookup reports once, in the order of the start-up.
    EXPECT_EQ(report,
              "[E] can not retrieve su DTLotusSheet\n[E] can not retrieve type DTLotusSheet\n"
              "[E] can not retrieve su Behaviour\n[E] can not retrieve type Behaviour\n"
              "[E] can not retrieve su OptGenetic\n");
    // What depends on the missing entries stays empty, keys as well as types. The filled key
    // checked after it shows that the start-up went on past the gaps.
    EXPECT_FALSE(ZEFDRU_SPECKEY_popSize || ZEFDruContext::DTLotusSheetType ||
                 ZEFDruContext::BehaviourType || ZEFDRU_SPECKEY_bhvmyEvent);
    EXPECT_TRUE(ZEFDRU_SPECKEY_Solved);
}

TEST(StartUp, AppliesTheSettingsSheetsUnlessTheUnitsSheetIsAbsent) {
    const auto units = ZEFOpenSettingsSheet<ZEFIWuxUnitsSheetSettingAtt>();
    units->SetUnitName("LENGTH", "INCH");
    // An inch is no unit of angle, so this choice has no effect and ANGLE stays in degrees in both
    // rounds.
    units->SetUnitName("ANGLE", "INCH");
    ZEFOpenSettingsSheet<MORVAKnowledgeSheetSettingAtt>()->SetEnclosedPaths(1);

    // The knowledge sheet asks for enclosed paths in both rounds, but without the units sheet it
    // is not applied either: LENGTH stays in mm and the flag stays off. With the sheet present,
    // LENGTH is in inches and the flag is on.
    for (const bool present : {false, true}) {
        ZEFSetSettingsSheetPresent(ZEFIWuxUnitsSheetSettingAtt::kController, present);
        InitLiteralDictionary();
        EXPECT_EQ(ZEFParmDictionary::FindMagnitude("LENGTH")->CurrentUnit()->Symbol(),
                  present ? "in" : "mm");
        EXPECT_EQ(ZEFParmDictionary::FindMagnitude("ANGLE")->CurrentUnit()->Symbol(), "deg");
        EXPECT_EQ(Engine::_pathEncadres, present);
        // Ends the language so that the next round starts it afresh and reads the sheets again.
        ZEFSession::End();
    }
}

TEST(StartUp, RefusesToWakeTheLiteralCatalogue) {
    // The literals container can be queried as a factory, but waking it is refused and logged
    // exactly once.
    ZEFIDruParmFactory_var(ZEFDruTypeDico::GetLiteralsContainer())->InitAndWakeUp();
    EXPECT_EQ(ZEFErrorLog::Entries("DRU_WRONG_CATALOG_INITIALIZATION").size(), 1u);
}

}  // namespace
