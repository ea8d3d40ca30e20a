/*
 * Checks how features take values from their start-up, own and point at each other, get copied,
 * updated and removed, and how catalogues of them are read. Two extensions bound to the type
 * "Watched" write each build, removal and destruction into one shared list, so a test can act on
 * features and then compare the order of what happened. A replaceable build function lets the
 * update test nest updates or make them fail. The last tests work without the fixture, on message
 * keys and on catalogue files.
 */
#include "tests/platform/ModelerFixture.h"

#include <platform/component/Registration.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/documents/LinkServices.h>
#include <platform/features/FeatureNames.h>
#include <platform/features/ZEFFelStartupFinder.h>
#include <platform/features/ZEFIAlias.h>
#include <platform/features/ZEFSpecContStream.h>
#include <platform/features/ZEFSpecLifeCycleObjectExt.h>
#include <platform/features/ZEFSpecNewLitt.h>
#include <platform/features/ZEFSpecObjectExt.h>
#include <platform/resources/Environment.h>

#include <functional>

namespace {

// Filled by the watched extensions in the order they are called; a test clears it before the
// stretch it wants to look at.
std::vector<std::string> calls;
// While this is empty, a build succeeds with 0; what it returns otherwise is the result of the
// build.
std::function<int(ZEFISpecObject&)> onBuild;

class WatchedObject : public ZEFSpecObjectExt {
    ZEF_DECLARE_CLASS(WatchedObject)

public:
    int Build() override {
        calls.emplace_back(GetName().View());
        return onBuild ? onBuild(*this) : 0;
    }
};

class WatchedLifeCycle : public ZEFSpecLifeCycleObjectExt {
    ZEF_DECLARE_CLASS(WatchedLifeCycle)

public:
    // Records before it hands on to the base, which removes the components, so an owner comes
    // ahead of its parts.
    void remove(int mode) override {
        calls.push_back("remove " + Name() + ' ' + std::to_string(mode));
        ZEFSpecLifeCycleObjectExt::remove(mode);
    }
    // Reads the name at the moment of destruction, which works because a removed feature can still
    // be read.
    HRESULT ChangeComponentState(ZEFComponentState, ZEFComponentState to, const void*) override {
        if (to == ZEFComponentState::Destroyed) calls.push_back("destroyed " + Name());
        return S_OK;
    }

private:
    std::string Name() const { return std::string(ZEFISpecObject_var(this)->GetName().View()); }
};

ZEF_REGISTER(CodeExtension<WatchedObject, ZEFSpecObjectExt>("Watched"));
ZEF_REGISTER(CodeExtension<WatchedLifeCycle, ZEFSpecLifeCycleObjectExt>("Watched"));

using Calls = std::vector<std::string>;

class Features : public ModelerFixture {
protected:
    // The source counts as an input: Watched("b", a) makes a feature that is built after a.
    // Without a source it has no such input.
    ZEFISpecObject_var Watched(const char* name, const ZEFISpecObject_var& source = nullptr) const {
        const ZEFISpecObject_var feature = _watched->Instanciate(name, document);
        Access(feature)->SetSpecObject(Key("source"), source);
        return feature;
    }

private:
    // Initialized after the base fixture, whose document and widget it needs. Deriving from widget
    // gives the watched type the same attributes.
    ZEFISpecObject_var _watched = ZEFSpecCreateStartUp(document, {"Watched", widget});
};

TEST_F(Features, TakeTheirTypeLiteralAndDefaultsFromTheirStartUp) {
    Access(widget)->SetInteger(Key("count"), 7);
    const ZEFISpecObject_var feature = Make();
    EXPECT_STREQ(feature.Identity()->IsA(), "Widget");
    EXPECT_TRUE(feature->IsSubTypeOf("Literal"));
    EXPECT_EQ(feature->GetStartUp(), widget);
    // Widget derives from "Real", which is why its instances carry a literal of type Double.
    EXPECT_EQ(ZEFSpecObjServices::GetSuperType(feature), StartUp("Real"));
    EXPECT_EQ(ZEFSpecListSubTypes(StartUp("Real")).Last(), widget);
    EXPECT_EQ(ZEFSpecGetFeatureFromID(document, ZEFGetUniqueIdentifier(feature)), feature);
    EXPECT_TRUE(feature->GetName().StartsWith("Widget."));
    ZEFIAlias_var(feature)->SetAlias("Knob");
    EXPECT_EQ(feature->GetDisplayName(), "Knob");

    const ZEFWFelLiteral literal(feature.Get());
    EXPECT_EQ(literal.GetLiteralType(), TCKind::Double);
    EXPECT_EQ(literal.GetRights(), 13);
    EXPECT_FALSE(ZEFSpec_IsValuated(feature.Get()));
    EXPECT_EQ(literal.SetLiteralValue(kEdit, "text"), E_INVALIDARG);
    // The integer is accepted and converted, as the value read back further down is 3.0, whereas
    // the text was refused.
    EXPECT_EQ(literal.SetLiteralValue(kEdit, 3), S_OK);
    literal.SetReadOnly(true);
    // The refused change leaves the 3.0 in place.
    EXPECT_EQ(literal.SetLiteralValue(kEdit, 4.0), E_ACCESSDENIED);
    EXPECT_EQ(literal.GetLiteralValue(), ZEFVutAny(3.0));

    EXPECT_EQ(Access(feature)->GetInteger("count"), 7);
    // Unsetting hides the inherited 7 on this feature alone; a new instance still starts with it.
    Access(feature)->UnsetValue(Key("count"));
    EXPECT_FALSE(Access(feature)->HasValue("count"));
    EXPECT_EQ(Access(Make())->GetInteger("count"), 7);
}

TEST_F(Features, ShrugOffBadKeysPositionsAndValues) {
    const ZEFISpecAttrAccess_var access = Make();
    // A key with a familiar name but from another start-up: the name alone must not make it valid.
    const ZEFISpecAttrKey_var foreign =
        ZEFSpecCreateStartUp(document, {"Gadget"})->AddAttribute("count", TCKind::Integer);
    ASSERT_TRUE(foreign);
    const std::string before = Describe(document);

    // The calls have run by the time the first result is compared. They cover a missing or foreign
    // key, a value of the wrong type, 256 for a byte, and positions outside a list that is empty.
    for (const HRESULT result :
         {access->SetInteger(nullptr, 1), access->SetInteger(foreign, 1),
          access->SetInteger(Key("count"), 1, 2), access->SetInteger(Key("byte"), 256),
          access->SetString(Key("count"), "1"), access->SetDouble(Key("sizes"), 1, -1),
          access->SetDouble(Key("sizes"), 1, 2), access->SetStrings(Key("sizes"), {"1"}),
          access->RemovePosition(Key("sizes"), 1), access->SetSpecObject(Key("label"), access),
          access->RemoveSpecObject(Key("peers"), nullptr), ZEFSpecSetRights(access, foreign, 3)})
        EXPECT_EQ(result, E_INVALIDARG);
    // "count" is taken already, and a list cannot hold lists.
    EXPECT_FALSE(ZEFISpecObject_var(access)->AddAttribute("count", TCKind::String));
    EXPECT_FALSE(ZEFISpecObject_var(access)->AddAttribute("rows", TCKind::List, TCKind::List));
    // Reading beyond the end gives 0 and, as the next check shows, changes nothing.
    EXPECT_EQ(access->GetDouble(Key("sizes"), 1), 0);
    EXPECT_EQ(Describe(document), before);
}

TEST_F(Features, HaveOneFatherAndNeverOwnTheirAncestors) {
    const ZEFISpecObject_var top = Make(), middle = Make(), bottom = Make();
    Access(top)->SetSpecObject(Key("parts"), middle);
    Access(middle)->SetSpecObject(Key("handle"), bottom);
    // Top already owns bottom by way of middle, so this would close a ring of owners.
    EXPECT_EQ(Access(bottom)->SetSpecObject(Key("parts"), top), E_INVALIDARG);
    EXPECT_EQ(Access(top)->SetSpecObject(Key("parts"), top), E_INVALIDARG);

    // Taking a new father removes the part from the old one, so middle's handle becomes empty.
    Access(top)->SetSpecObject(Key("parts"), bottom);
    EXPECT_EQ(bottom->GetFather(), top);
    EXPECT_FALSE(Access(middle)->HasValue("handle"));
    // The list holds middle and bottom. Putting middle in second place drops bottom and also takes
    // middle out of first place, as it can be there only once, so one entry remains.
    Access(top)->SetSpecObject(Key("parts"), middle, 2);
    EXPECT_EQ(Access(top)->GetListSize(Key("parts")), 1);
    EXPECT_FALSE(bottom->GetFather());

    int depth = 1;
    // Hangs a new child below the last until that is refused. Depth starts at 1 for bottom itself
    // and so counts the features in the chain; 1000 merely ends the loop if no refusal comes.
    for (ZEFISpecObject_var father = bottom, child; depth < 1000; father = child, ++depth)
        if (child = Make(); FAILED(Access(father)->SetSpecObject(Key("handle"), child))) break;
    EXPECT_EQ(depth, 200);
}

TEST_F(Features, KnowWhoPointsAtThemAndAtTheirViews) {
    const ZEFISpecObject_var target = Make(), first = Make(), second = Make();
    const ZEFBaseUnknown_var view =
        Access(target)->GetView(Key("width"), ZEFBaseUnknown::ClassId());
    Access(first)->SetSpecObject(Key("peers"), target);
    Access(second)->SetSpecObject(Key("source"), target);
    // A reference to an attribute points at the view of that attribute, not at the feature, so the
    // two are listed apart below.
    Access(second)->SetAttributeReference(Key("peers"), target, Key("width"));
    const auto pointing = [](const ZEFBaseUnknown_var& object, const char* attribute) {
        return ZEFSpec_ListPointingObjects(object, ZEFISpecObject::ClassId(), attribute);
    };

    EXPECT_EQ(Access(second)->GetSpecObject("peers", 1), view);
    EXPECT_EQ(ZEFSpec_GetListParm(target), ZEFListValZEFBaseUnknown_var{view});
    EXPECT_EQ(pointing(target, "peers"), ZEFListValZEFBaseUnknown_var{first});
    EXPECT_EQ(pointing(view, "peers"), ZEFListValZEFBaseUnknown_var{second});
    // The features first and second, each found by its direct link to the target.
    EXPECT_EQ(ZEFKezLinkApplicativeServices::FindPointingObjectsInSession(target).Size(), 2);
    Delete(first);
    EXPECT_EQ(pointing(target, ""), ZEFListValZEFBaseUnknown_var{second});
    // Takes the view along and clears the links that pointed at the target.
    Delete(target);
    EXPECT_TRUE(view->IsNull());
    EXPECT_FALSE(Access(second)->GetSpecObject("source"));
}

TEST_F(Features, AreRemovedThroughTheirExtensionsAndStayReadable) {
    const ZEFISpecObject_var owner = Watched("owner"), part = Watched("part"),
                             kept = Watched("kept");
    Access(owner)->SetSpecObject(Key("parts"), part);
    Access(part)->SetString(Key("label"), "still here");
    Delete(owner);
    // Removal runs from the owner down to its part, and destruction from the part back up.
    EXPECT_EQ(calls,
              (Calls{"remove owner 0", "remove part 0", "destroyed part", "destroyed owner"}));
    EXPECT_TRUE(part->IsNull());
    // The handle keeps a deleted feature readable, though it now reports itself as null.
    EXPECT_EQ(Access(part)->GetString("label"), "still here");

    calls.clear();
    ZEFDocumentServices::Close(*document);
    // Closing a document removes its features with mode 1, where deleting one used 0.
    EXPECT_EQ(calls[0], "remove kept 1");
    EXPECT_EQ(calls[1], "destroyed kept");
    EXPECT_TRUE(kept->IsNull() && document->IsNull());
    EXPECT_FALSE(ZEFILinkableObject_var(kept)->GetDocument());
    // The container is closed too, so nothing new can be made in it.
    EXPECT_FALSE(kept->Instanciate("", kept->GetFeatContainer()));
}

TEST_F(Features, AreCopiedWithTheirComponentsIntoAnotherDocument) {
    const ZEFISpecObject_var owner = Make("owner"), part = Make("part"), outside = Make();
    Access(owner)->SetSpecObject(Key("parts"), part);
    Access(owner)->SetSpecObject(Key("source"), outside);
    Access(part)->SetSpecObject(Key("source"), owner);
    Access(part)->SetInteger(part->AddAttribute("extra", TCKind::Integer), 5);

    const ZEFDocument_var other = ZEFDocumentServices::New();
    const ZEFISpecAttrAccess_var copy = InstanciateForCopy(owner, "", other);
    const ZEFISpecAttrAccess_var copiedPart = copy->GetSpecObject(Key("parts"), 1);
    EXPECT_EQ(copiedPart, Named(other, "part"));
    // The part pointed at its owner, which was copied with it, so the copied part points at the
    // copy.
    EXPECT_EQ(copiedPart->GetSpecObject(Key("source")), copy);
    EXPECT_EQ(copiedPart->GetInteger("extra"), 5);
    // The outside feature belongs to neither, so it is not copied and the link goes on to the
    // original in the first document.
    EXPECT_EQ(copy->GetSpecObject(Key("source")), outside);
    EXPECT_EQ(part->GetFather(), owner);
}

TEST_F(Features, UpdateBuildsWhatIsStaleInputsFirst) {
    const ZEFISpecObject_var a = Watched("a"), b = Watched("b", a), c = Watched("c", b);
    const ZEFISpecObject_var extra = Watched("extra");
    // Adds an input that no attribute holds; it is built after the one from the source and before
    // c itself.
    c->AddINObject(extra);
    // Clears the list first, so that the result shows only what this update of c had to build.
    const auto built = [&] {
        calls.clear();
        c->Update();
        return calls;
    };
    EXPECT_EQ(built(), (Calls{"a", "b", "extra", "c"}));
    EXPECT_EQ(built(), Calls{});

    // A new value makes what depends on it stale, through b up to c.
    ZEFWFelLiteral(a.Get()).SetLiteralValue(kEdit, 1.0);
    EXPECT_FALSE(c->IsUpToDate());
    a->Update();
    // Since a was brought up to date on its own, only b and c are left, and extra was not
    // affected.
    EXPECT_EQ(built(), (Calls{"b", "c"}));

    // Closes a ring, a from c from b from a, and lets a build ask for its own update besides. Even
    // so each feature is built once and the update comes to an end.
    Access(a)->SetSpecObject(Key("source"), c);
    onBuild = [&](ZEFISpecObject& feature) { return feature.Update(); };
    EXPECT_EQ(built(), (Calls{"a", "b", "c"}));
    EXPECT_TRUE(a->IsUpToDate() && c->IsUpToDate());

    b->MarkForRebuild();
    onBuild = [](ZEFISpecObject&) { return 9; };
    // The code of the failed build reaches the caller, and b stays stale so that a later update
    // tries it again.
    EXPECT_EQ(c->Update(), 9);
    EXPECT_FALSE(b->IsUpToDate());
    onBuild = nullptr;
}

TEST_F(Features, UpdateAndCloseBearALongChain) {
    ZEFISpecObject_var last;
    // A walk that called itself once per link could exhaust the stack at this length.
    for (int link = 0; link < 30000; ++link) last = Watched("link", last);
    EXPECT_EQ(last->Update(), 0);
    EXPECT_EQ(calls.size(), 30000U);
    EXPECT_TRUE(last->IsUpToDate());
}

TEST(FeatureNames, KeysOfMessagesGoThereAndBack) {
    ZEFUnicodeString encoded, catalog, key;
    // The slash inside the key must not be mistaken for a divider between catalogue and key.
    ASSERT_EQ(ZEFFelEncodeNlsKey("Shapes", "a/b", encoded), S_OK);
    ASSERT_EQ(ZEFFelDecodeNlsKey(encoded, catalog, key), S_OK);
    EXPECT_EQ(catalog + " " + key, "Shapes a/b");
    // A plain text with a slash is not an encoded key and is refused.
    EXPECT_EQ(ZEFFelDecodeNlsKey("Shapes/Width", catalog, key), E_FAIL);
}

TEST(FeatureCatalog, OpensWithoutASessionAndGoesWithOne) {
    const ZEFIContainer_var container = ZEFFelStartupFinder::LocateRootContainer("Literals.feat");
    EXPECT_STREQ(container.Identity()->IsA(), "ZEFFeatCont");
    EXPECT_FALSE(IsCatalogFileType(ZEFILinkableObject_var(container)->GetDocument()->IsA()));
    const ZEFISpecAttrAccess_var boolean = ZEFFelInternalLocateStartupForLiteral("Boolean", false);
    EXPECT_EQ(boolean->GetStrings("values"), (ZEFListValZEFUnicodeString{"false", "true"}));

    // Static, so that the lambdas below can use it without capturing it.
    static Calls order;
    // Notes "event" if the catalogue's feature is still alive when its container announces the
    // removal, and "late" if it is gone.
    AddCallback(
        container.Get(), container.Get(), ZEFSpecContStream::EvtRemoveContainer(),
        [&](const ZEFEventCall&) { order.push_back(boolean->IsNull() ? "late" : "event"); });
    // Registered ahead of rank 1 on purpose: the rank decides the order, not the time of
    // registration.
    ZEFKezCallOnSessionDestruction([] { order.push_back("rank 9"); }, 9);
    ZEFKezCallOnSessionDestruction([] { order.push_back("rank 1"); }, 1);
    ZEFSession::Start();
    ZEFSession::End();
    // A second end does nothing, or the ranks would appear twice in the list.
    ZEFSession::End();
    EXPECT_EQ(order, (Calls{"event", "rank 1", "rank 9"}));
    // With false the catalogue is only looked up, and it went with the session; the next call
    // loads it again.
    EXPECT_FALSE(ZEFFelStartupFinder::LocateRootContainer("Literals.feat", false));
    EXPECT_TRUE(ZEFFelStartupFinder::LocateRootContainer("Literals.feat"));
}

TEST(FeatureCatalog, IsRefusedWithTheLineOfItsFault) {
    const ScratchDirectory scratch;
    ZEFSetEnv("ZEFFeatureCatalogPath", scratch.Path().c_str());
    ZEFErrorLog::EchoToStandardError(false);
    for (const char* line :
         {"type B : Missing", "type A", "attribute size text", "attribute x blob",
          "value size many", "value size 1 2", "value \"size", "colour red"}) {
        scratch.Write("Bad.feat", std::string("type A\n attribute size integer # fine\n") + line);
        // Emptied for each case, so that entry 0 is the first message about this very line.
        ZEFErrorLog::Clear();
        EXPECT_FALSE(ZEFFelStartupFinder::LocateRootContainer("Bad.feat")) << line;
        EXPECT_NE(ZEFErrorLog::Entries().at(0).text.find("Bad.feat:3: "), std::string::npos)
            << line;
    }
}

}  // namespace
