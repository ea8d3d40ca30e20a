// The session dictionary of the knowledge language, one for the process. It starts the language,
// fronts the type registry, loads plug-in libraries, tells listeners, and resets it all.
#pragma once

#include <pelmarix/types/ZEFDruContext.h>
#include <platform/collections/Lists.h>

class ZEFDelayedMsgCmd;
ZEF_DECLARE_HANDLE(ZEFIContainer);
ZEF_DECLARE_HANDLE(ZEFIDruMagnitude);
ZEF_DECLARE_HANDLE(ZEFIDruUnit);
ZEF_DECLARE_HANDLE(ZEFIInstance);
ZEF_DECLARE_HANDLE(ZEFIType);
ZEF_DECLARE_HANDLE(ZEFITypeDictionaryListener);

using ZEFListValZEFIDruType_var = ZEFListOf<ZEFIDruType_var>;
using ZEFListValZEFIType_var = ZEFListOf<ZEFIType_var>;

class PELMARIX_EXPORT ZEFDruDictionary : public ZEFDruContext {
public:
    // Making it loads nothing.
    static ZEFDruDictionary& GetDictionary();

    ZEFDruDictionary(const ZEFDruDictionary&) = delete;
    ZEFDruDictionary& operator=(const ZEFDruDictionary&) = delete;
    ~ZEFDruDictionary() override;

    // Start-up and reset.

    // Keeps the literal catalogue's container and starts the language. Only the first call counts.
    virtual void Init(const ZEFIContainer_var& container);
    virtual ZEFIContainer_var Container() const;

    // Makes the built-in types and fills every handle and key, unless that is done.
    void InitStaticForLanguage();
    void InitStatic() { InitStaticForLanguage(); }

    // Whether Init has been called since the last Clear.
    static bool UnitsInitialized();

    // Drops types, packages, listeners and the volatile factory, and empties every handle and key.
    // The settings stay, and the language can start again.
    void Clear();

    // Clears the dictionary; called when the session ends.
    static void Delete();

    // Made on first need. It stays the dictionary's.
    static ZEFDelayedMsgCmd* GetDelayedMsgCmd();

    // Types and units. What is not found comes back empty; the lists stay the dictionary's.

    // Nothing happens when the name is taken. An enumeration gets its constants.
    void AddType(const ZEFIDruType_var& type);
    void RemoveType(const ZEFIDruType_var& type);

    // With `load`, a missing type is looked for again once the language has started and the
    // function factory has loaded its libraries. The package is not used.
    ZEFIDruType_var FindType(const ZEFUnicodeString& name, const char* package = "",
                             bool load = true) const;

    // Gives the unit of a symbol and answers its magnitude.
    ZEFIDruMagnitude_var FindUnit(const ZEFUnicodeString& symbol, ZEFIDruUnit_var& unit) const;
    ZEFIDruUnit_var FindUnit(const ZEFUnicodeString& name) const;

    const ZEFListValZEFBaseUnknown_var* Magnitudes() const;
    const ZEFListValZEFBaseUnknown_var* Types() const;

    // Hands the function factory one parameter for each value. Raises ZEFDruAssertFailed for a type
    // that is no enumeration.
    static void CreateConstantFromEnum(const ZEFIDruType_var& type);

    // The types that a parameter can have; in any mode but 0, with the geometry types.
    const ZEFListValZEFBaseUnknown_var* LiteralTypes(int mode);

    // The same in a list that every call refills.
    const ZEFListValZEFIDruType_var* GetLiteralTypes(int mode);

    // Appends the types shown under that name. E_FAIL when there is none.
    HRESULT FindNLSTypes(const ZEFUnicodeString& displayName, ZEFListValZEFIType_var& types,
                         bool firstOnly) const;

    // The names of all types, one on a line.
    ZEFUnicodeString Trace() const;

    HRESULT GenerateTypesFromDirectory();

    // Listeners. An empty type, and a method that is no signature, give E_INVALIDARG.

    // A listener is held until it is removed or Clear. S_FALSE when it was there already.
    HRESULT AddDictionaryListener(const ZEFITypeDictionaryListener_var& listener);
    HRESULT RemoveDictionaryListener(const ZEFITypeDictionaryListener_var& listener);
    HRESULT AdviseInstanciated(const ZEFIType_var& type, const ZEFIInstance_var& instance);
    HRESULT AdviseTypeAdded(const ZEFIType_var& type);
    HRESULT AdviseTypeUpdated(const ZEFIType_var& type);
    HRESULT AdviseTypeRemoved(const ZEFIType_var& type);
    HRESULT AdviseMethodAdded(const ZEFBaseUnknown_var& method);
    HRESULT AdviseMethodRemoved(const ZEFBaseUnknown_var& method);
    HRESULT Synchronize();

    // Plug-in libraries: creatable classes that answer ZEFIAddTypeLibrary or ZEFIAddLibrary.

    // Loads the library of that class name or, for null, those of the setting. A library is tried
    // once; false when it is unknown or its registration throws, or for null unless dynamic
    // libraries are on.
    ZEFDru::Boolean LoadLibrary(const char* name);
    ZEFDru::Boolean LoadLibraryWhithoutInitMethods(const char* name);

    // The number of libraries that registered without error in this process.
    static int GetNbLoadedLibrairies();
    static void AddLoadedLibrary();

    // 2 or more once everything is loaded; any but 0 keeps FindType from loading.
    int GetInitMethods() const;
    void SetInitMethods(int state);

    // "NONE", "ALL", or class names joined by "_".
    static ZEFUnicodeString GetLoadLibrary();
    static void SetLoadLibrary(const ZEFUnicodeString& setting);

    static ZEFDru::Boolean GetLoadLibraryTraces();
    static void SetLoadLibraryTraces(ZEFDru::Boolean traces);

    int GetLoadTypesDirectory() const;
    void SetLoadTypesDirectory(int loaded);
    static ZEFUnicodeString GetLoadTypesDirectoryPath();
    static void SetLoadTypesDirectoryPath(const ZEFUnicodeString& path);

    // Only 1 lets the libraries of the setting be loaded.
    static int GetDynamicLibrairies();
    static void SetDynamicLibrairies(int dynamic);

private:
    ZEFDruDictionary();

    void InitStaticForMagnitudes();
    HRESULT InternalAddType(const ZEFIDruType_var& type);
    ZEFIDruType_var AddVolatileType(const ZEFUnicodeString& name, const ZEFIDruType_var& superType,
                                    const ZEFUnicodeString& userName);
    void RemoveAll();
    ZEFDru::Boolean InternalLoadLibrary(const char* name);

    ZEFIContainer_var _container;
    ZEFListValZEFBaseUnknown_var _literalTypes;
    ZEFListValZEFBaseUnknown_var _literalAndGeometryTypes;
    ZEFListValZEFBaseUnknown_var _listeners;

    static bool _initialized;
    static ZEFDelayedMsgCmd* _delayedMsgCmd;
    static int _initMethods;
    static ZEFUnicodeString _loadLibrary;
    static ZEFDru::Boolean _loadLibraryTraces;
    static int _loadTypesDirectory;
    static ZEFUnicodeString _loadTypesDirectoryPath;
    static ZEFListValZEFUnicodeString _loadedLibraries;
    static int _nbLoadedLibraries;
};

// Sets the engine up for documents, unless that is done.
extern "C" PELMARIX_EXPORT void InitLiteralDictionary();
