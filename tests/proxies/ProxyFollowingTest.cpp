/*
 * Follows proxies through the lives of two documents: the target is changed, unloaded, deleted,
 * restored or lost, and the proxy must show the right value and send the right events. A proxy
 * answers from its own copy while the source is closed, and a change made through it loads the
 * source and goes to the target. OpenDocuments tells the two apart, with 1 meaning that nothing
 * was loaded and 2 that the source came back. The parameterized tests run for each entry of
 * kTargetKinds, and the others set up one case each.
 */
#include "tests/proxies/ProxyTest.h"
#include "tests/support/FakeRelation.h"
#include "tests/support/VolatileTest.h"

#include <pelmarix/values/ZEFDruUsrAny.h>
#include <platform/diagnostics/ZEFError.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/documents/LinkServices.h>
#include <platform/knowledge/ZEFIParmManipulator.h>
#include <platform/knowledge/ZEFIParmRestore.h>

#include <map>
#include <string>

namespace {

// Counts the events of an object.
class Listener : public ZEFEventSubscriber {
public:
    explicit Listener(const ZEFBaseUnknown_var& object) {
        // The null event name subscribes to whatever the object sends. The callback holds this, so
        // a listener must stay where it is while it is subscribed.
        AddCallback(object.Get(), nullptr,
                    [this](const ZEFEventCall& call) { ++_heard[call.event]; });
    }

    // How often an event was heard since this was last asked.
    int Take(const char* event) { return std::exchange(_heard[event], 0); }

private:
    std::map<std::string, int> _heard;
};

// The names of the tests come from printing TargetKind, that is from its label, so labels must be
// unique and valid in a test name.
INSTANTIATE_TEST_SUITE_P(, ProxyKindTest, testing::ValuesIn(kTargetKinds),
                         testing::PrintToStringParamName());

TEST_P(ProxyKindTest, FollowsItsTarget) {
    EXPECT_STREQ(proxy.Identity()->IsA(), GetParam().proxyClass);
    EXPECT_EQ(proxy->Name(), target->Name());
    EXPECT_EQ(proxy->Type()->Name(), target->Type()->Name());
    EXPECT_TRUE(proxy->IsSet());
    // The link must be known from the target's side too, as that is how a change finds its
    // proxies.
    EXPECT_TRUE(
        ZEFKezLinkApplicativeServices::FindPointingObjectsInSession(target).Contains(proxy));

    Listener listener(proxy);
    // The proxy is told never to send, and a change of its target must be announced all the same.
    ZEFIParmEvents_var(proxy)->DefineSendBehavior(ZEFIParmEvents::SendBehavior::Never);
    target->Valuate(GetParam().second);
    EXPECT_EQ(proxy->Show(), GetParam().second);
    // One change of value is heard as two events. The later tests count on the same number to
    // detect a proxy that follows twice.
    EXPECT_EQ(listener.Take("OnChangeValue"), 2);
    // The proxy is already up to date, so synchronizing it again must stay silent.
    EXPECT_EQ(ZEFIProxyObject_var(proxy)->Synchronize(), S_OK);
    EXPECT_EQ(listener.Take("OnChangeValue"), 0);
}

TEST_P(ProxyKindTest, AnswersAloneThenLoadsItsTargetToChangeIt) {
    target->Valuate(GetParam().second);
    const ZEFUnicodeString name = target->Name();
    const ZEFUnicodeString type = target->Type()->Name();
    // The type made by MakeColour is stored in the source document. The catalogued enumeration has
    // another label and keeps its type when the source is closed.
    const bool typeLivesInSource = std::string_view(GetParam().label) == "Enumeration";
    UnloadSource();
    EXPECT_EQ(proxy->Show(), GetParam().second);
    Reload();

    // The handle from before the reload is replaced by the proxy that the reopened container
    // lists.
    proxy = OnlyProxy();
    EXPECT_EQ(proxy->Name(), name);
    if (typeLivesInSource) {
        EXPECT_FALSE(proxy->Type());
        // Without its type the value is just a number. The values count from 1 in the order red,
        // green, blue, so "green" is 2.
        EXPECT_EQ(proxy->Value()->AsInteger(), 2);
        EXPECT_FALSE(ZEFIDruMKS_var(proxy)->GetMKS());
    } else {
        EXPECT_EQ(proxy->Type()->Name(), type);
        EXPECT_EQ(proxy->Show(), GetParam().second);
    }
    // All the reads above must have been answered without opening the source.
    EXPECT_EQ(OpenDocuments(), 1);

    proxy->Valuate(GetParam().third);
    EXPECT_EQ(OpenDocuments(), 2);
    EXPECT_EQ(ZEFGetProxyTarget<ZEFIDruParm>(proxy)->Show(), GetParam().third);
    EXPECT_EQ(proxy->Show(), GetParam().third);
}

TEST_P(ProxyKindTest, AnnouncesEachLoadAndUnloadOnce) {
    Listener listener(proxy);
    source.Save();
    // The second round would show a subscription left over from the first as a count of 2.
    for (int round = 0; round < 2; ++round) {
        // An extra Restore, here with the target loaded and below with it closed, must not make
        // the proxy listen twice.
        ZEFIParmRestore_var(proxy)->Restore();
        source.Close();
        EXPECT_EQ(listener.Take("OnTargetUnload"), 1);
        ZEFIParmRestore_var(proxy)->Restore();
        // Another document is loaded here, which must not be taken for the target's.
        TestDocument().Reload();
        EXPECT_EQ(listener.Take("OnTargetLoad"), 0);
        source.Reopen();
        EXPECT_EQ(listener.Take("OnTargetLoad"), 1);
    }
    // Closing the source is no deletion of the target.
    EXPECT_EQ(listener.Take("OnDelete"), 0);
    ZEFGetProxyTarget<ZEFIDruParm>(proxy)->Valuate(GetParam().second);
    EXPECT_EQ(listener.Take("OnChangeValue"), 2);
}

TEST_P(ProxyKindTest, ReportsTheDeletionOfItsTargetAndFollowsItOnceAfterAnUndo) {
    const ZEFUnicodeString shown = target->Show();
    // An attribute is deleted with the feature that owns it. For the other kinds there is no Pad,
    // and the target itself is removed.
    const ZEFISpecObject_var pad = source.Find("Pad");
    const LifeCycleObject_var owner = pad ? pad : ZEFISpecObject_var(target);
    Listener listener(proxy);
    source.Edit([&] { owner->remove(); });
    EXPECT_EQ(listener.Take("OnDelete"), 1);
    EXPECT_EQ(proxy->Show(), shown);

    source.Undo();
    EXPECT_EQ(proxy->Show(), shown);
    // Empties the count, so that events sent by the undo are not mixed with those of the change
    // below.
    listener.Take("OnChangeValue");
    target->Valuate(GetParam().second);
    EXPECT_EQ(listener.Take("OnChangeValue"), 2);
}

TEST_F(ProxyTest, CatchesUpWithWhatChangedWhileItsDocumentWasClosed) {
    const ZEFIDruParm_var target = source.factory->CreateInteger("Count", 1);
    MakeProxy(target, container);
    source.Save();
    Save();
    Close();
    // The proxy's document is closed, so the proxy cannot hear these two changes.
    target->Valuate(2);
    target->Rename("Total");
    Reopen();
    // The source is closed again before the proxy is first read. The new name and value must
    // therefore have been copied by then.
    UnloadSource();
    EXPECT_EQ(OnlyProxy()->Name(), "Total");
    EXPECT_EQ(OnlyProxy()->Value()->AsInteger(), 2);
}

TEST_F(ProxyTest, LoadsNothingToReadOrToRefuse) {
    const ZEFIDruParm_var proxy =
        MakeProxy(source.factory->CreateLength("`My width`", 0.01), container);
    const ZEFUnicodeString path = proxy->Pathname();
    UnloadSource();

    // The copy knows the type well enough to refuse a text that is no length, without asking the
    // target.
    EXPECT_THAT(ErrorsOf([&] { proxy->Valuate("no length"); }),
                IsOneError("ZEFTXOPmxWrongFormat", "My width"));
    // The copy already holds 0.01, so there is nothing to change and no reason to load the target.
    proxy->Valuate(0.01);
    // With the target absent this neither loads it nor clears the copy, which still shows 10mm
    // below.
    proxy->Unset();
    ZEFRawColldouble range;
    EXPECT_EQ(ZEFIDruMKS_var(proxy)->GetFacet(ZEFIDruMKS::FacetType::Range, range), E_FAIL);
    EXPECT_FALSE(proxy->Manipulator());
    EXPECT_EQ(proxy->Pathname(), path);
    EXPECT_EQ(proxy->RelativeName(nullptr), "`My width`");
    EXPECT_EQ(proxy->Show(), "10mm");
    EXPECT_THROW(proxy->ValuateObject(root), ZEFError::ThrowSmartPtr);
    EXPECT_EQ(OpenDocuments(), 1);

    // The copy does not hold the relation, so this question loads the source. It comes last
    // because it spoils the count of open documents.
    EXPECT_FALSE(proxy->Relation());
    EXPECT_EQ(OpenDocuments(), 2);
}

TEST_F(ProxyTest, LoadsItsTargetForAValueThatItsCopyRoundsOff) {
    const ZEFIDruParm_var proxy = MakeProxy(source.factory->CreateLength("Width", 0.01), container);
    UnloadSource();
    // The new value shows as 0mm, but it differs from the old 0.01 and must still reach the
    // target.
    proxy->Valuate(1e-15);
    EXPECT_EQ(OpenDocuments(), 2);
    EXPECT_EQ(ZEFGetProxyTarget<ZEFIDruParm>(proxy)->Show(), "0mm");
    EXPECT_EQ(proxy->Show(), "0mm");
}

TEST_F(ProxyTest, HandsEveryChangeOfStateToItsTarget) {
    const ZEFIDruParm_var proxy = MakeProxy(source.factory->CreateLength("Width", 0.01), container);
    UnloadSource();
    // This first change loads the source, and the following ones find the target present.
    proxy->Rename("Depth");
    proxy->ValuateReal("5mm");
    const ZEFRawColldouble tolerance = {-1, 2};
    EXPECT_EQ(ZEFIDruMKS_var(proxy)->SetFacet(ZEFIDruMKS::FacetType::Tolerance, tolerance), S_OK);
    proxy->SetHidden(true);
    proxy->SetVisibility(false);
    proxy->SetConst(true);
    proxy->SetUserAccess(ZEFIDruParm::UserAccessMode::Writable);

    // Reading both objects shows that each setting reached the target and that the proxy reports
    // the same.
    for (const ZEFIDruParm_var& parameter : {proxy, ZEFGetProxyTarget<ZEFIDruParm>(proxy)}) {
        EXPECT_EQ(parameter->Name(), "Depth");
        EXPECT_EQ(parameter->Show(), "5mm");
        EXPECT_TRUE(parameter->IsHidden());
        EXPECT_FALSE(parameter->Visibility());
        EXPECT_TRUE(parameter->IsConst());
        EXPECT_EQ(parameter->UserAccess(), ZEFIDruParm::UserAccessMode::Writable);
        ZEFRawColldouble read;
        ZEFIDruMKS_var(parameter)->GetFacet(ZEFIDruMKS::FacetType::Tolerance, read);
        EXPECT_EQ(read, tolerance);
    }
}

TEST_F(ProxyTest, HasTheRangeAndTheRelationsOfItsTarget) {
    const ZEFIDruParm_var target = source.factory->CreateInteger("Count", 1);
    const ZEFIDruParm_var proxy = MakeProxy(target, container);
    const ZEFIParmManipulator_var manipulator = proxy->CreateManipulator();
    manipulator->SetRange(0, ZEFDru::True, 5, ZEFDru::True);
    proxy->SetManipulator(manipulator);
    // The proxy gives back the manipulator of the target and not one of its own.
    EXPECT_EQ(proxy->Manipulator(), target->Manipulator());
    proxy->Valuate(source.factory->CreateInteger("", 4)->Value());
    EXPECT_EQ(target->Show(), "4");
    proxy->Unset();
    EXPECT_FALSE(target->IsSet() || proxy->IsSet());

    // The relation has no input and drives the target, yet it is set through the proxy.
    const ZEFIParmValuator_var formula = FakeRelation::Create(source.container, {}, {target});
    proxy->SetRelation(formula, false);
    EXPECT_EQ(target->Relation(), formula);
    EXPECT_EQ(proxy->Relation(), formula);
    EXPECT_EQ(proxy->IsReadOnly(), target->IsReadOnly());
    EXPECT_TRUE(proxy->ImpactedRelations(0)->Contains(formula));
}

TEST_F(ProxyTest, SendsAChangeOfDisplayItselfOnlyWhileItsTargetIsAbsent) {
    const ZEFIDruParm_var target = source.factory->CreateInteger("Count", 1);
    const ZEFIParmEvents_var proxy = MakeProxy(target, container);
    Listener ofTarget(target);
    Listener ofProxy(proxy);
    // With the target present the request goes to the target, and the proxy does not announce it
    // as well.
    proxy->SendChangeVisuNotification();
    EXPECT_EQ(ofTarget.Take("OnChangeVisu"), 1);
    EXPECT_EQ(ofProxy.Take("OnChangeVisu"), 0);
    UnloadSource();
    proxy->SendChangeVisuNotification();
    EXPECT_EQ(ofProxy.Take("OnChangeVisu"), 1);
}

TEST_F(ProxyTest, KeepsItsCopyWhenTheDocumentOfItsTargetIsLost) {
    const ZEFIDruParm_var proxy = MakeProxy(source.factory->CreateLength("Width", 0.01), container);
    // The source is closed without the save that UnloadSource makes, so the target cannot be
    // loaded again.
    source.Close();
    proxy->Valuate(0.02);
    proxy->Rename("Depth");
    EXPECT_EQ(
        ZEFIDruMKS_var(proxy)->SetFacet(ZEFIDruMKS::FacetType::Tolerance, ZEFRawColldouble{-1, 2}),
        E_FAIL);
    EXPECT_FALSE(proxy->ImpactedRelations(0));
    EXPECT_TRUE(proxy->CreateManipulator());
    Reload();
    // The attempts above left the copy as it was: neither 0.02 nor "Depth" was kept.
    EXPECT_EQ(OnlyProxy()->Name(), "Width");
    EXPECT_EQ(OnlyProxy()->Show(), "10mm");
}

// A script may keep its handles after both documents and the session are gone.
TEST_F(ProxyTest, OutlivesBothDocumentsAndTheSession) {
    const ZEFIDruParm_var target = source.factory->CreateLength("Width", 0.01);
    // One proxy leads to an attribute of a feature and one to a parameter of its own.
    const ZEFIDruParm_var proxies[] = {MakeProxy(MakeHeight(source), container),
                                       MakeProxy(target, container)};
    const ZEFIParmManipulator_var manipulator = proxies[1]->CreateManipulator();
    // After the undo the second proxy follows a target that was deleted and restored, which is one
    // more state that must survive the end.
    source.Edit([&] { LifeCycleObject_var(target)->remove(); });
    source.Undo();
    source.Save();
    Save();
    Close();
    source.Close();
    ZEFSession::End();
    for (const ZEFIDruParm_var& proxy : proxies) {
        EXPECT_TRUE(proxy->IsNull());
        // The results do not matter from here on. The calls must merely return without a document
        // or a session behind them.
        proxy->Valuate("3mm");
        proxy->Unset();
        proxy->Show();
        proxy->Pathname();
        proxy->IsReadOnly();
    }
    manipulator->SetRange(0, true, 1, true);
}

TEST_F(ProxyTest, HandsANullValueToAnAbsentTarget) {
    const ZEFIDruParm_var proxy = MakeProxy(MakeHeight(source), container);
    UnloadSource();
    // A null value is not refused on the spot: it loads the source and leaves the proxy unset.
    proxy->Valuate(ZEFIDruInst_var());
    EXPECT_EQ(OpenDocuments(), 2);
    EXPECT_FALSE(proxy->IsSet());
}

TEST_F(ProxyTest, DoesNotRenameAnAttribute) {
    const ZEFIDruParm_var height = MakeHeight(source);
    const ZEFUnicodeString name = height->Name();
    MakeProxy(height, container)->Rename("Other");
    EXPECT_EQ(height->Name(), name);
}

TEST_F(ProxyTest, StopsFollowingWhileItIsRemoved) {
    const ZEFIDruParm_var target = source.factory->CreateInteger("Count", 1);
    const ZEFIDruParm_var proxy = MakeProxy(target, container);
    Listener listener(proxy);
    Edit([&] { LifeCycleObject_var(proxy)->remove(); });
    EXPECT_EQ(listener.Take("OnDelete"), 1);
    target->Valuate(2);
    // While it is removed, the proxy must not pass on changes of its target.
    EXPECT_EQ(listener.Take("OnChangeValue"), 0);

    Undo();
    UnloadSource();
    EXPECT_EQ(listener.Take("OnTargetUnload"), 1);
    // The 2 was set while the proxy was removed, so the undo had to fetch it before the source was
    // closed.
    EXPECT_EQ(proxy->Value()->AsInteger(), 2);
}

TEST_F(ProxyTest, OfADimensionIgnoresATargetThatIsNone) {
    const ZEFHandle<ZEFProxyBaseParm> proxy =
        MakeProxy(source.factory->CreateLength("Width", 0.01), container);
    Listener listener(proxy);
    // Hands over a string directly, past the link. The proxy must log one error and keep its name,
    // value and silence.
    proxy->SynchronizeWithTarget(source.factory->CreateString("Label", "abc"));
    EXPECT_EQ(ZEFErrorLog::Entries("DRU_DIMENSION_PROXY_NOT_POINTING_DIMENSION_PARAMETER").size(),
              1u);
    EXPECT_EQ(proxy->Name(), "Width");
    EXPECT_EQ(listener.Take("OnChangeValue"), 0);
}

TEST_F(ProxyTest, KeepsItsValueWhenTheTargetHasNone) {
    const ZEFHandle<ZEFProxyBaseParm> proxy =
        MakeProxy(source.factory->CreateInteger("Count", 7), container);
    const ZEFIDruParm_var valueless = source.factory->CreateRelativeParameter("Nowhere");
    // Guards the premise: with a value here, the rest would prove nothing.
    ASSERT_FALSE(valueless->Value());
    Listener listener(proxy);
    proxy->SynchronizeWithTarget(valueless);
    // Reads the copy itself, since the real target is loaded and also holds 7.
    EXPECT_EQ(proxy->GetLocalValue()->AsInteger(), 7);
    EXPECT_EQ(listener.Take("OnChangeValue"), 0);
}

TEST_F(ProxyTest, IsACopyInTheContainerOfAClusterSet) {
    const ZEFIDruParm_var target = source.factory->CreateLength("Width", 0.01);
    // In a container of this type CreateProxy makes a plain parameter with a prefixed name. It
    // does not follow the target, so it stays at 10mm when the target goes to 20mm.
    const ZEFIDruParm_var copy = MakeProxy(target, document->CreateContainer("Parametres_type"));
    target->Valuate(0.02);
    EXPECT_EQ(copy->Name(), "copie_Width");
    EXPECT_EQ(copy->Show(), "10mm");
    EXPECT_FALSE(ZEFAnswers<ZEFIProxyObject>(target));
}

TEST_F(ProxyTest, IsNotMadeOfAnUnsupportedTypeOrInAClosedDocument) {
    const ZEFIProxyFactory_var ratio = source.NewFeatureOfType("Literal");
    const ZEFIProxyFactory_var count = source.factory->CreateInteger("Count", 1);
    ZEFIProxyObject* proxy = nullptr;
    EXPECT_EQ(ratio->CreateProxy(container, &proxy), E_NOTIMPL);
    EXPECT_EQ(count->CreateProxy(container, nullptr), E_FAIL);
    // A failed call must not leave a half-made proxy in the container.
    EXPECT_TRUE(container->ListMembers(ZEFIProxyObject::ClassName()).IsEmpty());

    // Keeps the container reachable after Close, to ask for a proxy in a document that is gone.
    const ZEFIContainer_var closed = container;
    Close();
    EXPECT_EQ(count->CreateProxy(closed, &proxy), E_FAIL);
    EXPECT_EQ(proxy, nullptr);
}

}  // namespace
