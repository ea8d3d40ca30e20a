/*
 * Exercises features as a tree: walking and filtering children, finding owners, keeping comments
 * and URLs, and passing access rights down. The fixture gives each test a feature named "Pad", to
 * which NewChild appends further ones. The same object is then addressed through different
 * interfaces, obtained by converting its handle. Helper classes registered for particular feature
 * or container types let the tests watch what the tree asks and reports. After a Reload the
 * feature has to be looked up again by name.
 */
#include "tests/support/DocumentTest.h"
#include "tests/support/RecordingListener.h"

#include <pelmarix/services/ZEFDruParmServices.h>
#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFIAllowUserInfo.h>
#include <platform/knowledge/ZEFIDruFeature.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFINavigateObject.h>
#include <platform/knowledge/ZEFIObjectRightsManager.h>
#include <platform/knowledge/ZEFIValue.h>
#include <platform/knowledge/ZEFVisitorAdapter.h>
#include <platform/structure/ZEFIDruCalvexObjectFinder.h>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Rights = ZEFIObjectRightsManager;
using Protection = Rights::ZEFProtectionType;

// Strings together the names of the visited objects, so that one text shows both which objects
// were reached and in what order. The name is added before the comparison with stopAt, so the
// object that ends the walk is still part of the result.
class NameCollector final : public ZEFVisitorAdapter {
public:
    HRESULT Visit(ZEFBaseUnknown* object) override {
        const ZEFUnicodeString name = ZEFISpecObject_var(object)->GetName();
        names += name;
        return name == stopAt ? E_FAIL : S_OK;
    }

    ZEFUnicodeString names;
    ZEFUnicodeString stopAt;
};

// Decides by the parent's name alone. It is registered for "Sketch" features, so features of other
// types have no such filter.
class ShownUnderPads final : public ZEFINavigateFilter {
    ZEF_DECLARE_CLASS(ShownUnderPads)

public:
    bool IsShownUnder(const ZEFINavigateObject_var& parent) const override {
        return ZEFISpecObject_var(parent)->GetName() == "Pad";
    }
};

ZEF_REGISTER(CodeExtension<ShownUnderPads, ZEFINavigateFilter>("Sketch"));

// Takes the place of the finder on containers of type "MirroredContainer" and keeps the reason
// given with each modification, in order of arrival. Both methods answer S_OK, so the recording
// itself never holds up an operation.
class ReasonCollector final : public ZEFIDruCalvexObjectFinder {
    ZEF_DECLARE_CLASS(ReasonCollector)

public:
    HRESULT MarkModified(const ZEFBaseUnknown_var&, const ZEFBaseUnknown_var&, Change,
                         const char* reason) override {
        reasons.push_back(reason);
        return S_OK;
    }
    HRESULT CheckSavable(const ZEFBaseUnknown_var&, ZEFUnicodeString&) override { return S_OK; }

    std::vector<std::string> reasons;
};

ZEF_REGISTER(DataExtension<ReasonCollector, ZEFIDruCalvexObjectFinder>("MirroredContainer"));

class FeatureTreeTest : public DocumentTest {
protected:
    ZEFISpecObject_var NewChild(const ZEFIParmPublisher_var& father, const ZEFUnicodeString& name) {
        ZEFISpecObject_var child = NewFeature(name);
        father->Append(child);
        return child;
    }

    static std::uint32_t RightsOf(const ZEFIObjectRightsManager_var& feature) {
        std::uint32_t rights = 0;
        feature->GetRight(rights);
        return rights;
    }

    // Created anew for each test, since the test framework builds a fresh fixture object every
    // time.
    const ZEFISpecObject_var pad = NewFeature("Pad");
};

TEST_F(FeatureTreeTest, SiblingsAreListedAndVisitedBeforeDescendants) {
    const ZEFIParmPublisher_var publisher = pad;
    // Builds a and b under the pad, c under a, d under c, and e under b. The expected order is not
    // level by level, which would put e before d: the children of one father come first, then the
    // whole branch below each of them in turn.
    NewChild(NewChild(NewChild(pad, "a"), "c"), "d");
    NewChild(NewChild(pad, "b"), "e");

    ZEFListValZEFISpecObject_var all;
    publisher->GetAllChildren(ZEFISpecObject::ClassName(), all);
    EXPECT_THAT(all, ElementsAre(Find("a"), Find("b"), Find("c"), Find("d"), Find("e")));

    // A failure from the visitor ends the whole walk, not just the current branch. Stopping at c,
    // for example, gives "abc": neither d below it nor e in the branch of b is reached any more.
    const struct {
        bool recursive;
        const char* stopAt;
        const char* visited;
    } walks[] = {{false, "", "ab"}, {true, "", "abcde"}, {true, "a", "a"},
                 {true, "b", "ab"}, {true, "c", "abc"},  {true, "d", "abcd"}};
    for (const auto& walk : walks) {
        NameCollector visitor;
        visitor.stopAt = walk.stopAt;
        publisher->VisitChildren(&visitor, walk.recursive);
        EXPECT_EQ(visitor.names, walk.visited);
    }
}

TEST_F(FeatureTreeTest, NobodyHearsOfAChildThatWasNotTakenOrNotThere) {
    TestDocument other;
    const auto listener = RecordingListener::On(pad);
    ZEFIParmPublisher_var(pad)->RemoveChild(factory->CreateReal("Stranger", 1));
    // A parameter from another document is not taken as a child, so the listener on the pad must
    // hear nothing of the attempt.
    ZEFIParmPublisher_var(pad)->Append(other.factory->CreateReal("Foreign", 1));
    ZEFIParmPublisher_var(pad)->RemoveChild(factory->CreateReal("Stranger", 1));
    EXPECT_THAT(listener->Heard(), IsEmpty());
}

TEST_F(FeatureTreeTest, BrowserShowsTheChildrenWhoseFilterAgrees) {
    const ZEFISpecObject_var sketch = NewFeatureOfType("Sketch");
    NewChild(pad, "Unfiltered");
    ZEFIParmPublisher_var(pad)->Append(sketch);
    // "Unfiltered" is a child as well, but without a filter to agree it stays out of the list.
    EXPECT_THAT(*ZEFINavigateObject_var(pad)->GetChildren(), ElementsAre(sketch));
    // The same sketch is now offered under the root, where its filter is asked about a different
    // parent and declines.
    root->Append(sketch);
    EXPECT_TRUE(ZEFINavigateObject_var(root)->GetChildren()->IsEmpty());
}

TEST_F(FeatureTreeTest, OwnersLeadUpToTheDocumentWhoseAttributesAreItsRoots) {
    EXPECT_EQ(ZEFIInstance_var(NewChild(pad, "Hole"))->GetOwner(), pad);
    const ZEFIInstance_var top = ZEFIInstance_var(pad)->GetOwner();
    EXPECT_EQ(top, document);
    EXPECT_FALSE(top->GetOwner());
    EXPECT_EQ(top->Type()->Name(), "Document");

    // Both roots are called "Pad", and the one added later is the one found under that name.
    // "Hole" is not found, because it is a child of the pad and not a root.
    const ZEFISpecObject_var later = NewFeature("Pad");
    document->AddRoot(pad);
    document->AddRoot(later);
    EXPECT_EQ(top->GetValue("Pad")->AsObject(), later);
    EXPECT_FALSE(top->GetValue("Hole"));
    // Even writing back the value just read is refused, so the roots cannot be changed through
    // SetValue.
    EXPECT_EQ(top->SetValue("Pad", top->GetValue("Pad")), E_NOTIMPL);
    EXPECT_EQ(ZEFIDruFeature_var(pad)->SelectedLiteral()->Value()->AsObject(), pad);
}

TEST_F(FeatureTreeTest, ParametersAndStartUpsAreNoInstances) {
    // Neither a plain parameter nor the start-up behind the pad may answer to these interfaces,
    // although both can be held as spec objects.
    for (const ZEFISpecObject_var& feature :
         {ZEFISpecObject_var(factory->CreateReal("R", 1)), pad->GetStartUp()}) {
        EXPECT_FALSE(ZEFAnswers<ZEFIInstance>(feature));
        EXPECT_FALSE(ZEFAnswers<ZEFIParmPublisher>(feature));
        EXPECT_FALSE(ZEFAnswers<Rights>(feature));
    }
}

TEST_F(FeatureTreeTest, CommentAndUrlsSurviveAReload) {
    ZEFIAllowUserInfo_var info = pad;
    info->SetComment("Checked");
    // The last argument is a position counted from 1, and 0 appends. The first three calls give A,
    // Old, Again; position 2 then replaces Old by B. The empty URL and the positions -1 and 9
    // change nothing, which leaves A, B, Again.
    info->SetURL("http://example.org/a", "A", 0);
    info->SetURL("http://example.org/old", "Old", 0);
    info->SetURL("http://example.org/a", "Again", 0);
    info->SetURL("http://example.org/b", "B", 2);
    info->SetURL("", "Empty", 0);
    for (const int outside : {-1, 9}) info->SetURL("http://example.org/c", "C", outside);

    Reload();
    info = Find("Pad");
    EXPECT_EQ(info->GetComment(), "Checked");
    EXPECT_THAT(*info->GetNameOfURLs(), ElementsAre("A", "B", "Again"));
    EXPECT_EQ(info->GetURL("B"), "http://example.org/b");
    // Two entries share this URL, and the first one supplies the name.
    EXPECT_EQ(info->GetNameOfURL("http://example.org/a"), "A");

    // With three entries, 0 and 4 lie just outside the valid positions 1 to 3.
    for (const int outside : {-1, 0, 4}) info->RemoveURL(outside);
    // Removes only the first entry with this URL, so Again stays although it has the same one.
    info->RemoveURL("http://example.org/a");
    EXPECT_THAT(*info->GetNameOfURLs(), ElementsAre("B", "Again"));
    info->RemoveURLByName("Again");
    EXPECT_THAT(*info->GetURLs(), ElementsAre("http://example.org/b"));
    info->RemoveURL(1);
    EXPECT_TRUE(info->GetURLs()->IsEmpty());
}

TEST_F(FeatureTreeTest, MissingUrlListsAreEmptyAndUnequalOnesEndAtTheShorter) {
    const ZEFIAllowUserInfo_var info = pad;
    info->RemoveURL(1);
    info->RemoveURL("http://example.org/a");
    info->RemoveURLByName("A");
    EXPECT_EQ(info->GetURL("A"), "");
    EXPECT_EQ(info->GetNameOfURL("http://example.org/a"), "");
    EXPECT_EQ(info->GetComment(), "");

    info->SetURL("http://example.org/a", "A", 0);
    const ZEFISpecAttrAccess_var access = pad;
    // Adds a second name without a URL, which leaves two names facing one URL. Stray therefore has
    // no URL to return, and neither of the removals below changes the names while the lists differ
    // in length.
    access->SetString(access->GetAttrKey("UserInfoNameOfURL"), "Stray");
    EXPECT_EQ(info->GetURL("Stray"), "");
    info->RemoveURLByName("Stray");
    info->RemoveURL(1);
    EXPECT_THAT(*info->GetNameOfURLs(), ElementsAre("A", "Stray"));
}

TEST_F(FeatureTreeTest, DataManagementHearsOfValuesUserInformationAndARelationsParameters) {
    // Replaces the fixture's container, so that the features created from here on report to the
    // ReasonCollector.
    container = document->CreateContainer("MirroredContainer");
    const ZEFIDruParm_var real = ZEFIDruParmFactory_var(container)->CreateReal("R", 1);
    const ZEFHandle<ReasonCollector> finder = ZEFIDruCalvexObjectFinder_var(container);
    // Drops what creating the parameter may have recorded, so that the expected list starts with
    // the first call below.
    finder->reasons.clear();

    // A feature that is no instance has nobody to tell, but is marked all the same.
    using Services = ZEFDruParmServices;
    EXPECT_EQ(Services::PropagateChange(real, real, Services::KindOfChange::Value), E_FAIL);

    const ZEFIAllowUserInfo_var plain = NewFeature("Plain");
    plain->SetComment("Checked");
    plain->SetURL("http://example.org/a", "A", 0);
    // There is no URL named B, so this call leaves no reason; the single RemoveURLByName expected
    // below comes from the next call.
    plain->RemoveURLByName("B");
    plain->RemoveURLByName("A");
    // Appending a parameter to a plain feature is not recorded. Only the relation below reports
    // that it gained or lost one.
    ZEFIParmPublisher_var(plain)->Append(real);

    const ZEFIParmPublisher_var relation = NewFeatureOfType("Relation");
    relation->Append(real);
    relation->RemoveChild(real);
    EXPECT_THAT(
        finder->reasons,
        ElementsAre("ZEFDruParmServices::PropagateChange", "ZEFDruInstanceAdapter::SetComment",
                    "ZEFDruInstanceAdapter::SetURL", "ZEFDruInstanceAdapter::RemoveURLByName",
                    "Append d'un parametre dans ZEFDruInstanceAdapter",
                    "Remove d'un parametre dans ZEFDruInstanceAdapter"));
}

TEST_F(FeatureTreeTest, RightsDecideEditingAndBrowsing) {
    const ZEFIObjectRightsManager_var rights = pad;
    EXPECT_EQ(RightsOf(pad), Rights::kFullAccess);
    // These are the numbers below 16 with more than one of the four lowest bits set, such as 6 = 4
    // + 2. At most one of those bits may be set at a time.
    for (const std::uint32_t contradictory : {3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15})
        EXPECT_EQ(rights->SetRight(contradictory, Protection::None, {}), E_FAIL) << contradictory;

    // Bit 2 takes away editing, while 4 and 8 take away browsing too. Bit 16 may be combined with
    // the others and changes neither answer: 18 = 16 + 2 behaves like 2.
    const struct {
        std::uint32_t word;
        bool editable, browsable;
    } cases[] = {{0, true, true},   {1, true, true},  {2, false, true}, {4, false, false},
                 {8, false, false}, {16, true, true}, {18, false, true}};
    for (const auto& expected : cases) {
        bool editable = false, browsable = false;
        ASSERT_EQ(rights->SetRight(expected.word, Protection::None, {}), S_OK);
        rights->IsEditable(editable);
        rights->IsBrowsable(browsable);
        EXPECT_EQ(editable, expected.editable) << expected.word;
        EXPECT_EQ(browsable, expected.browsable) << expected.word;
    }
}

TEST_F(FeatureTreeTest, ProtectedRightsChangeOnlyWithTheKey) {
    ASSERT_EQ(
        ZEFIObjectRightsManager_var(pad)->SetRight(Rights::kReadOnly, Protection::ByKey, "old"),
        S_OK);
    // The protection and its key have to come back from the stored document, so the steps below
    // work on the reloaded pad.
    Reload();
    const ZEFIObjectRightsManager_var rights = Find("Pad");

    // The steps build on one another and must stay in this order. A wrong key is refused until
    // "old" lifts the protection. After that "new" is still refused for ByKey, but accepted with
    // None and Permanent. Once the protection is permanent, even the key that set it no longer
    // helps.
    const struct {
        Protection protection;
        const char* key;
        HRESULT result;
    } steps[] = {
        {Protection::ByKey, "thief", E_FAIL},   {Protection::None, "thief", E_FAIL},
        {Protection::None, "old", S_OK},        {Protection::ByKey, "new", E_FAIL},
        {Protection::None, "new", S_OK},        {Protection::Permanent, "new", S_OK},
        {Protection::Permanent, "new", E_FAIL}, {Protection::None, "new", E_FAIL},
    };
    for (const auto& step : steps)
        EXPECT_EQ(rights->SetRight(Rights::kHidden, step.protection, step.key), step.result)
            << &step - steps;
}

TEST_F(FeatureTreeTest, RightsPassDownAndStopAtALockedChild) {
    // The order of creation matters, because the rights are passed on child by child: First with
    // its Grandchild, then Locked, then Last.
    const ZEFISpecObject_var grandchild = NewChild(NewChild(pad, "First"), "Grandchild");
    const ZEFIObjectRightsManager_var locked = NewChild(pad, "Locked");
    const ZEFISpecObject_var last = NewChild(pad, "Last");
    locked->SetRight(Rights::kHidden, Protection::Permanent, {});

    // The call fails at the locked child, but what was changed before it is kept. The pad and the
    // grandchild are read-only, Locked keeps its own rights, and Last, which comes after it, is
    // never reached.
    EXPECT_EQ(ZEFIObjectRightsManager_var(pad)->SetRight(Rights::kReadOnly, Protection::None, {}),
              E_FAIL);
    EXPECT_EQ(RightsOf(pad), Rights::kReadOnly);
    EXPECT_EQ(RightsOf(grandchild), Rights::kReadOnly);
    EXPECT_EQ(RightsOf(locked), Rights::kHidden);
    EXPECT_EQ(RightsOf(last), Rights::kFullAccess);
}

}  // namespace
