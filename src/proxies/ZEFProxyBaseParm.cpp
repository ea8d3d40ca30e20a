// ZEFProxyBaseParm as a parameter: what it answers from its copy and what it hands to its target.

#include "src/proxies/StreamFormat.h"

#include <pelmarix/errors/ZEFDruRaiseExc.h>
#include <pelmarix/parameters/ZEFDruNotification.h>
#include <pelmarix/parameters/ZEFDruParmDisplay.h>
#include <pelmarix/proxies/ZEFProxyBaseParm.h>
#include <pelmarix/values/ZEFDruUsrAny.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/component/Registration.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIParmRestore.h>

int ZEFDruProxyParameters = 0;

ZEF_REGISTER(Interface<ZEFIProxyParmEvents>("{b5b15d44-9e33-0000-0280-031284000000}"));
ZEF_REGISTER(
    Implementation<ZEFProxyBaseParm, ZEFSpecProxy>()
        .Adapts<ZEFIDruMKS, ZEFIDruParm, ZEFIParmEvents, ZEFIParmRestore, ZEFIProxyParmEvents>());

// Nothing is read from the target here. Only kBound is set, and the copied names and the other
// flags wait for the first Synchronize.
ZEFProxyBaseParm::ZEFProxyBaseParm(const ZEFILinkableObject_var& target, ZEFUnicodeString attribute,
                                   const ZEFIContainer_var& container)
    : ZEFSpecProxy(target, container, "UpdateProxy"),
      _attribute(std::move(attribute)),
      _state(kBound) {}

// Without an attribute name, the linked object is itself the target. With one, the linked object
// is the feature that owns the attribute, and the target is the view that the feature gives of it.
HRESULT ZEFProxyBaseParm::GetTarget(ZEFIID interfaceId, void** target, bool load) {
    if (!target) return E_POINTER;
    if (_attribute.IsNull()) return ZEFSpecProxy::GetTarget(interfaceId, target, load);

    *target = nullptr;
    void* found = nullptr;
    // The base is asked for the attribute access and not for the caller's interface, because the
    // key can only be looked up there. On failure the caller's pointer is already null.
    ZEF_RETURN_IF_FAILED(ZEFSpecProxy::GetTarget(ZEFISpecAttrAccess::ClassId(), &found, load));
    const ZEFISpecAttrAccess_var feature =
        ZEFBaseUnknown_var::Adopt(static_cast<ZEFBaseUnknown*>(found));
    *target = feature->GetView(feature->GetAttrKey(_attribute), interfaceId).Detach();
    // The link may lead to a feature that has no such view. The caller then gets E_FAIL with a
    // null pointer.
    return *target ? S_OK : E_FAIL;
}

// TargetAtHand and LoadedTarget both come through here, so the check for a proxy at the far end
// holds for both.
void ZEFProxyBaseParm::GetTargetParm(ZEFIDruParm_var& target, bool load) {
    target = ZEFGetProxyTarget<ZEFIDruParm>(this, load);
    // Only a damaged link leads to a proxy, and from there it may lead back.
    if (ZEFSysDynamicCast<ZEFProxyBaseParm>(target.Get())) target.Reset();
    // FollowTarget runs for a target that passed the check above, so a link that leads nowhere or
    // to another proxy never reaches it.
    if (target && !IsNull()) FollowTarget(target);
}

// Null means that the target cannot be reached without loading, not that the link is broken.
// Callers therefore need an answer from the copy, or must do without.
ZEFIDruParm_var ZEFProxyBaseParm::TargetAtHand() {
    ZEFIDruParm_var target;
    GetTargetParm(target, false);
    return target;
}

// For changes, and for questions that the copy cannot answer, such as which relation drives the
// parameter. The result may still be null.
ZEFIDruParm_var ZEFProxyBaseParm::LoadedTarget() {
    ZEFIDruParm_var target;
    GetTargetParm(target, true);
    return target;
}

// S_FALSE leaves the name untouched. It counts as a success for SUCCEEDED, so a caller has to
// compare with S_OK before using the name.
HRESULT ZEFProxyBaseParm::GetTargetAttributeName(ZEFUnicodeString& name) const {
    if (!Has(kBound) || _attribute.IsNull()) return S_FALSE;
    name = _attribute;
    return S_OK;
}

// The target itself is dropped. What counts is the passage through GetTargetParm, which calls
// FollowTarget when the target is at hand.
void ZEFProxyBaseParm::BindTarget() {
    TargetAtHand();
}

HRESULT ZEFProxyBaseParm::Synchronize() {
    // Set before anything can fail, so the proxy counts as bound even when the rest of the
    // synchronization gives an error.
    Set(kBound, true);
    ZEF_RETURN_IF_FAILED(ZEFSpecProxy::Synchronize());
    // The target is not loaded for this. If it is not at hand, the answer is E_FAIL and the copied
    // names and flags keep their former values.
    const ZEFIDruParm_var target = TargetAtHand();
    if (!target) return E_FAIL;
    SynchronizeWithTarget(target);
    return S_OK;
}

// Refreshes what the proxy can answer while its target is away, for example the path that Pathname
// and RelativeName fall back on. A new copied property has to be added here, or it goes stale
// after each change.
void ZEFProxyBaseParm::SynchronizeWithTarget(const ZEFIDruParm_var& target) {
    _name = target->Name();
    _pathname = target->Pathname();
    Set(kNamed, target->IsNamed());
    Set(kReadOnly, target->IsReadOnly());
    Set(kSet, target->IsSet());
    Set(kConstant, target->IsConst());
    Set(kVisible, target->Visibility());
    Set(kHidden, target->IsHidden());
    // Only the existence of a relation is kept. Relation() has to load the target to give the
    // relation itself.
    Set(kHasRelation, static_cast<bool>(target->Relation()));
    // The mask drops the bits that lie outside kUserAccessMask, so the stored mode can differ from
    // the target's full one.
    _userAccess = UserAccessMode(static_cast<int>(target->UserAccess()) & zef::kUserAccessMask);
}

// A proxy that does not count its users answers kNotCounted and leaves the base alone.
// ReleaseProxy tests the same flag, which must not change between the two calls if they are to
// balance.
int ZEFProxyBaseParm::AddRefProxy(const ZEFUnicodeString& user) {
    return _countsUsers ? ZEFSpecProxy::AddRefProxy(user) : kNotCounted;
}

int ZEFProxyBaseParm::ReleaseProxy(const ZEFUnicodeString& user) {
    return _countsUsers ? ZEFSpecProxy::ReleaseProxy(user) : kNotCounted;
}

// The fallback is the path from the last synchronization. It does not depend on the publisher,
// whereas the target's answer may.
ZEFUnicodeString ZEFProxyBaseParm::Pathname(const ZEFIParmPublisher_var& publisher) {
    const ZEFIDruParm_var target = TargetAtHand();
    return target ? target->Pathname(publisher) : _pathname;
}

ZEFUnicodeString ZEFProxyBaseParm::RelativeName(const ZEFIParmPublisher_var& publisher) {
    if (const ZEFIDruParm_var target = TargetAtHand()) return target->RelativeName(publisher);
    // Starts as a copy so that there is something to return in either case. ValidPathname says
    // whether the path can stand as it is. If not, the form it leaves here is returned.
    ZEFUnicodeString quoted = _pathname;
    return ZEFDruValueServices::ValidPathname(_pathname, quoted) ? _pathname : quoted;
}

ZEFIDruInst_var ZEFProxyBaseParm::Value() {
    // The result is ignored on purpose of the fallback below: when the synchronization fails, the
    // value still comes from the target at hand or from the local copy.
    if (IsSynchronized() != S_OK) Synchronize();
    if (const ZEFIDruParm_var target = TargetAtHand()) return target->Value();
    const ZEFHandle<ZEFDruUsrAny> value = GetLocalValue();
    ZEF_ASSERT(value);
    // Ties the local value to the proxy, which stands in for the target as the value's parameter.
    value->SetParm(this);
    return value;
}

// The last argument selects the ISO form. Show, Content and ShowReal each come as such a pair, and
// all of them read through the proxy itself, so they need no target here.
ZEFUnicodeString ZEFProxyBaseParm::Show() const {
    return ZEFDruParmDisplay::Show(this, false);
}

ZEFUnicodeString ZEFProxyBaseParm::ShowIso() const {
    return ZEFDruParmDisplay::Show(this, true);
}

ZEFUnicodeString ZEFProxyBaseParm::Content() const {
    return ZEFDruParmDisplay::Content(this, false);
}

ZEFUnicodeString ZEFProxyBaseParm::ContentIso() const {
    return ZEFDruParmDisplay::Content(this, true);
}

ZEFUnicodeString ZEFProxyBaseParm::ShowReal(const ZEFIDruUnit_var& unit) const {
    return ZEFDruParmDisplay::ShowReal(this, unit, false);
}

ZEFUnicodeString ZEFProxyBaseParm::ShowRealIso(const ZEFIDruUnit_var& unit) const {
    return ZEFDruParmDisplay::ShowReal(this, unit, true);
}

// Works on a target at hand and does not load one, unlike the setters that go through
// ChangeTarget.
void ZEFProxyBaseParm::Unset() {
    const ZEFIDruParm_var target = TargetAtHand();
    if (!target) return;
    target->Unset();
    Synchronize();
}

// Without a target at hand, the new manipulator is made for the proxy itself. Manipulator() has no
// such substitute and answers null.
ZEFIParmManipulator_var ZEFProxyBaseParm::CreateManipulator() {
    const ZEFIDruParm_var target = TargetAtHand();
    return target ? target->CreateManipulator() : ZEFDruValueServices::CreateManipulator(this);
}

ZEFIParmManipulator_var ZEFProxyBaseParm::Manipulator() {
    const ZEFIDruParm_var target = TargetAtHand();
    return target ? target->Manipulator() : nullptr;
}

// The one path for simple changes: load the target, change it, then copy its state back. The copy
// is never changed directly, so it cannot run ahead of a target that refuses or adjusts the
// change. If no target can be loaded, nothing happens.
template <class Change>
void ZEFProxyBaseParm::ChangeTarget(Change change) {
    const ZEFIDruParm_var target = LoadedTarget();
    if (!target) return;
    change(*target);
    Synchronize();
}

// `valuate` takes a parameter or a value.
template <class Valuation>
void ZEFProxyBaseParm::ValuateTarget(Valuation valuate) {
    // Without its type the copy cannot tell what the target would take. A value that the copy
    // takes after rounding it, to zero for instance, still changes the target. A text that the
    // copy cannot read is reported as the target would report it, without loading the target.
    if (!TargetAtHand() && IsSynchronized() == S_OK && Type()) {
        // The change is tried on a local value first. If the trial reports no change, as when the
        // copy holds 5 and is given 5, the method returns and the target's document stays
        // unloaded.
        const ZEFHandle<ZEFDruUsrAny> trial = GetLocalValue();
        if (!trial) return;
        const ZEFDruVRC result = valuate(*trial);
        if (result.wrongFormat) ZEFDruThrowWrongFormat(this);
        if (!result.Changed()) return;
    }
    // Reached when the target is at hand, when the copy is out of date or has no type, or when the
    // trial showed a real change.
    ChangeTarget(valuate);
}

// The parameter is `auto&` because the same lambda is compiled for two classes: the ZEFDruUsrAny
// of the trial and the ZEFIDruParm of the target. The overloads below rely on this too.
void ZEFProxyBaseParm::Valuate(ZEFDru::Boolean value) {
    ValuateTarget([&](auto& object) { return object.Valuate(value); });
}

void ZEFProxyBaseParm::Valuate(const ZEFUnicodeString& text) {
    ValuateTarget([&](auto& object) { return object.Valuate(text); });
}

void ZEFProxyBaseParm::Valuate(double mksValue) {
    ValuateTarget([&](auto& object) { return object.Valuate(mksValue); });
}

void ZEFProxyBaseParm::Valuate(int value) {
    ValuateTarget([&](auto& object) { return object.Valuate(value); });
}

void ZEFProxyBaseParm::Valuate(const ZEFIDruInst_var& value) {
    const auto valuate = [&](auto& object) { return object.Valuate(value.Get()); };
    // The copy cannot try out a null value: what that means is up to the target.
    if (value)
        ValuateTarget(valuate);
    else
        ChangeTarget(valuate);
}

void ZEFProxyBaseParm::ValuateReal(const ZEFUnicodeString& text) {
    ValuateTarget([&](auto& object) { return object.ValuateReal(text); });
}

// Refuses any object, null included, without consulting the target.
void ZEFProxyBaseParm::ValuateObject(const ZEFBaseUnknown_var&) {
    ZEF_RAISE(InvalidType);
}

// Does nothing for a proxy on an attribute, since GetTarget finds that attribute by the name held
// in _attribute.
void ZEFProxyBaseParm::Rename(const ZEFUnicodeString& name) {
    if (_attribute.IsNull()) ChangeTarget([&](ZEFIDruParm& target) { target.Rename(name); });
}

void ZEFProxyBaseParm::SetConst(ZEFDru::Boolean constant) {
    ChangeTarget([&](ZEFIDruParm& target) { target.SetConst(constant); });
}

void ZEFProxyBaseParm::SetVisibility(ZEFDru::Boolean visible) {
    ChangeTarget([&](ZEFIDruParm& target) { target.SetVisibility(visible); });
}

void ZEFProxyBaseParm::SetHidden(ZEFDru::Boolean hidden) {
    ChangeTarget([&](ZEFIDruParm& target) { target.SetHidden(hidden); });
}

void ZEFProxyBaseParm::SetUserAccess(UserAccessMode mode) {
    ChangeTarget([&](ZEFIDruParm& target) { target.SetUserAccess(mode); });
}

void ZEFProxyBaseParm::SetManipulator(const ZEFIParmManipulator_var& manipulator) {
    ChangeTarget([&](ZEFIDruParm& target) { target.SetManipulator(manipulator); });
}

void ZEFProxyBaseParm::SetInternalRole(const ZEFUnicodeString& role) {
    ChangeTarget([&](ZEFIDruParm& target) { target.SetInternalRole(role); });
}

ZEFIParmValuator_var ZEFProxyBaseParm::Relation() {
    const ZEFIDruParm_var target = LoadedTarget();
    return target ? target->Relation() : nullptr;
}

void ZEFProxyBaseParm::SetRelation(const ZEFIParmValuator_var& relation,
                                   ZEFDru::Boolean checkDocument) {
    const ZEFIDruParm_var target = LoadedTarget();
    if (!target) return;
    // Read before the change, because afterwards the target would answer with the new relation.
    const ZEFIParmValuator_var before = target->Relation();
    target->SetRelation(relation, checkDocument);
    // Setting the relation that was already there skips the synchronization.
    if (relation != before) Synchronize();
}

std::unique_ptr<ZEFListValZEFBaseUnknown_var> ZEFProxyBaseParm::ImpactedRelations(int mode) {
    const ZEFIDruParm_var target = LoadedTarget();
    return target ? target->ImpactedRelations(mode) : nullptr;
}

// Facets are not part of the copy, so there is no fallback. E_FAIL also covers a target that is at
// hand but does not answer ZEFIDruMKS.
HRESULT ZEFProxyBaseParm::GetFacet(FacetType kind, ZEFListValZEFUnicodeString& texts) {
    const ZEFIDruMKS_var target = TargetAtHand();
    return target ? target->GetFacet(kind, texts) : E_FAIL;
}

HRESULT ZEFProxyBaseParm::GetFacet(FacetType kind, ZEFRawColldouble& numbers) {
    const ZEFIDruMKS_var target = TargetAtHand();
    return target ? target->GetFacet(kind, numbers) : E_FAIL;
}

void ZEFProxyBaseParm::GetFacet(FacetType kind, void* list) {
    if (const ZEFIDruMKS_var target = TargetAtHand()) target->GetFacet(kind, list);
}

// Loads the target, unlike GetFacet. An error from the target is passed on before the copy is
// refreshed. Otherwise the answer is that of the synchronization.
template <class List>
HRESULT ZEFProxyBaseParm::SetTargetFacet(FacetType kind, const List& list) {
    const ZEFIDruMKS_var target = LoadedTarget();
    if (!target) return E_FAIL;
    ZEF_RETURN_IF_FAILED(target->SetFacet(kind, list));
    return Synchronize();
}

HRESULT ZEFProxyBaseParm::SetFacet(FacetType kind, const ZEFListValZEFUnicodeString& texts) {
    return SetTargetFacet(kind, texts);
}

HRESULT ZEFProxyBaseParm::SetFacet(FacetType kind, const ZEFRawColldouble& numbers) {
    return SetTargetFacet(kind, numbers);
}

HRESULT ZEFProxyBaseParm::SetFacet(FacetType kind, const void* list) {
    if (const ZEFIDruMKS_var target = LoadedTarget()) target->SetFacet(kind, list);
    return Synchronize();
}

// Derived from the proxy's own type, so it does not ask for the target. Null when the type is not
// known.
ZEFIDruMKSUnit_var ZEFProxyBaseParm::GetMKS() const {
    const ZEFIDruType_var type = Type();
    return type ? type->MKS() : nullptr;
}

ZEFCallbackEvent ZEFProxyBaseParm::GetRenameNotification() const {
    return ZEFDruGetCallbackEvent(ZEFDruNotifType::Rename);
}

ZEFCallbackEvent ZEFProxyBaseParm::GetChangeValueNotification() const {
    return ZEFDruGetCallbackEvent(ZEFDruNotifType::ChangeValue);
}

ZEFCallbackEvent ZEFProxyBaseParm::GetChangeVisuNotification() const {
    return ZEFDruGetCallbackEvent(ZEFDruNotifType::ChangeVisu);
}

ZEFCallbackEvent ZEFProxyBaseParm::GetDeleteNotification() const {
    return ZEFDruGetCallbackEvent(ZEFDruNotifType::Delete);
}

// Exactly one of the two sends: the target when it is at hand, otherwise the proxy on its own
// behalf.
void ZEFProxyBaseParm::SendChangeVisuNotification() {
    if (const ZEFIParmEvents_var target = TargetAtHand())
        target->SendChangeVisuNotification();
    else
        ZEFDruSendNotification(this, ZEFDruNotifType::ChangeVisu, false);
}

// Sent from the proxy itself whether or not the target is at hand, unlike the notification above.
void ZEFProxyBaseParm::SendChangeValueNotification(ZEFDru::Boolean effective) {
    ZEFDruSendNotification(this, ZEFDruNotifType::ChangeValue, false,
                           ZEFIParmEvents::SendBehavior::Always, effective);
}
