// ZEFDruValueServices: the order of typed values.

#include "src/values/ValueRules.h"

#include <pelmarix/types/ZEFDruKind.h>
#include <pelmarix/values/ZEFDruUsrAny.h>
#include <pelmarix/values/ZEFDruUsrFactory.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/text/ZEFTime.h>

#include <functional>
#include <optional>

namespace {

using Services = ZEFDruValueServices;
using Result = Services::ComparisonResult;

// What has no order, such as a NaN, comes out as greater.
template <class T>
Result Order(const T& first, const T& second) {
    if (first == second) return Result::Equal;
    return std::less<T>()(first, second) ? Result::Less : Result::Greater;
}

Result Reversed(Result result) {
    if (result == Result::Less) return Result::Greater;
    return result == Result::Greater ? Result::Less : result;
}

// A date counts its seconds in 64 bits, which its integer would wrap after 2038.
std::optional<double> NumberOf(const ZEFIDruInst_var& value, ZEFDruKind kind) {
    switch (kind) {
        case DruDateKind:
            if (const ZEFHandle<ZEFDruUsrAny> date = value)
                return static_cast<double>(date->AsDate().Gettime_t());
            return value->AsInteger();
        case DruBooleanKind:
        case DruEnumereKind:
        case DruIntegerKind:
            return value->AsInteger();
        case DruRealKind:
        case DruMagnitudeKind:
            return value->AsReal();
        default:
            return std::nullopt;
    }
}

// A value with its kind. A Boolean that has no value stands for false.
struct Operand {
    explicit Operand(const ZEFIDruInst_var& given)
        : value(given), kind(ZEFDruGetKind(given->Type())) {
        if (kind == DruBooleanKind && value->AsInteger() == 0)
            value = ZEFDruUsrFactory::Current()->Bind(ZEFDru::False);
    }

    ZEFIDruInst_var value;
    ZEFDruKind kind;
};

Result CompareReals(double first, double second, unsigned flags) {
    if ((flags & Services::WithinTolerance) &&
        Services::RelativeCompare(first, second, zef::kRelativeTolerance))
        return Result::Equal;
    return Order(first, second);
}

// The seconds of a date do not fit the integer that it reads as, so dates are compared whole.
std::optional<Result> CompareDates(const Operand& first, const Operand& second) {
    if (first.kind != DruDateKind || second.kind != DruDateKind) return std::nullopt;
    const ZEFHandle<ZEFDruUsrAny> firstDate = first.value, secondDate = second.value;
    if (!firstDate || !secondDate) return std::nullopt;
    return Order(firstDate->AsDate(), secondDate->AsDate());
}

Result CompareTexts(const Operand& first, const Operand& second, unsigned flags) {
    const ZEFUnicodeString a = first.value->AsString(), b = second.value->AsString();
    return flags & Services::IgnoreCase ? Order(a.ToLower(), b.ToLower()) : Order(a, b);
}

Result CompareTextWith(const Operand& text, const Operand& other, unsigned flags) {
    if (other.kind == DruStringKind) return CompareTexts(text, other, flags);
    if (other.kind == DruEnumereKind || other.kind == DruBooleanKind)
        return flags & Services::TextWithEnumeration ? CompareTexts(text, other, flags)
                                                     : Result::Different;

    const std::optional<double> number = NumberOf(other.value, other.kind);
    if (!number || !(flags & Services::TextWithNumber)) return Result::Different;
    const ZEFHandle<ZEFDruUsrAny> any = ZEFDruUsrFactory::Current()->Bind(other.value->Type());
    ZEF_ASSERT(any);
    if (FAILED(any->Valuate(text.value.Get()).code)) return Result::Different;
    return CompareReals(*NumberOf(any, other.kind), *number, flags);
}

Result CompareOperands(const Operand& first, const Operand& second, unsigned flags) {
    if (first.kind == DruObjectKind || second.kind == DruObjectKind) {
        if (first.kind != second.kind) return Result::Different;
        return Order(first.value->AsObject().Identity(), second.value->AsObject().Identity());
    }
    if (first.kind == DruStringKind) return CompareTextWith(first, second, flags);
    if (second.kind == DruStringKind) return Reversed(CompareTextWith(second, first, flags));
    if (const std::optional<Result> order = CompareDates(first, second)) return *order;

    const std::optional<double> a = NumberOf(first.value, first.kind);
    const std::optional<double> b = NumberOf(second.value, second.kind);
    return a && b ? CompareReals(*a, *b, flags) : Result::Different;
}

Result CompareInstances(const ZEFIDruInst_var& first, const ZEFIDruInst_var& second,
                        unsigned flags) {
    if (first == second) return Result::Equal;
    if (!first || !second) return Result::Invalid;
    const ZEFIDruType_var firstType = first->Type(), secondType = second->Type();
    if (!firstType || !secondType) return Result::Invalid;
    if ((flags & Services::SameType) && firstType->Name() != secondType->Name())
        return Result::Different;
    return CompareOperands(Operand(first), Operand(second), flags);
}

}  // namespace

Result ZEFDruValueServices::CompareValues(const ZEFIDruInst_var& first,
                                          const ZEFIDruInst_var& second) {
    return first && second ? CompareInstances(first, second, SameType) : Invalid;
}

int ZEFDruValueServices::RelativeCompare(const ZEFIDruInst_var& first,
                                         const ZEFIDruInst_var& second) {
    return CompareInstances(first, second,
                            WithinTolerance | TextWithEnumeration | TextWithNumber) == Equal;
}

Result ZEFDruValueServices::CompareParametersValues(const ZEFIDruParm_var& first,
                                                    const ZEFIDruParm_var& second, unsigned flags) {
    if (first == second) return Equal;
    if (!first || !second) return Invalid;
    if ((flags & SameSetState) && first->IsSet() != second->IsSet()) return Invalid;
    return CompareInstances(first->Value(), second->Value(), flags);
}
