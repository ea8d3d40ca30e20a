// What stands behind the platform's type dictionary: the packages and the index. The types
// themselves live in the registry, and the listeners in the session dictionary.
#pragma once

#include <pelmarix/dictionary/ZEFPackage.h>
#include <platform/knowledge/ZEFITypeDictionary.h>
#include <platform/knowledge/ZEFTypeDictionaryAdapter.h>

#include <map>
#include <memory>
#include <vector>

class ZEFDruDictionaryIndex;
class ZEFDruDictionaryIndexVisitor;

class ZEFTypeDico : public ZEFTypeDictionaryAdapter {
    ZEF_DECLARE_CLASS(ZEFTypeDico)

public:
    ZEFTypeDico();
    ~ZEFTypeDico() override;

    // ZEFITypeDictionary
    HRESULT ListPackages(ZEFListValZEFUnicodeString& packages) const override;
    HRESULT ListPrerequisites(const ZEFUnicodeString& package,
                              ZEFListValZEFUnicodeString& prerequisites) const;
    HRESULT CreatePackage(const ZEFUnicodeString& package,
                          const ZEFListValZEFUnicodeString& prerequisites);
    HRESULT RemovePackage(const ZEFUnicodeString& package);
    HRESULT ListTypesForPackage(const ZEFUnicodeString& package, ZEFListValZEFIType_var& types,
                                bool withPrerequisites) const;
    HRESULT ListTypesForPackages(const ZEFListValZEFUnicodeString& packages,
                                 ZEFListValZEFIType_var& types, bool withPrerequisites) const;
    HRESULT LoadPackage(const ZEFUnicodeString& package);
    HRESULT AddType(const ZEFIType_var& type, const ZEFUnicodeString& package, bool browsable);
    HRESULT FindType(const ZEFUnicodeString& name, ZEFIType_var& type) const;
    HRESULT FindNLSType(const ZEFUnicodeString& displayName, ZEFIType_var& type) const;
    HRESULT FindNLSTypes(const ZEFUnicodeString& displayName, ZEFListValZEFIType_var& types) const;
    HRESULT FindTypeInPackage(const ZEFUnicodeString& name, const ZEFUnicodeString& package,
                              ZEFIType_var& type, bool withPrerequisites);
    HRESULT FindNLSTypeInPackages(const ZEFUnicodeString& displayName,
                                  const ZEFListValZEFUnicodeString& packages, ZEFIType_var& type,
                                  bool withPrerequisites) const;
    HRESULT FindNLSTypesInPackages(const ZEFUnicodeString& displayName,
                                   const ZEFListValZEFUnicodeString& packages,
                                   ZEFListValZEFIType_var& types, bool withPrerequisites) const;
    HRESULT CreateType(const ZEFUnicodeString& name, const ZEFUnicodeString& displayName,
                       const ZEFIType_var& superType, ZEFIType_var& type,
                       const ZEFListValZEFAttributeInfos* attributes,
                       const ZEFUnicodeString& instanciator);
    HRESULT CreateType(const ZEFUnicodeString& name, const ZEFUnicodeString& displayName,
                       const ZEFIType_var& superType, ZEFIType_var& type,
                       const ZEFListValZEFAttributeInfos* attributes,
                       ZEFInstanciationFunction instanciate);
    HRESULT UpdateTypeAttributes(const ZEFUnicodeString& name, const ZEFUnicodeString& package,
                                 const ZEFListValZEFAttributeInfos* attributes);
    HRESULT AdviseInstanciated(const ZEFIType_var& type, const ZEFIInstance_var& instance);
    HRESULT AdviseTypeAdded(const ZEFIType_var& type);
    HRESULT AdviseTypeUpdated(const ZEFIType_var& type);
    HRESULT AdviseTypeRemoved(const ZEFIType_var& type);
    HRESULT Synchronize();
    HRESULT AddDictionaryListener(const ZEFITypeDictionaryListener_var& listener);
    HRESULT RemoveDictionaryListener(const ZEFITypeDictionaryListener_var& listener);
    HRESULT AddMethod(const ZEFBaseUnknown_var& method, const ZEFUnicodeString& package);
    HRESULT ListMethodsForPackage(const ZEFUnicodeString& package,
                                  ZEFListValZEFBaseUnknown_var& methods) const;
    HRESULT ListMethodsForPackages(const ZEFListValZEFUnicodeString& packages,
                                   ZEFListValZEFBaseUnknown_var& methods) const;
    HRESULT AdviseMethodAdded(const ZEFBaseUnknown_var& method);
    HRESULT AdviseMethodRemoved(const ZEFBaseUnknown_var& method);
    HRESULT FindPackageOfType(const ZEFIType_var& type, ZEFUnicodeString& package);
    HRESULT FindEventForInstance(const ZEFBaseUnknown_var& object, const ZEFUnicodeString& name,
                                 ZEFIDruSignature_var& event) const;
    HRESULT ForcedFindType(const ZEFUnicodeString& name, const ZEFUnicodeString& package,
                           ZEFIType_var& type);
    HRESULT ListTypesOfSortForPackage(const ZEFUnicodeString& package, const ZEFIType_var& sort,
                                      ZEFListValZEFIType_var& types, bool withPrerequisites) const;
    HRESULT ListTypesOfSortForPackages(const ZEFListValZEFUnicodeString& packages,
                                       const ZEFIType_var& sort, ZEFListValZEFIType_var& types,
                                       bool withPrerequisites) const;
    ZEFDru::Boolean LoadLibrary(const char* library);

    // ZEFITypeDictionaryInternal
    HRESULT FindTypeWithIndex(const ZEFUnicodeString& name, ZEFIType_var& type);
    HRESULT ListMethodsByName(const ZEFUnicodeString& name, ZEFListValZEFBaseUnknown_var& methods);
    HRESULT ListInstalledPackages(ZEFListValZEFUnicodeString& packages);
    HRESULT TraverseIndex(ZEFDruDictionaryIndexVisitor& visitor);

    // ZEFIBrowseTypeDictionary
    HRESULT ListBrowsableTypesForPackage(const ZEFUnicodeString& package,
                                         ZEFListValZEFIType_var& types,
                                         bool withPrerequisites) const;
    HRESULT ListBrowsableTypesForPackages(const ZEFListValZEFUnicodeString& packages,
                                          ZEFListValZEFIType_var& types,
                                          bool withPrerequisites) const;

    HRESULT ChangeComponentState(ZEFComponentState from, ZEFComponentState to,
                                 const void* context) override;

    // Made on first need and, unless `DRU_INDEX_INACTIF` is set, told to read the standard files.
    ZEFDruDictionaryIndex& GetIndex();

    bool IsEmpty() const { return _packages.empty(); }

    static void RemoveTypeFromAllPackages(const ZEFUnicodeString& name);

private:
    ZEFHandle<ZEFPackage> FindPackage(const ZEFUnicodeString& name) const;

    // The named packages and, if asked, those they rely on: breadth first, and each once.
    std::vector<ZEFHandle<ZEFPackage>> Walk(const ZEFListValZEFUnicodeString& names,
                                            bool withPrerequisites) const;

    HRESULT SearchDisplayName(const ZEFUnicodeString& displayName,
                              const ZEFListValZEFUnicodeString& packages,
                              ZEFListValZEFIType_var& types, bool withPrerequisites,
                              bool firstOnly) const;
    void LoadImplementation(const ZEFUnicodeString& package) const;

    std::map<ZEFUnicodeString, ZEFHandle<ZEFPackage>> _packages;
    std::unique_ptr<ZEFDruDictionaryIndex> _index;
};
