#include "src/parameters/ZEFDruParmValuation.h"

#include "src/parameters/ReadFacet.h"

#include <pelmarix/types/BasicTypeNames.h>

bool zef::HasConstrainingFacets(const ZEFIDruMKS_var& facets, const ZEFIDruType_var& type) {
    using FacetType = ZEFIDruMKS::FacetType;
    if (!facets) return false;
    if (ReadFacet(facets, FacetType::Range).Size() == kRangeSize) return true;
    // What has no type is no number either, which spares a relation's output a null type.
    if (type && type->IsaKindOf(DruRealStr))
        return !ReadFacet(facets, FacetType::ListOfValues).IsEmpty();
    return !ReadFacet<ZEFListValZEFUnicodeString>(facets, FacetType::ListOfValues).IsEmpty();
}
