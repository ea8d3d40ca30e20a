// ZEFDruBasicAdapter: the children of a feature, its container and its owner.

#include "src/parameters/DirectChildren.h"

#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/instances/ZEFDruBasicAdapter.h>
#include <pelmarix/parameters/ZEFStdVisitor.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <pelmarix/stored/ZEFDruPrivateServices.h>
#include <platform/documents/ZEFDocument.h>
#include <platform/documents/ZEFILinkableObject.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/knowledge/ZEFGlobalFunctions2.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIInstancesVisitor.h>
#include <platform/knowledge/ZEFINavigateObject.h>
#include <platform/knowledge/ZEFIValue.h>
#include <platform/knowledge/ZEFIVisitor.h>
#include <platform/structure/ZEFIDruCalvexObjectFinder.h>

namespace {

ZEFListValZEFBaseUnknown_var Components(const ZEFISpecAttrAccess_var& access,
                                        const ZEFISpecAttrKey_var& key, const char* interfaceName) {
    if (!access || !key || !access->HasValue(key)) return {};
    return access->ListSpecObjects(key, interfaceName);
}

// The parameters of a relation or a script are part of its definition.
void MarkDefinitionModified(const ZEFISpecObject_var& feature, const char* reason) {
    if (feature &&
        (feature->IsSubTypeOf(ZEFDRU_SPEC_Relation) || feature->IsSubTypeOf("txoVBScript")))
        ZEFMarkModified(feature->GetFeatContainer(), feature, reason);
}

// Goes down a walk in place of the caller's visitor, so that a visit that fails at any depth ends
// the whole walk: the publishers below answer nothing that would tell.
class WalkVisitor final : public ZEFIVisitor {
public:
    explicit WalkVisitor(ZEFIVisitor& visitor) : _visitor(visitor) {}

    HRESULT Visit(ZEFBaseUnknown* object) override {
        if (_failed) return E_FAIL;
        const HRESULT result = _visitor.Visit(object);
        _failed = FAILED(result);
        return result;
    }
    HRESULT VisitPublisherForRecursion(const ZEFIParmPublisher_var& publisher) override {
        return _visitor.VisitPublisherForRecursion(publisher);
    }
    const ZEFListValZEFUnicodeString* SpecialDataNeeded() const override {
        return _visitor.SpecialDataNeeded();
    }

    bool Failed() const { return _failed; }

private:
    ZEFIVisitor& _visitor;
    bool _failed = false;
};

}  // namespace

ZEFISpecAttrKey_var ZEFDruBasicAdapter::CompAttrKey(bool create) const {
    return ZEFDruGetOrAddKey(this, ZEFDRU_SPECATTR_relcomp, TCKind::List, TCKind::Component,
                             create);
}

ZEFISpecAttrKey_var ZEFDruBasicAdapter::CompAttrKey() const {
    return CompAttrKey(false);
}

void ZEFDruBasicAdapter::Append(const ZEFISpecObject_var& child) {
    const ZEFISpecAttrAccess_var access = this;
    if (!child || !access) return;
    const ZEFISpecAttrKey_var key = CompAttrKey(true);
    if (!key || FAILED(access->SetSpecObject(key, child))) return;
    ZEFGlobalFunctions2::GetNamingManager()->NotifyNameChanged(child);

    const ZEFIDruParm_var parameter = child;
    if (!parameter) return;
    if (const ZEFIInstance_var instance = this)
        instance->AdviseDynamicAttributeAdded(parameter->InternalRole(), parameter);
    MarkDefinitionModified(access, "Append d'un parametre dans ZEFDruInstanceAdapter");
}

void ZEFDruBasicAdapter::RemoveChild(const ZEFISpecObject_var& child) {
    const ZEFISpecAttrAccess_var access = this;
    if (!access) return;
    // Without the list, the feature has no child to lose.
    const ZEFISpecAttrKey_var key = CompAttrKey(false);
    if (!key || FAILED(access->RemoveSpecObject(key, child))) return;

    const ZEFIDruParm_var parameter = child;
    if (!parameter) return;
    if (const ZEFIInstance_var instance = this)
        instance->AdviseDynamicAttributeRemoved(parameter->InternalRole(), parameter);
    MarkDefinitionModified(access, "Remove d'un parametre dans ZEFDruInstanceAdapter");
}

void ZEFDruBasicAdapter::GetDirectChildren(const char* interfaceName,
                                           ZEFListValZEFISpecObject_var& children) const {
    _GetDirectChildren(interfaceName, children);
}

void ZEFDruBasicAdapter::_GetDirectChildren(const char* interfaceName,
                                            ZEFListValZEFISpecObject_var& children) const {
    for (const ZEFISpecObject_var child : Components(this, CompAttrKey(), interfaceName))
        if (child) children.Append(child);
}

void ZEFDruBasicAdapter::GetAllChildren(const char* interfaceName,
                                        ZEFListValZEFISpecObject_var& children) const {
    InternalGetAllChildren(interfaceName, children, false);
}

void ZEFDruBasicAdapter::_GetAllChildren(const char* interfaceName,
                                         ZEFListValZEFISpecObject_var& children) const {
    InternalGetAllChildren(interfaceName, children, true);
}

void ZEFDruBasicAdapter::InternalGetAllChildren(const char* interfaceName,
                                                ZEFListValZEFISpecObject_var& children,
                                                bool ownListing) const {
    const ZEFISpecAttrAccess_var access = this;
    if (!access) return;
    if (ownListing)
        _GetDirectChildren(interfaceName, children);
    else
        GetDirectChildren(interfaceName, children);
    for (const ZEFIParmPublisher_var child :
         Components(access, CompAttrKey(), ZEFIParmPublisher::ClassName()))
        child->GetAllChildren(interfaceName, children);
}

std::unique_ptr<ZEFListValZEFBaseUnknown_var> ZEFDruBasicAdapter::GetChildren() const {
    auto shown = std::make_unique<ZEFListValZEFBaseUnknown_var>();
    const ZEFINavigateObject_var parent = this;
    for (const ZEFINavigateFilter_var child : zef::DirectChildren<ZEFINavigateFilter>(this))
        if (child && child->IsShownUnder(parent)) shown->Append(child);
    return shown;
}

void ZEFDruBasicAdapter::VisitChildren(ZEFIVisitor* visitor, bool recursive) {
    if (!visitor) return;
    ZEFListValZEFISpecObject_var children;
    GetDirectChildren(ZEFISpecObject::ClassName(), children);
    for (const ZEFISpecObject_var& child : children)
        if (child && FAILED(visitor->Visit(child.Get()))) return;

    if (!recursive) return;
    WalkVisitor ownWalk(*visitor);
    auto* walk = dynamic_cast<WalkVisitor*>(visitor);
    if (!walk) walk = &ownWalk;
    for (const ZEFIParmPublisher_var publisher : children) {
        if (publisher) publisher->VisitChildren(walk, true);
        if (walk->Failed()) return;
    }
}

void ZEFDruBasicAdapter::FindInstances(const ZEFIInstancesVisitor_var& visitor) const {
    const ZEFIParmPublisher_var publisher = this;
    if (!publisher || !visitor) return;
    ZEFListValZEFBaseUnknown_var instances;
    publisher->VisitChildren(ZEFDruCreateStandardVisitor(ZEFIInstance::ClassId(), &instances).Get(),
                             true);
    for (const ZEFBaseUnknown_var& instance : instances) visitor->Visit(instance);
}

ZEFDru::Boolean ZEFDruBasicAdapter::AllowUserAppend() const {
    return true;
}

ZEFIContainer_var ZEFDruBasicAdapter::GetContainer() const {
    const ZEFISpecObject_var feature = this;
    return feature ? feature->GetFeatContainer() : nullptr;
}

ZEFIInstance_var ZEFDruBasicAdapter::GetOwner() const {
    const ZEFISpecObject_var feature = this;
    if (const ZEFISpecObject_var father = feature ? feature->GetFather() : nullptr) return father;
    return ZEFDruParmServices::GetDocument(this);
}
