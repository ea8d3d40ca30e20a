#include "platform/features/private/Feature.h"

#include <platform/features/AttributeServices.h>
#include <platform/features/ZEFSpecObjServices.h>

using zef::Annotations;
using zef::AttributeKey;
using zef::Feature;
using zef::Slot;

namespace {

constexpr double kNoMaximumOfSteps = -1;

const Annotations* Find(const ZEFBaseUnknown_var& object, const ZEFISpecAttrKey_var& key) {
    const Feature* feature = Feature::Of(object);
    const Slot* slot = feature ? feature->FindSlot(key) : nullptr;
    return slot ? slot->annotations.get() : nullptr;
}

const zef::Values* FindFacet(const ZEFBaseUnknown_var& feature, const ZEFISpecAttrKey_var& key,
                             ZEFSpecFacet facet) {
    const Annotations* annotations = Find(feature, key);
    if (!annotations) return nullptr;
    const auto found = annotations->numberedFacets.find(static_cast<int>(facet));
    return found == annotations->numberedFacets.end() ? nullptr : &found->second;
}

template <class Change>
HRESULT Annotate(const ZEFBaseUnknown_var& object, const ZEFISpecAttrKey_var& key, Change change) {
    Feature* feature = Feature::Of(object);
    const Slot* slot = feature ? feature->FindSlot(key) : nullptr;
    if (!slot) return E_INVALIDARG;
    Annotations annotations = slot->annotations ? *slot->annotations : Annotations();
    change(annotations);
    feature->Annotate(*slot->key, std::move(annotations));
    return S_OK;
}

template <class List>
HRESULT SetFacet(const ZEFBaseUnknown_var& feature, const ZEFISpecAttrKey_var& key,
                 ZEFSpecFacet facet, const List& items) {
    return Annotate(feature, key, [&](Annotations& annotations) {
        annotations.numberedFacets[static_cast<int>(facet)].assign(items.begin(), items.end());
    });
}

ZEFSpecNewLitt* ParameterView(Feature& feature, const AttributeKey& key) {
    return key.GetTypeName().IsNull() ? feature.ViewIfMade(key) : feature.View(&key);
}

template <class ViewOf>
ZEFListValZEFBaseUnknown_var ListViews(const ZEFBaseUnknown_var& object, ViewOf viewOf) {
    ZEFListValZEFBaseUnknown_var views;
    if (Feature* feature = Feature::Of(object))
        for (const AttributeKey* key : feature->ListKeys())
            if (const ZEFSpecNewLitt* view = viewOf(*feature, *key)) views.Append(view);
    return views;
}

// The feature behind a view, or a feature itself, with the attribute for whose sake it has inputs.
std::pair<Feature*, ZEFUnicodeString> Impacted(const ZEFBaseUnknown_var& object) {
    const auto* view = ZEFSysDynamicCast<ZEFSpecNewLitt>(object.Get());
    if (!view) return {Feature::Of(object), {}};
    return {Feature::Of(view->GetObjPtr()), ZEFVutKeyString(view->GetAttrKey())};
}

}  // namespace

std::optional<int> ZEFSpecGetRights(const ZEFBaseUnknown_var& feature,
                                    const ZEFISpecAttrKey_var& key) {
    const Annotations* annotations = Find(feature, key);
    return annotations ? annotations->rights : std::nullopt;
}

HRESULT ZEFSpecSetRights(const ZEFBaseUnknown_var& feature, const ZEFISpecAttrKey_var& key,
                         int rights) {
    return Annotate(feature, key, [&](Annotations& annotations) { annotations.rights = rights; });
}

ZEFRawColldouble ZEFSpecGetFacetDouble(const ZEFBaseUnknown_var& feature,
                                       const ZEFISpecAttrKey_var& key, ZEFSpecFacet facet) {
    if (const zef::Values* values = FindFacet(feature, key, facet))
        return zef::ListOfValues<ZEFRawColldouble>(*values);
    if (facet == ZEFSpecFacet::MaxNbSteps) return {kNoMaximumOfSteps};
    return {};
}

HRESULT ZEFSpecSetFacetDouble(const ZEFBaseUnknown_var& feature, const ZEFISpecAttrKey_var& key,
                              ZEFSpecFacet facet, const ZEFRawColldouble& numbers) {
    return SetFacet(feature, key, facet, numbers);
}

ZEFListValZEFUnicodeString ZEFSpecGetFacetString(const ZEFBaseUnknown_var& feature,
                                                 const ZEFISpecAttrKey_var& key,
                                                 ZEFSpecFacet facet) {
    const zef::Values* values = FindFacet(feature, key, facet);
    if (!values) return {};
    return zef::ListOfValues<ZEFListValZEFUnicodeString>(*values);
}

HRESULT ZEFSpecSetFacetString(const ZEFBaseUnknown_var& feature, const ZEFISpecAttrKey_var& key,
                              ZEFSpecFacet facet, const ZEFListValZEFUnicodeString& texts) {
    return SetFacet(feature, key, facet, texts);
}

ZEFUnicodeString ZEFSpecGetFacetString(const ZEFBaseUnknown_var& feature,
                                       const ZEFISpecAttrKey_var& key,
                                       const ZEFUnicodeString& facet) {
    const Annotations* annotations = Find(feature, key);
    if (!annotations) return {};
    const auto found = annotations->namedFacets.find(facet);
    return found == annotations->namedFacets.end() ? ZEFUnicodeString() : found->second;
}

HRESULT ZEFSpecSetFacetString(const ZEFBaseUnknown_var& feature, const ZEFISpecAttrKey_var& key,
                              const ZEFUnicodeString& facet, const ZEFUnicodeString& text) {
    return Annotate(feature, key,
                    [&](Annotations& annotations) { annotations.namedFacets[facet] = text; });
}

bool ZEFSpec_IsValuated(const ZEFBaseUnknown* object) {
    if (const Feature* feature = Feature::Of(object)) return !zef::IsNothing(feature->Literal());
    const auto* view = ZEFSysDynamicCast<ZEFSpecNewLitt>(object);
    if (!view) return true;
    const ZEFISpecAttrAccess_var access = view->GetObj();
    return access && access->HasValue(view->GetAttrKey());
}

ZEFListValZEFBaseUnknown_var ZEFSpec_GetListParm(const ZEFBaseUnknown_var& feature) {
    return ListViews(feature, ParameterView);
}

ZEFListValZEFBaseUnknown_var ZEFSpecGetNewLitt(const ZEFBaseUnknown_var& feature) {
    return ListViews(feature,
                     [](Feature& owner, const AttributeKey& key) { return owner.ViewIfMade(key); });
}

ZEFBaseUnknown_var ZEFSpec_GetLiteral(const ZEFBaseUnknown_var& object,
                                      const ZEFISpecAttrKey_var& key) {
    Feature* feature = Feature::Of(object);
    const Slot* slot = feature ? feature->FindSlot(key) : nullptr;
    if (!slot) return nullptr;
    if (const ZEFSpecNewLitt* view = ParameterView(*feature, *slot->key)) return view;
    return ZEFISpecAttrAccess_var(feature)->GetSpecObject(key);
}

ZEFListValZEFBaseUnknown_var ZEFSpec_ListPointingObjects(const ZEFBaseUnknown_var& object,
                                                         ZEFIID interfaceId,
                                                         const ZEFUnicodeString& attribute) {
    ZEFListValZEFBaseUnknown_var sources;
    for (const auto& [access, key] : ZEFSpecObjServices::InverseAttrLink(object))
        if ((attribute.IsNull() || key->GetName() == attribute) &&
            ZEFQuery(access.Get(), interfaceId))
            sources.Append(access.Identity());
    sources.RemoveDuplicates();
    return sources;
}

void ZEFSpec_AddImpacted(const ZEFBaseUnknown_var& source, const ZEFBaseUnknown_var& view,
                         bool markForRebuild) {
    const auto [feature, attribute] = Impacted(view);
    if (!feature || !source) return;
    feature->AddInObject(ZEFKezLink::To(source), attribute);
    if (markForRebuild) feature->MarkForRebuild();
}

void ZEFSpec_RemoveImpacted(const ZEFBaseUnknown_var& source, const ZEFBaseUnknown_var& view) {
    const auto [feature, attribute] = Impacted(view);
    if (feature) feature->RemoveInObject(ZEFKezLink::To(source), attribute);
}

ZEFVutAny::Kind TCKindToVutKind(TCKind kind) {
    return zef::ToAny(zef::BlankValue(kind)).GetKind();
}
