// The texts of values and units. The input is the choice of a kind of parameter, of the unit that
// is current and of a constraint, and then the text.
#include "fuzz/Fuzzer.h"
#include "fuzz/Samples.h"

#include <pelmarix/dictionary/ZEFDruStringToMksValue.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/errors/ZEFPmxErrorManager.h>
#include <pelmarix/instances/ZEFDruParameterInstance.h>
#include <pelmarix/units/ZEFDruDecodeValue.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIParmManipulator.h>

#include <iterator>

namespace fuzz {
namespace {

using BoundKind = ZEFIParmManipulator::BoundKind;
using Values = ZEFDruValueServices;

// Try casts a choice from the input to this type, so a new order changes what existing inputs
// mean. kConstraintCount is the number of choices and must stay last.
enum Constraint { kFree, kClamped, kStrict, kListed, kConstraintCount };

// Applies the constraint whatever the type of the parameter, so a String may be given a range too.
// The parameter already has its sample value by then.
void Constrain(ZEFIDruParm& parameter, Constraint constraint) {
    if (constraint == kFree) return;
    const ZEFIParmManipulator_var manipulator = parameter.CreateManipulator();
    if (constraint == kListed) {
        // Numbers and strings each have their own list, and both are set because the kind is not
        // known here.
        manipulator->SetAuthorizedValues(ZEFRawColldouble{1, 25});
        manipulator->SetAuthorizedValues(ZEFListValZEFUnicodeString{"steel", "1"});
    } else {
        // Both ends get the same kind of bound. With kStrict, 1 and 100 themselves are outside.
        const auto bound =
            constraint == kClamped ? BoundKind::InclusiveClamped : BoundKind::Exclusive;
        manipulator->SetRange(1, bound, 100, bound);
    }
}

// One of each home: in memory, stored, an attribute, and a proxy of another stored one.
std::vector<ZEFIDruParm_var> NewParameters(const Kind& kind) {
    // The document stays in the session when this handle goes, so the parameters returned keep
    // their home.
    const auto document = ZEFParameterDocument::New();
    const ZEFIDruType_var type = TypeIn(document, kind.type);
    const ZEFISpecObject_var pad =
        NewFeature(ContainerOf(document), "Pad", "Pad.1",
                   {{.name = "Height", .kind = kind.attribute, .typeName = kind.type}});
    // The attribute was declared without a value. This gives it the sample text that the other
    // three are created from.
    AttributeOf(pad, "Height")->Valuate(kind.text);
    return {ZEFParmDictionary::GetVolatileFactory()->CreateFromText(type, "Volatile", kind.text),
            document.Factory()->CreateFromText(type, "Stored", kind.text),
            AttributeOf(pad, "Height"),
            NewProxy(document.Factory()->CreateFromText(type, "Target", kind.text), document)};
}

// Number and text are both kept, so a change that shows in only one of them still counts.
std::pair<double, ZEFUnicodeString> ValueOf(const ZEFIDruParm& parameter) {
    return {parameter.Value()->AsStored(), parameter.Value()->AsString()};
}

// Runs one valuation between ErrorTry and ErrorClean, and checks that a refusal changed nothing.
// An Integer of 7 that refuses "500" under kStrict must still be 7. Under kClamped an error about
// bounds may come with a value moved to a bound, so only an unreadable text is held to the rule.
template <class Valuation>
void Valuate(ZEFIDruParm& parameter, Constraint constraint, Valuation valuate) {
    const auto before = ValueOf(parameter);
    ZEFPmxErrorManager& errors = *ZEFPmxErrorManager::Instance();
    errors.ErrorTry();
    valuate();
    // The wrong format has to be caught first, since ErrorClean then drops whatever is left and
    // could not tell the two apart.
    const bool unreadable = errors.ErrorCatch("ZEFTXOPmxWrongFormat", errors.kDrop) != 0;
    const bool outOfBounds = errors.ErrorClean(errors.kDrop) != 0;
    if (unreadable || (outOfBounds && constraint != kClamped))
        ZEF_ASSERT_AS(ValueOf(parameter) == before, "a refused text leaves the old value");
    parameter.Show();
    parameter.ContentIso();
}

void TryUnit(const ZEFIDruUnit& unit, const ZEFUnicodeString& text) {
    double value = 0;
    ZEFDruStringToMksValue(unit.Symbol(), text, value);
    if (!unit.DecodeMKS(text, value)) return;
    // Reached only with a value that the unit decoded, which is then shown at three precisions.
    for (const int decimals : {ZEFIDruUnit::kDefaultDecimals, ZEFIDruUnit::kZeroDecimals, 9}) {
        unit.Show(value, decimals);
        unit.ShowRounded(value, decimals);
    }
}

void TryServices(const ZEFUnicodeString& text) {
    double value = 0;
    ZEFIDruMagnitude_var magnitude;
    // Both outputs start at zero and null, so a failed call must either leave them alone or reset
    // them.
    if (FAILED(ZEFDruDecodeValue(text, value, magnitude)))
        ZEF_ASSERT_AS(value == 0 && !magnitude, "a refused expression gives nothing");
    Values::IsNumerical(text, value);
    Values::TypeIsCompliant(ZEFParmDictionary::LengthType, text);
    Values::AddUnitExtension(text, "mm");
    // The next calls work on this copy in turn, each on what the one before left, while the text
    // itself stays as it was.
    ZEFUnicodeString changed = text;
    Values::ExtractUnitExtension(changed, true);
    Values::ConvertFrenchDoubleToEnglish(changed);
    Values::TypeOfValue(changed);
}

}  // namespace

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (char rank = 0; const Kind& kind : kKinds) {
        // The braces make a string of three characters, so the zero is a byte of the seed and not
        // its end. For LENGTH the seed is 0, 0, 2 and then "25mm", in the order in which Try takes
        // its choices.
        seeds.push_back(std::string{rank, 0, kStrict} + kind.text);
        if (const ZEFIDruMagnitude_var magnitude = ZEFParmDictionary::FindMagnitude(kind.type))
            for (char position = 0; const ZEFIDruUnit_var unit : *magnitude->Units())
                seeds.push_back(std::string{rank, position++, kFree} +
                                unit->Show(1.2345, 3).CastToCharPtr());
        ++rank;
    }
    for (const char* text : {"3'4\"1/2", "-1.5e+300in", "9.81 kgxm_s2", "2 km3_cm2", "Width (mm)",
                             "1,5", "inf", "nan", "2147483648", "1e-320"})
        seeds.push_back(std::string{0, 0, kFree} + text);
    return seeds;
}

void Try(std::string_view input) {
    const Kind& kind = kKinds[TakeChoice(input, std::size(kKinds))];
    const ZEFIDruMagnitude_var magnitude = ZEFParmDictionary::FindMagnitude(kind.type);
    // A kind without a magnitude has no units. The choice is still asked for, with one possible
    // answer, so that the constraint comes next for every kind.
    const ZEFListValZEFBaseUnknown_var* units = magnitude ? magnitude->Units() : nullptr;
    const auto position = static_cast<int>(TakeChoice(input, units ? units->Size() : 1));
    const auto constraint = static_cast<Constraint>(TakeChoice(input, kConstraintCount));
    const ZEFUnicodeString text = input;

    const std::vector<ZEFIDruParm_var> parameters = NewParameters(kind);
    if (units) {
        // The list counts from 1, so position 0 is its first unit.
        magnitude->SetCurrentUnit((*units)[position + 1]);
        TryUnit(*magnitude->CurrentUnit(), text);
    }
    for (const ZEFIDruParm_var& parameter : parameters) {
        Constrain(*parameter, constraint);
        Valuate(*parameter, constraint, [&] { parameter->Valuate(text); });
        // Starts from whatever value the first valuation left, not from the sample value.
        Valuate(*parameter, constraint, [&] { parameter->ValuateReal(text); });
    }
    ZEFDruParameterInstance(kind.type, text).GetValue("Value");
    TryServices(text);
    // The current unit belongs to the magnitude, which is looked up by name and outlives this
    // call. Without the reset, an input would run differently depending on the one before it.
    if (units) magnitude->SetCurrentUnit(magnitude->StorageUnit());
}

}  // namespace fuzz
