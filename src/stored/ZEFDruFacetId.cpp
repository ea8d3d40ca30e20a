/*
 * Turns a facet type into the name, the number and the kind of content under which the facet is
 * stored. Name and number depend on the facet type alone; the kind is double, except for the list
 * of values of a parameter whose values are texts.
 */
#include "src/parameters/TextValued.h"

#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/stored/ZEFDruFacetId.h>
#include <platform/knowledge/ZEFIDruParm.h>

#include <tuple>

namespace {

using FacetType = ZEFIDruMKS::FacetType;

const ZEFUnicodeString kMaxNbSteps = "MaxNbSteps";
const ZEFUnicodeString kListOfSteps = "ListOfSteps";

std::pair<ZEFUnicodeString, ZEFSpecFacet> Locate(FacetType facet) {
    switch (facet) {
        case FacetType::Tolerance:
            return {ZEFDRU_SPECATTR_Tolerance, ZEFSpecFacet::Tolerance};
        case FacetType::Range:
            return {ZEFDRU_SPECATTR_Range, ZEFSpecFacet::Range};
        case FacetType::ListOfValues:
            return {ZEFDRU_SPECATTR_ListOfValues, ZEFSpecFacet::ListOfValues};
        case FacetType::MaxNbSteps:
            return {kMaxNbSteps, ZEFSpecFacet::MaxNbSteps};
        case FacetType::ListOfSteps:
            return {kListOfSteps, ZEFSpecFacet::ListOfSteps};
    }
    // A facet type without a case above is a fatal error, so a new one needs its entry here.
    ZEF_FATAL("false");
}

}  // namespace

ZEFDruFacetId::ZEFDruFacetId(FacetType facet, const ZEFBaseUnknown* parameter)
    : kind(TCKind::Double) {
    std::tie(name, number) = Locate(facet);
    if (facet != FacetType::ListOfValues) return;
    // The parameter matters from here on, so for the other facets it may be null.
    ZEF_ASSERT_AS(ZEFAnswers<ZEFIDruParm>(parameter), "parm");
    if (zef::IsTextValued(parameter)) kind = TCKind::String;
}
