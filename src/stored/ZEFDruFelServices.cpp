/*
 * Checks and converts raw values for literals whose type is known by name or by start-up. The
 * check compares the kind of the value with the kind of the type and converts nothing. The
 * conversion makes a placeholder of the right type, valuates it with the input, and reads back the
 * form in which the model stores it.
 */
#include <pelmarix/stored/ZEFDruFelServices.h>
#include <pelmarix/types/ZEFDruKind.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <pelmarix/values/ZEFDruUsrAny.h>
#include <platform/features/StartUps.h>

namespace {

using Kind = ZEFVutAny::Kind;

// The match is strict: an integer is refused for a real, though it could be widened. A Boolean
// also takes an integer, since it may be stored as an index.
bool CanHold(Kind value, ZEFDruKind type) {
    switch (type) {
        case DruRealKind:
        case DruMagnitudeKind:
            return value == Kind::Double;
        case DruEnumereKind:
        case DruIntegerKind:
            return value == Kind::Integer;
        case DruStringKind:
            return value == Kind::String;
        case DruBooleanKind:
            return value == Kind::Boolean || value == Kind::Integer;
        default:
            return false;
    }
}

// A value of the type, whose content stands out should it ever fail to be replaced.
ZEFHandle<ZEFDruUsrAny> MakePlaceholder(const ZEFIDruType_var& type) {
    constexpr int kPlaceholder = 666;
    switch (ZEFDruGetKind(type)) {
        case DruRealKind:
            return ZEFMake<ZEFDruUsrAny>(double{kPlaceholder});
        case DruBooleanKind:
            return ZEFMake<ZEFDruUsrAny>(false);
        case DruEnumereKind:
            return ZEFMake<ZEFDruUsrAny>(DruEnumereKind, type, kPlaceholder);
        case DruStringKind:
            return ZEFMake<ZEFDruUsrAny>(ZEFUnicodeString("error"));
        case DruMagnitudeKind:
            return ZEFMake<ZEFDruUsrAny>(type, double{kPlaceholder});
        case DruIntegerKind:
            return ZEFMake<ZEFDruUsrAny>(kPlaceholder);
        default:
            return nullptr;
    }
}

// Dispatches on the kind of the input, not on that of the target, so it is the typed value that
// converts or refuses.
HRESULT Valuate(ZEFDruUsrAny& value, const ZEFVutAny& input) {
    constexpr unsigned kFlags =
        ZEFDruUsrAny::NoCheck | ZEFDruUsrAny::NoValueError | ZEFDruUsrAny::NoFormula;
    switch (input.GetKind()) {
        case Kind::Integer:
            return value.Valuate(input.GetInteger(), kFlags).code;
        case Kind::Double:
            return value.Valuate(input.GetDouble(), kFlags).code;
        case Kind::Boolean:
            return value.Valuate(input.GetBoolean(), kFlags).code;
        case Kind::String:
            return value.Valuate(input.GetString(), kFlags).code;
        default:
            return E_FAIL;
    }
}

// Booleans and enumerations leave as integers, so a Boolean given as such comes back as its index.
ZEFVutAny AsStored(const ZEFDruUsrAny& value) {
    switch (value.Kind()) {
        case DruRealKind:
        case DruMagnitudeKind:
            return ZEFVutAny(value.AsStored());
        case DruStringKind:
            return ZEFVutAny(value.AsString());
        default:
            return ZEFVutAny(value.AsInteger());
    }
}

}  // namespace

// S_OK means a type of the dictionary and S_FALSE a start-up, so a caller that tests for success
// alone accepts both. E_FAIL is a kind that does not fit, E_UNEXPECTED a name that neither lookup
// finds.
HRESULT ZEFDruCheckSharpType(const ZEFUnicodeString& typeName, ZEFVutAny::Kind kind) {
    if (const ZEFIDruType* type = ZEFDruTypeDico::FindType(typeName))
        return CanHold(kind, ZEFDruGetKind(type)) ? S_OK : E_FAIL;
    if (const ZEFIDruType_var startUp =
            ZEFFelInternalLocateStartupForLiteral(typeName, /*load=*/false))
        return CanHold(kind, ZEFDruGetKind(startUp)) ? S_FALSE : E_FAIL;
    return E_UNEXPECTED;
}

HRESULT ZEFDruConvertToModelValue(const ZEFBaseUnknown* startUp, const ZEFVutAny& input,
                                  ZEFVutAny& output) {
    ZEF_ASSERT_AS(startUp, "su");
    // When the dictionary has no type of that name, the start-up serves as the type itself.
    ZEFIDruType_var type = ZEFDruTypeDico::FindType(startUp->GetImpl()->IsA());
    if (!type) type = startUp;

    const ZEFHandle<ZEFDruUsrAny> value = MakePlaceholder(type);
    if (!value) return E_UNEXPECTED;
    // On failure the output keeps what the caller had in it.
    ZEF_RETURN_IF_FAILED(Valuate(*value, input));
    output = AsStored(*value);
    return S_OK;
}
