// The valuation that every class of parameter shares. It converts nothing itself: it lends the
// parameter's typed value a manipulator and the parameter's name, lets it take the input, and hands
// it to DoValuate. A refused input gets there too, as "not changed"; only an unreadable one does
// not.
//
// `Parm` has Value, Type, Relation, Manipulator, CreateManipulator, Unset and DoValuate.
#pragma once

#include <pelmarix/values/ZEFDruUsrAny.h>
#include <pelmarix/values/ZEFDruUsrFactory.h>
#include <platform/knowledge/ZEFIDruMKS.h>
#include <platform/knowledge/ZEFIDruParm.h>

#include <type_traits>

namespace zef {

// Whether the facets of a parameter of that type hold a range or authorised values.
bool HasConstrainingFacets(const ZEFIDruMKS_var& facets, const ZEFIDruType_var& type);

}  // namespace zef

template <class Parm>
class ZEFDruParmValuation {
public:
    // From a Boolean, a text, an integer, an MKS number or a date.
    template <class Input>
    requires(!std::is_base_of_v<ZEFBaseUnknown_var, Input>) static void Valuate(
        Parm& parameter, const Input& input) {
        Read(parameter, [&](ZEFDruUsrAny& value) { return value.Valuate(input); });
    }

    static void ValuateReal(Parm& parameter, const ZEFUnicodeString& text) {
        Read(parameter, [&](ZEFDruUsrAny& value) { return value.ValuateReal(text); });
    }

    static void ValuateStored(Parm& parameter, double number) {
        Read(parameter, [&](ZEFDruUsrAny& value) { return value.ValuateStored(number); });
    }

    // A null value unsets the parameter. A wrong format is not reported here.
    static void Valuate(Parm& parameter, const ZEFIDruInst_var& input) {
        if (parameter.GetImpl()->IsNull()) return;
        if (!input) return parameter.Unset();

        ZEFIDruInst_var value = WorkingValue(parameter);
        if (!value) value = ZEFDruUsrFactory::Current()->CopyValue(input);
        const ZEFDruVRC result = Prepare(parameter, value).Valuate(input.Get());
        parameter.DoValuate(result.Changed(), value);
    }

    // Lends a value the parameter's manipulator and name, for the checks of one valuation.
    static ZEFDruUsrAny& Prepare(Parm& parameter, const ZEFIDruInst_var& value) {
        ZEFDruUsrAny* const typedValue = ZEFDruUsrAny::From(value);
        ZEF_ASSERT_AS(
            typedValue,
            "(inst != NULL_var) && (inst->GetMetaObject() == ZEFDruUsrAny::MetaObject())");

        // What a relation computes is checked even if nobody has asked for a manipulator.
        ZEFIParmManipulator_var manipulator = parameter.Manipulator();
        if (!manipulator && parameter.Relation() &&
            zef::HasConstrainingFacets(&parameter, parameter.Type()))
            manipulator = parameter.CreateManipulator();

        typedValue->SetParm(parameter.GetImpl());
        typedValue->SetManipulator(std::move(manipulator));
        return *typedValue;
    }

private:
    // Specialised for ZEFDruParm, whose subclasses may offer a copy to work on.
    static ZEFIDruInst_var WorkingValue(Parm& parameter) { return parameter.Value(); }

    template <class Reader>
    static void Read(Parm& parameter, Reader read) {
        const ZEFIDruInst_var value = WorkingValue(parameter);
        if (!value) return;

        ZEFDruUsrAny& typedValue = Prepare(parameter, value);
        const ZEFDruVRC result = read(typedValue);
        if (result.wrongFormat)
            ZEFDruThrowWrongFormat(&parameter);
        else
            parameter.DoValuate(result.Changed(), value);
        typedValue.SetManipulator(nullptr);
    }
};
