// Reading a facet where one that cannot be read is as good as none.
#pragma once

#include <platform/knowledge/ZEFIDruMKS.h>

namespace zef {

// How many numbers make a range: two bounds, each followed by its kind.
inline constexpr int kRangeSize = 4;

// Empty when there are no facets, or when that one is no such list.
template <class List = ZEFRawColldouble>
List ReadFacet(const ZEFIDruMKS_var& facets, ZEFIDruMKS::FacetType kind) {
    List items;
    if (facets && FAILED(facets->GetFacet(kind, items))) items.RemoveAll();
    return items;
}

}  // namespace zef
