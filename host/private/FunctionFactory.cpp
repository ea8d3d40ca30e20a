// Stands in for the formula language on the volatile factory: it describes functions and events,
// keeps the constants, and evaluates nothing.

#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFIDruFunctionFactory.h>
#include <platform/knowledge/ZEFIDruMKSUnit.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruType.h>

#include <algorithm>
#include <map>
#include <utility>

namespace {

// Fixed once it is made: there are no setters, so one argument can stand in several signatures
// without one affecting another.
class ZEFHostArg final : public ZEFIDruArg {
    ZEF_DECLARE_CLASS(ZEFHostArg)

public:
    ZEFHostArg(const ZEFUnicodeString& name, const ZEFIDruType_var& type, Mode mode)
        : _name(name), _type(type), _mode(mode) {}

    ZEFUnicodeString Name() const override { return _name; }
    ZEFIDruType_var Type() const override { return _type; }
    Mode GetMode() const override { return _mode; }

private:
    ZEFUnicodeString _name;
    ZEFIDruType_var _type;
    Mode _mode;
};

// Stores the evaluator and the checker and hands them out, but calls neither. Both are null for an
// event, so whoever asks for them must test before calling.
class ZEFHostSignature final : public ZEFIDruSignature {
    ZEF_DECLARE_CLASS(ZEFHostSignature)

public:
    ZEFHostSignature(const ZEFUnicodeString& name, const ZEFIDruType_var& resultType,
                     ZEFDruEvaluator evaluator, ZEFDruChecker checker, Mode mode)
        : _name(name),
          _resultType(resultType),
          _evaluator(evaluator),
          _checker(checker),
          _mode(mode) {}

    ZEFUnicodeString Name() const override { return _name; }
    Mode GetMode() const override { return _mode; }
    // Points into this object: the list lives no longer than the signature, and shows arguments
    // that are added later.
    const ZEFListValZEFBaseUnknown_var* Arguments() const override { return &_arguments; }
    void AddArgument(const ZEFIDruArg_var& argument) override {
        // A null argument is left out, so those who walk the list meet no null.
        if (ZEF_CHECK(argument)) _arguments.Append(argument);
    }
    ZEFIDruType_var ResultType() const override { return _resultType; }
    ZEFDruEvaluator GetEvaluator() const override { return _evaluator; }
    ZEFDruChecker GetChecker() const override { return _checker; }
    bool HasVariableArguments() const override { return _variableArguments; }
    void SetVariableArguments(bool variable) override { _variableArguments = variable; }
    bool IsVisible() const override { return _visible; }
    void SetVisible(bool visible) override { _visible = visible; }

private:
    ZEFUnicodeString _name;
    ZEFListValZEFBaseUnknown_var _arguments;
    ZEFIDruType_var _resultType;
    ZEFDruEvaluator _evaluator;
    ZEFDruChecker _checker;
    Mode _mode;
    bool _variableArguments = false;
    bool _visible = true;
};

// Passes null along: no parameter, or a parameter without a type, has no dimension.
ZEFIDruMKSUnit_var DimensionOf(const ZEFIDruParm_var& parameter) {
    const ZEFIDruType_var type = parameter ? parameter->Type() : nullptr;
    return type ? type->MKS() : nullptr;
}

// Compares each argument with the result, not the arguments with one another. A LENGTH result
// accepts two LENGTH arguments, but not a LENGTH and a TIME. A result without a dimension or a
// missing list is refused, while an empty list is accepted because there is nothing in it to
// differ.
ZEFDru::Boolean HaveOneDimension(ZEFListValZEFBaseUnknown_var* arguments, ZEFIDruParm_var result,
                                 const ZEFDruEvalContext*) {
    const ZEFIDruMKSUnit_var dimension = DimensionOf(result);
    if (!dimension || !arguments) return false;
    return std::all_of(arguments->begin(), arguments->end(), [&](const ZEFIDruParm_var& argument) {
        return dimension->IsEqual(DimensionOf(argument));
    });
}

// Makes arguments and signatures without keeping track of them. What it does keep is the constants
// and whether the libraries have been requested.
class ZEFHostFunctionFactory final : public ZEFIDruFunctionFactory {
    ZEF_DECLARE_CLASS(ZEFHostFunctionFactory)

public:
    ZEFIDruArg_var CreateArg(const ZEFUnicodeString& name, const ZEFIDruType_var& type,
                             ZEFIDruArg::Mode mode) override {
        return ZEFMake<ZEFHostArg>(name, type, mode);
    }

    ZEFIDruSignature_var CreateFunction(const ZEFUnicodeString& name,
                                        const ZEFIDruType_var& resultType,
                                        ZEFDruEvaluator evaluator, ZEFDruChecker checker,
                                        ZEFIDruSignature::Mode mode) override {
        return ZEFMake<ZEFHostSignature>(name, resultType, evaluator, checker, mode);
    }

    ZEFIDruSignature_var CreateEvent(const ZEFUnicodeString& name) override {
        // An event is a signature with the void type as its result and nothing to evaluate or
        // check, so it goes the same way as a function.
        return CreateFunction(name, ZEFParmDictionary::VoidType, nullptr, nullptr,
                              ZEFIDruSignature::Mode::Event);
    }

    // Answers a plain function, which needs nothing from this factory and can be kept by
    // signatures.
    ZEFDruChecker GetStandardMagnitudeChecker() const override { return HaveOneDimension; }

    void AddConstant(const ZEFIDruParm_var& constant) override {
        // The key is the type's name and then the constant's. A second constant with both the same
        // replaces the first, while a Real and a LENGTH of one name stand side by side. The
        // constant must not be null and must have a type, since both are used here.
        _constants[{constant->Type()->Name(), constant->Name()}] = constant;
    }

    ZEFListValZEFBaseUnknown_var Constants() const override {
        ZEFListValZEFBaseUnknown_var constants;
        // The map is sorted, so the constants come by type name and then by name, whatever order
        // they were added in. The list is built anew for each call, and changing it leaves the
        // factory's own constants as they are.
        for (const auto& [typeAndName, constant] : _constants) constants.Append(constant);
        return constants;
    }

    // There are no built-in functions, so all of them come from the configured libraries.
    void InitMethods() override {
        // Leaves before the flag is touched, so a call that comes too early costs nothing and a
        // later one can still load the libraries.
        if (!ZEFDruDictionary::UnitsInitialized() || ZEFDruDictionary::GetDynamicLibrairies() != 1)
            return;
        // The flag is set before the load starts. A call that arrives during the load therefore
        // does not start another, and a load that fails is not tried again.
        if (!std::exchange(_librariesRequested, true))
            ZEFDruDictionary::GetDictionary().LoadLibraryWhithoutInitMethods(nullptr);
    }

    ZEFIDruInst_var Evaluate(const ZEFUnicodeString&, const ZEFIDruMagnitude_var&) override {
        // Callers must be ready for null whatever the expression.
        return nullptr;
    }

private:
    std::map<std::pair<ZEFUnicodeString, ZEFUnicodeString>, ZEFIDruParm_var> _constants;
    bool _librariesRequested = false;
};

ZEF_REGISTER(Implementation<ZEFHostArg, ZEFIDruArg>());
ZEF_REGISTER(Implementation<ZEFHostSignature, ZEFIDruSignature>());
// Registered as a data extension because the factory has members of its own, the constants and the
// flag, that must last between calls.
ZEF_REGISTER(DataExtension<ZEFHostFunctionFactory, ZEFIDruFunctionFactory>("ZEFDruUsrFactory"));

}  // namespace
