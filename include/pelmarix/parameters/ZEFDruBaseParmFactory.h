// The part of a parameter factory that does not depend on where the parameters live. A subclass
// writes CreateParameter, where the typed creators end, and what concerns its container.
#pragma once

#include <pelmarix/Export.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>

// Gives callers one creator for each kind of parameter, unit, relation and helper object, so that
// they need not know which container receives the result. The class declares no data members, so
// its creators share no state here and need no order among themselves. Each is an override, so a
// signature can change only together with the one in ZEFIDruParmFactory.
class PELMARIX_EXPORT ZEFDruBaseParmFactory : public ZEFIDruParmFactory {
public:
    ZEFIDruParm_var CreateString(const ZEFUnicodeString& name,
                                 const ZEFUnicodeString& text) override;
    ZEFIDruParm_var CreateInteger(const ZEFUnicodeString& name, int value) override;
    ZEFIDruParm_var CreateBoolean(const ZEFUnicodeString& name, ZEFDru::Boolean value) override;
    ZEFIDruParm_var CreateReal(const ZEFUnicodeString& name, double value) override;
    // This creator and the three after it take the number in the unit that the argument names, not
    // in the unit on display, so callers convert first. A length of 25 mm is passed as 0.025, and
    // an angle of 180 degrees as about 3.14159.
    ZEFIDruParm_var CreateLength(const ZEFUnicodeString& name, double metres) override;
    ZEFIDruParm_var CreateAngle(const ZEFUnicodeString& name, double radians) override;
    ZEFIDruParm_var CreateTime(const ZEFUnicodeString& name, double seconds) override;
    ZEFIDruParm_var CreateMass(const ZEFUnicodeString& name, double kilograms) override;
    ZEFIDruParm_var CreateFromValue(const ZEFIDruType_var& type, const ZEFUnicodeString& name,
                                    const ZEFIDruInst_var& value) override;
    // The number is in MKS units whatever the type. For a length type, 2.0 means two metres even
    // when lengths are shown in millimetres.
    ZEFIDruParm_var CreateFromReal(const ZEFIDruType_var& type, const ZEFUnicodeString& name,
                                   double mksValue) override;
    ZEFIDruParm_var CreateFromText(const ZEFIDruType_var& type, const ZEFUnicodeString& name,
                                   const ZEFUnicodeString& text) override;
    ZEFIDruParm_var CreateFromInteger(const ZEFIDruType_var& type, const ZEFUnicodeString& name,
                                      int value) override;
    ZEFIDruMKSUnit_var CreateDimensionVector(const Exponents& exponents) override;
    // Names a single exponent by its index, where the overload above takes the whole set. A
    // dimension that combines several, such as a speed with length 1 and time -1, needs the other
    // form.
    ZEFIDruMKSUnit_var CreateDimensionVector(int index, int exponent) override;
    // Stands for a pure number, where every exponent is 0.
    ZEFIDruMKSUnit_var CreateDimensionlessVector() override;
    ZEFIDruMagnitude_var CreateMagnitude(const ZEFUnicodeString& name) override;
    ZEFIDruUnit_var CreateUnit(const ZEFUnicodeString& name) override;
    ZEFIParmManipulator_var CreateParmManipulator() override;
    ZEFIDruRelation_var CreateRule(const ZEFRelationDefinition& definition) override;
    ZEFIDruRelation_var CreateFormula(const ZEFRelationDefinition& definition) override;
    ZEFIDruRelation_var CreateCheck(const ZEFRelationDefinition& definition) override;
    ZEFIDruRelation_var CreateTable(const ZEFRelationDefinition& definition) override;
    ZEFIDruRelation_var CreateLaw(const ZEFRelationDefinition& definition) override;
    // The kind is a plain int, so the compiler cannot catch a wrong one, while the creators named
    // after one kind leave no such choice.
    ZEFIDruRelation_var CreateRelation(const ZEFRelationDefinition& definition, int kind) override;
    ZEFIDruParm_var CreateObjectParmOfType(const ZEFIDruType_var& type,
                                           const ZEFUnicodeString& name) override;
    // Takes neither type nor name, only the object, whereas the creator above takes those two and
    // no object.
    ZEFIDruParm_var CreateObjectParm(const ZEFBaseUnknown_var& object) override;
    ZEFBaseUnknown_var CreateInternalObject(const ZEFUnicodeString& name, int kind,
                                            const ZEFBaseUnknown_var& owner) override;
    ZEFIDruRelation_var CopyRelation(const ZEFIDruRelation_var& relation) override;
    ZEFIDruRelation_var CreateAction(const ZEFRelationDefinition& definition) override;
    ZEFIDruRelation_var CreateEquations(const ZEFRelationDefinition& definition) override;
    ZEFIDruParm_var CreateTechnoParm(const ZEFIDruType_var& type, const ZEFUnicodeString& name,
                                     const ZEFUnicodeString& technicalPath,
                                     const ZEFIDruParm_var& finalParameter) override;
    ZEFIList_var CreateList(const ZEFUnicodeString& name) override;
    // The list is passed by pointer to its handle, so the caller provides the variable.
    ZEFIVisitor_var CreateStandardVisitor(ZEFIID interfaceId,
                                          ZEFListValZEFBaseUnknown_var* found) override;
    ZEFIDruParm_var CreateArray(const ZEFUnicodeString& name) override;
};
