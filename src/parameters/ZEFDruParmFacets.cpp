// The facets and the dimension of a volatile parameter.
#include "src/parameters/TextValued.h"
#include "src/parameters/ZEFDruParmData.h"

#include <pelmarix/errors/ZEFDruErrorMKS.h>
#include <pelmarix/parameters/ZEFDruParm.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/knowledge/ZEFIDruMKSUnit.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/text/Numbers.h>

namespace {

using FacetType = ZEFIDruMKS::FacetType;

// Null for a number that is no facet's.
ZEFRawColldouble* NumbersOf(ZEFDruParmData& data, FacetType kind) {
    // The pointer leads into the data and is good only as long as the parameter keeps it. Callers
    // that may pass any kind must test for null.
    switch (kind) {
        case FacetType::Tolerance:
            return &data.tolerance;
        case FacetType::Range:
            return &data.range;
        case FacetType::ListOfValues:
            return &data.values;
        case FacetType::MaxNbSteps:
            return &data.maxNbSteps;
        case FacetType::ListOfSteps:
            return &data.steps;
    }
    return nullptr;
}

// Whether an untyped list for that facet is one of texts.
bool TakesTexts(const ZEFDruParm& parameter, FacetType kind) {
    // The untyped accessors are meant for these three kinds alone; they use the result of
    // NumbersOf without a test for null.
    ZEF_ASSERT_AS(
        kind == FacetType::Tolerance || kind == FacetType::Range || kind == FacetType::ListOfValues,
        "false");
    return kind == FacetType::ListOfValues && zef::IsTextValued(&parameter);
}

// The cast cannot check the list, so the caller must have settled its type with TakesTexts. Null
// stands for an empty list.
template <class List>
List CopyOrEmpty(const void* list) {
    return list ? *static_cast<const List*>(list) : List();
}

}  // namespace

void ZEFDruParm::AllocateData() {
    // The default step is asked for only when the data is first made; later calls keep the steps
    // already there.
    if (!_data)
        _data = std::make_unique<ZEFDruParmData>(ZEFDruValueServices::GetDefaultStep(*this));
}

ZEFDruParmData& ZEFDruParm::Data() {
    AllocateData();
    return *_data;
}

HRESULT ZEFDruParm::GetFacet(FacetType kind, ZEFListValZEFUnicodeString& texts) const {
    if (kind != FacetType::ListOfValues) return E_INVALIDARG;
    if (!zef::IsTextValued(this)) return E_FAIL;
    // Without data the caller's list is emptied, so no old texts stay in it.
    texts = _data ? _data->textValues : ZEFListValZEFUnicodeString();
    return S_OK;
}

HRESULT ZEFDruParm::GetFacet(FacetType kind, ZEFRawColldouble& numbers) const {
    if (zef::IsTextValued(this)) return E_FAIL;
    // Without data the kind is not looked at: the answer is an empty list and S_OK, even for
    // MaxNbSteps, whose default exists only once the data does. With data an unknown kind gives
    // E_UNEXPECTED.
    const ZEFRawColldouble* const facet = _data ? NumbersOf(*_data, kind) : nullptr;
    if (!facet) {
        numbers.RemoveAll();
        return _data ? E_UNEXPECTED : S_OK;
    }
    numbers = *facet;  // Into the room that the list may have already.
    return S_OK;
}

void ZEFDruParm::GetFacet(FacetType kind, void* list) const {
    // Decides what the pointer is cast to: texts for the authorised values of a text-valued
    // parameter, numbers otherwise.
    const bool takesTexts = TakesTexts(*this, kind);
    if (!list) return;
    if (takesTexts)
        GetFacet(kind, *static_cast<ZEFListValZEFUnicodeString*>(list));
    else
        *static_cast<ZEFRawColldouble*>(list) =
            _data ? *NumbersOf(*_data, kind) : ZEFRawColldouble();
}

HRESULT ZEFDruParm::SetFacet(FacetType kind, const ZEFListValZEFUnicodeString& texts) {
    // Both refusals come before Data, so a refused call allocates nothing.
    if (kind != FacetType::ListOfValues) return E_INVALIDARG;
    if (!zef::IsTextValued(this)) return E_FAIL;
    Data().textValues = texts;
    SendChangeVisuNotification();
    return S_OK;
}

HRESULT ZEFDruParm::SetFacet(FacetType kind, const ZEFRawColldouble& numbers) {
    if (zef::IsTextValued(this)) return E_FAIL;
    ZEFRawColldouble* const facet = NumbersOf(Data(), kind);
    if (!facet) return E_UNEXPECTED;

    // The step limit must stay a single integer: {12} is stored as 12, while {} or {3, 4} gives
    // E_INVALIDARG, leaves the old limit and sends no event. Lists count from 1.
    if (kind != FacetType::MaxNbSteps)
        *facet = numbers;
    else if (numbers.Size() == 1)
        (*facet)[1] = ZEFSaturateToInt(numbers[1]);
    else
        return E_INVALIDARG;
    SendChangeVisuNotification();
    return S_OK;
}

// A null list clears the facet and is announced like any other change.
void ZEFDruParm::SetFacet(FacetType kind, const void* list) {
    if (TakesTexts(*this, kind))
        Data().textValues = CopyOrEmpty<ZEFListValZEFUnicodeString>(list);
    else
        *NumbersOf(Data(), kind) = CopyOrEmpty<ZEFRawColldouble>(list);
    SendChangeVisuNotification();
}

ZEFIDruMKSUnit_var ZEFDruParm::GetMKS() const {
    // A dimension set on the parameter goes before that of its type.
    return _data && _data->dimension ? _data->dimension : Type()->MKS();
}

ZEFDru::Boolean ZEFDruParm::SetMKS(const ZEFIDruMKSUnit_var& dimension) {
    if (!dimension) return false;
    // Only a parameter that is not outside can be given another dimension. An outside one accepts
    // an equal dimension, storing nothing, and raises an error that names both for a different
    // one.
    if (!IsOutside()) {
        Data().dimension = dimension;
        return true;
    }

    const ZEFIDruMKSUnit_var current = GetMKS();
    if (dimension->IsEqual(current)) return true;
    ZEFDruAssignMKS(dimension->Show(), current ? current->Show() : ZEFUnicodeString()).Throw();
    return false;
}
