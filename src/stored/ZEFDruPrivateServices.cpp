#include "src/stored/SharedServices.h"

#include <pelmarix/parameters/ZEFDruNotification.h>
#include <pelmarix/stored/ZEFDruPrivateServices.h>
#include <pelmarix/types/BasicTypeNames.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <platform/collections/ZEFVutAny.h>
#include <platform/documents/LinkServices.h>
#include <platform/features/AttributeServices.h>
#include <platform/features/ZEFIProperty.h>
#include <platform/features/ZEFIProxyObject.h>
#include <platform/features/ZEFSpecNewLitt.h>
#include <platform/features/ZEFSpecObjServices.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruRelation.h>
#include <platform/knowledge/ZEFIRedrawEvent.h>
#include <platform/knowledge/ZEFITxoAction.h>
#include <platform/knowledge/ZEFITxoPattern.h>

#include <algorithm>

namespace {

const ZEFUnicodeString kTypeProperty = "DruType";

ZEFListValZEFBaseUnknown_var PointingInSession(const ZEFILinkableObject_var& object) {
    if (!object) return {};
    return ZEFKezLinkApplicativeServices::FindPointingObjectsInSession(object);
}

}  // namespace

ZEFISpecAttrKey_var ZEFDruGetKey(const ZEFBaseUnknown* object, const ZEFUnicodeString& name,
                                 unsigned flags) {
    const ZEFISpecAttrAccess_var access = object;
    if (!access) return nullptr;
    ZEFISpecAttrKey_var key = access->GetAttrKey(name);
    if ((flags & kDruLocalKey) && !access->TestAttributeKey(key)) return nullptr;
    if ((flags & kDruValuedKey) && !access->HasValue(key)) return nullptr;
    return key;
}

ZEFISpecAttrKey_var ZEFDruGetOrAddKey(const ZEFBaseUnknown* object, const ZEFUnicodeString& name,
                                      TCKind kind, TCKind elementKind, bool add) {
    const ZEFISpecAttrAccess_var access = object;
    if (!access) return nullptr;
    if (ZEFISpecAttrKey_var key = access->GetAttrKey(name); key || !add) return key;
    return ZEFISpecObject_var(object)->AddAttribute(
        name, kind, kind == TCKind::List ? elementKind : TCKind::None);
}

ZEFUnicodeString ZEFDruGetTypeAsProperty(const ZEFBaseUnknown* object) {
    const ZEFIProperty_var properties = object;
    if (!properties) return {};

    // A file may put a NUL into it. The name ends there, as it would in the stream of a proxy.
    const ZEFUnicodeString name = properties->GetProperty(kTypeProperty).GetString();
    return name.View().find('\0') == std::string_view::npos ? name : name.CastToCharPtr();
}

void ZEFDruSetTypeAsProperty(const ZEFBaseUnknown* object, const ZEFUnicodeString& typeName) {
    const ZEFIDruType* type = ZEFDruTypeDico::FindType(typeName);
    ZEF_ASSERT_AS(
        type && type->Name() == typeName && type->IsaKindOf(DruMagnitudeStr),
        "druType != NULL_var && druType->Name() == iType && druType->IsaKindOf(DruMagnitudeStr)");
    zef::WriteTypeProperty(object, typeName);
    ZEF_ASSERT_AS(ZEFDruGetTypeAsProperty(object) == typeName,
                  "ZEFDruGetTypeAsProperty(iParm) == iType");
}

void zef::WriteTypeProperty(const ZEFBaseUnknown* feature, const ZEFUnicodeString& typeName) {
    ZEFIProperty_var(feature)->SetProperty(kTypeProperty, ZEFVutAny(typeName));
}

bool ZEFDruIsClipSource(const ZEFBaseUnknown* object) {
    const ZEFISpecObject_var feature = object;
    return feature && ZEFSpecIsClipSource(feature->GetFeatContainer());
}

bool zef::CanBeImpacted(const ZEFBaseUnknown_var& relation) {
    return !ZEFDruIsClipSource(relation.Get()) &&
           (!ZEFAnswers<ZEFITxoAction>(relation) || ZEFAnswers<ZEFITxoPattern>(relation));
}

HRESULT FindPointingRelations(const ZEFBaseUnknown* parameter, int mode,
                              ZEFListValZEFBaseUnknown_var& relations) {
    if (!parameter) return E_FAIL;

    // A proxy of an attribute parameter points to the attribute's feature.
    ZEFListValZEFBaseUnknown_var intermediaries = PointingInSession(parameter);
    if (const auto* view = ZEFSysDynamicCast<ZEFSpecNewLitt>(parameter))
        intermediaries.Append(PointingInSession(view->GetObj()));

    ZEFListValZEFBaseUnknown_var candidates;
    for (const ZEFBaseUnknown_var& intermediary : intermediaries) {
        candidates.Append(PointingInSession(intermediary));
        candidates.Append(ZEFSpec_ListPointingObjects(intermediary, ZEFIDruRelation::ClassId()));
    }
    candidates.RemoveDuplicates();

    for (const ZEFBaseUnknown_var& candidate : candidates)
        if (ZEFDruRelationUsesParameter(candidate, parameter, mode) &&
            zef::CanBeImpacted(candidate))
            relations.Append(candidate);
    return S_OK;
}

bool ZEFDruRelationUsesParameter(const ZEFIDruRelation_var& relation,
                                 const ZEFBaseUnknown_var& parameter, int mode) {
    if (!relation || !parameter) return false;

    ZEFListValZEFBaseUnknown_var used;
    if (mode == ZEFIDruParm::kAnyUse || mode == ZEFIDruParm::kUsedAsInput)
        used.Append(relation->InParameters());
    if (mode == ZEFIDruParm::kAnyUse || mode == ZEFIDruParm::kUsedAsOutput)
        used.Append(relation->OutParameters());

    const ZEFBaseUnknown_var target = ZEFGetProxyTarget(parameter);
    const auto isParameter = [&](const ZEFBaseUnknown_var& object) {
        return object && (object == parameter || object == target);
    };
    return std::any_of(used.begin(), used.end(), [&](const ZEFBaseUnknown_var& object) {
        return isParameter(object) || isParameter(ZEFGetProxyTarget(object));
    });
}

void ZEFDruRedraw(ZEFBaseUnknown* object, int type) {
    const ZEFIRedrawEvent_var node = object;
    if (!node) return;
    const auto event = static_cast<ZEFDruNotifType>(type);
    if (event == ZEFDruNotifType::Delete) return node->RedrawDeleted();
    node->Redraw();
    if (event == ZEFDruNotifType::ChangeVisu) node->RedrawDisplay();
}
