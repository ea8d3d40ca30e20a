// ZEFDruValueServices: the texts of values, and the types that they suggest.

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/types/BasicTypeNames.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <pelmarix/units/ZEFDruScaleManagement.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIDruUnit.h>
#include <platform/knowledge/ZEFIEnumere.h>
#include <platform/text/Numbers.h>

namespace {

using Ends = ZEFUnicodeString::Ends;

// The first magnitude that can read the text.
ZEFIDruType_var ReadWithUnit(const ZEFUnicodeString& text, double& mksValue) {
    for (const ZEFIDruMagnitude_var magnitude : *ZEFParmDictionary::Magnitudes())
        if (magnitude->DecodeReal(text, mksValue)) return magnitude;
    return nullptr;
}

// A sub-type holds the values of its basic type, so it is tested by kind and not by name.
bool IsStringLike(const ZEFIDruType_var& type) {
    return type->IsaKindOf(DruStringStr) || type->IsaKindOf(DruEnumereStr);
}

bool IsInsideFirstQuotedName(const ZEFUnicodeString& text, int first, int last) {
    const int opening = text.SearchSubString("`");
    return opening != ZEFUnicodeString::kNotFound && opening < first &&
           last < text.SearchSubString("`", opening + 1);
}

}  // namespace

ZEFDru::Boolean ZEFDruValueServices::TypeIsCompliant(const ZEFIDruType_var& type,
                                                     const ZEFUnicodeString& text) {
    if (type->IsaKindOf(DruStringStr) || text.IsNull()) return true;
    if (type->IsaKindOf(DruBooleanStr)) {
        const ZEFUnicodeString word = text.Strip(Ends::Trailing).ToUpper();
        return word == "TRUE" || word == "FALSE";
    }
    if (type->IsaKindOf(DruEnumereStr)) return ZEFIEnumere_var(type)->LocateValue(text) != 0;

    double number = 0;
    if (const ZEFIDruMagnitude_var magnitude = type) return magnitude->DecodeReal(text, number);
    if (!ZEFDruContext::Convert(text, number)) return false;
    return !type->IsaKindOf(DruIntegerStr) || ZEFSaturateToInt(number) == number;
}

ZEFDru::Boolean ZEFDruValueServices::IsNumerical(const ZEFUnicodeString& text, double& value) {
    // An empty text complies with every type, and reads as 0.
    return ZEFDruContext::Convert(text, value) || text.IsNull() || ReadWithUnit(text, value);
}

ZEFIDruType_var ZEFDruValueServices::TypeOfValue(ZEFUnicodeString& text) {
    const ZEFUnicodeString stripped = text.Strip(Ends::Both);
    if (stripped.IsNull()) return ZEFDruTypeDico::GetBasicType(DruStringKind);

    double number = 0;
    if (ZEFDruContext::Convert(stripped, number)) {
        text = stripped;
        return ZEFDruTypeDico::GetBasicType(ZEFSaturateToInt(number) == number ? DruIntegerKind
                                                                               : DruRealKind);
    }
    if (ZEFIDruType_var magnitude = ReadWithUnit(stripped, number)) {
        text = stripped;
        return magnitude;
    }
    const bool isBoolean = TypeIsCompliant(ZEFDruTypeDico::GetBasicType(DruBooleanKind), text);
    return ZEFDruTypeDico::GetBasicType(isBoolean ? DruBooleanKind : DruStringKind);
}

ZEFDru::Boolean ZEFDruValueServices::IsValuationCompatible(const ZEFIDruType_var& first,
                                                           const ZEFIDruType_var& second) {
    return first && second && IsStringLike(first) == IsStringLike(second);
}

ZEFUnicodeString ZEFDruValueServices::AddUnitExtension(const ZEFUnicodeString& value,
                                                       const ZEFUnicodeString& unit) {
    double number = 0;
    return ZEFDruContext::Convert(value, number) ? value + unit : value;
}

ZEFUnicodeString ZEFDruValueServices::ExtractUnitExtension(ZEFUnicodeString& text,
                                                           ZEFDru::Boolean keep) {
    const int opening = text.SearchLastSubString("(");
    const int closing = text.SearchLastSubString(")");
    if (opening == ZEFUnicodeString::kNotFound || closing < opening) return {};
    if (IsInsideFirstQuotedName(text, opening, closing)) return {};

    const ZEFUnicodeString symbol =
        text.SubString(opening + 1, closing - opening - 1).Strip(Ends::Both);
    if (!ZEFDruTypeDico::FindUnitBySymbol(symbol)) return {};
    const ZEFUnicodeString extension = text.SubString(opening);
    text = text.SubString(0, opening);
    return keep ? extension : symbol;
}

void ZEFDruValueServices::ConvertFrenchDoubleToEnglish(ZEFUnicodeString& text) {
    text = text.ReplaceAll(",", ".");
}

ZEFUnicodeString ZEFDruValueServices::GetUnitSymbolOfParm(const ZEFIDruParm_var& parameter) {
    const ZEFIDruMagnitude_var magnitude = parameter ? parameter->Type() : nullptr;
    if (!magnitude) return {};
    return ZEFDruScaleManagement::CurrentUnit(magnitude, ZEFNormalScale)->Symbol();
}
