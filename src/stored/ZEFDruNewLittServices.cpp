/*
 * Free functions that let callers treat parameters alike, whether they are features of their own,
 * attributes of a feature, technological parameters or objects in memory. Most first find out
 * which sort they were given, chiefly through ZEFDru_GetNewLittImpl, and then call the feature,
 * the attribute access or ZEFDruParmAttribut accordingly. Overloads that take an attribute name
 * turn it into a key with KeyOf and go on to the overload for keys. Two of the lookups follow a
 * proxy to its target and leave a trace in the log. Failure is told by a code, a null result or,
 * in several setters, not at all.
 */
#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/parameters/ZEFDruParmTechno.h>
#include <pelmarix/parameters/ZEFWParmPublisher.h>
#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <pelmarix/stored/ZEFDruParmAttribut.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/features/AttributeServices.h>
#include <platform/features/ZEFIProxyObject.h>
#include <platform/features/ZEFISpecEvents.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIParmValuator.h>
#include <platform/knowledge/ZEFISpecAttrTechno.h>
#include <platform/knowledge/ZEFIVisitor.h>
#include <platform/knowledge/ZEFParmNotification.h>

#include <utility>

namespace {

// A null access gives a null key, so callers can pass on an object that has no attributes and
// leave the check to the next function.
ZEFISpecAttrKey_var KeyOf(const ZEFISpecAttrAccess_var& access, const ZEFUnicodeString& attribute) {
    return access ? access->GetAttrKey(attribute) : nullptr;
}

bool IsList(const ZEFISpecAttrKey_var& key) {
    return key && key->GetKind() == TCKind::List;
}

// Notes, once, that some caller hands over a proxy where its target is meant.
void TraceProxyMistakenForTarget() {
    static bool traced = false;
    // The exchange returns the former value: false on the first call, which logs, and true on
    // later ones, which stay silent.
    if (!std::exchange(traced, true)) ZEF_LOG(">DRU-LITT_1", Error, "OnProxySchizophrenia");
}

// An unknown name stands for features.
ZEFIID InterfaceNamed(const char* name) {
    const ZEFMetaClass* meta = name ? ZEFMetaClass::Find(name) : nullptr;
    return meta ? ZEFIID(meta) : ZEFISpecObject::ClassId();
}

// The list receives the interface that was queried, not the pointer that came in.
void AppendIfAnswers(const ZEFBaseUnknown_var& object, ZEFIID interfaceId,
                     ZEFListValZEFBaseUnknown_var& list) {
    if (ZEFBaseUnknown_var face = ZEFQuery(object.Get(), interfaceId)) list.Append(std::move(face));
}

void AppendAttributeParameters(const ZEFBaseUnknown_var& feature, ZEFIID interfaceId,
                               ZEFListValZEFBaseUnknown_var& list) {
    for (const ZEFBaseUnknown_var& parameter : ZEFSpec_GetListParm(feature))
        AppendIfAnswers(parameter, interfaceId, list);
}

void ClearSpecObject(const ZEFISpecAttrAccess_var& access, const ZEFISpecAttrKey_var& key,
                     int position) {
    // A technological parameter found at the position is left in place, and an empty position
    // causes no write.
    const ZEFBaseUnknown_var held = ZEFSpec_GetSpecObject(access, key, position);
    if (held && !ZEFDru_IsTechno(held)) access->SetSpecObject(key, nullptr, position);
}

}  // namespace

// Parameters of attributes.

HRESULT ZEFDruGetTypedParm(ZEFBaseUnknown* object, const ZEFUnicodeString& attribute,
                           const ZEFIDruType* type, ZEFIDruParm_var& parameter) {
    return ZEFDruParmAttribut::GetTypedParm(object, KeyOf(object, attribute).Get(), type,
                                            parameter);
}

HRESULT ZEFDruGetTypedParm(ZEFBaseUnknown* object, const ZEFISpecAttrKey* key,
                           const ZEFIDruType* type, ZEFIDruParm_var& parameter) {
    return ZEFDruParmAttribut::GetTypedParm(object, key, type, parameter);
}

HRESULT ZEFDruTranstypeParameter(ZEFIDruParm* parameter, const ZEFIDruType* type) {
    ZEFDruParmAttribut* attribute = ZEFDru_GetNewLittImpl(parameter);
    // Parameters that are features have no attribute implementation and are refused, as is an
    // attribute parameter that was deleted.
    if (!attribute || attribute->IsNull() || !type) return E_INVALIDARG;
    return attribute->TranstypeTo(type);
}

// A null relation detaches the parameter from the one it has.
HRESULT ZEFDruSetValuator(ZEFBaseUnknown* parameter, ZEFBaseUnknown* relation) {
    const ZEFIDruParm_var output = parameter;
    const ZEFIParmValuator_var valuator = relation;
    // An object that is no valuator must be refused here: it converts to null and would otherwise
    // detach the present relation.
    if (!output || (relation && !valuator)) return E_INVALIDARG;
    if (ZEFDruParmAttribut* attribute = ZEFDru_GetNewLittImpl(output))
        attribute->SetRelation(valuator, /*checkDocument=*/true, /*asLink=*/true);
    else
        output->SetRelation(valuator, /*checkDocument=*/true);
    // The setters return nothing, so the result is judged by reading the relation back. A refused
    // change thus gives E_FAIL.
    return output->Relation() == valuator ? S_OK : E_FAIL;
}

HRESULT ZEFDruListParameters(ZEFBaseUnknown* object, int mode,
                             ZEFListValZEFBaseUnknown_var& parameters) {
    const ZEFISpecAttrAccess_var access = object;
    // Emptied before the checks, so the caller does not keep old entries when the call fails.
    parameters.RemoveAll();
    // At least one of the two flags is needed, and a single unknown bit beside them is enough to
    // refuse the mode.
    if (mode == 0 || (mode & ~(kDruComponentParameters | kDruAttributeParameters)))
        return E_INVALIDARG;
    ZEFListValZEFISpecAttrKey_var keys;
    if (!access || FAILED(access->ListAttrKeys(keys))) return E_FAIL;

    for (const ZEFISpecAttrKey_var& key : keys) {
        // A component attribute holds parameters that are features, so they are listed from it.
        // Another attribute is itself seen as a parameter, unless it is a reference or a link,
        // which point to something else.
        if (ZEFSpec_GetFinalType(access, key) == TCKind::Component) {
            if (mode & kDruComponentParameters)
                parameters.Append(access->ListSpecObjects(key, ZEFIDruParm::ClassId()));
        } else if ((mode & kDruAttributeParameters) && key->GetKind() != TCKind::Reference &&
                   key->GetKind() != TCKind::Link) {
            // An attribute for which no literal is returned is skipped without an error.
            if (const ZEFIDruParm_var parameter = ZEFDruParmAttribut::GetNewLiteral(access, key))
                parameters.Append(parameter);
        }
    }
    return S_OK;
}

// Prefers what the new attribute holds and falls back on the old one when migration is asked for.
// S_FALSE with a null parameter means that neither could be used. The parameter returned carries a
// reference that the caller must release.
HRESULT ZEFDruMigr_GetParm(const ZEFISpecAttrAccess* access, const ZEFISpecAttrKey* key,
                           const ZEFISpecAttrKey* oldKey, bool migrate, bool& migrated,
                           ZEFIDruParm** parameter) {
    migrated = false;
    if (!access || !key || !oldKey || !parameter) return E_INVALIDARG;
    *parameter = nullptr;

    // An object that is held but is no parameter gives E_FAIL; the old attribute is not tried
    // then.
    if (const ZEFBaseUnknown_var held = access->GetSpecObject(ZEFISpecAttrKey_var(key))) {
        *parameter = ZEFIDruParm_var(held).Detach();
    } else if (migrate && access->HasValue(ZEFISpecAttrKey_var(oldKey))) {
        *parameter = ZEFDru_GetParm(access, oldKey, /*create=*/true).Detach();
        // Tells that the parameter stands for the old attribute. Nothing is written to the new one
        // here, so that is left to the caller.
        migrated = true;
    } else {
        return S_FALSE;
    }
    return *parameter ? S_OK : E_FAIL;
}

ZEFIDruParm_var ZEFDru_GetParm(const ZEFISpecAttrAccess_var& access, const ZEFISpecAttrKey_var& key,
                               bool create) {
    if (!access || !key) return nullptr;
    // With create, the attribute is asked for its parameter view; without it, for its literal.
    return create ? access->GetView(key, ZEFIDruParm::ClassId()) : ZEFSpec_GetLiteral(access, key);
}

ZEFIDruParm_var ZEFDru_GetParm(const ZEFISpecAttrAccess_var& access,
                               const ZEFUnicodeString& attribute, bool create) {
    return ZEFDru_GetParm(access, KeyOf(access, attribute), create);
}

// The role is written only while the attribute has no Variable texts, so that a name or role given
// earlier survives. It goes second, after an empty first text.
ZEFIDruParm_var ZEFDru_MakeParm(const ZEFUnicodeString& role, const ZEFISpecAttrAccess_var& access,
                                const ZEFISpecAttrKey_var& key) {
    const ZEFIDruParm_var parameter = ZEFDru_GetParm(access, key, /*create=*/true);
    if (parameter && !role.IsNull() &&
        ZEFSpecGetFacetString(access, key, ZEFSpecFacet::Variable).IsEmpty())
        ZEFSpecSetFacetString(access, key, ZEFSpecFacet::Variable, {ZEFUnicodeString(), role});
    return parameter;
}

// The access holds just the name of an attribute; the parameter is looked up under that name on
// the feature. If the key or the feature is missing, the output is left as it was.
bool zefdru_isnewlittref(const ZEFISpecAttrAccess_var& access, const ZEFISpecObject_var& feature,
                         ZEFIDruParm_var& parameter) {
    const ZEFISpecAttrKey_var key = KeyOf(access, ZEFDRU_SPECATTR_ReferenceAttributeName);
    if (!key || !feature) return false;
    parameter = ZEFDru_GetParm(feature, access->GetString(key), /*create=*/true);
    return static_cast<bool>(parameter);
}

// What a parameter is, and where it lives.

ZEFDruParmAttribut* ZEFDru_GetNewLittImpl(const ZEFBaseUnknown_var& parameter) {
    // Null for other sorts of parameters, which is what the functions below rely on to tell them
    // apart.
    return ZEFSysDynamicCast<ZEFDruParmAttribut>(parameter.Get());
}

bool ZEFDru_IsNewLitt(const ZEFBaseUnknown_var& parameter) {
    return ZEFDru_GetNewLittImpl(parameter) != nullptr;
}

bool ZEFDru_IsTechno(const ZEFBaseUnknown_var& parameter) {
    // The class is read from the identity, so the answer does not depend on which interface of the
    // component the caller holds.
    const ZEFBaseUnknown* component = parameter.Identity();
    return component && (component->IsAKindOf(ZEFDruParmTechno::ClassName()) ||
                         component->IsAKindOf("ZEFDruParmTechnoFBDI"));
}

// Neither a feature nor an attribute of one, so nothing in the model holds it in these two ways.
bool ZEFDru_IsVolatile(const ZEFBaseUnknown_var& parameter) {
    return !ZEFAnswers<ZEFISpecObject>(parameter) && !ZEFDru_IsNewLitt(parameter);
}

ZEFISpecAttrKey_var ZEFDru_GetObjKey(const ZEFBaseUnknown_var& object) {
    const ZEFDruParmAttribut* attribute = ZEFDru_GetNewLittImpl(object);
    return attribute ? attribute->GetKey() : nullptr;
}

// The result says whether the object is an attribute parameter, not whether a father was found.
// For an attribute parameter the father is the feature that owns the attribute; for a feature it
// is the father of that feature, with false returned.
bool ZEFDru_GetFather(const ZEFBaseUnknown_var& object, ZEFISpecObject_var& father) {
    if (const ZEFDruParmAttribut* attribute = ZEFDru_GetNewLittImpl(object)) {
        father = attribute->GetSpecObject();
        return true;
    }
    // For an object that is no parameter the output is not touched, so it must be initialised by
    // the caller.
    if (!ZEFAnswers<ZEFIDruParm>(object)) return false;
    // The comparison with the object itself ends the recursion for a parameter that is returned as
    // its own target.
    if (const ZEFIDruParm_var target = ZEFGetProxyTarget<ZEFIDruParm>(object);
        target && target != object) {
        TraceProxyMistakenForTarget();
        return ZEFDru_GetFather(target, father);
    }
    const ZEFISpecObject_var feature = object;
    father = feature ? feature->GetFather() : nullptr;
    return false;
}

ZEFISpecObject_var ZEFDru_GetFather(const ZEFBaseUnknown_var& object) {
    // Starts out null, which is therefore the result for an object that is no parameter.
    ZEFISpecObject_var father;
    ZEFDru_GetFather(object, father);
    return father;
}

ZEFIContainer_var ZEFDru_GetFeatContainer(const ZEFBaseUnknown_var& object) {
    if (const ZEFBaseUnknown_var target = ZEFGetProxyTarget(object); target && target != object) {
        TraceProxyMistakenForTarget();
        return ZEFDru_GetFeatContainer(target);
    }
    const ZEFDruParmAttribut* attribute = ZEFDru_GetNewLittImpl(object);
    // An attribute parameter has no container of its own, so that of its feature is taken.
    const ZEFISpecObject_var feature = attribute ? attribute->GetObj() : object;
    return feature ? feature->GetFeatContainer() : nullptr;
}

ZEFCallbackManager* ZEFDru_GetCallbackManager(const ZEFBaseUnknown_var& object,
                                              bool featureEvents) {
    if (!object) return nullptr;
    // An attribute parameter is its own callback manager, whichever events are asked for; the flag
    // matters for other objects.
    if (ZEFDruParmAttribut* attribute = ZEFDru_GetNewLittImpl(object)) return attribute;
    return featureEvents ? ZEFISpecEvents_var(object)->GetCallbackManager()
                         : ZEFIParmEvents_var(object)->GetCallbackManager();
}

ZEFBaseUnknown_var ZEFDru_GetInterfaceObject(const ZEFParmNotification* notification) {
    return notification ? notification->GetInterfaceObject() : nullptr;
}

// Children.

void ZEFDru_GetDirectChildren1(const ZEFBaseUnknown_var& object, const char* interfaceName,
                               ZEFListValZEFBaseUnknown_var& children, bool allViews) {
    // Collected apart, so that a failure leaves the caller's list unchanged.
    ZEFListValZEFISpecObject_var features;
    if (FAILED(
            ZEFWParmPublisher::GetChildren(object.Get(), /*all=*/false, interfaceName, features)))
        return;
    children.Append(features);
    // With all views, the attribute parameters are appended without looking at the interface name;
    // otherwise those that do not answer it are left out.
    if (allViews)
        children.Append(ZEFSpecGetNewLitt(object));
    else
        AppendAttributeParameters(object, InterfaceNamed(interfaceName), children);
}

void ZEFDru_GetAllChildren1(const ZEFBaseUnknown_var& object, const char* interfaceName,
                            ZEFListValZEFBaseUnknown_var& children) {
    // The publisher is asked for features of whatever kind, because one that does not answer the
    // interface may still have attribute parameters that do. The filter is applied afterwards, to
    // the feature and to its parameters separately.
    ZEFListValZEFISpecObject_var features;
    if (FAILED(ZEFWParmPublisher::GetChildren(object.Get(), /*all=*/true,
                                              ZEFBaseUnknown::ClassName(), features)))
        return;
    const ZEFIID interfaceId = InterfaceNamed(interfaceName);
    AppendAttributeParameters(object, interfaceId, children);
    for (const ZEFISpecObject_var& feature : features) {
        AppendIfAnswers(feature, interfaceId, children);
        AppendAttributeParameters(feature, interfaceId, children);
    }
    // Works on the whole list, including entries that the caller had put in before the call.
    children.RemoveDuplicates();
}

// The two lists are visited one after the other without a comparison, so a visitor should not
// count on meeting an object just once.
void ZEFDru_VisitNewLitt(const ZEFBaseUnknown_var& object, const ZEFIVisitor_var& visitor,
                         bool withViews) {
    for (const ZEFBaseUnknown_var& parameter : ZEFSpec_GetListParm(object))
        visitor->Visit(parameter.Get());
    if (withViews)
        for (const ZEFBaseUnknown_var& view : ZEFSpecGetNewLitt(object)) visitor->Visit(view.Get());
}

// What attributes refer to.

bool ZEFDru_GetSpecObject(const ZEFISpecAttrAccess_var& access, const ZEFISpecAttrKey_var& key,
                          ZEFBaseUnknown_var& object, int position) {
    // The output is overwritten in either case, so false goes with a null object.
    object = ZEFSpec_GetSpecObject(access, key, position);
    return static_cast<bool>(object);
}

bool ZEFDru_GetSpecObject(const ZEFISpecAttrAccess_var& access, const ZEFUnicodeString& attribute,
                          ZEFBaseUnknown_var& object, int position) {
    return ZEFDru_GetSpecObject(access, KeyOf(access, attribute), object, position);
}

bool ZEFDru_GetSpecObjectAtt(const ZEFISpecAttribute_var& attribute, ZEFBaseUnknown_var& object,
                             int position) {
    const ZEFISpecObject_var owner = attribute->GetOwner();
    // The lookup goes through the owner and the name of the attribute, so an attribute without an
    // owner cannot be served.
    ZEF_ASSERT_AS(owner, "owner != NULL_var");
    return ZEFDru_GetSpecObject(owner, attribute->GetName(), object, position);
}

int ZEFDru_GetPosition(const ZEFISpecAttrAccess_var& access, const ZEFISpecAttrKey_var& key,
                       const ZEFBaseUnknown_var& object) {
    return ZEFSpec_GetPosition(access, key, object);
}

int ZEFDru_ListSize(const ZEFISpecAttrAccess_var& access, const ZEFISpecAttrKey_var& key) {
    return ZEFSpec_ListSize(access, key);
}

std::unique_ptr<ZEFListValZEFBaseUnknown_var> ZEFDru_ListSpecObjects(
    const ZEFISpecAttrAccess_var& access, const ZEFISpecAttrKey_var& key, ZEFIID interfaceId) {
    // The caller owns the list, and the pointer itself is not null.
    return std::make_unique<ZEFListValZEFBaseUnknown_var>(
        ZEFSpec_ListSpecObjects(access, key, interfaceId));
}

std::unique_ptr<ZEFListValZEFBaseUnknown_var> ZEFDru_ListPointingObjects(
    const ZEFBaseUnknown_var& object, ZEFIID interfaceId, const ZEFUnicodeString& attribute) {
    return std::make_unique<ZEFListValZEFBaseUnknown_var>(
        ZEFSpec_ListPointingObjects(object, interfaceId, attribute));
}

// The form of storage follows from the attribute and the object: a link, a feature, a technical
// path, or a reference made of a feature and a key. The order of the tests matters, since an
// object may pass several. An object that fits none, such as a plain parameter in memory, is not
// stored, and the caller is not told.
void ZEFDru_SetSpecObject(const ZEFISpecAttrAccess_var& access, const ZEFISpecAttrKey_var& key,
                          const ZEFBaseUnknown_var& object, int position) {
    if (!object) {
        // Null empties the position, except where a technological parameter is held.
        ClearSpecObject(access, key, position);
    } else if (ZEFSpec_GetFinalType(access, key) == TCKind::Link ||
               object.Identity()->IsAKindOf("ZEFProxyBaseParm")) {
        // An object that cannot be linked to ends here without a write; the later branches are not
        // tried.
        if (const ZEFILinkableObject_var target = object) access->SetLink(key, target, position);
    } else if (const ZEFISpecObject_var feature = object) {
        // Comes after the link test, so a feature given to a link attribute is linked and not set
        // as an object.
        access->SetSpecObject(key, feature, position);
    } else if (const ZEFHandle<ZEFDruParmTechno> techno = object) {
        if (const ZEFISpecAttrTechno_var paths = access)
            paths->SetTechnicalPath(key, techno->GetTechnicalPath(), position);
    } else if (const ZEFDruParmAttribut* attribute = ZEFDru_GetNewLittImpl(object)) {
        // The owner must still be there, since the reference is made of it and the key.
        if (const ZEFISpecObject_var owner = attribute->GetSpecObject())
            access->SetAttributeReference(key, owner, attribute->GetKey(), position);
    }
}

void ZEFDru_SetSpecObject(const ZEFISpecAttrAccess_var& access, const ZEFUnicodeString& attribute,
                          const ZEFBaseUnknown_var& object, int position) {
    ZEFDru_SetSpecObject(access, KeyOf(access, attribute), object, position);
}

void ZEFDru_ReplaceSpecObject(const ZEFISpecAttrAccess_var& access, const ZEFISpecAttrKey_var& key,
                              const ZEFBaseUnknown_var& current,
                              const ZEFBaseUnknown_var& replacement) {
    // In a list, the replacement takes the position where the current object is found. Outside a
    // list the position is 0 and the current object is not looked at. A null replacement clears
    // the place.
    ZEFDru_SetSpecObject(access, key, replacement,
                         IsList(key) ? ZEFSpec_GetPosition(access, key, current) : 0);
}

// Picks between removal by position, unsetting the attribute and removal by object.
void ZEFDru_RemoveSpecObject(const ZEFISpecAttrAccess_var& access, const ZEFISpecAttrKey_var& key,
                             const ZEFBaseUnknown_var& object, int position) {
    const bool isFeature = ZEFAnswers<ZEFISpecObject>(object);
    // In a list, position 0 means that the object is searched for. Given position 3, entry 3 goes,
    // without a check that it holds the object.
    const bool isAttribute = !isFeature && ZEFDru_IsNewLitt(object);
    // Anything else is removed only where it is held: a parameter in memory removes nothing.
    if (IsList(key) && (isAttribute || (isFeature && key->GetElementKind() == TCKind::Any)))
        access->RemovePosition(key, position != 0 ? position : access->GetPosition(key, object));
    else if (isAttribute)
        access->UnsetValue(key);
    else
        access->RemoveSpecObject(key, object);
}
