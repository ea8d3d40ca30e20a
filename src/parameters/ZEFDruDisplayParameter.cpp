/*
 * Turns a parameter or a bare value into text as a configuration asks. ZEFDruDisplayParameter
 * fills a Subject; a parameter first passes through DisplayParameter, which handles unset
 * parameters and custom formats, and then both cases meet in DisplayValue. That picks a formatter
 * by the kind of the type. Lists come back to the entry point for each element, so the same
 * configuration holds at every depth. The text is meaningful only when the result is a success.
 */
#include <pelmarix/parameters/ZEFDruDisplayParameter.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <pelmarix/units/ZEFDruNumbersDisplay.h>
#include <pelmarix/units/ZEFDruScaleManagement.h>
#include <pelmarix/values/ZEFDruUsrAny.h>
#include <pelmarix/values/ZEFDruUsrFactory.h>
#include <platform/component/ScopeExit.h>
#include <platform/features/ZEFIAlias.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>
#include <platform/knowledge/ZEFIDruUnit.h>
#include <platform/knowledge/ZEFIEnumereType.h>
#include <platform/knowledge/ZEFIList.h>
#include <platform/knowledge/ZEFIParmFormat.h>
#include <platform/resources/Environment.h>
#include <platform/resources/ZEFMsgCatalog.h>
#include <platform/resources/ZEFSettingRepository.h>
#include <platform/text/ZEFTime.h>

#include <string>
#include <unordered_set>

namespace {

using Configuration = ZEFDruDisplayParameterConfiguration;

// What is being shown. The parameter is empty for a bare value.
struct Subject {
    ZEFIDruParm_var parameter;
    ZEFIDruInst_var value;
    ZEFIDruType_var type;
};

// Translated once, at the first use, and then kept for the life of the process. The fixed text
// stands in when the catalogue has no entry.
const ZEFUnicodeString& UnsetText() {
    static const ZEFUnicodeString text = [] {
        const ZEFUnicodeString translated = ZEFMsgCatalog::BuildMessage("ZEFMethodName", "Unset");
        return translated.IsNull() ? "<Unset>" : translated;
    }();
    return text;
}

// Both bounds are allowed. Callers must replace kDefaultDecimals by a real count before they come
// here.
bool CheckDecimals(int numberOfDecimals) {
    return ZEF_CHECK_AS(numberOfDecimals >= 0 && numberOfDecimals <= REALS_DECIMALS_NB,
                        "numberOfDecimals >= 0 && numberOfDecimals <= REALS_DECIMALS_NB");
}

HRESULT DisplayReal(const Subject& subject, const Configuration& configuration,
                    ZEFUnicodeString& text) {
    int decimals = configuration.Real.NumberOfDecimals;
    if (decimals == Configuration::kDefaultDecimals) decimals = REALS_DECIMALS_NB;
    if (!CheckDecimals(decimals)) return E_INVALIDARG;
    // The 0 sits where DisplayMagnitude passes the trailing zeros setting, so that setting has no
    // say in a plain real.
    text = ZEFDruNumbersDisplay::DoubleToUString(subject.value->AsReal(), decimals, 0,
                                                 configuration.Real.ISO);
    return S_OK;
}

// A unit given in the configuration wins over the current one, but must belong to the magnitude: a
// mass unit for a length gives E_INVALIDARG and is not replaced by a fitting one.
HRESULT ChooseUnit(const Subject& subject, const ZEFIDruMagnitude_var& magnitude,
                   const Configuration& configuration, ZEFIDruUnit_var& unit) {
    unit = configuration.Magnitude.DisplayUnit;
    if (unit) {
        // Units() may be null, so it is tested before the search; a unit that names the magnitude
        // as its own needs no search.
        const bool belongs = unit->Magnitude() == magnitude ||
                             (magnitude->Units() && magnitude->Units()->Contains(unit));
        return ZEF_CHECK_AS(belongs,
                            "hDisplayUnit->GetMagnitude() == hMagnitude || (hMagnitude->Units() && "
                            "hMagnitude->Units()->Locate(hDisplayUnit))")
                   ? S_OK
                   : E_INVALIDARG;
    }
    // With ShowReal a magnitude is shown only in a unit the caller named; the current unit is no
    // substitute.
    if (configuration.ShowReal) return E_FAIL;
    unit = ZEFDruScaleManagement::CurrentUnit(magnitude, subject.parameter.Get());
    return unit ? S_OK : E_UNEXPECTED;
}

// Read-only parameters have a number of decimals of their own. A value without a parameter counts
// as writable.
int DecimalsFromSettings(const Subject& subject, const ZEFIDruMagnitude_var& magnitude) {
    if (subject.parameter && subject.parameter->IsReadOnly())
        return ZEFDruNumbersDisplay::GetRODecimalsNbProperty(magnitude);
    return ZEFDruNumbersDisplay::GetRWDecimalsNbProperty(magnitude);
}

// To a unit, 0 decimals means "those of the settings", so none has to be spelled out.
int DecimalsForUnit(int decimals) {
    // Other counts pass unchanged: 3 stays 3. An explicit 0 becomes kZeroDecimals, or
    // kDefaultDecimals when the environment variable is non-zero. The variable is read once, at
    // the first 0, so changing it later has no effect.
    if (decimals != 0) return decimals;
    static const bool leftToUnit = ZEFVutGetIntEnvValue("DRU_DISABLE_317141", 0) != 0;
    return leftToUnit ? ZEFIDruUnit::kDefaultDecimals : ZEFIDruUnit::kZeroDecimals;
}

HRESULT DisplayMagnitude(Subject& subject, const ZEFIDruMagnitude_var& magnitude,
                         const Configuration& configuration, ZEFUnicodeString& text) {
    if (!magnitude) return E_UNEXPECTED;

    // A bare value is shown with the decimals of the parameter that holds it.
    if (!subject.parameter)
        if (const ZEFDruUsrAny* typedValue = ZEFDruUsrAny::From(subject.value))
            subject.parameter = typedValue->GetParm();

    ZEFIDruUnit_var unit;
    // Comes after the parameter has been filled in above, because the current unit and the
    // decimals are both looked up with it.
    ZEF_RETURN_IF_FAILED(ChooseUnit(subject, magnitude, configuration, unit));

    const auto& options = configuration.Magnitude;
    int decimals = options.NumberOfDecimals;
    if (decimals == Configuration::kDefaultDecimals)
        decimals = DecimalsFromSettings(subject, magnitude);
    // Counts from the settings are checked like those from the caller.
    if (!CheckDecimals(decimals)) return E_INVALIDARG;

    // The value is in MKS. Only the branch without a unit converts it here; Show and ShowRounded
    // take the MKS number itself. For 0.025 m in millimetres, the first branch formats 25, while
    // the other two are handed 0.025, and converting it beforehand would apply the unit twice.
    const double mksValue = subject.value->AsReal();
    if (!options.WithUnit)
        text = ZEFDruNumbersDisplay::DoubleToUString(
            unit->FromMKS(mksValue), decimals, ZEFDruNumbersDisplay::GetShowTrailingZerosProperty(),
            options.ISO);
    else if (options.ISO)
        text = unit->ShowRounded(mksValue, DecimalsForUnit(decimals));
    else
        text = unit->Show(mksValue, DecimalsForUnit(decimals));
    // An empty text means that the formatting failed, and must not pass for a valid display.
    return text.IsNull() ? E_FAIL : S_OK;
}

// Serves booleans as well as enumerated types, so both need a type that answers ZEFIEnumereType.
HRESULT DisplayEnumere(const Subject& subject, const Configuration& configuration,
                       ZEFUnicodeString& text) {
    const ZEFIEnumereType_var type = subject.type;
    if (!type) return E_UNEXPECTED;

    ZEFListValZEFUnicodeString names;
    if (configuration.Enumere.NLS)
        type->GetNLSValues(names);
    else
        type->GetValues(names);

    // The integer is a position that starts at 1. With two names, 1 and 2 are valid, while 0 and 3
    // give E_FAIL. The same position is used in the NLS names and in the plain ones, so the two
    // lists must be in the same order.
    const int index = subject.value->AsInteger();
    if (index < 1 || index > names.Size()) return E_FAIL;
    text = names[index];
    return S_OK;
}

HRESULT DisplayElements(const ZEFIList_var& list, const Configuration& configuration,
                        ZEFUnicodeString& text) {
    // The lists that are being displayed further up: meeting one again would never end.
    static std::unordered_set<const ZEFBaseUnknown*> s_lists;
    // The identity is the key because one object may be reached through several interface
    // pointers. A failed insertion means that this list is already open further up.
    if (!list || !s_lists.insert(list.Identity()).second) return E_FAIL;
    // Closes the list on each way out, early failures included; a list left in the set would be
    // refused from then on. It stands after the test above so that a refused inner call does not
    // remove the entry of the outer one.
    const ZEFScopeExit close([&] { s_lists.erase(list.Identity()); });

    // Each element is followed by a space and each later one preceded by "; ", so 1 and 2 give "[
    // 1 ; 2 ]" and an empty list gives "[ ]".
    std::string elements = "[ ";
    for (int position = 1; position <= list->Size(); ++position) {
        ZEFBaseUnknown_var element;
        ZEFUnicodeString elementText;
        // One element that cannot be shown fails the whole list. The text is assigned only after
        // the loop, so no half-built list gets out.
        if (FAILED(list->GetElement(position, element)) ||
            FAILED(ZEFDruDisplayParameter(element.Get(), configuration, elementText)))
            return E_FAIL;
        if (position > 1) elements += "; ";
        elements.append(elementText.View()).append(" ");
    }
    text = elements + "]";
    return S_OK;
}

HRESULT DisplayList(const Subject& subject, const Configuration& configuration,
                    ZEFUnicodeString& text) {
    if (configuration.List.Format == Configuration::ListConfiguration::TypeName) {
        // Counts as ISO only when both flags are on. The constructor sets them together, but a
        // caller may change one alone.
        const bool iso = configuration.Magnitude.ISO && configuration.Real.ISO;
        // An empty text is a success here, unlike in DisplayMagnitude.
        text = configuration.Magnitude.WithUnit && !iso ? "List" : "";
        return S_OK;
    }
    ZEF_ASSERT_AS(configuration.List.Format == Configuration::ListConfiguration::Array,
                  "iConfiguration.List.Format == "
                  "ZEFDruDisplayParameterConfiguration::ListConfiguration::Array");
    // The elements are read from the parameter, not from the value.
    return DisplayElements(subject.parameter, configuration, text);
}

HRESULT DisplayObject(const Subject& subject, const Configuration& configuration,
                      ZEFUnicodeString& text) {
    // Lists are of the object kind too, so they must be sorted out before the value is read as a
    // single object.
    if (subject.parameter && subject.parameter->GetImpl()->IsAKindOf("ZEFDruList"))
        return DisplayList(subject, configuration, text);

    // An object with an alias is shown by it, another by its class name, and a missing one as
    // "NULL".
    const ZEFBaseUnknown_var object = subject.value->AsObject();
    if (const ZEFIAlias_var alias = object)
        text = alias->GetAlias();
    else
        text = object ? object->GetImpl()->IsA() : "NULL";
    return S_OK;
}

ZEFUnicodeString PatternFromSettings(Configuration::DateConfiguration form) {
    const bool isLong = form == Configuration::DateConfiguration::Long;
    ZEF_ASSERT_AS(isLong || form == Configuration::DateConfiguration::Short, "0");

    // The standard date patterns stand in when the settings cannot be read; ReadSetting is given
    // this text to overwrite.
    ZEFUnicodeString format = isLong ? "%c" : "%x";
    const ZEFSettingRepository* const druSetting = ZEFSettingRepository::GetRepository("dru");
    if (ZEF_CHECK(druSetting) && druSetting)
        druSetting->ReadSetting(isLong ? "LongDateFormat" : "ShortDateFormat", format);
    static_cast<void>(ZEF_CHECK(!format.IsNull()));
    return format;
}

HRESULT DisplayDate(const Subject& subject, const Configuration& configuration,
                    ZEFUnicodeString& text) {
    const ZEFDruUsrAny* const typedValue = ZEFDruUsrAny::From(subject.value);
    // Only the engine's own values can give a date.
    if (!ZEF_CHECK_AS(typedValue, "impl") || !typedValue) return E_NOTIMPL;

    const ZEFTime date = typedValue->AsDate();
    const auto& options = configuration.Date;
    // A pattern takes precedence over the format, so Seconds counts only without one. It gives the
    // raw time_t as a number: one day after the epoch is "86400" where time_t counts seconds.
    if (options.Pattern.IsNull() && options.Format == Configuration::DateConfiguration::Seconds) {
        text = std::to_string(date.Gettime_t());
        return S_OK;
    }
    text = date.ConvertToString(options.Pattern.IsNull() ? PatternFromSettings(options.Format)
                                                         : options.Pattern);
    return ZEF_CHECK_AS(!text.IsNull(), "!oResult.IsNull()") ? S_OK : E_FAIL;
}

// The tests run from the cheapest to the most specific: a value and a type must exist, then
// magnitudes and reals are handled, then the other kinds.
HRESULT DisplayValue(Subject& subject, const Configuration& configuration, ZEFUnicodeString& text) {
    if (!subject.value) return E_FAIL;
    if (!subject.type) return E_UNEXPECTED;

    // A typed value has its magnitude at hand, which spares the query.
    const ZEFDruUsrAny* const typedValue = ZEFDruUsrAny::From(subject.value);
    if (typedValue && typedValue->Magnitude() == subject.type)
        return DisplayMagnitude(subject, typedValue->Magnitude(), configuration, text);

    const ZEFDruKind kind = ZEFDruGetKind(subject.type);
    if (kind == DruMagnitudeKind)
        return DisplayMagnitude(subject, subject.type, configuration, text);
    if (kind == DruRealKind) return DisplayReal(subject, configuration, text);
    // ShowReal asks for a number with decimals, so integers, texts and the remaining kinds are
    // refused from here on. Magnitudes and reals have already returned.
    if (configuration.ShowReal) return E_FAIL;

    switch (kind) {
        case DruIntegerKind:
            text = ZEFDruContext::ItoA(subject.value->AsInteger());
            return S_OK;
        case DruStringKind:
            text = subject.value->AsString();
            return S_OK;
        case DruBooleanKind:
        case DruEnumereKind:
            return DisplayEnumere(subject, configuration, text);
        case DruObjectKind:
            return DisplayObject(subject, configuration, text);
        case DruDateKind:
            return DisplayDate(subject, configuration, text);
        default:
            return E_UNEXPECTED;
    }
}

// The early returns are in order of priority: unset text, then the parameter's own format, then
// the display by type.
HRESULT DisplayParameter(Subject& subject, const Configuration& configuration,
                         ZEFUnicodeString& text) {
    const ZEFIDruParm& parameter = *subject.parameter;
    if (parameter.GetImpl()->IsNull()) return E_INVALIDARG;
    // Comes before the custom format, so an unset parameter reads as unset even when it has a
    // format.
    if (configuration.ShowUnset && !parameter.IsSet()) {
        text = UnsetText();
        return S_OK;
    }
    if (configuration.UseParameterFormat) {
        if (const ZEFIParmFormat_var format = parameter.Format()) {
            text = format->TextOf(subject.parameter);
            return S_OK;
        }
    }

    subject.type = parameter.Type();
    subject.value = parameter.Value();
    // Reached by an unset parameter only when ShowUnset is off. It is then shown with the value
    // the factory binds for its type. A parameter that claims to be set but has no value stays
    // without one, and DisplayValue gives E_FAIL.
    if (!subject.value && !parameter.IsSet())
        subject.value = ZEFDruUsrFactory::Current()->Bind(subject.type);
    return DisplayValue(subject, configuration, text);
}

}  // namespace

// Spreads the bits of the older mode over the separate options. For example, DRU_CONTENT with
// DRU_UI gives no unit, no unset text, NLS names for enumerated values and long dates.
ZEFDruDisplayParameterConfiguration::ZEFDruDisplayParameterConfiguration(int mode) {
    const auto has = [mode](int bit) { return (mode & bit) != 0; };
    // DRU_SHOW and DRU_CONTENT exclude each other, and one of them is required.
    ZEF_ASSERT_AS(has(DRU_SHOW) != has(DRU_CONTENT),
                  "(0 == (iMode & DRU_SHOW)) != (0 == (iMode & DRU_CONTENT))");
    ZEF_ASSERT_AS(!has(~(DRU_SHOW | DRU_SHOW_REAL | DRU_CONTENT | DRU_ISO | DRU_UI)),
                  "(iMode & (DRU_SHOW | DRU_SHOW_REAL | DRU_CONTENT | DRU_ISO | DRU_UI)) == iMode");

    Real.ISO = Magnitude.ISO = has(DRU_ISO);
    Magnitude.WithUnit = ShowUnset = has(DRU_SHOW);
    // DRU_SHOW_REAL has no effect together with DRU_CONTENT.
    ShowReal = has(DRU_SHOW) && has(DRU_SHOW_REAL);
    Enumere.NLS = has(DRU_UI);
    if (has(DRU_UI)) Date.Format = DateConfiguration::Long;
}

HRESULT ZEFDruDisplayParameter(const ZEFBaseUnknown* object, const Configuration& configuration,
                               ZEFUnicodeString& text) {
    // The parameter interface is tried first, so an object that answers both interfaces is shown
    // as a parameter, with its unset state and format. One that answers neither gives
    // E_INVALIDARG.
    Subject subject{object, nullptr, nullptr};
    if (subject.parameter) return DisplayParameter(subject, configuration, text);

    subject.value = object;
    if (!subject.value) return E_INVALIDARG;
    subject.type = subject.value->Type();
    return DisplayValue(subject, configuration, text);
}
