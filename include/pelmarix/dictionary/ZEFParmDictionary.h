// The front door of the engine: the volatile parameter factory, the basic types, and look-ups of
// types, units and parameters. What is not found, or cannot be made, comes back as an empty handle.
#pragma once

#include <pelmarix/Export.h>
#include <platform/knowledge/ZEFIDruArg.h>
#include <platform/knowledge/ZEFIDruSignature.h>

ZEF_DECLARE_HANDLE(ZEFIDruMagnitude);
ZEF_DECLARE_HANDLE(ZEFIDruParmFactory);
ZEF_DECLARE_HANDLE(ZEFIDruUnit);
ZEF_DECLARE_HANDLE(ZEFIParmPublisher);

// Those that the registry has from the start: X(handle, name).
#define ZEF_PARM_BASIC_TYPES(X)   \
    X(EnumType, "Enumere")        \
    X(RealType, "Real")           \
    X(IntegerType, "Integer")     \
    X(StringType, "String")       \
    X(DimensionType, "Magnitude") \
    X(LengthType, "LENGTH")       \
    X(AngleType, "ANGLE")

// Every type handle of ZEFParmDictionary: X(handle, ...).
#define ZEF_PARM_TYPE_HANDLES(X) \
    ZEF_PARM_BASIC_TYPES(X) X(BooleanType) X(LawType) X(VoidType) X(FeatureType) X(ListType)

class PELMARIX_EXPORT ZEFParmDictionary {
public:
    ZEFParmDictionary() = delete;

    // The factory of parameters that live in memory. The first call starts the language.
    static ZEFIDruParmFactory_var GetVolatileFactory();

    // Drops the volatile factory.
    static void Clear();

    // Whether the engine is set up for documents. A "no" is reported in developer mode.
    static bool IsRelationFeatureFactoryInitialized();
    static void SetRelationFeatureFactoryInitialized(bool initialized);

    static void AddType(const ZEFIDruType_var& type);
    static void RemoveType(const ZEFIDruType_var& type);

    // The list stays the registry's.
    static const ZEFListValZEFBaseUnknown_var* Magnitudes();

    static ZEFIDruType_var FindType(const ZEFUnicodeString& name);
    static ZEFIDruMagnitude_var FindMagnitude(const ZEFUnicodeString& name);
    static ZEFIDruUnit_var FindUnit(const ZEFUnicodeString& name);

    // The type of that name, made and registered when there is none.
    static ZEFIDruType_var CreateType(const ZEFUnicodeString& name,
                                      const ZEFIDruType_var& superType,
                                      const ZEFUnicodeString& userName);

    // Signatures need a function factory. An argument's type must exist; a result's is made.
    static ZEFIDruArg_var CreateArg(const ZEFUnicodeString& name, const ZEFUnicodeString& typeName,
                                    ZEFIDruArg::Mode mode = ZEFIDruArg::Mode::In);
    static ZEFIDruArg_var CreateArg(const ZEFUnicodeString& name, const ZEFIDruType_var& type,
                                    ZEFIDruArg::Mode mode = ZEFIDruArg::Mode::In);
    static ZEFIDruSignature_var CreateFunction(
        const ZEFUnicodeString& name, const ZEFUnicodeString& typeName, ZEFDruEvaluator evaluator,
        ZEFDruChecker checker = nullptr,
        ZEFIDruSignature::Mode mode = ZEFIDruSignature::Mode::Function);
    static ZEFIDruSignature_var CreateFunction(
        const ZEFUnicodeString& name, const ZEFIDruType_var& type, ZEFDruEvaluator evaluator,
        ZEFDruChecker checker = nullptr,
        ZEFIDruSignature::Mode mode = ZEFIDruSignature::Mode::Function);
    static ZEFIDruSignature_var CreateEvent(const ZEFUnicodeString& name);

    // The next four do nothing until the engine is set up for documents.

    // Loads the plug-in library of that class name or, for null, the configured ones.
    static ZEFDru::Boolean LoadLibrary(const char* name);

    // The visible parameter with that name relative to the publisher, back-quotes aside.
    static ZEFIDruParm_var FindParm(const ZEFIParmPublisher_var& publisher,
                                    const ZEFUnicodeString& name, ZEFDru::Boolean recursive);

    // Appends each parameter that a user may see, once; `withFeatures` adds a parameter for each
    // feature. Finds nothing unless the session has an interactive environment.
    static void VisibleParms(const ZEFIParmPublisher_var& publisher,
                             ZEFListValZEFBaseUnknown_var& parameters, ZEFDru::Boolean recursive,
                             bool withFeatures = false);
    static void VisibleRelations(const ZEFIParmPublisher_var& publisher,
                                 ZEFListValZEFBaseUnknown_var& relations,
                                 ZEFDru::Boolean allLevels);

    // Empty until the language starts, and again after it is cleared.
#define ZEF_DECLARE_TYPE(handle, ...) static ZEFIDruType_var handle;
    ZEF_PARM_TYPE_HANDLES(ZEF_DECLARE_TYPE)
#undef ZEF_DECLARE_TYPE
};

// The checker of a function whose arguments and result all have one dimension. False when there is
// no function factory.
PELMARIX_EXPORT ZEFDru::Boolean ZEFDruStandardCheckMagnitude(
    ZEFListValZEFBaseUnknown_var* arguments, ZEFIDruParm_var result,
    const ZEFDruEvalContext* context);
