/*
 * Exercises the parameter dictionary through its static calls and through the interface that the
 * global functions hand out. The plain tests need no document: they work on the facade, on a
 * volatile factory or on the literal dictionary. The tests on the Visible fixture put parameters
 * and relations under a document's root and compare what the dictionary lists, by name or as
 * objects. Two tests register a condition that refuses a component, to see how the calls that
 * depend on it answer.
 */
#include "tests/dictionary/Support.h"
#include "tests/support/DocumentTest.h"
#include "tests/support/FakeRelation.h"

#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/component/Registration.h>
#include <platform/documents/ZEFSession.h>
#include <platform/knowledge/MORVARelation.h>
#include <platform/knowledge/ZEFIDruFeature.h>
#include <platform/knowledge/ZEFIDruUnit.h>
#include <platform/knowledge/ZEFIParmDictionary.h>
#include <platform/knowledge/ZEFITxoInteractiveEnvironment.h>
#include <platform/resources/Environment.h>

namespace {

// Answers zero whatever it is asked, so a component registered with it as its condition counts as
// unavailable.
int Never(ZEFBaseUnknown*, ZEFIID) {
    return 0;
}

TEST(Facade, FindsUnitsAndMagnitudesForThoseWhoDoNotLinkTheEngine) {
    const ZEFIParmDictionary_var facade = ZEFDruGlobalFunctions::GetParmDictionary();
    // The type handle is still empty at this point, yet the units and magnitudes below are found.
    EXPECT_FALSE(facade->GetRealType());
    EXPECT_EQ(facade->FindUnitBySymbol("mm"), facade->FindUnit("MILLIMETER"));
    // Names and symbols are separate keys, so the name of a unit is no symbol, and a type such as
    // Real is not a magnitude. The condition joins both lookups, so both must come back empty.
    EXPECT_FALSE(facade->FindUnitBySymbol("MILLIMETER") || facade->FindMagnitude("Real"));
    ZEFListValZEFBaseUnknown_var magnitudes;
    facade->Magnitudes(&magnitudes);
    EXPECT_TRUE(magnitudes.Contains(facade->FindMagnitude("LENGTH")));
}

TEST(Facade, AFunctionMakesItsResultTypeButAnArgumentNeedsOne) {
    // Sprocket is not known yet, so the argument is refused. CreateFunction then makes the type
    // for its result, and the same CreateArg call succeeds afterwards; the order of these steps is
    // what is being tested.
    EXPECT_FALSE(ZEFParmDictionary::CreateArg("a", "Sprocket"));
    const ZEFIDruSignature_var function =
        ZEFParmDictionary::CreateFunction("f", "Sprocket", nullptr);
    EXPECT_EQ(ZEFParmDictionary::CreateArg("a", "Sprocket")->Type(), function->ResultType());
}

TEST(Facade, TheStandardCheckWantsOneDimension) {
    const ZEFIDruParmFactory_var factory = ZEFParmDictionary::GetVolatileFactory();
    // The values differ and do not matter: two lengths agree with a length as the result and not
    // with a mass.
    ZEFListValZEFBaseUnknown_var lengths = {factory->CreateLength("a", 1),
                                            factory->CreateLength("b", 2)};
    EXPECT_TRUE(ZEFDruStandardCheckMagnitude(&lengths, factory->CreateLength("r", 0), nullptr));
    EXPECT_FALSE(ZEFDruStandardCheckMagnitude(&lengths, factory->CreateMass("r", 0), nullptr));
}

TEST(Facade, WorksWithoutAFunctionFactory) {
    ZEF_REGISTER(Condition<ZEFIDruFunctionFactory>("ZEFDruUsrFactory", Never));
    EXPECT_TRUE(ZEFParmDictionary::FindType("Feature")) << "also before the language has started";
    const ZEFIDruParm_var length = ZEFParmDictionary::GetVolatileFactory()->CreateLength("L", 1);
    // With the language set up in full, the empty results below come from the refused function
    // factory and not from a missing start. The check then refuses even a length compared with
    // itself.
    InitLiteralDictionary();
    EXPECT_FALSE(ZEFParmDictionary::CreateArg("a", "Real") || ZEFParmDictionary::CreateEvent("e") ||
                 ZEFParmDictionary::CreateFunction("f", "Real", nullptr));
    ZEFListValZEFBaseUnknown_var arguments = {length};
    EXPECT_FALSE(ZEFDruStandardCheckMagnitude(&arguments, length, nullptr));
}

TEST(Facade, SaysWhyItRefusesInDeveloperMode) {
    // Set before the call, so that the refusal writes its reason to stderr besides returning
    // nothing.
    ZEFSetEnv("ZEF_DRU_DEV", "1");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ZEFParmDictionary::FindParm(nullptr, "L", true));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::StartsWith("ZEFDruRelationFeatureFactory not initialized, access denied"));
}

class Visible : public DocumentTest {
protected:
    // Returns the names in the order in which the dictionary lists them, so callers can compare
    // both content and order. A null publisher is passed on as it is and gives an empty list.
    Texts Parameters(const ZEFIParmPublisher_var& publisher, bool recursive) {
        ZEFListValZEFBaseUnknown_var found;
        ZEFParmDictionary::VisibleParms(publisher, found, recursive);
        Texts names;
        for (const ZEFISpecObject_var feature : found)
            names.emplace_back(feature->GetName().View());
        return names;
    }
};

TEST_F(Visible, ParametersAreThoseThatTheUserMaySee) {
    const ZEFIDruParm_var plain = Publish(factory->CreateReal("Plain", 1));
    Publish(factory->CreateReal("Internal", 1))
        ->SetUserAccess(ZEFIDruParm::UserAccessMode::Internal);
    Publish(factory->CreateReal("Invisible", 1))->SetVisibility(false);
    // Hidden just like the parameter before it, but it also belongs to a relation, and that is
    // enough to have it listed.
    const ZEFIDruParm_var driven = Publish(factory->CreateReal("Driven", 1));
    driven->SetVisibility(false);
    driven->SetRelation(FakeRelation::Create(container, {}, {driven}));

    EXPECT_EQ(Parameters(root, true), (Texts{"Plain", "Driven"}));
    // Published parameters are reached from the root only by a recursive walk.
    EXPECT_EQ(Parameters(root, false), Texts());
    EXPECT_EQ(Parameters(nullptr, true), Texts());
    // FindParm accepts a name in backquotes, and it does not find the hidden parameter either.
    EXPECT_EQ(ZEFParmDictionary::FindParm(root, "`Plain`", true), plain);
    EXPECT_FALSE(ZEFParmDictionary::FindParm(root, "Invisible", true));

    // The same call that listed two parameters above gives none once the session refuses its
    // interactive environment.
    ZEF_REGISTER(Condition<ZEFITxoInteractiveEnvironment>("ZEFSession", Never));
    EXPECT_EQ(Parameters(root, true), Texts());
}

TEST_F(Visible, FeaturesComeAsParametersOnRequest) {
    const ZEFISpecObject_var pad = NewFeature("Pad");
    const ZEFIParmPublisher_var body = NewFeature("Body");
    body->Append(pad);
    body->Append(factory->CreateReal("R", 1));
    ZEFListValZEFBaseUnknown_var found;
    ZEFParmDictionary::VisibleParms(body, found, true, true);
    ASSERT_EQ(found.Size(), 2);
    // Positions count from 1, so this is the last of the two entries. The pad was appended first
    // but comes second, wrapped in a parameter whose value is the feature itself.
    EXPECT_EQ(ZEFIDruParm_var(found[2])->Value()->AsObject(), pad);
}

// Adds nothing to the relation interface. Its registration below attaches it to features of type
// Marked, which is how a plain feature comes to count as a relation.
class RelationMark final : public MORVARelation {
    ZEF_DECLARE_CLASS(RelationMark)
};

ZEF_REGISTER(CodeExtension<RelationMark, MORVARelation>("Relation", "Marked"));

TEST_F(Visible, RelationsAreTheMarkedChildrenThatDoNotHide) {
    const auto shown = FakeRelation::Create(container), hidden = FakeRelation::Create(container);
    hidden->visible = false;
    const ZEFISpecObject_var marked = NewFeatureOfType("Marked");
    const ZEFIParmPublisher_var body = NewFeature("Body");
    // The root holds the marked feature and the body, and the body holds both fake relations. A
    // direct listing therefore stops at the marked feature, while a recursive one adds the shown
    // relation and leaves out the hidden one.
    root->Append(marked);
    root->Append(body);
    body->Append(shown);
    body->Append(hidden);

    ZEFListValZEFBaseUnknown_var direct, all;
    ZEFParmDictionary::VisibleRelations(root, direct, false);
    ZEFParmDictionary::VisibleRelations(root, all, true);
    EXPECT_EQ(direct, ZEFListValZEFBaseUnknown_var{marked});
    EXPECT_EQ(all, (ZEFListValZEFBaseUnknown_var{marked, shown}));
}

TEST_F(Visible, AnEventIsChosenByTheTypeOfItsFirstArgument) {
    const ZEFITypeDictionary_var dico = TypeDictionary();
    dico->CreatePackage("ZEFPackageEvents", {});
    ZEFIDruSignature_var last, found;
    // Both events share one name and differ in the type of their first argument. After the loop,
    // last is the one that takes a Feature, which is the one expected for the pad.
    for (const char* type : {"Document", "Feature"}) {
        last = ZEFParmDictionary::CreateEvent("Moved");
        last->AddArgument(ZEFParmDictionary::CreateArg("source", type));
        dico->AddMethod(last, "ZEFPackageEvents");
    }
    const ZEFISpecObject_var pad = NewFeature("Pad");
    EXPECT_EQ(dico->FindEventForInstance(pad, "Moved", found), S_OK);
    EXPECT_EQ(found, last);
    // A name that no event has is a failed search, while an empty name is an invalid argument.
    EXPECT_EQ(dico->FindEventForInstance(pad, "Other", found), E_FAIL);
    EXPECT_EQ(dico->FindEventForInstance(pad, "", found), E_INVALIDARG);
}

}  // namespace
