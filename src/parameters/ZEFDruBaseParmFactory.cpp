/*
 * Creates parameters, dimension vectors and relations. The creators of valued parameters turn the
 * C++ value into an engine value with Bind, then hand it to CreateParameter with either a type
 * name or a type object. Object parameters and parameters with a technical path are made directly,
 * without CreateParameter. Relations, lists and internal objects are not built here: those calls
 * go on to other factory interfaces that the same object answers.
 */
#include <pelmarix/errors/ZEFDruRaiseExc.h>
#include <pelmarix/parameters/ZEFDruBaseParmFactory.h>
#include <pelmarix/parameters/ZEFDruParmSpec.h>
#include <pelmarix/parameters/ZEFDruParmTechno.h>
#include <pelmarix/parameters/ZEFStdVisitor.h>
#include <pelmarix/types/BasicTypeNames.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <pelmarix/units/ZEFDruMKSUnit.h>
#include <pelmarix/values/ZEFDruUsrFactory.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/knowledge/ZEFIDruRelationFactory.h>
#include <platform/knowledge/ZEFITxoInternalFactory.h>

namespace {

// The static type of the argument picks the overload of the engine's Bind, so an int and a double
// give different values: 3 and 3.0 are not interchangeable here. The factory is asked for at each
// call and not kept.
template <class Value>
ZEFIDruInst_var Bind(const Value& value) {
    return ZEFDruUsrFactory::Current()->Bind(value);
}

}  // namespace

// The creators of basic types give a type name and a null type; the CreateFrom family below does
// the reverse, with an empty name and the caller's type.
ZEFIDruParm_var ZEFDruBaseParmFactory::CreateString(const ZEFUnicodeString& name,
                                                    const ZEFUnicodeString& text) {
    return CreateParameter(DruStringStr, nullptr, name, Bind(text));
}

ZEFIDruParm_var ZEFDruBaseParmFactory::CreateInteger(const ZEFUnicodeString& name, int value) {
    return CreateParameter(DruIntegerStr, nullptr, name, Bind(value));
}

ZEFIDruParm_var ZEFDruBaseParmFactory::CreateBoolean(const ZEFUnicodeString& name,
                                                     ZEFDru::Boolean value) {
    return CreateParameter(DruBooleanStr, nullptr, name, Bind(value));
}

ZEFIDruParm_var ZEFDruBaseParmFactory::CreateReal(const ZEFUnicodeString& name, double value) {
    return CreateParameter(DruRealStr, nullptr, name, Bind(value));
}

// The number is bound as it comes, with no conversion, so it must already be in metres: 25 mm is
// passed as 0.025. The type name tells CreateParameter that this real is a length.
ZEFIDruParm_var ZEFDruBaseParmFactory::CreateLength(const ZEFUnicodeString& name, double metres) {
    return CreateParameter("LENGTH", nullptr, name, Bind(metres));
}

// Radians, whatever unit is shown to the user: 180 degrees is passed as about 3.14159.
ZEFIDruParm_var ZEFDruBaseParmFactory::CreateAngle(const ZEFUnicodeString& name, double radians) {
    return CreateParameter("ANGLE", nullptr, name, Bind(radians));
}

// Seconds, so two minutes is passed as 120.
ZEFIDruParm_var ZEFDruBaseParmFactory::CreateTime(const ZEFUnicodeString& name, double seconds) {
    return CreateParameter("TIME", nullptr, name, Bind(seconds));
}

// Kilograms, the MKS unit, and not grams: 500 g is passed as 0.5.
ZEFIDruParm_var ZEFDruBaseParmFactory::CreateMass(const ZEFUnicodeString& name, double kilograms) {
    return CreateParameter("MASS", nullptr, name, Bind(kilograms));
}

// The one creator of this family that does not call Bind, as the caller already has an engine
// value.
ZEFIDruParm_var ZEFDruBaseParmFactory::CreateFromValue(const ZEFIDruType_var& type,
                                                       const ZEFUnicodeString& name,
                                                       const ZEFIDruInst_var& value) {
    return CreateParameter({}, type, name, value);
}

// The number is in the MKS unit of the type: for a length type, 0.025 means 25 mm. Nothing here
// checks that the type takes a real.
ZEFIDruParm_var ZEFDruBaseParmFactory::CreateFromReal(const ZEFIDruType_var& type,
                                                      const ZEFUnicodeString& name,
                                                      double mksValue) {
    return CreateParameter({}, type, name, Bind(mksValue));
}

// The text is bound as a string whatever the type is; it is not parsed here.
ZEFIDruParm_var ZEFDruBaseParmFactory::CreateFromText(const ZEFIDruType_var& type,
                                                      const ZEFUnicodeString& name,
                                                      const ZEFUnicodeString& text) {
    return CreateParameter({}, type, name, Bind(text));
}

// Binds an int and not a double, which matters for types whose value is an index or a count.
ZEFIDruParm_var ZEFDruBaseParmFactory::CreateFromInteger(const ZEFIDruType_var& type,
                                                         const ZEFUnicodeString& name, int value) {
    return CreateParameter({}, type, name, Bind(value));
}

// Gives the parameter its type and name but no value; a caller that has one must valuate the
// parameter afterwards, as CreateObjectParm does.
ZEFIDruParm_var ZEFDruBaseParmFactory::CreateObjectParmOfType(const ZEFIDruType_var& type,
                                                              const ZEFUnicodeString& name) {
    return ZEFMake<ZEFDruParmSpec>(type, name, ZEFDru::True, ZEFDru::False);
}

ZEFIDruParm_var ZEFDruBaseParmFactory::CreateObjectParm(const ZEFBaseUnknown_var& object) {
    // Without an object there is no value to take a type from, so the parameter gets the undefined
    // type and is left without a value.
    if (!object) return CreateObjectParmOfType(ZEFDruContext::UndefinedType, {});

    const ZEFIDruInst_var value = Bind(object);
    // The type comes from the bound value, so Bind has to run first; that way the parameter and
    // the value it receives next agree on the type. The parameter has no name.
    ZEFIDruParm_var parameter = CreateObjectParmOfType(value->Type(), {});
    parameter->Valuate(value);
    return parameter;
}

ZEFIDruParm_var ZEFDruBaseParmFactory::CreateTechnoParm(const ZEFIDruType_var& type,
                                                        const ZEFUnicodeString& name,
                                                        const ZEFUnicodeString& technicalPath,
                                                        const ZEFIDruParm_var& finalParameter) {
    // The constructor takes the technical path before the name, the reverse of this method's
    // order. Both are texts, so swapping them would still compile and only show at run time.
    return ZEFMake<ZEFDruParmTechno>(type, technicalPath, name, ZEFDru::True, finalParameter);
}

// The place in the array is the index of the dimension: exponents that begin 1, 0, -2 set index 0
// to 1, index 1 to 0 and index 2 to -2. Zeros are written too, so no entry depends on what a new
// vector starts with.
ZEFIDruMKSUnit_var ZEFDruBaseParmFactory::CreateDimensionVector(const Exponents& exponents) {
    const auto vector = ZEFMake<ZEFDruMKSUnit>();
    for (std::size_t index = 0; index < exponents.size(); ++index)
        vector->SetExponent(static_cast<int>(index), exponents[index]);
    return vector;
}

// Sets one exponent and leaves the others as the new vector has them: index 0 with exponent 2 is a
// square of the first dimension. The index is passed on unchecked.
ZEFIDruMKSUnit_var ZEFDruBaseParmFactory::CreateDimensionVector(int index, int exponent) {
    const auto vector = ZEFMake<ZEFDruMKSUnit>();
    vector->SetExponent(index, exponent);
    return vector;
}

ZEFIDruMKSUnit_var ZEFDruBaseParmFactory::CreateDimensionlessVector() {
    return ZEFDruMKSUnit::CreateDimensionlessMKS(true);
}

ZEFIParmManipulator_var ZEFDruBaseParmFactory::CreateParmManipulator() {
    return ZEFDruValueServices::CreateManipulator(nullptr);
}

// The caller supplies the list that the visitor is given for its finds, and keeps ownership of it
// as far as this method goes.
ZEFIVisitor_var ZEFDruBaseParmFactory::CreateStandardVisitor(ZEFIID interfaceId,
                                                             ZEFListValZEFBaseUnknown_var* found) {
    return ZEFDruCreateStandardVisitor(interfaceId, found);
}

ZEFIDruMagnitude_var ZEFDruBaseParmFactory::CreateMagnitude(const ZEFUnicodeString&) {
    ZEF_RAISE(NotYetImplemented);
}

ZEFIDruUnit_var ZEFDruBaseParmFactory::CreateUnit(const ZEFUnicodeString&) {
    ZEF_RAISE(NotYetImplemented);
}

ZEFIDruParm_var ZEFDruBaseParmFactory::CreateArray(const ZEFUnicodeString&) {
    ZEF_RAISE(NotYetImplemented);
}

// Asks this same object for its ZEFIDruRelationFactory interface and uses the answer unchecked, so
// the object must answer it. The other relation creators, CopyRelation and CreateList rest on the
// same rule.
ZEFIDruRelation_var ZEFDruBaseParmFactory::CreateRule(const ZEFRelationDefinition& definition) {
    return ZEFIDruRelationFactory_var(this)->CreateRule(definition);
}

ZEFIDruRelation_var ZEFDruBaseParmFactory::CreateFormula(const ZEFRelationDefinition& definition) {
    return ZEFIDruRelationFactory_var(this)->CreateFormula(definition);
}

ZEFIDruRelation_var ZEFDruBaseParmFactory::CreateCheck(const ZEFRelationDefinition& definition) {
    return ZEFIDruRelationFactory_var(this)->CreateCheck(definition);
}

ZEFIDruRelation_var ZEFDruBaseParmFactory::CreateTable(const ZEFRelationDefinition& definition) {
    return ZEFIDruRelationFactory_var(this)->CreateTable(definition);
}

ZEFIDruRelation_var ZEFDruBaseParmFactory::CreateLaw(const ZEFRelationDefinition& definition) {
    return ZEFIDruRelationFactory_var(this)->CreateLaw(definition);
}

ZEFIDruRelation_var ZEFDruBaseParmFactory::CreateAction(const ZEFRelationDefinition& definition) {
    return ZEFIDruRelationFactory_var(this)->CreateAction(definition);
}

ZEFIDruRelation_var ZEFDruBaseParmFactory::CreateEquations(
    const ZEFRelationDefinition& definition) {
    return ZEFIDruRelationFactory_var(this)->CreateEquations(definition);
}

ZEFIDruRelation_var ZEFDruBaseParmFactory::CreateRelation(const ZEFRelationDefinition& definition,
                                                          int kind) {
    return ZEFIDruRelationFactory_var(this)->CreateRelation(definition, kind);
}

ZEFIDruRelation_var ZEFDruBaseParmFactory::CopyRelation(const ZEFIDruRelation_var& relation) {
    return ZEFIDruRelationFactory_var(this)->CopyRelation(relation);
}

// A list comes from the relation factory, and not from CreateParameter as the basic types do.
ZEFIList_var ZEFDruBaseParmFactory::CreateList(const ZEFUnicodeString& name) {
    return ZEFIDruRelationFactory_var(this)->CreateList(name);
}

// Needs a different interface of this object, ZEFITxoInternalFactory; an object that answers only
// the relation factory is not enough.
ZEFBaseUnknown_var ZEFDruBaseParmFactory::CreateInternalObject(const ZEFUnicodeString& name,
                                                               int kind,
                                                               const ZEFBaseUnknown_var& owner) {
    return ZEFITxoInternalFactory_var(this)->CreateInternalObject(name, kind, owner);
}
