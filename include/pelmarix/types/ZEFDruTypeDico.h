// The process-wide registry of types, magnitudes, units and feature startups.
//
// It loads itself in two stages: the basic types and the two catalogues at the first lookup, and
// the feature-defined types when all types are asked for while a session exists. A name is looked
// up as given, then in upper case. The pointers and lists that it hands out stay the registry's
// and last until it is cleared.
#pragma once

#include <pelmarix/types/BasicTypeNames.h>
#include <pelmarix/types/ZEFDruKind.h>
#include <platform/collections/Lists.h>

class ZEFDruType;
class ZEFIDruUnit;

class PELMARIX_EXPORT ZEFDruTypeDico {
public:
    ZEFDruTypeDico() = delete;

    // The type of that name, else the unit of that name seen as a type, else null.
    static ZEFIDruType* FindType(const ZEFUnicodeString& name);

    // Null when there is none. Symbols are matched exactly. Both know the units of the magnitudes
    // that were registered when they were first called.
    static ZEFIDruUnit* FindUnit(const ZEFUnicodeString& name);
    static ZEFIDruUnit* FindUnitBySymbol(const ZEFUnicodeString& symbol);

    // The feature startup of that name, or null. Without `load`, only those already known count.
    static ZEFBaseUnknown* FindSU(const ZEFUnicodeString& name, bool load);

    // E_POINTER for null; E_FAIL when the name is taken, in any case.
    static HRESULT AddType(const ZEFIDruType* type);

    // E_FAIL when no type has that name.
    static HRESULT RemoveType(const ZEFUnicodeString& name);

    // Every kind has a basic type but the null kind and the object kind, which must not be given.
    static ZEFIDruType* GetBasicType(ZEFDruKind kind);

    // In the order of registration. The first magnitude is the type "Magnitude" itself, which has
    // neither dimension nor units.
    static const ZEFListValZEFBaseUnknown_var& ListTypes();
    static const ZEFListValZEFBaseUnknown_var& ListMagnitudes();

    // Loads the feature-defined types.
    static void LoadKbTypes();

    // Whether the type, or the engine type of its name, is one that the engine itself defines.
    static bool IsAStandardType(const ZEFIDruType* type);

    // The registered direct sub-types.
    static ZEFListValZEFIDruType_var GetSubTypes(const ZEFDruType& type);

    // Enters a type among the sub-types of its engine supertype, or takes it out. Does nothing
    // until GetSubTypes has been called.
    static void ManageSuperTypeRelation(const ZEFIDruType* type, bool add);

    // Registers a placeholder, with one unit, for a magnitude that the catalogues do not know. The
    // caller has looked the name up in vain.
    static ZEFIDruType_var CreateDummyMagnitude(const ZEFUnicodeString& name);

    // Registers a type of the engine's own under a registered supertype, or under none when that
    // name is empty. It does not load the registry, and its name must be free.
    static ZEFDruType* CreateStandardType(const ZEFUnicodeString& name,
                                          const ZEFUnicodeString& superTypeName);

    // The root container of "Literals.feat"; empty when it cannot be located.
    static ZEFBaseUnknown_var GetLiteralsContainer();

    // Has the next Clear empty a handle, which must last as long as the process.
    static void RegisterStaticVar(ZEFBaseUnknown_var& handle);

    // Drops everything. The next lookup loads the registry again.
    static void Clear();
};
