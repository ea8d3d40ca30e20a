/*
 * Supports stored parameters, whether they are features or attributes of one. A change of relation
 * is registered with the current transaction as a pair of states that can be applied in either
 * direction, and a change of value is sent to listeners, views and the user interface. The
 * remaining helpers read an environment switch and write default step facets.
 */
#include "src/stored/SharedServices.h"

#include <pelmarix/parameters/ZEFDruNotification.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <pelmarix/stored/ZEFDruParmAttribut.h>
#include <pelmarix/stored/ZEFDruParmFeatureSimple.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/component/Registration.h>
#include <platform/features/AttributeServices.h>
#include <platform/features/ZEFAttrValNotification.h>
#include <platform/features/ZEFSpecObjServices.h>
#include <platform/features/ZEFSpecTransaction.h>
#include <platform/knowledge/ZEFIParmValuator.h>
#include <platform/knowledge/ZEFIRedrawEvent.h>
#include <platform/resources/Environment.h>

#include <utility>

namespace {

constexpr double kDefaultMaxNbSteps = 5;

// Brings what a parameter remembers of its relation in line with the restored document. The events
// are left to the factory of the container.
class ZEFDruParmRelationModification final : public ZEFSpecModification {
    ZEF_DECLARE_CLASS(ZEFDruParmRelationModification)

public:
    ZEFDruParmRelationModification(ZEFDruParmFeatureSimple* featureParameter,
                                   ZEFDruParmAttribut* attributeParameter,
                                   ZEFIParmValuator_var before, ZEFIParmValuator_var after)
        : _before(std::move(before)),
          _after(std::move(after)),
          _featureParameter(featureParameter),
          _attributeParameter(attributeParameter) {}

    // Both directions go through Apply with the two relations swapped, so each undoes exactly what
    // the other did.
    void ApplyAfter() override { Apply(_before, _after); }
    void ApplyBefore() override { Apply(_after, _before); }

private:
    void Apply(const ZEFIParmValuator_var& from, const ZEFIParmValuator_var& to) const {
        // A parameter that is a feature needs nothing more than its remembered relation; the links
        // below concern attributes only.
        if (_featureParameter) return _featureParameter->PrivateSetRelation(to, /*notify=*/false);

        // That the relation is an input of the attribute's feature is not in the document either.
        if (from) ZEFSpec_RemoveImpacted(from, _attributeParameter);
        // The link to the old relation is already gone, so the attribute does not stay an output
        // of both. Nothing is marked for rebuild, as this restores a state and does not compute a
        // new one.
        if (to) ZEFSpec_AddImpacted(to, _attributeParameter, /*markForRebuild=*/false);
        _attributeParameter->PrivateSetRelation(to, /*notify=*/false);
    }

    ZEFIParmValuator_var _before;
    ZEFIParmValuator_var _after;
    ZEFHandle<ZEFDruParmFeatureSimple> _featureParameter;
    ZEFHandle<ZEFDruParmAttribut> _attributeParameter;
};

ZEFISpecObject_var FatherOf(const ZEFISpecObject_var& feature) {
    return feature ? feature->GetFather() : nullptr;
}

}  // namespace

ZEF_REGISTER(Implementation<ZEFDruParmRelationModification, ZEFSpecModification>());

// One of the two parameters must be given; when both are, the feature is the one used.
void RecordRelationChange(ZEFDruParmFeatureSimple* featureParameter,
                          ZEFDruParmAttribut* attributeParameter,
                          const ZEFIParmValuator_var& before, const ZEFIParmValuator_var& after) {
    if (before == after) return;
    ZEF_ASSERT_AS(featureParameter || attributeParameter, "iParm2");
    // The owner decides which transaction is asked for: the parameter itself when it is a feature,
    // otherwise the feature that holds the attribute. Without a current transaction nothing is
    // registered.
    const ZEFBaseUnknown_var owner =
        featureParameter ? ZEFBaseUnknown_var(featureParameter) : attributeParameter->GetObj();
    if (ZEFSpecTransaction* transaction = ZEFSpecObjServices::GetCurrentTransaction(owner))
        transaction->Register(ZEFMake<ZEFDruParmRelationModification>(
            featureParameter, attributeParameter, before, after));
}

void SendParmChangeValue(const ZEFBaseUnknown& parameter, ZEFIParmEvents::SendBehavior behavior,
                         bool effective, const ZEFBaseUnknown_var& feature) {
    const ZEFBaseUnknown_var keepAlive = &parameter;  // A listener may drop it.
    if (MayHaveSubscribers(parameter))
        ZEFDruSendNotification(&parameter, ZEFDruNotifType::ChangeValue, /*redraw=*/false, behavior,
                               effective);
    // A change that is not effective goes no further than the notification above: no attribute
    // event, no redraw and no propagation.
    if (!effective) return;

    // Asked again because a listener may have unsubscribed during the first notification.
    if (MayHaveSubscribers(parameter)) {
        // For an attribute the event names the feature that holds it; a parameter without such a
        // feature stands for itself.
        const ZEFBaseUnknown_var& holder = feature ? feature : keepAlive;
        ZEFAttrValNotification notification(holder);
        DispatchCallbacks(parameter, notification, holder.Identity());
    }
    ZEFRequestRedraw(&parameter);
    ZEFRequestRedraw(feature);

    // The change spreads from the holding feature or, when none is given, from the father of the
    // parameter.
    if (ZEFDruValueServices::AreTXOUIEventsEnabled())
        ZEFDruParmServices::PropagateChange(
            feature ? ZEFISpecObject_var(feature) : FatherOf(&parameter), &parameter,
            ZEFDruParmServices::KindOfChange::Value);
}

bool zef::IsDeletedParameterUsePrevented() {
    // Read at the first call and kept, so a later change of the variable has no effect. When it is
    // not set, the default 0 gives false.
    static const bool prevented =
        ZEFVutGetIntEnvValue("ZEFDruPreventDeletedLiteralFeatureParameterUse", 0) != 0;
    return prevented;
}

void zef::WriteDefaultSteps(const ZEFIDruMKS_var& facets) {
    // Written before the steps, because GetDefaultStep is handed the same facets and so sees the
    // new maximum.
    facets->SetFacet(ZEFIDruMKS::FacetType::MaxNbSteps, ZEFRawColldouble{kDefaultMaxNbSteps});
    facets->SetFacet(ZEFIDruMKS::FacetType::ListOfSteps,
                     ZEFRawColldouble{ZEFDruValueServices::GetDefaultStep(*facets)});
}
