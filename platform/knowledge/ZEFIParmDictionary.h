// The basic types, magnitudes and units, for libraries that do not link against the engine.
// What is not found comes back as an empty handle.
#pragma once

#include <platform/collections/Lists.h>
#include <platform/knowledge/ZEFDru.h>

ZEF_DECLARE_HANDLE(ZEFIDruMagnitude);
ZEF_DECLARE_HANDLE(ZEFIDruParmFactory);
ZEF_DECLARE_HANDLE(ZEFIDruType);
ZEF_DECLARE_HANDLE(ZEFIDruUnit);
ZEF_DECLARE_HANDLE(ZEFIParmDictionary);

class ZEFIParmDictionary : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIParmDictionary, ZEFBaseUnknown)

public:
    // Starts the language on its first call.
    virtual ZEFIDruParmFactory_var GetVolatileFactory() const = 0;

    // These are empty until the language has started.
    virtual ZEFIDruType_var GetRealType() const = 0;
    virtual ZEFIDruType_var GetIntegerType() const = 0;
    virtual ZEFIDruType_var GetStringType() const = 0;
    virtual ZEFIDruType_var GetBooleanType() const = 0;
    virtual ZEFIDruType_var GetLengthType() const = 0;
    virtual ZEFIDruType_var GetAngleType() const = 0;
    virtual ZEFIDruType_var GetVoidType() const = 0;
    virtual ZEFIDruType_var GetFeatureType() const = 0;
    virtual ZEFIDruType_var GetEnumType() const = 0;
    virtual ZEFIDruType_var GetDimensionType() const = 0;
    virtual ZEFIDruType_var GetLiteralType() const = 0;
    virtual ZEFIDruType_var GetListType() const = 0;

    virtual ZEFIDruMagnitude_var FindMagnitude(const ZEFUnicodeString& name) const = 0;
    virtual ZEFIDruUnit_var FindUnit(const ZEFUnicodeString& name) const = 0;
    virtual ZEFIDruUnit_var FindUnitBySymbol(const ZEFUnicodeString& symbol) const = 0;
    virtual ZEFIDruType_var FindType(const ZEFUnicodeString& name) const = 0;

    // The type of that name, made and registered when there is none.
    virtual ZEFIDruType_var CreateType(const ZEFUnicodeString& name,
                                       const ZEFIDruType_var& superType,
                                       const ZEFUnicodeString& userName) = 0;
    virtual void AddType(const ZEFIDruType_var& type) = 0;

    // Loads the plug-in library of that class name or, for null, the configured ones.
    virtual ZEFDru::Boolean LoadLibrary(const char* library) = 0;
    virtual void RemoveType(const ZEFIDruType_var& type) = 0;

    // Replaces the content of the list, which may be null.
    virtual void Magnitudes(ZEFListValZEFBaseUnknown_var* magnitudes) const = 0;
};
