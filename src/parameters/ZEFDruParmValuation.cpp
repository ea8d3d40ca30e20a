#include "src/parameters/ZEFDruParmValuation.h"

#include <pelmarix/types/BasicTypeNames.h>
#include <pelmarix/values/ZEFDruUsrFactory.h>
#include <platform/knowledge/ZEFIDruMKS.h>

namespace {

using FacetType = ZEFIDruMKS::FacetType;

constexpr int kRangeSize = 4;  // Two bounds, each with its kind.

// 0 for a facet that cannot be read as such a list.
template <class List>
int FacetSize(const ZEFIDruMKS& facets, FacetType kind) {
    List list;
    return SUCCEEDED(facets.GetFacet(kind, list)) ? list.Size() : 0;
}

}  // namespace

bool zef::HasConstrainingFacets(const ZEFBaseUnknown& parameter, const ZEFIDruType_var& type) {
    const ZEFIDruMKS_var facets = &parameter;
    if (!facets) return false;
    if (FacetSize<ZEFRawColldouble>(*facets, FacetType::Range) == kRangeSize) return true;
    if (type->IsaKindOf(DruRealStr))
        return FacetSize<ZEFRawColldouble>(*facets, FacetType::ListOfValues) > 0;
    return FacetSize<ZEFListValZEFUnicodeString>(*facets, FacetType::ListOfValues) > 0;
}

ZEFIDruInst_var zef::CopyOfValue(const ZEFIDruInst_var& value) {
    return ZEFDruUsrFactory::Current()->CopyValue(value);
}
