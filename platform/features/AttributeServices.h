// What an attribute carries beside its value, and functions that read any attribute. A feature is
// given by any of its faces. With a null or foreign key, readers answer nothing and writers
// E_INVALIDARG.
#pragma once

#include <platform/collections/ZEFVutAny.h>
#include <platform/features/ZEFISpecAttrAccess.h>

#include <optional>

// The numbered facets. The numbers are stored in documents.
enum class ZEFSpecFacet : int {
    Range = 0,
    Tolerance = 1,
    ListOfValues = 2,
    Variable = 4,
    MaxNbSteps = 7,  // Reads as the single number -1 until it is written.
    ListOfSteps = 8,
};

PLATFORM_EXPORT std::optional<int> ZEFSpecGetRights(const ZEFBaseUnknown_var& feature,
                                                    const ZEFISpecAttrKey_var& key);
PLATFORM_EXPORT HRESULT ZEFSpecSetRights(const ZEFBaseUnknown_var& feature,
                                         const ZEFISpecAttrKey_var& key, int rights);

// A numbered facet is a list of numbers or of texts.
PLATFORM_EXPORT ZEFRawColldouble ZEFSpecGetFacetDouble(const ZEFBaseUnknown_var& feature,
                                                       const ZEFISpecAttrKey_var& key,
                                                       ZEFSpecFacet facet);
PLATFORM_EXPORT HRESULT ZEFSpecSetFacetDouble(const ZEFBaseUnknown_var& feature,
                                              const ZEFISpecAttrKey_var& key, ZEFSpecFacet facet,
                                              const ZEFRawColldouble& numbers);
PLATFORM_EXPORT ZEFListValZEFUnicodeString ZEFSpecGetFacetString(const ZEFBaseUnknown_var& feature,
                                                                 const ZEFISpecAttrKey_var& key,
                                                                 ZEFSpecFacet facet);
PLATFORM_EXPORT HRESULT ZEFSpecSetFacetString(const ZEFBaseUnknown_var& feature,
                                              const ZEFISpecAttrKey_var& key, ZEFSpecFacet facet,
                                              const ZEFListValZEFUnicodeString& texts);

// A named facet is one text, empty until it is written.
PLATFORM_EXPORT ZEFUnicodeString ZEFSpecGetFacetString(const ZEFBaseUnknown_var& feature,
                                                       const ZEFISpecAttrKey_var& key,
                                                       const ZEFUnicodeString& facet);
PLATFORM_EXPORT HRESULT ZEFSpecSetFacetString(const ZEFBaseUnknown_var& feature,
                                              const ZEFISpecAttrKey_var& key,
                                              const ZEFUnicodeString& facet,
                                              const ZEFUnicodeString& text);

// False for a view whose attribute holds no value and for a feature whose literal was never
// written; true for everything else.
PLATFORM_EXPORT bool ZEFSpec_IsValuated(const ZEFBaseUnknown* object);

// The feature's attribute parameters, in the order of its attributes: the views of those that
// declare a type, made on need, and the other views made so far.
PLATFORM_EXPORT ZEFListValZEFBaseUnknown_var ZEFSpec_GetListParm(const ZEFBaseUnknown_var& feature);

// Only the views made so far.
PLATFORM_EXPORT ZEFListValZEFBaseUnknown_var ZEFSpecGetNewLitt(const ZEFBaseUnknown_var& feature);

// The object that the attribute holds, or else its entry in ZEFSpec_GetListParm.
PLATFORM_EXPORT ZEFBaseUnknown_var ZEFSpec_GetLiteral(const ZEFBaseUnknown_var& feature,
                                                      const ZEFISpecAttrKey_var& key);

// The features that answer the interface and hold the object in an attribute of that name, or in
// any attribute when the name is empty. Each is listed once, oldest first.
PLATFORM_EXPORT ZEFListValZEFBaseUnknown_var ZEFSpec_ListPointingObjects(
    const ZEFBaseUnknown_var& object, ZEFIID interfaceId, const ZEFUnicodeString& attribute = {});

// Makes `source` an input of the feature that a view belongs to, for the sake of that view, and
// puts that feature out of date when asked. In memory only, like AddINObject.
PLATFORM_EXPORT void ZEFSpec_AddImpacted(const ZEFBaseUnknown_var& source,
                                         const ZEFBaseUnknown_var& view, bool markForRebuild);
PLATFORM_EXPORT void ZEFSpec_RemoveImpacted(const ZEFBaseUnknown_var& source,
                                            const ZEFBaseUnknown_var& view);

// The kind of the values that a view of such an attribute gives.
PLATFORM_EXPORT ZEFVutAny::Kind TCKindToVutKind(TCKind kind);

// The attribute's kind, or for a list that of its elements.
inline TCKind ZEFSpec_GetFinalType(const ZEFISpecAttrAccess_var& access,
                                   const ZEFISpecAttrKey_var& key) {
    if (!access || !access->TestAttributeKey(key)) return TCKind::None;
    return key->GetKind() == TCKind::List ? key->GetElementKind() : key->GetKind();
}

// The operations of the access, for one that may be empty.
inline ZEFBaseUnknown_var ZEFSpec_GetSpecObject(const ZEFISpecAttrAccess_var& access,
                                                const ZEFISpecAttrKey_var& key, int position) {
    return access ? access->GetSpecObject(key, position) : nullptr;
}
inline int ZEFSpec_GetPosition(const ZEFISpecAttrAccess_var& access, const ZEFISpecAttrKey_var& key,
                               const ZEFBaseUnknown_var& object) {
    return access ? access->GetPosition(key, object) : 0;
}
inline int ZEFSpec_ListSize(const ZEFISpecAttrAccess_var& access, const ZEFISpecAttrKey_var& key) {
    return access ? access->GetListSize(key) : 0;
}
inline ZEFListValZEFBaseUnknown_var ZEFSpec_ListSpecObjects(const ZEFISpecAttrAccess_var& access,
                                                            const ZEFISpecAttrKey_var& key,
                                                            ZEFIID interfaceId) {
    return access ? access->ListSpecObjects(key, interfaceId) : ZEFListValZEFBaseUnknown_var();
}
