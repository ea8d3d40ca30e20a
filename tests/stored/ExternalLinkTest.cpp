// Parameters that copy one of another document. The links belong to other libraries, so the tests
// play their part.
#include "tests/support/DocumentTest.h"

#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <pelmarix/stored/ZEFDruParmFeatureSimple.h>
#include <platform/component/Registration.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/documents/ZEFIDocLifeEvents.h>
#include <platform/documents/ZEFKezLink.h>
#include <platform/documents/ZEFSession.h>
#include <platform/features/StartUps.h>
#include <platform/features/ZEFFelSUHandler.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/features/ZEFSpecTransaction.h>
#include <platform/knowledge/ZEFIActivateInternal.h>
#include <platform/knowledge/ZEFIContextualLinkManager.h>
#include <platform/knowledge/ZEFIContextualLinkOwner.h>
#include <platform/knowledge/ZEFIExternalLink.h>
#include <platform/knowledge/ZEFIExternalParmRestore.h>
#include <platform/knowledge/ZEFIQFLInput.h>
#include <platform/knowledge/ZEFIQFLLinkFactory.h>
#include <platform/knowledge/ZEFISynchronize.h>
#include <platform/resources/Environment.h>
#include <platform/resources/SettingsSheets.h>
#include <platform/resources/ZEFIYrbPartInfrastructureSettingAtt.h>

namespace {

// What every link of a case answers, and what was asked of them.
struct {
    ZEFOctets name;
    bool deactivated = false;
    int synchronisations = 0;
    int nameRequests = 0;
    int removedInputs = 0;
    int restorations = 0;
} links;

class TestExternalLink final : public ZEFIExternalLink {
    ZEF_DECLARE_CLASS(TestExternalLink)

public:
    ZEFBaseUnknown_var GetTarget(bool load) const override {
        return ZEFKezLink::FromBytes(links.name).Resolve({load});
    }
    HRESULT GetLinkName(ZEFOctets& name) const override {
        ++links.nameRequests;
        name = links.name;
        return S_OK;
    }
};

class TestSynchronize final : public ZEFISynchronize {
    ZEF_DECLARE_CLASS(TestSynchronize)

public:
    HRESULT GetSynchronizationState(State& state) const override {
        state = State::NotSynchronized;
        return S_OK;
    }
    HRESULT Synchronize() override {
        ++links.synchronisations;
        return S_OK;
    }
};

class TestActivation final : public ZEFIActivateInternal {
    ZEF_DECLARE_CLASS(TestActivation)

public:
    HRESULT GetActivationState(State& state) const override {
        state = links.deactivated ? State::Deactivated : State::Activated;
        return S_OK;
    }
};

class TestRestore final : public ZEFIExternalParmRestore {
    ZEF_DECLARE_CLASS(TestRestore)

public:
    void RestoreExternalLink() override { ++links.restorations; }
};

class TestLinkManager final : public ZEFIContextualLinkManager {
    ZEF_DECLARE_CLASS(TestLinkManager)

public:
    HRESULT RemoveContextualLink(const ZEFBaseUnknown_var& link) override {
        removed = link.Identity();
        return S_OK;
    }

    const ZEFBaseUnknown* removed = nullptr;
};

class ZEFPrdSetWorkModeNotification final : public ZEFNotification {
    ZEF_DECLARE_CLASS(ZEFPrdSetWorkModeNotification)
};

class TestLinkInput final : public ZEFIQFLInput {
    ZEF_DECLARE_CLASS(TestLinkInput)
};

class TestLinkFactory final : public ZEFIQFLLinkFactory {
    ZEF_DECLARE_CLASS(TestLinkFactory)

public:
    HRESULT RemoveInput(const ZEFIQFLInput_var&) override {
        ++links.removedInputs;
        return S_OK;
    }
};

ZEF_REGISTER(CodeExtension<TestExternalLink, ZEFIExternalLink>("CopiedReal", "LinkFeature",
                                                               "ContextFeature"));
ZEF_REGISTER(CodeExtension<TestSynchronize, ZEFISynchronize>("CopiedReal"));
ZEF_REGISTER(CodeExtension<TestActivation, ZEFIActivateInternal>("CopiedReal"));
ZEF_REGISTER(CodeExtension<TestRestore, ZEFIExternalParmRestore>("CopiedReal"));
ZEF_REGISTER(DataExtension<TestLinkManager, ZEFIContextualLinkManager>("ParameterRoot"));
ZEF_REGISTER(Implementation<ZEFPrdSetWorkModeNotification, ZEFNotification>());
ZEF_REGISTER(CodeExtension<TestLinkInput, ZEFIQFLInput>("LinkFeature"));
ZEF_REGISTER(CodeExtension<TestLinkFactory, ZEFIQFLLinkFactory>("ZEFFeatCont"));

// A copy whose attribute of that name holds an object.
ZEFISpecObject_var NewCopy(const TestDocument& home, const char* attribute,
                           const ZEFISpecObject_var& held,
                           ZEFInOutMode mode = ZEFInOutMode::Neutral) {
    ZEFISpecObject_var real;
    ZEFFelSUHandler("Real").RetrieveSU(real);
    const ZEFISpecObject_var copy = ZEFSpecCreateStartUp(home.container, {"CopiedReal", real})
                                        ->Instanciate("Copy", home.container);
    ZEFISpecAttrAccess_var(copy)->SetSpecObject(
        copy->AddAttribute(attribute, TCKind::Reference, mode), held);
    return copy;
}

class ExternalLink : public DocumentTest {
protected:
    ExternalLink() {
        source.factory->CreateReal("Original", 1);
        source.Save();
        links = {.name = ZEFKezLink::To(Original()).ToBytes()};
    }

    ZEFIDruParm_var Original() const { return source.Find("Original"); }

    TestDocument source;
    const ZEFISpecObject_var link = NewFeatureOfType("LinkFeature");
};

TEST_F(ExternalLink, AReferenceFollowsItsOriginalOnceThatIsLoaded) {
    const ZEFISpecObject_var copy = NewCopy(*this, "Reference", Original());
    source.Close();
    for (int attempt = 0; attempt < 3; ++attempt) copy->Update();
    EXPECT_TRUE(copy->IsUpToDate());
    EXPECT_FALSE(ZEFDruParmFeatureSimple::From(copy)->HasAnInput());

    source.Reopen();
    EXPECT_TRUE(ZEFDruParmFeatureSimple::From(copy)->HasAnInput());
    Original()->Valuate(2.0);
    EXPECT_FALSE(copy->IsUpToDate());
}

TEST_F(ExternalLink, AReplacedReferenceIsFollowedOnceThePlatformSaysSo) {
    const ZEFISpecObject_var copy = NewCopy(*this, "Reference", Original());
    const ZEFIDruParm_var replacement = source.factory->CreateReal("Replacement", 1);
    copy->Update();
    ZEFDru_SetSpecObject(copy, "Reference", replacement);
    EXPECT_EQ(ZEFDruNotifyParameter(link, ZEFDruExternalEvent::ContainerLoaded), E_FAIL);
    EXPECT_EQ(ZEFDruNotifyParameter(copy, ZEFDruExternalEvent::ContainerLoaded), S_OK);

    Original()->Valuate(2.0);
    EXPECT_TRUE(copy->IsUpToDate());
    replacement->Valuate(2.0);
    EXPECT_FALSE(copy->IsUpToDate());
}

TEST_F(ExternalLink, AReplacedLinkTakesThePlaceOfTheOldInput) {
    const ZEFISpecObject_var copy = NewCopy(*this, "RefRefLink", link);
    const ZEFISpecObject_var replacement = NewFeatureOfType("LinkFeature");
    replacement->Update();
    copy->Update();
    ZEFDru_SetSpecObject(copy, "RefRefLink", replacement);
    copy->MarkForRebuild();
    copy->Update();

    link->MarkForRebuild();
    EXPECT_TRUE(copy->IsUpToDate());
    replacement->MarkForRebuild();
    EXPECT_FALSE(copy->IsUpToDate());
}

TEST_F(ExternalLink, APathGivenBeforeTheFirstUpdateIsStillFollowedAfterIt) {
    const ZEFISpecObject_var copy = NewCopy(*this, "ContextualLink", link);
    ZEFIContextualLinkOwner_var(copy)->PathChange(nullptr);
    copy->Update();
    Original()->Valuate(2.0);
    EXPECT_FALSE(copy->IsUpToDate());
}

TEST_F(ExternalLink, AChangeOfWorkModeMattersOnlyIfTheLinkIsOutOfDate) {
    const ZEFISpecObject_var copy = NewCopy(*this, "ContextualLink", link);
    ZEFPrdSetWorkModeNotification notification;
    copy->Update();
    for (const bool linkUpToDate : {true, false}) {
        link->SetUpToDate(linkUpToDate);
        const int stamp = copy->GetUpdateStamp();
        ZEFIContextualLinkOwner_var(copy)->ValueChange(&notification);
        EXPECT_EQ(copy->GetUpdateStamp() == stamp, linkUpToDate);
    }
}

TEST_F(ExternalLink, WaitsForADocumentWithOneSubscription) {
    const ZEFISpecObject_var copy = NewCopy(*this, "Reference", Original());
    source.Close();
    for (int attempt = 0; attempt < 3; ++attempt) copy->IsUpToDate();

    links.nameRequests = 0;
    DispatchCallbacks(*ZEFSession::GetPtrSession(), ZEFIDocLifeEvents::DocumentLoaded(), nullptr);
    EXPECT_EQ(links.nameRequests, 1);
}

TEST_F(ExternalLink, AReferenceCanMeanAnAttribute) {
    const ZEFISpecObject_var pad =
        source.NewFeature("Pad", {{.name = "Height", .kind = TCKind::Double}});
    const ZEFISpecObject_var copy = NewCopy(*this, "Reference", pad);
    ZEFISpecAttrAccess_var(copy)->SetString(
        copy->AddAttribute("ReferenceAttributeName", TCKind::String), "Height");
    copy->Update();
    ASSERT_TRUE(copy->IsUpToDate());
    AttributeParameter(pad, "Height")->Valuate(2.0);
    EXPECT_FALSE(copy->IsUpToDate());
}

TEST_F(ExternalLink, AContextualLinkPutsTheCopyAndItsSetOutOfDate) {
    EXPECT_FALSE(ZEFAnswers<ZEFIContextualLinkOwner>(Original()));
    const ZEFISpecObject_var copy = Publish(NewCopy(*this, "ContextualLink", link));
    const ZEFIContextualLinkOwner_var owner = copy;
    const auto expectOutOfDateThenUpdate = [&](const char* cause) {
        EXPECT_FALSE(copy->GetFather()->IsUpToDate()) << cause;
        links.synchronisations = 0;
        copy->GetFather()->Update();
        EXPECT_TRUE(copy->IsUpToDate()) << cause;
        EXPECT_EQ(links.synchronisations, 1) << cause;
    };
    copy->IsUpToDate();
    copy->GetFather()->Update();

    link->MarkForRebuild();
    expectOutOfDateThenUpdate("the link");
    owner->ValueChange(nullptr);
    expectOutOfDateThenUpdate("a new value");
    owner->PathChange(nullptr);
    expectOutOfDateThenUpdate("a new path");
    Original()->Valuate(2.0);
    expectOutOfDateThenUpdate("the original");

    links.deactivated = true;
    owner->ValueChange(nullptr);
    EXPECT_TRUE(copy->IsUpToDate());
}

TEST_F(ExternalLink, APartFollowsItsLinksOnlyIfTheUserWantsIt) {
    TestDocument part("ZEFPart");
    const ZEFISpecObject_var copy =
        NewCopy(part, "RefRefLink", part.NewFeatureOfType("LinkFeature"));
    for (const bool wanted : {false, true}) {
        ZEFOpenSettingsSheet<ZEFIYrbPartInfrastructureSettingAtt>()->SetSynchronizeExternalLinks(
            wanted);
        copy->Build();
        EXPECT_EQ(links.synchronisations, wanted ? 1 : 0);
        EXPECT_EQ(bool(ZEFDruParmFeatureSimple::From(copy)->HasAnInput()), wanted);
    }
}

TEST_F(ExternalLink, ABrokenLinkIsRememberedAndNoLongerDependedOn) {
    const ZEFISpecObject_var copy = NewCopy(*this, "RefRefLink", link, ZEFInOutMode::In);
    const ZEFISpecAttrAccess_var access = copy;
    LifeCycleObject_var(Original())->remove();
    link->MarkForRebuild();

    Edit([&] { copy->IsUpToDate(); });
    EXPECT_EQ(access->GetInOutMode(access->GetAttrKey("RefRefLink")), ZEFInOutMode::Neutral);
    EXPECT_EQ(ZEFSpecTransacServices::Undo(*document), S_FALSE);

    copy->Update();
    EXPECT_TRUE(copy->IsUpToDate());
    EXPECT_EQ(access->GetInteger(ZEFUnicodeString("brokenStamp")), link->GetUpdateStamp());

    // However it stays broken, it is analysed once and asks for no further update.
    source.Close();
    link->MarkForRebuild();
    copy->Update();
    EXPECT_TRUE(copy->IsUpToDate());
    EXPECT_EQ(links.restorations, 1);
}

TEST_F(ExternalLink, AMendedLinkIsDependedOnAgain) {
    const ZEFISpecObject_var copy = NewCopy(*this, "RefRefLink", link);
    source.Edit([&] { LifeCycleObject_var(Original())->remove(); });
    copy->Update();
    ASSERT_TRUE(copy->IsUpToDate());
    source.Undo();
    EXPECT_FALSE(copy->IsUpToDate());
}

class BrokenContextualLink : public ExternalLink, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(KeptSynchronized, BrokenContextualLink, testing::Bool(),
                         testing::PrintToStringParamName());

TEST_P(BrokenContextualLink, PutsTheCopyOutOfDateOnlyDuringALoad) {
    if (GetParam()) ZEFSetEnv("DRU_KEEP_BROKEN_CTX_LINKS_SYNCHRONIZED", "1");
    const ZEFISpecObject_var context = NewFeatureOfType("ContextFeature");
    const ZEFISpecObject_var copy = NewCopy(*this, "ContextualLink", context);
    LifeCycleObject_var(Original())->remove();
    context->MarkForRebuild();
    copy->SetUpToDate(true);
    EXPECT_TRUE(copy->IsUpToDate());

    source.Reload();
    EXPECT_EQ(copy->IsUpToDate(), GetParam());
}

TEST_F(ExternalLink, IsGivenUpByABreakAndByADeletionButNotByAClose) {
    const ZEFISpecObject_var copy = NewCopy(*this, "RefRefLink", link);
    copy->IsUpToDate();
    Edit([&] { ZEFDruParmFeatureSimple::From(copy)->Break(); });
    EXPECT_EQ(links.removedInputs, 1);
    EXPECT_FALSE(copy->GetAttribute("RefRefLink"));
    EXPECT_EQ(ZEFIDruParm_var(copy)->UserAccess(), ZEFIDruParm::UserAccessMode::Dynamic);
    Undo();

    Edit([&] { LifeCycleObject_var(copy)->remove(); });
    EXPECT_EQ(links.removedInputs, 2);
    Undo();
    Close();
    EXPECT_EQ(links.removedInputs, 2);
}

TEST_F(ExternalLink, AContextualLinkIsGivenBackToItsManager) {
    LifeCycleObject_var(NewCopy(*this, "ContextualLink", link))->remove();
    EXPECT_EQ(ZEFHandle<TestLinkManager>(ZEFIContextualLinkManager_var(root))->removed,
              link.Identity());
    EXPECT_EQ(links.removedInputs, 0);
}

}  // namespace
