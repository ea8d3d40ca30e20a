// Makes parameters. ZEFParmDictionary::GetVolatileFactory gives the factory of those that live in
// memory; a document's feature container answers this interface for those that it stores.
//
// Numbers are in MKS. When the type cannot be had, the volatile factory raises ZEFDruInvalidType
// and a container's factory answers null.
#pragma once

#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFRelationDefinition.h>

#include <array>

ZEF_DECLARE_HANDLE(ZEFIDruParmFactory);
ZEF_DECLARE_HANDLE(ZEFIDruMagnitude);
ZEF_DECLARE_HANDLE(ZEFIDruMKSUnit);
ZEF_DECLARE_HANDLE(ZEFIDruRelation);
ZEF_DECLARE_HANDLE(ZEFIEnumere);
ZEF_DECLARE_HANDLE(ZEFIList);
ZEF_DECLARE_HANDLE(ZEFISpecObject);
ZEF_DECLARE_HANDLE(ZEFIVisitor);

class ZEFIDruParmFactory : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruParmFactory, ZEFBaseUnknown)

public:
    // The exponents of the base dimensions, in the order of a dimension vector.
    using Exponents = std::array<int, 10>;

    // Called for every feature container. The first call sets the engine up for documents.
    virtual void InitLiteralsContainer() = 0;

    // Makes the factory's container the engine's current one.
    virtual void MakeContainerCurrent() = 0;

    virtual ZEFIDruParm_var CreateString(const ZEFUnicodeString& name,
                                         const ZEFUnicodeString& text) = 0;
    virtual ZEFIDruParm_var CreateInteger(const ZEFUnicodeString& name, int value) = 0;
    virtual ZEFIDruParm_var CreateBoolean(const ZEFUnicodeString& name, ZEFDru::Boolean value) = 0;
    virtual ZEFIDruParm_var CreateReal(const ZEFUnicodeString& name, double value) = 0;
    virtual ZEFIDruParm_var CreateLength(const ZEFUnicodeString& name, double metres) = 0;
    virtual ZEFIDruParm_var CreateAngle(const ZEFUnicodeString& name, double radians) = 0;
    virtual ZEFIDruParm_var CreateTime(const ZEFUnicodeString& name, double seconds) = 0;
    virtual ZEFIDruParm_var CreateMass(const ZEFUnicodeString& name, double kilograms) = 0;

    // A parameter of any type, with the value converted to that type. For an enumeration, an
    // integer is the index of the value, counted from 1.
    virtual ZEFIDruParm_var CreateFromValue(const ZEFIDruType_var& type,
                                            const ZEFUnicodeString& name,
                                            const ZEFIDruInst_var& value) = 0;
    virtual ZEFIDruParm_var CreateFromReal(const ZEFIDruType_var& type,
                                           const ZEFUnicodeString& name, double mksValue) = 0;
    virtual ZEFIDruParm_var CreateFromText(const ZEFIDruType_var& type,
                                           const ZEFUnicodeString& name,
                                           const ZEFUnicodeString& text) = 0;
    virtual ZEFIDruParm_var CreateFromInteger(const ZEFIDruType_var& type,
                                              const ZEFUnicodeString& name, int value) = 0;

    // A parameter of any type, lists and objects included, without a value. Null for a null type.
    virtual ZEFIDruParm_var CreateOfType(const ZEFIDruType_var& type,
                                         const ZEFUnicodeString& name) = 0;

    // Dimension vectors: with all exponents given, with one, and without dimension.
    virtual ZEFIDruMKSUnit_var CreateDimensionVector(const Exponents& exponents) = 0;
    virtual ZEFIDruMKSUnit_var CreateDimensionVector(int index, int exponent) = 0;
    virtual ZEFIDruMKSUnit_var CreateDimensionlessVector() = 0;

    // The engine's factories raise ZEFDruNotYetImplemented for these two.
    virtual ZEFIDruMagnitude_var CreateMagnitude(const ZEFUnicodeString& name) = 0;
    virtual ZEFIDruUnit_var CreateUnit(const ZEFUnicodeString& name) = 0;

    // Only the volatile factory makes types.
    virtual ZEFIEnumere_var CreateEnumereType(const ZEFUnicodeString& name,
                                              const ZEFListValZEFUnicodeString& values) = 0;

    // A manipulator on a real parameter of its own.
    virtual ZEFIParmManipulator_var CreateParmManipulator() = 0;

    // Forwarded, like every creator of relations and lists here, to the operation of the same name
    // of the object's ZEFIDruRelationFactory. Without one they throw the error of an empty handle.
    virtual ZEFIDruRelation_var CreateRule(const ZEFRelationDefinition& definition) = 0;
    virtual ZEFIDruRelation_var CreateFormula(const ZEFRelationDefinition& definition) = 0;
    virtual ZEFIDruRelation_var CreateCheck(const ZEFRelationDefinition& definition) = 0;
    virtual ZEFIDruRelation_var CreateTable(const ZEFRelationDefinition& definition) = 0;
    virtual ZEFIDruRelation_var CreateLaw(const ZEFRelationDefinition& definition) = 0;
    virtual ZEFIDruRelation_var CreateRelation(const ZEFRelationDefinition& definition,
                                               int kind) = 0;

    // A volatile parameter that holds an object: an unset one of a given type, or an unnamed one
    // that holds the given object and has its type.
    virtual ZEFIDruParm_var CreateObjectParmOfType(const ZEFIDruType_var& type,
                                                   const ZEFUnicodeString& name) = 0;
    virtual ZEFIDruParm_var CreateObjectParm(const ZEFBaseUnknown_var& object) = 0;

    // Called for a container that has been loaded, to bring its parameters back to life.
    virtual void InitAndWakeUp() = 0;

    // A stored parameter that finds its target by a path of names. Null from the volatile factory.
    virtual ZEFIDruParm_var CreateRelativeParameter(const ZEFUnicodeString& relativePath) = 0;

    // Forwarded to the object's ZEFITxoInternalFactory.
    virtual ZEFBaseUnknown_var CreateInternalObject(const ZEFUnicodeString& name, int kind,
                                                    const ZEFBaseUnknown_var& owner) = 0;

    // Forwarded.
    virtual ZEFIDruRelation_var CopyRelation(const ZEFIDruRelation_var& relation) = 0;

    // A parameter of this factory with the source's type and value and, if asked and it is stored,
    // a copy of the formula that valuates it.
    virtual ZEFIDruParm_var CopyParameter(const ZEFIDruParm_var& source,
                                          ZEFDru::Boolean withRelation) = 0;

    // Forwarded.
    virtual ZEFIDruRelation_var CreateAction(const ZEFRelationDefinition& definition) = 0;
    virtual ZEFIDruRelation_var CreateEquations(const ZEFRelationDefinition& definition) = 0;

    // Makes the container follow undo and redo, and marks its stale external parameters.
    virtual void InitUndoAndParameterSets() = 0;

    // A volatile parameter that stands for another one, which is found at a technical path.
    virtual ZEFIDruParm_var CreateTechnoParm(const ZEFIDruType_var& type,
                                             const ZEFUnicodeString& name,
                                             const ZEFUnicodeString& technicalPath,
                                             const ZEFIDruParm_var& finalParameter) = 0;

    // A placeholder for a feature of that type which is no longer there. Null from the volatile
    // factory.
    virtual ZEFISpecObject_var CreateDeletedFeature(const ZEFIDruType_var& type,
                                                    const ZEFUnicodeString& name) = 0;

    // Forwarded. The list is a parameter too.
    virtual ZEFIList_var CreateList(const ZEFUnicodeString& name) = 0;

    // A visitor that appends to the caller's list every object that answers the interface.
    virtual ZEFIVisitor_var CreateStandardVisitor(ZEFIID interfaceId,
                                                  ZEFListValZEFBaseUnknown_var* found) = 0;

    // The engine's factories raise ZEFDruNotYetImplemented.
    virtual ZEFIDruParm_var CreateArray(const ZEFUnicodeString& name) = 0;

    // Where the typed creators end. The type is given by name or by object, not both; the value
    // may be null.
    virtual ZEFIDruParm_var CreateParameter(const ZEFUnicodeString& typeName,
                                            const ZEFIDruType_var& type,
                                            const ZEFUnicodeString& name,
                                            const ZEFIDruInst_var& value) = 0;

    virtual ZEFDru::Boolean IsVolatile() const = 0;
};
