// Says where a stored parameter keeps one of its facets, and whether that holds numbers or texts.
#pragma once

#include <pelmarix/Export.h>
#include <platform/features/AttributeServices.h>
#include <platform/knowledge/ZEFIDruMKS.h>

struct PELMARIX_EXPORT ZEFDruFacetId {
    // The parameter matters only for the list of values. An unknown facet is a broken invariant.
    ZEFDruFacetId(ZEFIDruMKS::FacetType facet, const ZEFBaseUnknown* parameter);

    ZEFUnicodeString name;  // The attribute of a parameter that is a feature.
    TCKind kind;            // Double or String.
    ZEFSpecFacet number;    // The facet of a parameter that is an attribute.
};
