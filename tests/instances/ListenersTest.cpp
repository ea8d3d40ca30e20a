/*
 * Checks who hears of changes to instances and types, and how long listeners and instances keep
 * each other alive. A RecordingListener notes each call as a word, and its react function lets a
 * test act in the middle of a notification. Heard hands over the words collected since it was last
 * asked, so each expectation covers only the steps since the previous one. The first tests use
 * bare instances; those built on DocumentTest add deletion, closing and the type dictionary.
 */
#include "tests/support/DocumentTest.h"
#include "tests/support/RecordingListener.h"

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/instances/ZEFDruParameterInstance.h>
#include <pelmarix/instances/ZEFMySubscriber.h>
#include <platform/component/Registration.h>
#include <platform/component/ZEFBaseUnknown_WR.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIInstancesVisitor.h>
#include <platform/knowledge/ZEFIListenedType.h>
#include <platform/knowledge/ZEFITypeDictionaryListener.h>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

ZEFIInstance_var NewInstance() {
    return ZEFMake<ZEFDruParameterInstance>();
}

TEST(InstanceListeners, HearEachAdviceOncePerEntry) {
    const ZEFIInstance_var instance = NewInstance();
    const auto stranger = ZEFMake<RecordingListener>();
    EXPECT_EQ(instance->AdviseModification(), S_OK);
    EXPECT_EQ(instance->AddInstanceListener(nullptr), E_FAIL);
    EXPECT_EQ(instance->RemoveInstanceListener(nullptr), E_INVALIDARG);
    // As long as the instance has no listeners, removing an unknown one succeeds. Once the list
    // has an entry, the same call fails, as shown further down.
    EXPECT_EQ(instance->RemoveInstanceListener(stranger), S_OK);

    const auto listener = RecordingListener::On(instance);
    instance->AdviseTypeChanged();
    instance->AdviseRemoved();
    ZEFHandle<ZEFDruParameterInstance>(instance)->AdviseInstanciated("Copy", nullptr);
    // A second entry for the same listener is allowed, which is why the next modification is heard
    // twice.
    instance->AddInstanceListener(listener);
    instance->AdviseModification();
    EXPECT_THAT(listener->Heard(), ElementsAre("TypeChanged", "Removed", "Instanciated Copy",
                                               "Modification", "Modification"));

    EXPECT_EQ(instance->RemoveInstanceListener(stranger), E_FAIL);
    // One removal takes out both entries, so the modification that follows is not heard at all.
    EXPECT_EQ(instance->RemoveInstanceListener(listener), S_OK);
    instance->AdviseModification();
    EXPECT_THAT(listener->Heard(), IsEmpty());
}

// Each way out releases the last reference to the instance from inside one of its operations.
TEST(InstanceListeners, KeepTheInstanceAliveUntilTheLastOneGoes) {
    const auto listener = ZEFMake<RecordingListener>();
    // The listener takes itself off while it is being notified. It is captured by reference, as a
    // copied handle inside its own react would keep it alive for good.
    listener->react = [&](const ZEFIInstance_var& from) { from->RemoveInstanceListener(listener); };
    const std::function<void(ZEFDruInstanceAdapter&)> waysOut[] = {
        [&](auto& instance) { instance.RemoveInstanceListener(listener); },
        [](auto& instance) { instance.AdviseModification(); },
        [](auto& instance) {
            instance.ChangeComponentState(ZEFComponentState::Activated,
                                          ZEFComponentState::Destroyed, nullptr);
        },
    };
    for (const auto& leave : waysOut) {
        auto owner = ZEFMake<ZEFDruParameterInstance>();
        // A plain reference, because another handle would keep the instance alive and hide what
        // the test looks for.
        ZEFDruInstanceAdapter& instance = *owner;
        const ZEFBaseUnknown_WR watch = &instance;
        instance.AddInstanceListener(listener);
        // From here on only the registered listener keeps the instance alive.
        owner.Reset();
        ASSERT_TRUE(watch.IsAlive());
        leave(instance);
        EXPECT_FALSE(watch.IsAlive());
    }
    // Only the second way out notifies anybody; removal and destruction happen without a word to
    // the listener.
    EXPECT_THAT(listener->Heard(), ElementsAre("Modification"));
}

TEST(InstanceListeners, SampleSubscriberServesInstancesAndTheDictionary) {
    // The subscriber has to answer both interfaces and accept calls without an instance, a type or
    // a signature.
    const auto subscriber = ZEFMake<ZEFMySubscriber>();
    EXPECT_EQ(ZEFIInstanceListener_var(subscriber)->Instanciated(nullptr, "Name", nullptr), S_OK);
    EXPECT_EQ(ZEFITypeDictionaryListener_var(subscriber)->Instanciated(nullptr, nullptr), S_OK);
}

using ListenersTest = DocumentTest;

TEST_F(ListenersTest, DeletingAndClosingDismissTheListeners) {
    const ZEFISpecObject_var deleted = NewFeature("Deleted");
    const auto listener = RecordingListener::On(deleted);
    LifeCycleObject_var(deleted)->remove();
    // The one remaining reference is the test's own handle, so the deleted feature has let go of
    // the listener.
    EXPECT_EQ(listener->ReferenceCount(), 1u);

    ZEFIInstance_var(root)->AddInstanceListener(listener);
    ZEFIInstance_var(document)->AddInstanceListener(listener);
    // Keeps the root instance in hand beyond the closing of its document, so that it can still be
    // called afterwards.
    const ZEFIInstance_var closed = root;
    Close();
    EXPECT_EQ(listener->ReferenceCount(), 1u);

    // Nothing would ever dismiss it.
    EXPECT_EQ(closed->AddInstanceListener(listener), E_FAIL);
}

TEST_F(ListenersTest, SpecificEventReachesTheInstanceThenTheTypeOfItsSubject) {
    const ZEFIInstance_var pad = NewFeature("Pad");
    const ZEFIListenedType_var type = ZEFParmDictionary::FeatureType;
    const ZEFIDruSignature_var event = ZEFParmDictionary::CreateEvent("Moved");
    const auto ofPad = RecordingListener::On(pad);
    const auto ofType = ZEFMake<RecordingListener>();
    ofType->react = [&](const ZEFIInstance_var& from) { EXPECT_EQ(from, pad); };
    EXPECT_EQ(type->AddListener(nullptr), E_FAIL);
    type->AddListener(ofType);
    // Entered twice, so that each event that reaches the type is heard twice.
    type->AddListener(ofType);

    // The root is no event signature and is refused as an argument, while a missing instance in
    // the next call is a plain failure.
    EXPECT_EQ(pad->AdviseSpecificEvent(root, {}), E_INVALIDARG);
    EXPECT_EQ(type->DispatchSpecificEvent(nullptr, event, {}), E_FAIL);
    EXPECT_EQ(pad->AdviseSpecificEvent(event, {}), S_OK);
    EXPECT_THAT(ofPad->Heard(), ElementsAre("Event"));
    EXPECT_THAT(ofType->Heard(), IsEmpty());

    // The type of the argument "subject" tells whose listeners are to hear the event. Before it
    // was added, only the listener on the pad heard anything.
    event->AddArgument(ZEFParmDictionary::CreateArg("subject", ZEFParmDictionary::FeatureType));
    pad->AdviseSpecificEvent(event, {});
    EXPECT_THAT(ofType->Heard(), ElementsAre("Event", "Event"));

    EXPECT_EQ(type->RemoveListener(nullptr), E_INVALIDARG);
    // Removes both entries at once, which is why the same call fails the second time.
    EXPECT_EQ(type->RemoveListener(ofType), S_OK);
    EXPECT_EQ(type->RemoveListener(ofType), E_FAIL);
}

// An instance of a feature type's own, which comes before the host's.
class AssemblyInstance final : public ZEFDruInstanceAdapter {
    ZEF_DECLARE_CLASS(AssemblyInstance)
};

// Lets this class answer both interfaces for "Assembly" features, so the Append calls below reach
// it through ZEFIParmPublisher.
ZEF_REGISTER(DataExtension<AssemblyInstance>("Assembly").Adapts<ZEFIInstance, ZEFIParmPublisher>());

TEST_F(ListenersTest, DerivedInstanceFindsTheInstancesBelowIt) {
    struct Collector final : ZEFIInstancesVisitor {
        void Visit(const ZEFIInstance_var& instance) override { found.push_back(instance); }
        std::vector<ZEFBaseUnknown_var> found;
    };
    const ZEFIParmPublisher_var assembly = NewFeatureOfType("Assembly");
    const ZEFIParmPublisher_var pad = NewFeature("Pad");
    // The parameter is a child like the pad but no instance, so the search must pass over it. The
    // hole is found although it lies one level deeper.
    assembly->Append(factory->CreateReal("R", 1));
    assembly->Append(pad);
    pad->Append(NewFeature("Hole"));

    const auto collector = ZEFMake<Collector>();
    ZEFHandle<AssemblyInstance>(assembly)->FindInstances(collector);
    EXPECT_THAT(collector->found, ElementsAre(pad, Find("Hole")));
}

}  // namespace
