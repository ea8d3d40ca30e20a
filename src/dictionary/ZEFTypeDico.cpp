#include "src/dictionary/ZEFTypeDico.h"

#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/index/ZEFDruDictionaryIndex.h>
#include <pelmarix/index/ZEFDruDictionaryIndexElement.h>
#include <pelmarix/index/ZEFDruDictionaryIndexVisitorInstalledPackages.h>
#include <pelmarix/index/ZEFDruDictionaryIndexVisitorMethod.h>
#include <pelmarix/index/ZEFIDruDictionaryIndexElementAccessor.h>
#include <pelmarix/types/ZEFDruAttributesTypeImpl.h>
#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFIBrowseTypeDictionary.h>
#include <platform/knowledge/ZEFIInstance.h>
#include <platform/knowledge/ZEFIType.h>
#include <platform/knowledge/ZEFITypeDictionaryInternal.h>
#include <platform/resources/Environment.h>

#include <algorithm>

ZEF_REGISTER(
    DataExtension<ZEFTypeDico>("ZEFDruRuse")
        .Adapts<ZEFITypeDictionary, ZEFITypeDictionaryInternal, ZEFIBrowseTypeDictionary>());

namespace {

using ElementKind = ZEFDruDictionaryIndex::predefined_types;

ZEFDruDictionary& SessionDictionary() {
    return ZEFDruDictionary::GetDictionary();
}

// Has an element's accessor load whatever its object needs.
ZEFBaseUnknown_var IndexedObject(const ZEFDruDictionaryIndexElement& element) {
    const ZEFIDruDictionaryIndexElementAccessor_var accessor = element.GetAccessorSR();
    ZEFBaseUnknown_var context;
    return accessor ? accessor->getIndexedObject(element, context) : nullptr;
}

// Makes the user-defined types of one package available.
class ZEFTypeDicoPackageLoader final : public ZEFDruDictionaryIndexVisitor {
public:
    explicit ZEFTypeDicoPackageLoader(const ZEFUnicodeString& package) : _package(package.View()) {}

    void visit(ZEFDruDictionaryIndexElement& element) override {
        if (!element.getRepositories().Contains(_package)) return;
        const ZEFBaseUnknown_var accessor = element.GetAccessorSR();
        if (accessor &&
            accessor->GetImpl()->IsAKindOf("ZEFDruDictionaryIndexElementAccessorUDFType"))
            IndexedObject(element);
    }

    int isTypeToBeInspected(ElementKind kind) const override { return kind == ElementKind::Type; }

private:
    ZEFString _package;
};

HRESULT MakeObjectType(const ZEFUnicodeString& name, const ZEFUnicodeString& displayName,
                       const ZEFIType_var& superType, ZEFIType_var& type,
                       const ZEFListValZEFAttributeInfos* attributes,
                       ZEFInstanciationFunction instanciate, const ZEFUnicodeString& instanciator) {
    const ZEFIDruType_var base =
        superType || name == "Feature" ? ZEFIDruType_var(superType) : ZEFDruContext::FeatureType;
    const auto made =
        ZEFDruType::CreateDruType(name, base.Get(), displayName, instanciate, instanciator);
    if (!made || FAILED(made->SetupAttributesInfos(attributes))) return E_FAIL;
    type = made;
    return S_OK;
}

HRESULT TakeOnlyType(const ZEFListValZEFIType_var& found, ZEFIType_var& type) {
    if (found.Size() != 1) return E_FAIL;
    type = found[1];
    return S_OK;
}

bool IsEventOf(const ZEFIDruSignature_var& event, const ZEFIInstance_var& instance) {
    const ZEFListValZEFBaseUnknown_var* arguments = event->Arguments();
    if (!arguments || arguments->IsEmpty()) return false;
    return static_cast<bool>(instance->IsSupporting(ZEFIDruArg_var((*arguments)[1])->Type()));
}

}  // namespace

ZEFTypeDico::ZEFTypeDico() = default;
ZEFTypeDico::~ZEFTypeDico() = default;

HRESULT ZEFTypeDico::ChangeComponentState(ZEFComponentState from, ZEFComponentState to,
                                          const void* context) {
    if (to != ZEFComponentState::Activated) {
        _packages.clear();
        _index.reset();
    }
    return ZEFTypeDictionaryAdapter::ChangeComponentState(from, to, context);
}

// Packages

ZEFHandle<ZEFPackage> ZEFTypeDico::FindPackage(const ZEFUnicodeString& name) const {
    const auto found = _packages.find(name);
    return found == _packages.end() ? nullptr : found->second;
}

std::vector<ZEFHandle<ZEFPackage>> ZEFTypeDico::Walk(const ZEFListValZEFUnicodeString& names,
                                                     bool withPrerequisites) const {
    std::vector<ZEFHandle<ZEFPackage>> queue;
    const auto enqueue = [&](const ZEFListValZEFUnicodeString& more) {
        for (const ZEFUnicodeString& name : more) {
            const ZEFHandle<ZEFPackage> package = FindPackage(name);
            if (package && std::find(queue.begin(), queue.end(), package) == queue.end())
                queue.push_back(package);
        }
    };
    enqueue(names);
    for (std::size_t next = 0; withPrerequisites && next < queue.size(); ++next)
        enqueue(queue[next]->ListPrerequisites());
    return queue;
}

HRESULT ZEFTypeDico::ListPackages(ZEFListValZEFUnicodeString& packages) const {
    for (const auto& [name, package] : _packages) packages.Append(name);
    return S_OK;
}

HRESULT ZEFTypeDico::ListPrerequisites(const ZEFUnicodeString& package,
                                       ZEFListValZEFUnicodeString& prerequisites) const {
    const ZEFHandle<ZEFPackage> found = FindPackage(package);
    if (!found) return E_FAIL;
    prerequisites.Append(found->ListPrerequisites());
    return S_OK;
}

HRESULT ZEFTypeDico::CreatePackage(const ZEFUnicodeString& package,
                                   const ZEFListValZEFUnicodeString& prerequisites) {
    if (_packages.contains(package)) return E_FAIL;
    for (const ZEFUnicodeString& prerequisite : prerequisites) LoadImplementation(prerequisite);
    _packages.try_emplace(package, ZEFMake<ZEFPackage>(prerequisites));
    return S_OK;
}

HRESULT ZEFTypeDico::RemovePackage(const ZEFUnicodeString& package) {
    return _packages.erase(package) != 0 ? S_OK : E_FAIL;
}

void ZEFTypeDico::LoadImplementation(const ZEFUnicodeString& package) const {
    if (_packages.contains(package)) return;
    const ZEFUnicodeString library = ZEFPackage::GetImplFromPackage(package);
    if (!library.IsNull() && library != package && !_packages.contains(library))
        ZEFParmDictionary::LoadLibrary(library.CastToCharPtr());
}

HRESULT ZEFTypeDico::LoadPackage(const ZEFUnicodeString& package) {
    if (const ZEFHandle<ZEFPackage> known = FindPackage(package)) {
        known->IsEmpty();  // Asserts that the package is sound.
        return S_OK;
    }
    LoadImplementation(package);
    ZEFTypeDicoPackageLoader loader(package);
    return TraverseIndex(loader);
}

ZEFDru::Boolean ZEFTypeDico::LoadLibrary(const char* library) {
    return ZEFParmDictionary::LoadLibrary(library);
}

// Making and removing types

HRESULT ZEFTypeDico::CreateType(const ZEFUnicodeString& name, const ZEFUnicodeString& displayName,
                                const ZEFIType_var& superType, ZEFIType_var& type,
                                const ZEFListValZEFAttributeInfos* attributes,
                                const ZEFUnicodeString& instanciator) {
    return MakeObjectType(name, displayName, superType, type, attributes, nullptr, instanciator);
}

HRESULT ZEFTypeDico::CreateType(const ZEFUnicodeString& name, const ZEFUnicodeString& displayName,
                                const ZEFIType_var& superType, ZEFIType_var& type,
                                const ZEFListValZEFAttributeInfos* attributes,
                                ZEFInstanciationFunction instanciate) {
    return MakeObjectType(name, displayName, superType, type, attributes, instanciate, {});
}

HRESULT ZEFTypeDico::AddType(const ZEFIType_var& type, const ZEFUnicodeString& package,
                             bool browsable) {
    if (!type) return E_FAIL;
    if (!package.IsNull()) {
        const ZEFHandle<ZEFPackage> found = FindPackage(package);
        if (!found || found->HasMethods()) return E_FAIL;
        found->InsertType(type, browsable);
    }
    ZEFParmDictionary::AddType(type);
    return S_OK;
}

HRESULT ZEFTypeDico::UpdateTypeAttributes(const ZEFUnicodeString& name,
                                          const ZEFUnicodeString& package,
                                          const ZEFListValZEFAttributeInfos* attributes) {
    ZEFIType_var type;
    ZEF_RETURN_IF_FAILED(FindTypeInPackage(name, package, type, /*withPrerequisites=*/true));
    const ZEFHandle<ZEFDruAttributesTypeImpl> objectType = type;
    if (!objectType || FAILED(objectType->SetupAttributesInfos(attributes))) return E_FAIL;
    return AdviseTypeUpdated(type);
}

void ZEFTypeDico::RemoveTypeFromAllPackages(const ZEFUnicodeString& name) {
    const ZEFHandle<ZEFTypeDico> dico = ZEFGlobalFunctions::GetTypeDictionary();
    if (!ZEF_CHECK(dico)) return;
    for (const auto& [packageName, package] : dico->_packages) package->RemoveType(name);
}

// Listing types

HRESULT ZEFTypeDico::ListTypesForPackage(const ZEFUnicodeString& package,
                                         ZEFListValZEFIType_var& types,
                                         bool withPrerequisites) const {
    return ListTypesForPackages({package}, types, withPrerequisites);
}

HRESULT ZEFTypeDico::ListTypesForPackages(const ZEFListValZEFUnicodeString& packages,
                                          ZEFListValZEFIType_var& types,
                                          bool withPrerequisites) const {
    for (const auto& package : Walk(packages, withPrerequisites))
        package->ListTypes(/*all=*/true, types);
    return S_OK;
}

HRESULT ZEFTypeDico::ListBrowsableTypesForPackage(const ZEFUnicodeString& package,
                                                  ZEFListValZEFIType_var& types,
                                                  bool withPrerequisites) const {
    return ListBrowsableTypesForPackages({package}, types, withPrerequisites);
}

HRESULT ZEFTypeDico::ListBrowsableTypesForPackages(const ZEFListValZEFUnicodeString& packages,
                                                   ZEFListValZEFIType_var& types,
                                                   bool withPrerequisites) const {
    for (const auto& package : Walk(packages, withPrerequisites))
        package->ListTypes(/*all=*/false, types);
    return S_OK;
}

HRESULT ZEFTypeDico::ListTypesOfSortForPackage(const ZEFUnicodeString& package,
                                               const ZEFIType_var& sort,
                                               ZEFListValZEFIType_var& types,
                                               bool withPrerequisites) const {
    return ListTypesOfSortForPackages({package}, sort, types, withPrerequisites);
}

HRESULT ZEFTypeDico::ListTypesOfSortForPackages(const ZEFListValZEFUnicodeString& packages,
                                                const ZEFIType_var& sort,
                                                ZEFListValZEFIType_var& types,
                                                bool withPrerequisites) const {
    ZEFListValZEFIType_var all;
    ListTypesForPackages(packages, all, withPrerequisites);
    for (const ZEFIType_var& type : all)
        if (type->IsaSortOf(sort)) types.Append(type);
    return S_OK;
}

// Finding types

HRESULT ZEFTypeDico::FindType(const ZEFUnicodeString& name, ZEFIType_var& type) const {
    type = SessionDictionary().FindType(name);
    return type ? S_OK : E_FAIL;
}

HRESULT ZEFTypeDico::FindTypeInPackage(const ZEFUnicodeString& name,
                                       const ZEFUnicodeString& package, ZEFIType_var& type,
                                       bool withPrerequisites) {
    if (package.IsNull()) return FindType(name, type);
    LoadPackage(package);
    for (const auto& searched : Walk({package}, withPrerequisites)) {
        type = searched->FindType(name);
        if (type) return S_OK;
    }
    return E_FAIL;
}

HRESULT ZEFTypeDico::ForcedFindType(const ZEFUnicodeString& name, const ZEFUnicodeString& package,
                                    ZEFIType_var& type) {
    if (SUCCEEDED(FindType(name, type))) return S_OK;
    LoadPackage(package);
    return FindType(name, type);
}

HRESULT ZEFTypeDico::FindPackageOfType(const ZEFIType_var& type, ZEFUnicodeString& package) {
    if (!type) return E_FAIL;
    package = {};
    for (const auto& [name, searched] : _packages) {
        if (!searched->FindType(type->Name())) continue;
        package = name;
        return S_OK;
    }
    return E_FAIL;
}

HRESULT ZEFTypeDico::SearchDisplayName(const ZEFUnicodeString& displayName,
                                       const ZEFListValZEFUnicodeString& packages,
                                       ZEFListValZEFIType_var& types, bool withPrerequisites,
                                       bool firstOnly) const {
    bool found = false;
    for (const auto& package : Walk(packages, withPrerequisites)) {
        found |= SUCCEEDED(package->FindNLSTypes(displayName, types));
        if (found && firstOnly) break;
    }
    if (found) return S_OK;
    if (!ZEFDruDictionary::UnitsInitialized()) return E_FAIL;
    return SessionDictionary().FindNLSTypes(displayName, types, firstOnly);
}

HRESULT ZEFTypeDico::FindNLSType(const ZEFUnicodeString& displayName, ZEFIType_var& type) const {
    return FindNLSTypeInPackages(displayName, {}, type, false);
}

HRESULT ZEFTypeDico::FindNLSTypes(const ZEFUnicodeString& displayName,
                                  ZEFListValZEFIType_var& types) const {
    return FindNLSTypesInPackages(displayName, {}, types, false);
}

HRESULT ZEFTypeDico::FindNLSTypeInPackages(const ZEFUnicodeString& displayName,
                                           const ZEFListValZEFUnicodeString& packages,
                                           ZEFIType_var& type, bool withPrerequisites) const {
    ZEFListValZEFIType_var found;
    SearchDisplayName(displayName, packages, found, withPrerequisites, /*firstOnly=*/true);
    return TakeOnlyType(found, type);
}

HRESULT ZEFTypeDico::FindNLSTypesInPackages(const ZEFUnicodeString& displayName,
                                            const ZEFListValZEFUnicodeString& packages,
                                            ZEFListValZEFIType_var& types,
                                            bool withPrerequisites) const {
    return SearchDisplayName(displayName, packages, types, withPrerequisites, /*firstOnly=*/false);
}

// Methods

HRESULT ZEFTypeDico::AddMethod(const ZEFBaseUnknown_var& method, const ZEFUnicodeString& package) {
    const ZEFHandle<ZEFPackage> found = FindPackage(package);
    if (!found) return E_FAIL;
    AdviseMethodAdded(method);
    return found->InsertMethod(method);
}

HRESULT ZEFTypeDico::ListMethodsForPackage(const ZEFUnicodeString& package,
                                           ZEFListValZEFBaseUnknown_var& methods) const {
    const ZEFHandle<ZEFPackage> found = FindPackage(package);
    return found ? found->ListMethods(methods) : E_FAIL;
}

HRESULT ZEFTypeDico::ListMethodsForPackages(const ZEFListValZEFUnicodeString& packages,
                                            ZEFListValZEFBaseUnknown_var& methods) const {
    for (const ZEFUnicodeString& package : packages)
        ZEF_RETURN_IF_FAILED(ListMethodsForPackage(package, methods));
    return S_OK;
}

HRESULT ZEFTypeDico::FindEventForInstance(const ZEFBaseUnknown_var& object,
                                          const ZEFUnicodeString& name,
                                          ZEFIDruSignature_var& event) const {
    const ZEFIInstance_var instance = object;
    if (name.IsNull() || !instance) return E_INVALIDARG;
    ZEFListValZEFBaseUnknown_var events;
    ListMethodsForPackage("ZEFPackageEvents", events);
    for (const ZEFIDruSignature_var candidate : events) {
        if (!candidate || candidate->Name() != name || !IsEventOf(candidate, instance)) continue;
        event = candidate;
        return S_OK;
    }
    return E_FAIL;
}

// The index

ZEFDruDictionaryIndex& ZEFTypeDico::GetIndex() {
    if (!_index) {
        static const bool inactive = ZEFGetEnv("DRU_INDEX_INACTIF").has_value();
        _index = std::make_unique<ZEFDruDictionaryIndex>();
        if (!inactive) _index->load({});
    }
    return *_index;
}

HRESULT ZEFTypeDico::TraverseIndex(ZEFDruDictionaryIndexVisitor& visitor) {
    GetIndex().traverse(visitor);
    return S_OK;
}

HRESULT ZEFTypeDico::FindTypeWithIndex(const ZEFUnicodeString& name, ZEFIType_var& type) {
    if (SUCCEEDED(FindType(name, type))) return S_OK;
    if (const auto element = GetIndex().FindIndex({name.CastToCharPtr(), ElementKind::Type}))
        type = IndexedObject(*element);
    return type ? S_OK : E_FAIL;
}

HRESULT ZEFTypeDico::ListMethodsByName(const ZEFUnicodeString& name,
                                       ZEFListValZEFBaseUnknown_var& methods) {
    ZEFListValZEFBaseUnknown_var loaded;
    for (const auto& [packageName, package] : _packages) package->ListMethods(loaded);
    for (const ZEFIDruSignature_var method : loaded)
        if (method && method->Name() == name) methods.Append(method);

    ZEFDruDictionaryIndexVisitorMethod indexed(name.CastToCharPtr(), methods,
                                               /*reportErrors=*/false);
    TraverseIndex(indexed);
    methods.RemoveDuplicates();
    return S_OK;
}

HRESULT ZEFTypeDico::ListInstalledPackages(ZEFListValZEFUnicodeString& packages) {
    ListPackages(packages);
    ZEFDruDictionaryIndexVisitorInstalledPackages indexed(packages);
    return TraverseIndex(indexed);
}

// Listeners

HRESULT ZEFTypeDico::AddDictionaryListener(const ZEFITypeDictionaryListener_var& listener) {
    return SessionDictionary().AddDictionaryListener(listener);
}

HRESULT ZEFTypeDico::RemoveDictionaryListener(const ZEFITypeDictionaryListener_var& listener) {
    return SessionDictionary().RemoveDictionaryListener(listener);
}

HRESULT ZEFTypeDico::AdviseInstanciated(const ZEFIType_var& type,
                                        const ZEFIInstance_var& instance) {
    return SessionDictionary().AdviseInstanciated(type, instance);
}

HRESULT ZEFTypeDico::AdviseTypeAdded(const ZEFIType_var& type) {
    return SessionDictionary().AdviseTypeAdded(type);
}

HRESULT ZEFTypeDico::AdviseTypeUpdated(const ZEFIType_var& type) {
    return SessionDictionary().AdviseTypeUpdated(type);
}

HRESULT ZEFTypeDico::AdviseTypeRemoved(const ZEFIType_var& type) {
    return SessionDictionary().AdviseTypeRemoved(type);
}

HRESULT ZEFTypeDico::AdviseMethodAdded(const ZEFBaseUnknown_var& method) {
    return SessionDictionary().AdviseMethodAdded(method);
}

HRESULT ZEFTypeDico::AdviseMethodRemoved(const ZEFBaseUnknown_var& method) {
    return SessionDictionary().AdviseMethodRemoved(method);
}

HRESULT ZEFTypeDico::Synchronize() {
    static bool librariesRequested = false;
    if (!std::exchange(librariesRequested, true)) SessionDictionary().LoadLibrary(nullptr);
    return SessionDictionary().Synchronize();
}
