// The types and methods of the knowledge language, grouped in named packages.
//
// Lists are appended to. An unknown package and a failed search answer E_FAIL unless said
// otherwise. `withPrerequisites` extends a search to the packages that the named ones rely on.
#pragma once

#include <platform/collections/Lists.h>
#include <platform/knowledge/ZEFDru.h>

class ZEFAttributeInfos;
ZEF_DECLARE_HANDLE(ZEFIDruSignature);
ZEF_DECLARE_HANDLE(ZEFIInstance);
ZEF_DECLARE_HANDLE(ZEFIType);
ZEF_DECLARE_HANDLE(ZEFITypeDictionary);
ZEF_DECLARE_HANDLE(ZEFITypeDictionaryListener);

using ZEFListValZEFIType_var = ZEFListOf<ZEFIType_var>;
using ZEFListValZEFAttributeInfos = ZEFListOf<ZEFAttributeInfos>;
using ZEFInstanciationFunction = HRESULT (*)(const ZEFIInstance_var& father,
                                             const ZEFUnicodeString& name,
                                             ZEFIInstance_var& instance);

class ZEFITypeDictionary : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFITypeDictionary, ZEFBaseUnknown)

public:
    virtual HRESULT ListPackages(ZEFListValZEFUnicodeString& packages) const = 0;
    virtual HRESULT ListPrerequisites(const ZEFUnicodeString& package,
                                      ZEFListValZEFUnicodeString& prerequisites) const = 0;

    // Loads the libraries of the prerequisites. E_FAIL when the name is taken.
    virtual HRESULT CreatePackage(const ZEFUnicodeString& package,
                                  const ZEFListValZEFUnicodeString& prerequisites) = 0;
    virtual HRESULT RemovePackage(const ZEFUnicodeString& package) = 0;

    // These two pass over unknown packages.
    virtual HRESULT ListTypesForPackage(const ZEFUnicodeString& package,
                                        ZEFListValZEFIType_var& types,
                                        bool withPrerequisites) const = 0;
    virtual HRESULT ListTypesForPackages(const ZEFListValZEFUnicodeString& packages,
                                         ZEFListValZEFIType_var& types,
                                         bool withPrerequisites) const = 0;

    // Loads the package's library and its indexed user-defined types. S_OK, even if there are none.
    virtual HRESULT LoadPackage(const ZEFUnicodeString& package) = 0;

    // Makes a type known to the language and, unless its name is empty, to a package. E_FAIL, with
    // nothing registered, when that package holds methods.
    virtual HRESULT AddType(const ZEFIType_var& type, const ZEFUnicodeString& package,
                            bool browsable) = 0;

    virtual HRESULT FindType(const ZEFUnicodeString& name, ZEFIType_var& type) const = 0;
    virtual HRESULT FindNLSType(const ZEFUnicodeString& displayName, ZEFIType_var& type) const = 0;
    virtual HRESULT FindNLSTypes(const ZEFUnicodeString& displayName,
                                 ZEFListValZEFIType_var& types) const = 0;

    // Loads the package first. An empty package name stands for the whole language.
    virtual HRESULT FindTypeInPackage(const ZEFUnicodeString& name, const ZEFUnicodeString& package,
                                      ZEFIType_var& type, bool withPrerequisites) = 0;

    // These two fall back on the whole language when no package has a match.
    virtual HRESULT FindNLSTypeInPackages(const ZEFUnicodeString& displayName,
                                          const ZEFListValZEFUnicodeString& packages,
                                          ZEFIType_var& type, bool withPrerequisites) const = 0;
    virtual HRESULT FindNLSTypesInPackages(const ZEFUnicodeString& displayName,
                                           const ZEFListValZEFUnicodeString& packages,
                                           ZEFListValZEFIType_var& types,
                                           bool withPrerequisites) const = 0;

    // Makes an object type, under "Feature" when no supertype is given. AddType makes it known.
    // The attributes may be null; so may the function, and the instanciator's name may be empty.
    virtual HRESULT CreateType(const ZEFUnicodeString& name, const ZEFUnicodeString& displayName,
                               const ZEFIType_var& superType, ZEFIType_var& type,
                               const ZEFListValZEFAttributeInfos* attributes,
                               const ZEFUnicodeString& instanciator) = 0;
    virtual HRESULT CreateType(const ZEFUnicodeString& name, const ZEFUnicodeString& displayName,
                               const ZEFIType_var& superType, ZEFIType_var& type,
                               const ZEFListValZEFAttributeInfos* attributes,
                               ZEFInstanciationFunction instanciate) = 0;

    // E_FAIL for a type that is not an object type.
    virtual HRESULT UpdateTypeAttributes(const ZEFUnicodeString& name,
                                         const ZEFUnicodeString& package,
                                         const ZEFListValZEFAttributeInfos* attributes) = 0;

    // These tell the listeners. E_INVALIDARG for an empty type.
    virtual HRESULT AdviseInstanciated(const ZEFIType_var& type,
                                       const ZEFIInstance_var& instance) = 0;
    virtual HRESULT AdviseTypeAdded(const ZEFIType_var& type) = 0;
    virtual HRESULT AdviseTypeUpdated(const ZEFIType_var& type) = 0;
    virtual HRESULT AdviseTypeRemoved(const ZEFIType_var& type) = 0;

    // Asks the listeners to catch up. The first call of a process loads the configured libraries.
    virtual HRESULT Synchronize() = 0;

    // A listener is held until it is removed. S_FALSE when it was there already.
    virtual HRESULT AddDictionaryListener(const ZEFITypeDictionaryListener_var& listener) = 0;
    virtual HRESULT RemoveDictionaryListener(const ZEFITypeDictionaryListener_var& listener) = 0;

    // E_FAIL when the package holds types.
    virtual HRESULT AddMethod(const ZEFBaseUnknown_var& method,
                              const ZEFUnicodeString& package) = 0;
    virtual HRESULT ListMethodsForPackage(const ZEFUnicodeString& package,
                                          ZEFListValZEFBaseUnknown_var& methods) const = 0;
    virtual HRESULT ListMethodsForPackages(const ZEFListValZEFUnicodeString& packages,
                                           ZEFListValZEFBaseUnknown_var& methods) const = 0;

    // These tell the listeners. E_INVALIDARG for what is not a signature.
    virtual HRESULT AdviseMethodAdded(const ZEFBaseUnknown_var& method) = 0;
    virtual HRESULT AdviseMethodRemoved(const ZEFBaseUnknown_var& method) = 0;

    virtual HRESULT FindPackageOfType(const ZEFIType_var& type, ZEFUnicodeString& package) = 0;

    // The event of that name whose first argument has a type that the instance supports.
    // E_INVALIDARG for an empty name or an object that is no instance.
    virtual HRESULT FindEventForInstance(const ZEFBaseUnknown_var& object,
                                         const ZEFUnicodeString& name,
                                         ZEFIDruSignature_var& event) const = 0;

    // Loads the package when the type is not known yet.
    virtual HRESULT ForcedFindType(const ZEFUnicodeString& name, const ZEFUnicodeString& package,
                                   ZEFIType_var& type) = 0;

    virtual HRESULT ListTypesOfSortForPackage(const ZEFUnicodeString& package,
                                              const ZEFIType_var& sort,
                                              ZEFListValZEFIType_var& types,
                                              bool withPrerequisites) const = 0;
    virtual HRESULT ListTypesOfSortForPackages(const ZEFListValZEFUnicodeString& packages,
                                               const ZEFIType_var& sort,
                                               ZEFListValZEFIType_var& types,
                                               bool withPrerequisites) const = 0;

    // Loads the plug-in library of that class name or, for null, the configured ones.
    virtual ZEFDru::Boolean LoadLibrary(const char* library) = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFITypeDictionary, Impl> final : ZEFITypeDictionary {
    ZEF_DECLARE_ADAPTER(Impl)
    HRESULT ListPackages(ZEFListValZEFUnicodeString& packages) const override {
        return _impl.ListPackages(packages);
    }
    HRESULT ListPrerequisites(const ZEFUnicodeString& package,
                              ZEFListValZEFUnicodeString& prerequisites) const override {
        return _impl.ListPrerequisites(package, prerequisites);
    }
    HRESULT CreatePackage(const ZEFUnicodeString& package,
                          const ZEFListValZEFUnicodeString& prerequisites) override {
        return _impl.CreatePackage(package, prerequisites);
    }
    HRESULT RemovePackage(const ZEFUnicodeString& package) override {
        return _impl.RemovePackage(package);
    }
    HRESULT ListTypesForPackage(const ZEFUnicodeString& package, ZEFListValZEFIType_var& types,
                                bool withPrerequisites) const override {
        return _impl.ListTypesForPackage(package, types, withPrerequisites);
    }
    HRESULT ListTypesForPackages(const ZEFListValZEFUnicodeString& packages,
                                 ZEFListValZEFIType_var& types,
                                 bool withPrerequisites) const override {
        return _impl.ListTypesForPackages(packages, types, withPrerequisites);
    }
    HRESULT LoadPackage(const ZEFUnicodeString& package) override {
        return _impl.LoadPackage(package);
    }
    HRESULT AddType(const ZEFIType_var& type, const ZEFUnicodeString& package,
                    bool browsable) override {
        return _impl.AddType(type, package, browsable);
    }
    HRESULT FindType(const ZEFUnicodeString& name, ZEFIType_var& type) const override {
        return _impl.FindType(name, type);
    }
    HRESULT FindNLSType(const ZEFUnicodeString& displayName, ZEFIType_var& type) const override {
        return _impl.FindNLSType(displayName, type);
    }
    HRESULT FindNLSTypes(const ZEFUnicodeString& displayName,
                         ZEFListValZEFIType_var& types) const override {
        return _impl.FindNLSTypes(displayName, types);
    }
    HRESULT FindTypeInPackage(const ZEFUnicodeString& name, const ZEFUnicodeString& package,
                              ZEFIType_var& type, bool withPrerequisites) override {
        return _impl.FindTypeInPackage(name, package, type, withPrerequisites);
    }
    HRESULT FindNLSTypeInPackages(const ZEFUnicodeString& displayName,
                                  const ZEFListValZEFUnicodeString& packages, ZEFIType_var& type,
                                  bool withPrerequisites) const override {
        return _impl.FindNLSTypeInPackages(displayName, packages, type, withPrerequisites);
    }
    HRESULT FindNLSTypesInPackages(const ZEFUnicodeString& displayName,
                                   const ZEFListValZEFUnicodeString& packages,
                                   ZEFListValZEFIType_var& types,
                                   bool withPrerequisites) const override {
        return _impl.FindNLSTypesInPackages(displayName, packages, types, withPrerequisites);
    }
    HRESULT CreateType(const ZEFUnicodeString& name, const ZEFUnicodeString& displayName,
                       const ZEFIType_var& superType, ZEFIType_var& type,
                       const ZEFListValZEFAttributeInfos* attributes,
                       const ZEFUnicodeString& instanciator) override {
        return _impl.CreateType(name, displayName, superType, type, attributes, instanciator);
    }
    HRESULT CreateType(const ZEFUnicodeString& name, const ZEFUnicodeString& displayName,
                       const ZEFIType_var& superType, ZEFIType_var& type,
                       const ZEFListValZEFAttributeInfos* attributes,
                       ZEFInstanciationFunction instanciate) override {
        return _impl.CreateType(name, displayName, superType, type, attributes, instanciate);
    }
    HRESULT UpdateTypeAttributes(const ZEFUnicodeString& name, const ZEFUnicodeString& package,
                                 const ZEFListValZEFAttributeInfos* attributes) override {
        return _impl.UpdateTypeAttributes(name, package, attributes);
    }
    HRESULT AdviseInstanciated(const ZEFIType_var& type,
                               const ZEFIInstance_var& instance) override {
        return _impl.AdviseInstanciated(type, instance);
    }
    HRESULT AdviseTypeAdded(const ZEFIType_var& type) override {
        return _impl.AdviseTypeAdded(type);
    }
    HRESULT AdviseTypeUpdated(const ZEFIType_var& type) override {
        return _impl.AdviseTypeUpdated(type);
    }
    HRESULT AdviseTypeRemoved(const ZEFIType_var& type) override {
        return _impl.AdviseTypeRemoved(type);
    }
    HRESULT Synchronize() override { return _impl.Synchronize(); }
    HRESULT AddDictionaryListener(const ZEFITypeDictionaryListener_var& listener) override {
        return _impl.AddDictionaryListener(listener);
    }
    HRESULT RemoveDictionaryListener(const ZEFITypeDictionaryListener_var& listener) override {
        return _impl.RemoveDictionaryListener(listener);
    }
    HRESULT AddMethod(const ZEFBaseUnknown_var& method, const ZEFUnicodeString& package) override {
        return _impl.AddMethod(method, package);
    }
    HRESULT ListMethodsForPackage(const ZEFUnicodeString& package,
                                  ZEFListValZEFBaseUnknown_var& methods) const override {
        return _impl.ListMethodsForPackage(package, methods);
    }
    HRESULT ListMethodsForPackages(const ZEFListValZEFUnicodeString& packages,
                                   ZEFListValZEFBaseUnknown_var& methods) const override {
        return _impl.ListMethodsForPackages(packages, methods);
    }
    HRESULT AdviseMethodAdded(const ZEFBaseUnknown_var& method) override {
        return _impl.AdviseMethodAdded(method);
    }
    HRESULT AdviseMethodRemoved(const ZEFBaseUnknown_var& method) override {
        return _impl.AdviseMethodRemoved(method);
    }
    HRESULT FindPackageOfType(const ZEFIType_var& type, ZEFUnicodeString& package) override {
        return _impl.FindPackageOfType(type, package);
    }
    HRESULT FindEventForInstance(const ZEFBaseUnknown_var& object, const ZEFUnicodeString& name,
                                 ZEFIDruSignature_var& event) const override {
        return _impl.FindEventForInstance(object, name, event);
    }
    HRESULT ForcedFindType(const ZEFUnicodeString& name, const ZEFUnicodeString& package,
                           ZEFIType_var& type) override {
        return _impl.ForcedFindType(name, package, type);
    }
    HRESULT ListTypesOfSortForPackage(const ZEFUnicodeString& package, const ZEFIType_var& sort,
                                      ZEFListValZEFIType_var& types,
                                      bool withPrerequisites) const override {
        return _impl.ListTypesOfSortForPackage(package, sort, types, withPrerequisites);
    }
    HRESULT ListTypesOfSortForPackages(const ZEFListValZEFUnicodeString& packages,
                                       const ZEFIType_var& sort, ZEFListValZEFIType_var& types,
                                       bool withPrerequisites) const override {
        return _impl.ListTypesOfSortForPackages(packages, sort, types, withPrerequisites);
    }
    ZEFDru::Boolean LoadLibrary(const char* library) override { return _impl.LoadLibrary(library); }
};
