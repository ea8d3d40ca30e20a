/*
 * Tests how the parameter services find the root to which a feature, container, document or user
 * interface selection belongs, and what they do from there: climb the fathers, show paths, change
 * work modes, create parameters and fetch collections. Features of the type SelfRooted carry the
 * extensions registered here, and setting the field elsewhere on their NamedRoot sends a search to
 * another root. The tests with a user interface attach a recording environment to an application
 * and change its objects between calls, so there the order of the steps matters.
 */
#include "tests/support/DocumentTest.h"
#include "tests/support/RecordingEnvironment.h"

#include <pelmarix/services/ZEFDruParmServices.h>
#include <platform/component/FunctionLookup.h>
#include <platform/documents/ZEFIDocId.h>
#include <platform/documents/ZEFILinkableObject.h>
#include <platform/documents/ZEFSession.h>
#include <platform/events/ZEFApplication.h>
#include <platform/events/ZEFNotification.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFILiteralsRoot.h>
#include <platform/structure/ZEFIPrdWorkMode.h>

namespace {

using Services = ZEFDruParmServices;

// Has no methods: what counts is whether a root answers this interface, which tells one that can
// be activated from one that cannot.
class ZEFIUIActivate : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIUIActivate, ZEFBaseUnknown)
};

// A feature of the type "SelfRooted" names a root, at first itself, and has a work mode.
class NamedRoot final : public ZEFILiteralsRoot {
    ZEF_DECLARE_CLASS(NamedRoot)

public:
    // Names the feature itself until a test sets elsewhere, so one type serves both as its own
    // root and as a pointer to a foreign one.
    ZEFIParmPublisher_var GetRoot() const override {
        return elsewhere ? elsewhere : ZEFIParmPublisher_var(this);
    }
    ZEFIParmPublisher_var elsewhere;
};

// Keeps the mode it is given, starting as ViewMode. That memory lets a second ChangeWorkMode meet
// the mode which the first one set.
class RootWorkMode final : public ZEFIPrdWorkMode {
    ZEF_DECLARE_CLASS(RootWorkMode)

public:
    HRESULT GetWorkMode(ZEFUnicodeString& mode) const override {
        mode = _mode;
        return S_OK;
    }
    HRESULT SetWorkMode(const ZEFUnicodeString& mode) override {
        _mode = mode;
        return S_OK;
    }

private:
    ZEFUnicodeString _mode = "ViewMode";
};

class ActivatableRoot final : public ZEFIUIActivate {
    ZEF_DECLARE_CLASS(ActivatableRoot)
};

ZEF_REGISTER(DataExtension<NamedRoot, ZEFILiteralsRoot>("SelfRooted"));
ZEF_REGISTER(DataExtension<RootWorkMode, ZEFIPrdWorkMode>("SelfRooted"));
ZEF_REGISTER(CodeExtension<ActivatableRoot, ZEFIUIActivate>("SelfRooted"));

using RootsTest = DocumentTest;

TEST_F(RootsTest, RootComesFromTheFeatureElseItsContainerElseItsDocument) {
    const ZEFISpecObject_var selfRooted = NewFeatureOfType("SelfRooted");
    const ZEFISpecObject_var pad =
        NewFeature("Pad", {{.name = "Height", .kind = TCKind::Double, .typeName = "LENGTH"}});
    EXPECT_EQ(Services::GetLocalLiteralsRoot(selfRooted), selfRooted);
    EXPECT_EQ(Services::GetLocalLiteralsRoot(pad), root);
    // The second container has no root of its own, so the search goes on to the document, whose
    // root is the answer.
    EXPECT_EQ(Services::GetLocalLiteralsRoot(nullptr, document->CreateContainer("SecondContainer")),
              root);
    EXPECT_EQ(Services::GetLiteralsRoot(AttributeParameter(pad, "Height")), root);
    EXPECT_FALSE(Services::GetLocalLiteralsRoot(nullptr));
    EXPECT_FALSE(Services::GetLiteralsRoot(nullptr));

    // The same search in a part must end at the root of the part and not at that of the fixture.
    const TestDocument part("ZEFPart");
    EXPECT_EQ(
        Services::GetLocalLiteralsRoot(nullptr, part.document->CreateContainer("SecondContainer")),
        part.root);
}

TEST_F(RootsTest, FeatureOfADataDocumentBelongsWhereItsRootIs) {
    TestDocument data("ZEFData");
    // New features are made in the container named by this field, so both features below land in a
    // container without a root.
    data.container = data.document->CreateContainer("SecondContainer");
    const ZEFISpecObject_var stray = data.NewFeature("Stray");
    // A data document offers no root to fall back on. Without a root the feature has no document
    // either, although it lies in one.
    EXPECT_FALSE(Services::GetLocalLiteralsRoot(stray));
    EXPECT_EQ(Services::GetDocument(stray), nullptr);

    const ZEFILiteralsRoot_var lent = data.NewFeatureOfType("SelfRooted");
    // The feature stays in the data document but names the root of the fixture, and the document
    // and top father follow that root.
    ZEFHandle<NamedRoot>(lent)->elsewhere = root;
    EXPECT_EQ(Services::GetDocument(lent), document.Get());
    EXPECT_EQ(Services::GetRootFather(lent), root);
}

TEST_F(RootsTest, UserInterfaceComesBeforeTheArguments) {
    EXPECT_FALSE(Services::GetLiteralsRootInUIContext());
    // Without a user interface the arguments count: here the container leads to its root.
    EXPECT_EQ(Services::GetLiteralsRootInUIContext(nullptr, container), root);

    const auto application = ZEFMake<ZEFApplication>();
    // A reference to the objects of the environment, so later assignments are seen by the next
    // call without attaching again.
    auto& ui = RecordingEnvironment::AttachTo(*application).uiObjects;
    TestDocument active;
    ui["ZEFISpecObject"] = active.NewFeature("Pad");
    ui["ZEFILiteralsRoot"] = container;  // Cannot be activated.
    // The container offered as a root cannot be activated and is passed over. The selected feature
    // then leads to the root of its own document, which beats the argument.
    EXPECT_EQ(Services::GetLiteralsRootInUIContext(root), active.root);

    const ZEFISpecObject_var activated = NewFeatureOfType("SelfRooted");
    ui["ZEFILiteralsRoot"] = activated;
    // An offered root that can be activated goes before the selected feature.
    EXPECT_EQ(Services::GetLiteralsRootInUIContext(root), activated);
    ui["ZEFIPrtPart"] = activated;
    // With an object under ZEFIPrtPart as well, the activated root no longer wins and the answer
    // comes from the selected feature again.
    EXPECT_EQ(Services::GetLiteralsRootInUIContext(root), active.root);
}

TEST_F(RootsTest, SessionWithoutAScreenWritesItsMessagesAndAnswersNothing) {
    const ZEFITxoInteractiveEnvironment_var session = ZEFSession::GetPtrSession();
    testing::internal::CaptureStderr();
    // Nobody can answer, so the title and question go to the error stream and the result is 0.
    EXPECT_EQ(session->AskQuestion("Save", "Replace the file?", nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Save: Replace the file?\n");

    const auto application = ZEFMake<ZEFApplication>();
    RecordingEnvironment::AttachTo(*application).answer = 2;
    // The session was fetched before the application existed, yet it passes the question on to the
    // environment attached since.
    EXPECT_EQ(session->AskQuestion("Save", "Replace the file?", nullptr), 2);
}

TEST_F(RootsTest, FathersLeadToTheTop) {
    const ZEFIDruParm_var width = Publish(factory->CreateLength("Width", 0.01));
    const ZEFISpecObject_var set = Services::GetCurrentParameterSet(root);
    EXPECT_EQ(Services::GetRootFather(width), root);
    EXPECT_FALSE(Services::GetRootFather(root));
    // The answer is not a plain yes but the direct child on the way down: from root to width that
    // is the set, and from the set it is width itself.
    EXPECT_EQ(Services::IsUnder(root, width), set);
    EXPECT_EQ(Services::IsUnder(set, width), width);
    // The reverse direction gives nothing, and so does a null ancestor.
    EXPECT_FALSE(Services::IsUnder(width, set));
    EXPECT_FALSE(Services::IsUnder(nullptr, width));
    EXPECT_EQ(Services::GetDocument(width), document.Get());
    EXPECT_EQ(Services::GetRootFeature(document.Get()), root);
    EXPECT_FALSE(Services::GetRootFeature(nullptr));
}

TEST_F(RootsTest, DrawingGivesTheParameterRootOfItsFirstRoot) {
    for (const char* type : {"ZEFDrawing", "ZEFAnalysis", "ZEFPart"}) {
        document = ZEFDocumentServices::New(type);
        // The helpers create in these fixture fields, so both are moved to the new document. The
        // field root is left alone and still names the root of the fixture's first document.
        container = document->GetRootContainer();
        const ZEFILiteralsRoot_var first = NewFeatureOfType("SelfRooted");
        ZEFHandle<NamedRoot>(first)->elsewhere = root;
        document->AddRoot(first);
        const bool isPart = document->GetType() == "ZEFPart";
        // A drawing and an analysis pass on the root that their first root names, whereas a part
        // gives its first root itself.
        EXPECT_EQ(Services::GetRootFeature(document.Get()),
                  isPart ? ZEFBaseUnknown_var(first) : root)
            << type;
    }
}

TEST_F(RootsTest, OnlyASavedDocumentHasAPathToDisplay) {
    EXPECT_EQ(Services::GetPathToDisplay(nullptr), "");
    // The document has an identifier before it is saved, but no path, so the text is empty rather
    // than invented.
    EXPECT_EQ(Services::GetPathToDisplay(document->GetDocId().Get()), "");
    Save();
    EXPECT_EQ(Services::GetPathToDisplay(document->GetDocId().Get()), document->GetPath());
}

TEST_F(RootsTest, WorkModeChangesOnce) {
    const ZEFISpecObject_var product = NewFeatureOfType("SelfRooted");
    EXPECT_EQ(Services::ChangeWorkMode(nullptr), E_FAIL);
    // A feature without a work mode is no error but leaves nothing to change, unlike the null
    // above.
    EXPECT_EQ(Services::ChangeWorkMode(root), S_FALSE);
    EXPECT_EQ(Services::ChangeWorkMode(product), S_OK);
    // The product has left ViewMode by now, so a second change is refused.
    EXPECT_EQ(Services::ChangeWorkMode(product), E_FAIL);
}

TEST_F(RootsTest, ParametersAreCreatedFromTexts) {
    // Shows how a text is read for a given type. A string keeps 12mm as it is, a length turns 1in
    // into 25.4mm, and a real number that cannot be read still gives a parameter, with the value
    // 0.
    const struct {
        const char *type, *text, *shown;
    } cases[] = {{"Integer", "12", "12"},
                 {"String", "12mm", "12mm"},
                 {"Real", "2.5", "2.5"},
                 {"Real", "many", "0"},
                 {"LENGTH", "1in", "25.4mm"}};
    for (const auto& expected : cases) {
        const ZEFIDruParm_var parameter =
            Services::BasicParameterCreation(expected.type, "P", expected.text, root);
        ASSERT_TRUE(parameter) << expected.type;
        EXPECT_EQ(parameter->Type()->Name(), expected.type);
        EXPECT_EQ(parameter->Show(), expected.shown);
    }
    // Unlike the unreadable real number, an unreadable length creates no parameter at all; an
    // unknown type or a missing place for it has the same result.
    EXPECT_FALSE(Services::BasicParameterCreation("LENGTH", "P", "long", root));
    EXPECT_FALSE(Services::BasicParameterCreation("NoSuchType", "P", "1", root));
    EXPECT_FALSE(Services::BasicParameterCreation("Real", "P", "1", nullptr));
}

TEST_F(RootsTest, CollectionComesFromTheAutomationLibraryWithOneReference) {
    struct Collection final : MORVAParameters {
        // Stands in for the function that the service looks up by library and name, so its
        // signature must match the call. It gives nothing unless recursive is true, which shows
        // that the flag arrives.
        static ZEFBaseUnknown* Create(ZEFBaseUnknown*, bool recursive) {
            return recursive ? new Collection : nullptr;
        }
    };
    ZEF_REGISTER(Function("Gravlok", "ZEFDruCreateParametersCollection", Collection::Create));
    EXPECT_FALSE(Services::GetParametersCollection(nullptr, true));
    EXPECT_FALSE(Services::GetParametersCollection(root, false));
    const MORVAParameters_var collection = Services::GetParametersCollection(root, true);
    // The handle must hold the sole reference, since an extra one would keep the collection alive
    // after its last user.
    EXPECT_EQ(collection->ReferenceCount(), 1u);
}

TEST(ParameterServices, KeepTheirProcessWideState) {
    // The switch belongs to the process, so this needs evaluation to be untouched by whatever ran
    // before in the same process.
    EXPECT_EQ(Services::IsRelEvaluationEnabled(), 1);
    Services::EnableRelEvaluation(0);
    EXPECT_EQ(Services::IsRelEvaluationEnabled(), 0);

    const ZEFNotification* notification = Services::GetPartNumberModifNotification();
    EXPECT_STREQ(notification->IsA(), "ZEFPartNumberModifNotification");
    // Repeated calls hand out the same object, so callers share it.
    EXPECT_EQ(Services::GetPartNumberModifNotification(), notification);
}

}  // namespace
