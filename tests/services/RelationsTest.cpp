/*
 * Tests what the parameter services tell about the surroundings of a parameter: the relations that
 * drive or use it, the sets that hold it, the links that lead to it, and the units and changes
 * that concern it. The link tests work on features of the type Mirror, whose extensions share one
 * state: MirrorLink holds the target, name and flags, and the synchronization, break and bridge
 * extensions read them through LinkOf. A test therefore sets a field on the link and then asks a
 * service, which sees the change through the interfaces.
 */
#include "tests/support/DocumentTest.h"
#include "tests/support/FakeRelation.h"
#include "tests/support/RecordingListener.h"

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <platform/component/Registration.h>
#include <platform/documents/LinkServices.h>
#include <platform/documents/ZEFKezLink.h>
#include <platform/features/ZEFSpecObjServices.h>
#include <platform/knowledge/ZEFIBreak.h>
#include <platform/knowledge/ZEFIDruKnowledgeCalvexLink.h>
#include <platform/knowledge/ZEFIDruUnit.h>
#include <platform/knowledge/ZEFIExternalLink.h>
#include <platform/knowledge/ZEFIInstanceBridge.h>
#include <platform/knowledge/ZEFIParmValuator.h>
#include <platform/knowledge/ZEFISynchronize.h>

#include <gmock/gmock.h>

namespace {

using Services = ZEFDruParmServices;
using Status = ZEFDruExternalLinkStatus;
using testing::ElementsAre;

// A feature of the type "Mirror" is a copy of something else, in whatever state a test sets.
class MirrorLink final : public ZEFIExternalLink {
    ZEF_DECLARE_CLASS(MirrorLink)

public:
    ZEFBaseUnknown_var GetTarget(bool) const override { return target; }
    HRESULT GetLinkName(ZEFOctets& linkName) const override {
        linkName = name;
        return S_OK;
    }

    ZEFBaseUnknown_var target;
    ZEFOctets name;
    bool synchronized = false;
    bool broken = false;
};

// Leads from a handle on a Mirror feature to the MirrorLink that bears its state. The argument is
// converted to ZEFIExternalLink first, so the other extensions can pass their own this. The result
// is dereferenced unchecked, so call it on Mirror features only.
MirrorLink& LinkOf(const ZEFIExternalLink_var& mirror) {
    return *ZEFHandle<MirrorLink>(mirror);
}

class MirrorSynchronize final : public ZEFISynchronize {
    ZEF_DECLARE_CLASS(MirrorSynchronize)

public:
    HRESULT GetSynchronizationState(State& state) const override {
        state = LinkOf(this).synchronized ? State::Synchronized : State::NotSynchronized;
        return S_OK;
    }
    HRESULT Synchronize() override { return E_NOTIMPL; }
};

class MirrorBreak final : public ZEFIBreak {
    ZEF_DECLARE_CLASS(MirrorBreak)

public:
    State GetBreakState() const override {
        return LinkOf(this).broken ? State::Broken : State::Linked;
    }
};

class MirrorBridge final : public ZEFIInstanceBridge {
    ZEF_DECLARE_CLASS(MirrorBridge)

public:
    // Gives the target of the link as an instance, so that a change told to the mirror can go on
    // to what it copies.
    ZEFIInstance_var GetInstance() const override { return LinkOf(this).target; }
};

// The link is a data extension because its fields must last between calls; the three code
// extensions below have no fields of their own.
ZEF_REGISTER(DataExtension<MirrorLink, ZEFIExternalLink>("Mirror"));
ZEF_REGISTER(CodeExtension<MirrorSynchronize, ZEFISynchronize>("Mirror"));
ZEF_REGISTER(CodeExtension<MirrorBreak, ZEFIBreak>("Mirror"));
ZEF_REGISTER(CodeExtension<MirrorBridge, ZEFIInstanceBridge>("Mirror"));

class RelationsTest : public DocumentTest {
protected:
    // 0.0254 metres are exactly one inch, hence the 1in that the unit test expects.
    const ZEFIDruParm_var width = factory->CreateLength("Width", 0.0254);
};

TEST_F(RelationsTest, OnlyTheDrivingRelationFreesAStoredParameter) {
    const ZEFISpecObject_var pad =
        NewFeature("Pad", {{.name = "Height", .kind = TCKind::Double, .typeName = "LENGTH"}});
    const auto driver = FakeRelation::Create(container), other = FakeRelation::Create(container);
    EXPECT_EQ(Services::FreeValuating(nullptr, driver.Get()), E_FAIL);
    EXPECT_EQ(Services::FreeValuating(width.Get(), nullptr), E_FAIL);
    // The same answers must hold for a parameter made by the factory and for one that stands on an
    // attribute. The wrong relation is tried first, since a successful call would already have
    // freed the parameter.
    for (const ZEFIDruParm_var& parameter : {width, AttributeParameter(pad, "Height")}) {
        parameter->SetRelation(driver);
        EXPECT_EQ(Services::FreeValuating(parameter.Get(), other.Get()), S_FALSE);
        EXPECT_EQ(Services::FreeValuating(parameter.Get(), driver.Get()), S_OK);
    }

    // It answers the relation of the parameter that it stands for, but is not stored itself.
    width->SetRelation(driver);
    const ZEFIDruParm_var standIn = factory->CreateTechnoParm(width->Type(), "W", "Path", width);
    EXPECT_EQ(Services::FreeValuating(standIn.Get(), driver.Get()), E_FAIL);
}

TEST_F(RelationsTest, ImpactedRelationsAreThoseThatReallyUseTheParameter) {
    // Takes width twice as an input, yet must be listed once.
    const auto reader = FakeRelation::Create(container, {width, width});
    const auto writer = FakeRelation::Create(container, {}, {width});
    const auto action = FakeRelation::Create(container, {width}, {}, "txoAction");
    const ZEFIContainer_var clipboard = document->CreateContainer("Clipboard");
    // Marks the container as a clipboard source, so the relation made in it next must not count as
    // a user of width.
    ZEFSpecSetClipSource(clipboard, true);
    FakeRelation::Create(clipboard, {width});

    // Of the four relations that name width, the action and the one on the clipboard are left out.
    EXPECT_THAT(*Services::ImpactedRelations(width, ZEFIDruParm::kAnyUse),
                ElementsAre(reader, writer));
    EXPECT_THAT(*Services::ImpactedRelations(width, ZEFIDruParm::kUsedAsOutput),
                ElementsAre(writer));
    // An unsuitable use and a null parameter both give an empty list rather than a null one, as
    // the result is dereferenced at once.
    EXPECT_TRUE(Services::ImpactedRelations(width, 3)->IsEmpty());
    EXPECT_TRUE(Services::ImpactedRelations(nullptr, ZEFIDruParm::kAnyUse)->IsEmpty());
    // With its pattern flag set, the same action counts as a reader; the writer drops out because
    // inputs alone are asked for.
    action->pattern = true;
    EXPECT_THAT(*Services::ImpactedRelations(width, ZEFIDruParm::kUsedAsInput),
                ElementsAre(reader, action));
}

TEST_F(RelationsTest, EquivalentDimensionsAreToldFromOtherDrivers) {
    EXPECT_FALSE(Services::ParmDrivenByEquivalentDimensions(nullptr));
    width->SetRelation(FakeRelation::Create(container));
    EXPECT_FALSE(Services::ParmDrivenByEquivalentDimensions(width));
    // The type of the driving relation decides, not the mere fact that there is one.
    width->SetRelation(FakeRelation::Create(container, {}, {}, "EquivalentDimensions"));
    EXPECT_TRUE(Services::ParmDrivenByEquivalentDimensions(width));
}

TEST_F(RelationsTest, OnlyDynamicOrExternalMembersOfSetsCanBeHidden) {
    EXPECT_FALSE(Services::CanHideParameter(width));
    // Publish puts width into the parameter set of the root; being in a set is not enough for a
    // parameter that is neither dynamic nor in an external set.
    EXPECT_FALSE(Services::CanHideParameter(Publish(width)));
    ZEFIParmPublisher_var(NewFeatureOfType("ParameterSet", "ExternalParameterSet"))->Append(width);
    EXPECT_TRUE(Services::CanHideParameter(width));

    width->SetUserAccess(ZEFIDruParm::UserAccessMode::Dynamic);
    EXPECT_TRUE(Services::CanHideParameter(Publish(width)));
    // Moves width out of the set to directly under the root. It is still dynamic, so the refusal
    // shows that membership of a set is needed as well.
    root->Append(width);
    EXPECT_FALSE(Services::CanHideParameter(width));
}

TEST_F(RelationsTest, ChangeReachesTheFeatureAndItsBridgedInstance) {
    const ZEFISpecObject_var mirror = NewFeatureOfType("Mirror");
    // The bridge answers this target as its instance, so root becomes the second receiver of a
    // change to the mirror.
    LinkOf(mirror).target = root;
    const auto listener = RecordingListener::On(mirror);
    ZEFIInstance_var(root)->AddInstanceListener(listener);

    using Kind = Services::KindOfChange;
    EXPECT_EQ(Services::PropagateChange(mirror, width, Kind::Value), S_OK);
    EXPECT_EQ(Services::PropagateChange(root, width, Kind::Modification), S_OK);
    EXPECT_EQ(Services::PropagateChange(width, width, Kind::Value), E_FAIL);
    EXPECT_EQ(Services::PropagateChange(root, nullptr, Kind::Value), E_FAIL);
    // One listener sits on both features. The value change to the mirror is heard there and again
    // at root, which gives the first two entries; the modification of root gives the third, and
    // the two refused calls add nothing.
    EXPECT_THAT(listener->Heard(), ElementsAre("Changed Width", "Changed Width", "Modification"));
}

TEST_F(RelationsTest, ParameterIsShownInAnyUnitOfItsMagnitude) {
    ZEFUnicodeString text;
    const ZEFIDruUnit_var inch = ZEFParmDictionary::FindUnit("INCH");
    EXPECT_EQ(Services::ShowParameterWithGivenUnit(width, inch, text), S_OK);
    EXPECT_EQ(text, "1in");
    EXPECT_EQ(Services::ShowParameterWithGivenUnit(factory->CreateAngle("A", 1), inch, text),
              E_FAIL);
    // The text still held 1in from the call before, so a failure must clear it and not leave the
    // old value.
    EXPECT_EQ(text, "");
    EXPECT_FALSE(Services::IsUnitConsistentWithParm(factory->CreateReal("R", 1), inch));
}

TEST_F(RelationsTest, MeasureGivesItsTypeWhenItHasOne) {
    // A value that no measure here has; it must survive both for a parameter that is no measure
    // and for a measure without a MeasureType attribute.
    int type = -1;
    EXPECT_FALSE(Services::IsAMeasure(width, &type));
    EXPECT_TRUE(Services::IsAMeasure(NewFeatureOfType("QMZ_MEASURE"), &type));
    EXPECT_EQ(type, -1);

    const ZEFISpecObject_var measure = NewFeatureOfType("MEASURE");
    ZEFISpecAttrAccess_var(measure)->SetInteger(
        measure->AddAttribute("MeasureType", TCKind::Integer), 3);
    EXPECT_TRUE(Services::IsAMeasure(measure, &type));
    EXPECT_EQ(type, 3);
}

TEST_F(RelationsTest, InputComesFromTheReferenceLinkElseTheContextualOne) {
    const ZEFISpecObject_var copy = NewFeature("Copy");
    // Starts as true so that the first call is seen to write false when the feature has neither
    // link attribute.
    bool linked = true;
    EXPECT_FALSE(Services::GetInputFromSpec(copy, linked));
    EXPECT_FALSE(linked);
    // The attribute exists but holds nothing: the feature counts as linked although no input can
    // be returned.
    copy->AddAttribute("ContextualLink", TCKind::Reference);
    EXPECT_FALSE(Services::GetInputFromSpec(copy, linked));
    EXPECT_TRUE(linked);
    // Both link attributes are present now, and the filled reference link supplies the input.
    ZEFISpecAttrAccess_var(copy)->SetSpecObject(copy->AddAttribute("RefRefLink", TCKind::Reference),
                                                width);
    EXPECT_EQ(Services::GetInputFromSpec(copy, linked), width);
}

TEST_F(RelationsTest, LinkStatusFollowsTheLinkAndItsDocument) {
    const ZEFISpecObject_var mirror = NewFeatureOfType("Mirror");
    MirrorLink& link = LinkOf(mirror);
    EXPECT_EQ(Services::GetLinkStatus(nullptr), Status::Unknown);
    EXPECT_EQ(Services::GetLinkStatus(root), Status::Unknown);
    // The mirror has no link name yet, which counts as broken, whereas root above is no external
    // link at all and stays unknown.
    EXPECT_EQ(Services::GetLinkStatus(mirror), Status::Broken);
    // Three bytes that do not form a link: a name that cannot be read gives unknown, not broken.
    link.name = {1, 2, 3};
    EXPECT_EQ(Services::GetLinkStatus(mirror), Status::Unknown);

    TestDocument source;
    // A readable name is not enough while the target is empty; the status becomes linked when the
    // target is set below.
    link.name = ZEFKezLink::To(source.root).ToBytes();
    EXPECT_EQ(Services::GetLinkStatus(mirror), Status::Broken);
    link.target = source.root;
    EXPECT_EQ(Services::GetLinkStatus(mirror), Status::Linked);
    // The link still holds its target, so it is the closed document that changes the answer.
    source.Close();
    EXPECT_EQ(Services::GetLinkStatus(mirror), Status::DocumentNotFound);
    // The flags are set one on top of the other to show their rank: synchronized wins over the
    // closed document, and broken wins over synchronized.
    link.synchronized = true;
    EXPECT_EQ(Services::GetLinkStatus(mirror), Status::Synchronized);
    link.broken = true;
    EXPECT_EQ(Services::GetLinkStatus(mirror), Status::Broken);
}

TEST_F(RelationsTest, SemanticLinkGivesItsTargetElseItsStandInAndTakesTheListener) {
    struct Link final : ZEFIDruKnowledgeCalvexLink {
        HRESULT GetTarget(ZEFBaseUnknown_var& found, bool) const override {
            // Assigns and tests in one step: an empty target is passed on as a failure, which
            // makes the service turn to the stored parameter.
            return (found = target) ? S_OK : E_FAIL;
        }
        HRESULT GetStoredParameter(ZEFBaseUnknown_var& found) const override {
            return (found = standIn) ? S_OK : E_FAIL;
        }
        HRESULT AddListener(const ZEFIDruKnowledgeCalvexLinkListener_var&) override {
            ++listeners;
            return S_OK;
        }
        ZEFBaseUnknown_var target, standIn;
        int listeners = 0;
    };
    const auto link = ZEFMake<Link>();
    const auto listener = ZEFMake<ZEFIDruKnowledgeCalvexLinkListener>();
    link->standIn = factory->CreateLength("StandIn", 0);
    EXPECT_EQ(Services::getParmFromSemanticLink(link, listener), link->standIn);
    link->target = width;
    EXPECT_EQ(Services::getParmFromSemanticLink(link, listener), width);
    // The listener was passed in both calls above but has been added once.
    EXPECT_EQ(link->listeners, 1);
    EXPECT_EQ(Services::GetLiteralsRoot(link), root);
    // The root is no semantic link, so there is no parameter to give.
    EXPECT_FALSE(Services::getParmFromSemanticLink(root));
}

}  // namespace
