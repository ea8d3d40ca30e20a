// ZEFDruPersistentParmFactory: an undo or a redo restores features silently, so the events that
// they would have sent are sent here.

#include "src/stored/ZEFDruPersistentParmFactory.h"

#include <pelmarix/services/ZEFDruParmServices.h>
#include <platform/documents/ZEFDocument.h>
#include <platform/documents/ZEFIDocEvents.h>
#include <platform/documents/ZEFILinkableObject.h>
#include <platform/features/AttributeServices.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/features/ZEFSpecNotification.h>
#include <platform/knowledge/Sets.h>
#include <platform/knowledge/ZEFIDruManageUndo.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruRelation.h>
#include <platform/knowledge/ZEFIParmEvents.h>
#include <platform/knowledge/ZEFIRedrawEvent.h>
#include <platform/knowledge/ZEFIRelationEvents.h>
#include <platform/structure/Clusters.h>
#include <platform/structure/ZEFKezClusterPublicService.h>
#include <platform/structure/ZEFKezClusterUndoRedoNotif.h>

#include <unordered_set>

namespace {

// The objects touched, whether a document says so or a cluster passes it on.
ZEFListValZEFBaseUnknown_var PathOf(const ZEFNotification* notification) {
    // A cluster wraps the notification of the features, so it is unwrapped before the cast below.
    // Any other kind of notification fails that cast and gives an empty list, which leaves the
    // handlers nothing to do.
    if (const auto* passedOn = ZEFSysDynamicCast<ZEFKezClusterUndoRedoNotif>(notification))
        notification = passedOn->GetSpecNotification();
    const auto* original = ZEFSysDynamicCast<ZEFSpecNotification>(notification);
    return original ? original->GivePath() : ZEFListValZEFBaseUnknown_var();
}

bool IsSet(const ZEFBaseUnknown_var& object) {
    return ZEFAnswers<ZEFIDruParameterSet>(object) || ZEFAnswers<ZEFIDruRelationSet>(object) ||
           ZEFAnswers<ZEFIDruOptimizationSet>(object);
}

void RedrawNode(const ZEFBaseUnknown_var& object) {
    ZEFDruParmServices::RedrawNode(object, nullptr);
}

// Announces the features of one undo or redo, and tells each undo manager once.
class Announcer {
public:
    // A parameter that is itself a feature also has its father redrawn, and the father is told if
    // it manages undo. Any other feature is announced without a father.
    void Announce(const ZEFISpecObject_var& feature) {
        const ZEFListValZEFBaseUnknown_var attributes = ZEFSpec_GetListParm(feature);
        if (ZEFAnswers<ZEFIDruParm>(feature)) {
            const ZEFISpecObject_var father = feature->GetFather();
            AnnounceElement(feature, father);
            Tell(father);
        } else {
            AnnounceElement(feature, nullptr);
        }
        // One redraw of the feature covers all its attributes.
        for (int position = 1; position <= attributes.Size(); ++position)
            AnnounceElement(attributes[position], position == 1 ? feature : nullptr);
    }

private:
    void AnnounceElement(const ZEFBaseUnknown_var& element,
                         const ZEFISpecObject_var& fatherToRedraw) {
        // A parameter ends here, after its own node and that of the relation that computes it have
        // been redrawn. The code below handles what is not a parameter: relations, sets and undo
        // managers.
        if (const ZEFIDruParm_var parameter = element) {
            ZEFRequestRedraw(fatherToRedraw);
            RedrawNode(element);
            if (const ZEFIDruRelation_var relation = parameter->Relation()) RedrawNode(relation);
            if (const ZEFIParmEvents_var events = element) events->SendChangeVisuNotification();
            return;
        }
        // Null when the element does not manage undo; sets are then still redrawn, and Tell
        // ignores the null.
        const ZEFIDruManageUndo_var manager = element;
        if (manager || IsSet(element)) RedrawNode(element);
        Tell(manager);
        if (const ZEFIRelationEvents_var events = element) events->SendChangeVisuNotification();
    }

    // The insertion reports whether the manager is new. If one undo touches two parameters of the
    // same father, the second insertion fails and the father gets AfterUndoRedo once.
    void Tell(const ZEFIDruManageUndo_var& manager) {
        if (manager && _told.insert(manager).second) manager->AfterUndoRedo();
    }

    // Holds references and not bare addresses, so a manager already told stays alive until the
    // announcer goes, and its address cannot pass to another object in the meantime.
    std::unordered_set<ZEFBaseUnknown_var> _told;
};

void OnBeforeUndoRedo(const ZEFEventCall& call) {
    // The conversion gives null for a touched object that does not manage undo, hence the test in
    // the loop.
    for (const ZEFIDruManageUndo_var manager : PathOf(call.notification))
        if (manager) manager->BeforeUndoRedo();
}

void OnAfterUndoRedo(const ZEFEventCall& call) {
    // A new announcer for each event limits the rule of telling once to a single undo or redo; the
    // next one tells the managers again.
    Announcer announcer;
    for (const ZEFISpecObject_var feature : PathOf(call.notification))
        if (feature) announcer.Announce(feature);
}

}  // namespace

void ZEFDruPersistentParmFactory::SubscribeUndoRedo() {
    // The flag is raised by the first call and makes later ones return, so waking the container up
    // again does not add the callbacks twice and double every event.
    if (std::exchange(_followsUndoRedo, true)) return;
    // In a cluster the events come from the publisher of its set, otherwise from the document.
    // Only one of the two sources is subscribed to, so a change is not announced through both.
    if (ZEFKezClusterPublicService::IsAClusterContainer(GetImpl()) == S_OK) {
        const ZEFIJurSet_var set = ZEFKezClusterPublicService::GetSet(GetImpl());
        if (!set) return;
        const ZEFBaseUnknown_var publisher = set->GetEventPublisher();
        AddCallback(this, publisher.Get(), ZEFKezClusterBeforeUndoRedoNotif::ClassName(),
                    OnBeforeUndoRedo);
        AddCallback(this, publisher.Get(), ZEFKezClusterAfterUndoRedoNotif::ClassName(),
                    OnAfterUndoRedo);
    } else if (const ZEFDocument* document = ZEFDruParmServices::GetDocument(this)) {
        AddCallback(this, document, ZEFIDocEvents::AfterUndoRedo(), OnAfterUndoRedo);
        AddCallback(this, document, ZEFIDocEvents::BeforeUndoRedo(), OnBeforeUndoRedo);
    }
}
