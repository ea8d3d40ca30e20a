/*
 * Keeps what an editor of a parameter needs: its range, authorised values, steps and history, and
 * tests a candidate value against the first two. Range and authorised values live in the
 * parameter's facets, reached through Facets at each use, since the parameter may be gone by then.
 * The history stays in the manipulator, and the steps are kept there or in a facet, as an
 * environment variable decides. The const readers share the scratch list _numbers, so what one
 * call leaves there lasts only until the next.
 */
#include "src/parameters/ReadFacet.h"
#include "src/parameters/TextValued.h"
#include "src/values/ValueRules.h"

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/parameters/ZEFDruParmManipulator.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/component/Registration.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>
#include <platform/knowledge/ZEFIParmEvents.h>
#include <platform/resources/Environment.h>

#include <algorithm>

ZEF_REGISTER(Implementation<ZEFDruParmManipulator, ZEFIParmManipulator>());

namespace {

using BoundKind = ZEFIParmManipulator::BoundKind;
using FacetType = ZEFIDruMKS::FacetType;

// RelativeCompare alone will not do: while changes are forced it tells a number from itself.
bool Equal(double a, double b) {
    // The plain comparison comes first to settle identical numbers; RelativeCompare then lets
    // those within the tolerance count as equal.
    return a == b || ZEFDruValueServices::RelativeCompare(a, b, zef::kRelativeTolerance) != 0;
}

bool IsExclusive(BoundKind kind) {
    return kind == BoundKind::Exclusive || kind == BoundKind::ExclusiveStrict;
}

bool IsInclusive(BoundKind kind) {
    return kind == BoundKind::InclusiveClamped || kind == BoundKind::InclusiveStrict;
}

BoundKind KindOf(bool hasBound) {
    return hasBound ? BoundKind::InclusiveClamped : BoundKind::None;
}

// Answers whether anything was dropped.
bool DropOldest(ZEFRawColldouble& recent, int limit) {
    // A negative limit counts as 0 and empties the list. The newest entries stand at the end, so
    // {1, 2, 3, 4} with limit 3 becomes {2, 3, 4}.
    const int kept = std::max(limit, 0);
    if (recent.Size() <= kept) return false;
    recent = ZEFRawColldouble(std::vector<double>(recent.end() - kept, recent.end()));
    return true;
}

void MakeMostRecent(ZEFRawColldouble& recent, double value, int limit) {
    // Removing the value first moves it to the end instead of repeating it. With limit 3, adding 7
    // to {1, 5, 2} gives {5, 2, 7}.
    recent.RemoveValue(value);
    recent.Append(value);
    DropOldest(recent, limit);
}

void SendChangeVisu(const ZEFIDruMKS_var& facets) {
    if (const ZEFIParmEvents_var events = facets) events->SendChangeVisuNotification();
}

// Whether the authorised values of the parameter, which may be missing, are such a list.
template <class List>
bool Takes(const ZEFIDruMKS_var& facets) {
    // Keeps the typed accessors from asking a parameter for the wrong kind of list. A missing
    // parameter takes neither kind, so reading and writing both end in E_FAIL.
    return facets &&
           zef::IsTextValued(facets.Get()) == std::is_same_v<List, ZEFListValZEFUnicodeString>;
}

template <class List>
HRESULT ReadAuthorized(const ZEFIDruMKS_var& facets, List& values) {
    return Takes<List>(facets) ? facets->GetFacet(FacetType::ListOfValues, values) : E_FAIL;
}

template <class List>
HRESULT WriteAuthorized(const ZEFIDruMKS_var& facets, const List& values) {
    if (!Takes<List>(facets)) return E_FAIL;
    const HRESULT result = facets->SetFacet(FacetType::ListOfValues, values);
    if (SUCCEEDED(result)) SendChangeVisu(facets);
    return result;
}

template <class List>
bool HasAuthorized(const ZEFIDruMKS_var& facets) {
    List values;
    return SUCCEEDED(ReadAuthorized(facets, values)) && !values.IsEmpty();
}

}  // namespace

// The parameter is held without being kept alive, which is why Facets has to lock it again each
// time.
ZEFDruParmManipulator::ZEFDruParmManipulator(const ZEFIDruParm_var& parameter)
    : _parameter(parameter.Identity()) {
    ZEF_ASSERT_AS(parameter, "iParameter != NULL_var");
}

ZEFDruParmManipulator::ZEFDruParmManipulator() {
    // The first request for the factory is what fills the type handles.
    const ZEFIDruParmFactory_var factory = ZEFParmDictionary::GetVolatileFactory();
    // Held by _ownParameter as well, since _parameter alone would not keep the new parameter
    // alive.
    _ownParameter = factory->CreateOfType(ZEFParmDictionary::RealType, "Tempo");
    ZEF_ASSERT_AS(_ownParameter, "!!volatileParameter");
    _parameter = _ownParameter.Identity();

    // Where the steps are kept in the facets, their limit is 0 until one is written.
    ZEFDruParmManipulator::SetMaxNbSteps(kDefaultMaxNbSteps);
    // Must follow the limit: with a limit of 0 SetStep stores nothing.
    ZEFDruParmManipulator::SetStep(1);
}

bool ZEFDruParmManipulator::IsStepPersistencyActivated() {
    // Read once, so the steps cannot move between _steps and the facet while the process runs.
    static const bool activated = ZEFVutGetIntEnvValue("ZEFDruActivateStepPersistency", 0) != 0;
    return activated;
}

ZEFIDruMKS_var ZEFDruParmManipulator::Facets() const {
    const ZEFBaseUnknown_var parameter = _parameter.Lock();
    // Callers get null for a deleted parameter and must test for it.
    if (!parameter || parameter->IsNull()) {
        ZEF_LOG("DRU_MANIPULATOR_ON_DELETED_PARAMETER", Error, "Manipulator on deleted parameter.");
        return nullptr;
    }
    ZEFIDruMKS_var facets = parameter;
    ZEF_ASSERT_AS(facets, "facetparm");
    return facets;
}

void ZEFDruParmManipulator::SetRange(double lower, BoundKind lowerKind, double upper,
                                     BoundKind upperKind) {
    if (const ZEFIDruMKS_var facets = Facets())
        facets->SetFacet(FacetType::Range, ZEFRawColldouble{lower, static_cast<double>(lowerKind),
                                                            upper, static_cast<double>(upperKind)});
}

void ZEFDruParmManipulator::GetRange(double& lower, BoundKind& lowerKind, double& upper,
                                     BoundKind& upperKind) const {
    const ZEFIDruMKS_var facets = Facets();
    // The outputs stay untouched when the parameter is gone, so callers here set them beforehand.
    if (!facets) return;

    // Overwrites whatever an earlier call left in the scratch list.
    ZEFRawColldouble& range = _numbers;
    if (FAILED(facets->GetFacet(FacetType::Range, range))) range.RemoveAll();
    // A list of any other size, such as the empty one of a parameter without a range, reads as 0
    // in all four positions.
    const bool isWhole = range.Size() == zef::kRangeSize;
    const auto at = [&](int position) { return isWhole ? range[position] : 0.0; };
    lower = at(1);
    lowerKind = static_cast<BoundKind>(ZEFSaturateToInt(at(2)));
    upper = at(3);
    upperKind = static_cast<BoundKind>(ZEFSaturateToInt(at(4)));
}

void ZEFDruParmManipulator::SetRange(double lower, ZEFDru::Boolean hasLower, double upper,
                                     ZEFDru::Boolean hasUpper) {
    // The yes-or-no form knows only clamped inclusive bounds. Reading an exclusive bound through
    // the matching GetRange and writing it back here makes it inclusive.
    SetRange(lower, KindOf(hasLower), upper, KindOf(hasUpper));
}

void ZEFDruParmManipulator::GetRange(double& lower, ZEFDru::Boolean& hasLower, double& upper,
                                     ZEFDru::Boolean& hasUpper) const {
    BoundKind lowerKind = BoundKind::None;
    BoundKind upperKind = BoundKind::None;
    GetRange(lower, lowerKind, upper, upperKind);
    hasLower = lowerKind != BoundKind::None;
    hasUpper = upperKind != BoundKind::None;
}

void ZEFDruParmManipulator::SetMaxNbSteps(int count) {
    if (!IsStepPersistencyActivated()) {
        _maxNbSteps = count;
        // Lowering the limit drops the oldest steps at once.
        DropOldest(_steps, count);
    } else if (const ZEFIDruMKS_var facets = Facets()) {
        facets->SetFacet(FacetType::MaxNbSteps, ZEFRawColldouble{static_cast<double>(count)});
        ZEFRawColldouble steps = zef::ReadFacet(facets, FacetType::ListOfSteps);
        // The steps are written back only if some were dropped, which spares the parameter a
        // needless change.
        if (DropOldest(steps, count)) facets->SetFacet(FacetType::ListOfSteps, steps);
    }
}

int ZEFDruParmManipulator::GetMaxNbSteps() const {
    if (!IsStepPersistencyActivated()) return _maxNbSteps;
    const ZEFRawColldouble count = zef::ReadFacet(Facets(), FacetType::MaxNbSteps);
    // Anything but a single number counts as a limit of 0, with which SetStep does nothing.
    return count.Size() == 1 ? ZEFSaturateToInt(count[1]) : 0;
}

double ZEFDruParmManipulator::GetStep() const {
    // The newest step is the current one; an empty list gives 0.
    const auto last = [](const ZEFRawColldouble& steps) {
        return steps.IsEmpty() ? 0 : steps.Last();
    };
    return IsStepPersistencyActivated() ? last(zef::ReadFacet(Facets(), FacetType::ListOfSteps))
                                        : last(_steps);
}

void ZEFDruParmManipulator::SetStep(double step) {
    const int limit = GetMaxNbSteps();
    // With steps {1, 5, 2}, setting 2 changes nothing because it is already the current step,
    // while setting 5 gives {1, 2, 5}.
    if (limit <= 0 || step == GetStep()) return;

    if (!IsStepPersistencyActivated()) {
        MakeMostRecent(_steps, step, limit);
    } else if (const ZEFIDruMKS_var facets = Facets()) {
        ZEFRawColldouble steps = zef::ReadFacet(facets, FacetType::ListOfSteps);
        MakeMostRecent(steps, step, limit);
        facets->SetFacet(FacetType::ListOfSteps, steps);
    }
}

const ZEFRawColldouble* ZEFDruParmManipulator::GetSteps() const {
    // Null when the steps are kept in the facet, as there is no member list to point to. Otherwise
    // the pointer shows the live list, which later calls of SetStep change.
    return IsStepPersistencyActivated() ? nullptr : &_steps;
}

void ZEFDruParmManipulator::SetHistorySize(int size) {
    _historySize = size;
    DropOldest(_history, size);
}

int ZEFDruParmManipulator::GetHistorySize() const {
    return _historySize;
}

void ZEFDruParmManipulator::AddToHistory(double value) {
    // With a history size of 0 the value is dropped again at once.
    MakeMostRecent(_history, value, _historySize);
}

const ZEFRawColldouble* ZEFDruParmManipulator::GetHistory() const {
    return &_history;
}

HRESULT ZEFDruParmManipulator::SetAuthorizedValues(const ZEFListValZEFUnicodeString& texts) {
    return WriteAuthorized(Facets(), texts);
}

HRESULT ZEFDruParmManipulator::SetAuthorizedValues(const ZEFRawColldouble& numbers) {
    return WriteAuthorized(Facets(), numbers);
}

// The list must be of the kind the parameter takes, texts or numbers, since nothing here can check
// it. Null clears the values.
void ZEFDruParmManipulator::SetAuthorizedValues(const void* list) {
    const ZEFIDruMKS_var facets = Facets();
    if (!facets) return;
    facets->SetFacet(FacetType::ListOfValues, list);
    SendChangeVisu(facets);
}

HRESULT ZEFDruParmManipulator::GetAuthorizedValues(ZEFRawColldouble& numbers) const {
    return ReadAuthorized(Facets(), numbers);
}

HRESULT ZEFDruParmManipulator::GetAuthorizedValues(ZEFListValZEFUnicodeString& texts) const {
    return ReadAuthorized(Facets(), texts);
}

void ZEFDruParmManipulator::GetAuthorizedValues(void* list) const {
    if (const ZEFIDruMKS_var facets = Facets(); facets && list)
        facets->GetFacet(FacetType::ListOfValues, list);
}

ZEFDru::Boolean ZEFDruParmManipulator::HasAuthorizedValues() const {
    const ZEFIDruMKS_var facets = Facets();
    // At most one of the two fits the parameter; the other fails in Takes without reading a facet.
    return HasAuthorized<ZEFRawColldouble>(facets) ||
           HasAuthorized<ZEFListValZEFUnicodeString>(facets);
}

void ZEFDruParmManipulator::ClearAuthorizedValues() {
    // A null pointer selects the untyped overload, which works for texts and numbers alike.
    SetAuthorizedValues(nullptr);
}

ZEFIParmManipulator::TestRC ZEFDruParmManipulator::TestValue(double value) const {
    const auto isValue = [value](double number) { return Equal(value, number); };

    const ZEFRawColldouble& authorized = _numbers;
    // Fails for a text-valued parameter as well as for a deleted one, so neither accepts a number.
    // An empty list, by contrast, sets no restriction.
    if (FAILED(GetAuthorizedValues(_numbers))) return TestRC::NotAuthorized;
    if (!authorized.IsEmpty() && std::none_of(authorized.begin(), authorized.end(), isValue))
        return TestRC::NotAuthorized;

    double lower = 0;
    double upper = 0;
    BoundKind lowerKind = BoundKind::None;
    BoundKind upperKind = BoundKind::None;
    // Reuses _numbers, to which authorized refers, so the test against the list has to be finished
    // by now.
    GetRange(lower, lowerKind, upper, upperKind);

    // The tolerance works against the value at an exclusive bound and for it at an inclusive one.
    // With an upper bound of 10, a value above 10 by less than the tolerance is AboveRange if
    // exclusive and Accepted if inclusive. Strict and clamped kinds are tested alike, and nothing
    // is clamped here.
    if (IsExclusive(lowerKind) && (value < lower || isValue(lower))) return TestRC::BelowRange;
    if (IsExclusive(upperKind) && (value > upper || isValue(upper))) return TestRC::AboveRange;
    if (IsInclusive(lowerKind) && value < lower && !isValue(lower)) return TestRC::BelowRange;
    if (IsInclusive(upperKind) && value > upper && !isValue(upper)) return TestRC::AboveRange;
    return TestRC::Accepted;
}

ZEFIParmManipulator::TestRC ZEFDruParmManipulator::CheckAuthorizedString(
    const ZEFUnicodeString& text) const {
    ZEFListValZEFUnicodeString authorized;
    // Unlike TestValue, this accepts the value when the list cannot be read, as with a numeric or
    // deleted parameter.
    if (FAILED(GetAuthorizedValues(authorized)) || authorized.IsEmpty() ||
        authorized.Contains(text))
        return TestRC::Accepted;

    // Read once, at the first text that is not in the list. Unset it enforces the list; 0 or a
    // negative number lets such texts pass.
    static const bool enforced =
        ZEFVutGetIntEnvValue("ZEFDruPreventUnauthorizedStringValueSet", 1) > 0;
    return enforced ? TestRC::NotAuthorized : TestRC::Accepted;
}

ZEFIDruParm_var ZEFDruParmManipulator::GetParameter() const {
    return _parameter.Lock();
}

HRESULT ZEFDruParmManipulator::IsBound(ZEFDru::Boolean& bound) const {
    // Tells whether the manipulator was made for a given parameter rather than its own; it stays
    // true after that parameter is deleted.
    bound = !_ownParameter;
    return S_OK;
}
