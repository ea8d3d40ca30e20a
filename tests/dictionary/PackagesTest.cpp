/*
 * Checks how packages group types and methods, and how the type dictionary tells its listeners
 * about changes. Make creates a type and Add puts it into a package, so most tests first build a
 * small set of packages and then query it. They cover walks along prerequisites, lookups by name
 * and by display name, refusals, and what remains after a type, a package or the whole dictionary
 * is removed. The last test follows the lists of literal types, which are built once and extended
 * later.
 */
#include "tests/dictionary/Support.h"

#include <pelmarix/types/ZEFDruTypeDico.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/knowledge/ZEFAttributeInfos.h>
#include <platform/knowledge/ZEFIAttributesDescription.h>
#include <platform/knowledge/ZEFIBrowseTypeDictionary.h>
#include <platform/knowledge/ZEFITypeDictionaryInternal.h>

#include <algorithm>

namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

class Packages : public testing::Test {
protected:
    // Runs after dico has been initialised, since member initialisers come before the constructor
    // body. It fills the type handles and the Standard package that the tests rely on.
    Packages() { ZEFParmDictionary::GetVolatileFactory(); }

    // Creates the type without placing it in a package; it cannot be found by name until Add has
    // succeeded. A failed creation is recorded but does not stop the test.
    ZEFIType_var Make(const char* name, const char* displayName = "",
                      const ZEFIType_var& superType = nullptr, const char* instanciator = "") {
        ZEFIType_var type;
        EXPECT_EQ(dico->CreateType(name, displayName, superType, type, nullptr, instanciator),
                  S_OK);
        return type;
    }

    // Hands its argument back, so that creating and adding fit in one expression. An empty package
    // name adds the type to the registry alone.
    ZEFIType_var Add(const ZEFIType_var& type, const char* package, bool browsable = true) {
        EXPECT_EQ(dico->AddType(type, package, browsable), S_OK);
        return type;
    }

    const ZEFITypeDictionary_var dico = TypeDictionary();
};

TEST_F(Packages, AWalkFollowsPrerequisitesBreadthFirstAndEndsInACycle) {
    // A leads to B and C, B leads to D, and both B and D lead back to packages already seen. The
    // walk from A goes A, B, C, D, visits each once and passes over Missing, so Cam from C comes
    // before Drive from D.
    dico->CreatePackage("A", {"B", "Missing", "C"});
    dico->CreatePackage("B", {"D", "A"});
    dico->CreatePackage("C", {});
    dico->CreatePackage("D", {"B"});
    // A package name that is in use is refused.
    EXPECT_EQ(dico->CreatePackage("A", {}), E_FAIL);
    const ZEFIType_var axle = Add(Make("Axle"), "A");
    Add(Make("Bolt"), "B", false);
    Add(Make("Cam"), "C");
    const ZEFIType_var drive = Add(Make("Drive", "", axle), "D");

    ZEFListValZEFIType_var all, own, browsable, axles;
    dico->ListTypesForPackage("A", all, true);
    // Without prerequisites, the packages are taken in the order given and a repeated one counts
    // once: C gives Cam, then A gives Axle.
    dico->ListTypesForPackages({"C", "A", "C"}, own, false);
    // The browsing interface leaves out Bolt, which was added as not browsable.
    ZEFIBrowseTypeDictionary_var(dico)->ListTypesForPackage("A", browsable, true);
    // The sort includes the type itself as well as its subtypes, so both Axle and Drive are
    // listed.
    dico->ListTypesOfSortForPackage("A", axle, axles, true);
    EXPECT_EQ(NamesOf(all), (Texts{"Axle", "Bolt", "Cam", "Drive"}));
    EXPECT_EQ(NamesOf(own), (Texts{"Cam", "Axle"}));
    EXPECT_EQ(NamesOf(browsable), (Texts{"Axle", "Cam", "Drive"}));
    EXPECT_EQ(NamesOf(axles), (Texts{"Axle", "Drive"}));

    ZEFIType_var found;
    // Drive sits in D, which A reaches only through B, so it is found only when prerequisites are
    // followed.
    EXPECT_EQ(dico->FindTypeInPackage("Drive", "A", found, false), E_FAIL);
    EXPECT_EQ(dico->FindTypeInPackage("Drive", "A", found, true), S_OK);
    EXPECT_EQ(found, drive);
    // An empty package name searches without regard to packages.
    EXPECT_EQ(dico->FindTypeInPackage("LENGTH", "", found, false), S_OK);
    ZEFUnicodeString package;
    EXPECT_EQ(dico->FindPackageOfType(drive, package), S_OK);
    EXPECT_EQ(package, "D");
    EXPECT_EQ(dico->RemovePackage("D"), S_OK);
    EXPECT_EQ(dico->FindPackageOfType(drive, package), E_FAIL);
}

TEST_F(Packages, HoldTypesOrMethodsButNeverBoth) {
    dico->CreatePackage("Methods", {});
    const auto listener = NotingListener::Attach();
    const ZEFIDruSignature_var sine = ZEFParmDictionary::CreateFunction("sin", "Real", nullptr);
    EXPECT_EQ(dico->AddMethod(sine, "Methods"), S_OK);
    // Standard already holds types, so it refuses a method; just below, Methods holds a method and
    // refuses a type.
    EXPECT_EQ(dico->AddMethod(sine, "Standard"), E_FAIL);
    EXPECT_EQ(dico->AddType(Make("Stray"), "Methods", true), E_FAIL);
    EXPECT_EQ(dico->AddType(Make("Stray"), "Missing", true), E_FAIL);
    // A refused type does not reach the registry either, and it leaves no note with the listener.
    EXPECT_FALSE(ZEFParmDictionary::FindType("Stray"));
    EXPECT_EQ(listener->notes, (Texts{"method added", "method added"}));

    ZEFListValZEFBaseUnknown_var methods;
    // One unknown package makes the whole request fail, even though Methods exists.
    EXPECT_EQ(dico->ListMethodsForPackages({"Methods", "Missing"}, methods), E_FAIL);
    ZEFITypeDictionaryInternal_var(dico)->ListMethodsByName("sin", methods);
    EXPECT_EQ(NamesOf<ZEFIDruSignature>(methods), Texts{"sin"});
}

TEST_F(Packages, DisplayNamesFallBackOnTheWholeLanguageOnceItIsSetUp) {
    dico->CreatePackage("P", {});
    Add(Make("Nut", "Fastener"), "P");
    Add(Make("Screw", "Fastener"), "P");
    ZEFIType_var type;
    ZEFListValZEFIType_var types;
    EXPECT_EQ(dico->FindNLSTypesInPackages("Fastener", {"P"}, types, false), S_OK);
    // The list call returns both types with this display name, whereas the call for a single type
    // fails because the name is ambiguous within the package.
    EXPECT_EQ(types.Size(), 2);
    EXPECT_EQ(dico->FindNLSTypeInPackages("Fastener", {"P"}, type, false), E_FAIL);
    EXPECT_EQ(dico->FindNLSTypeInPackages("Length", {"P"}, type, false), E_FAIL);

    // From here on, a display name that the given packages lack is looked up in the whole
    // language, so the call that just failed for Length succeeds.
    InitLiteralDictionary();
    EXPECT_EQ(dico->FindNLSTypeInPackages("Length", {"P"}, type, false), S_OK);
    EXPECT_EQ(type, ZEFParmDictionary::LengthType);
    // Without packages, an ambiguous display name is no failure: the type added first wins.
    EXPECT_EQ(dico->FindNLSType("Fastener", type), S_OK);
    EXPECT_EQ(type->Name(), "Nut");
}

TEST_F(Packages, ListenersFollowTheLifeOfAType) {
    const auto listener = NotingListener::Attach();
    // Attach has already registered the listener, so adding it again changes nothing and says so.
    EXPECT_EQ(dico->AddDictionaryListener(listener), S_FALSE);
    const ZEFIType_var shaft = Add(Make("Shaft"), "Standard");
    Add(Make("SHAFT"), "");  // The registry refuses it, silently.

    const ZEFListValZEFAttributeInfos attributes = {
        {ZEFParmDictionary::LengthType, "Size", "Size"}};
    EXPECT_EQ(dico->UpdateTypeAttributes("LENGTH", "", &attributes), E_FAIL);
    EXPECT_EQ(dico->UpdateTypeAttributes("Shaft", "Standard", &attributes), S_OK);
    std::unique_ptr<ZEFAttributeInfos> size;
    // The update reaches the type object that the test already holds.
    EXPECT_EQ(ZEFIAttributesDescription_var(shaft)->FindByName("Size", size), S_OK);

    // Removing the type from the registry also takes it out of its package.
    ZEFParmDictionary::RemoveType(shaft);
    ZEFIType_var found;
    EXPECT_EQ(dico->FindTypeInPackage("Shaft", "Standard", found, false), E_FAIL);
    EXPECT_EQ(dico->AdviseTypeAdded(nullptr), E_INVALIDARG);
    EXPECT_EQ(dico->AdviseMethodAdded(shaft), E_INVALIDARG);
    // Only the three changes that took effect leave a note. SHAFT, which differs from Shaft in
    // case alone, the failed update of LENGTH and the two invalid notifications leave none.
    EXPECT_EQ(listener->notes, (Texts{"added Shaft", "updated Shaft", "removed Shaft"}));
}

TEST_F(Packages, AListenerRemovedDuringANotificationStillHearsThatOne) {
    const auto first = NotingListener::Attach(), second = NotingListener::Attach();
    // The callback removes the second listener while the first notification is under way. The
    // second one still receives that notification but not the next; in the next round the callback
    // runs again, with nothing left to remove.
    first->onNote = [&] { dico->RemoveDictionaryListener(second); };
    dico->Synchronize();
    dico->Synchronize();
    EXPECT_EQ(first->notes.size(), 2u);
    EXPECT_EQ(second->notes, Texts{"synchronize"});
}

TEST_F(Packages, AFreedDictionaryIsEmptyEvenForThoseWhoStillHoldIt) {
    ZEFGlobalFunctions::FreeDictionary();
    // Freeing twice in a row must be harmless. The dictionary held by the fixture stays usable but
    // is empty, and a new request returns another object.
    ZEFGlobalFunctions::FreeDictionary();
    ZEFListValZEFUnicodeString packages;
    dico->ListPackages(packages);
    EXPECT_TRUE(packages.IsEmpty());
    EXPECT_NE(TypeDictionary(), dico);
}

TEST_F(Packages, LiteralTypesAreListedOnceAndThenKeptUp) {
    ZEFParmDictionary::AddType(ZEFDruContext::ListType);
    Add(Make("Point", "", nullptr, "Maker"), "");
    Add(Make("Pad", "", ZEFParmDictionary::RealType, "Maker"), "");
    // Types made before this point are part of the list as it is built; those made later must be
    // appended to it.
    const Texts plain = NamesOf(*Dictionary().LiteralTypes(0));
    // Returns the name that follows the given one. The name must be in the list and must not be
    // its last entry, or the iterator runs past the end.
    const auto after = [&](const char* name) {
        return *++std::find(plain.begin(), plain.end(), name);
    };
    EXPECT_EQ(after("HEAT_GENERATION_RATE"), "Literal");
    EXPECT_EQ(after("SURFACICSPINDLESPEED"), "ListType");
    // Pad derives from Real and belongs to list 0, while Point has no super type and belongs to
    // list 1.
    EXPECT_THAT(plain, AllOf(Contains("Pad"), Not(Contains("Date")), Not(Contains("Point"))));
    EXPECT_THAT(NamesOf(*Dictionary().GetLiteralTypes(1)),
                AllOf(Contains("Point"), Not(Contains("Pad"))));

    const ZEFIDruType_var finish =
        ZEFDruValueServices::CreateEnumereType("Finish", "", {"Matt"}, {});
    Add(Make("Line", "", nullptr, "Maker"), "");
    // Removal from the dictionary does not shorten the literal list: Finish is still its last
    // entry below.
    ZEFParmDictionary::RemoveType(finish);
    EXPECT_EQ(NamesOf(*Dictionary().LiteralTypes(0)).back(), "Finish");
    EXPECT_EQ(NamesOf(*Dictionary().LiteralTypes(1)).back(), "Line");
    EXPECT_TRUE(Dictionary().Trace().StartsWith("Liste des types :\n        ObjectType\n"));
}

}  // namespace
