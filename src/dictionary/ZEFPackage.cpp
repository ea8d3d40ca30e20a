#include <pelmarix/dictionary/ZEFPackage.h>
#include <platform/knowledge/ZEFIType.h>
#include <platform/resources/ZEFRscCatalog.h>

ZEFPackage::ZEFPackage(const ZEFListValZEFUnicodeString& prerequisites)
    : _prerequisites(prerequisites) {}

void ZEFPackage::InsertType(const ZEFIType_var& type, bool browsable) {
    ZEF_ASSERT_AS(type, "iType != NULL_var");
    ZEF_ASSERT_AS(!HasMethods(), "m_methods.Size() == 0");
    _types.try_emplace(type->Name(), Entry{type, browsable});
}

HRESULT ZEFPackage::InsertMethod(const ZEFBaseUnknown_var& method) {
    if (!_types.empty()) return E_FAIL;
    _methods.Append(method);
    return S_OK;
}

void ZEFPackage::RemoveType(const ZEFUnicodeString& name) {
    _types.erase(name);
}

ZEFIType_var ZEFPackage::FindType(const ZEFUnicodeString& name) const {
    const auto found = _types.find(name);
    return found == _types.end() ? nullptr : found->second.type;
}

HRESULT ZEFPackage::FindNLSTypes(const ZEFUnicodeString& displayName,
                                 ZEFListValZEFIType_var& types) const {
    const int sizeBefore = types.Size();
    for (const auto& [name, entry] : _types)
        if (entry.type->UserName() == displayName) types.Append(entry.type);
    return types.Size() > sizeBefore ? S_OK : E_FAIL;
}

void ZEFPackage::ListTypes(bool all, ZEFListValZEFIType_var& types) const {
    for (const auto& [name, entry] : _types)
        if (all || entry.browsable) types.Append(entry.type);
}

HRESULT ZEFPackage::ListMethods(ZEFListValZEFBaseUnknown_var& methods) const {
    methods.Append(_methods);
    return S_OK;
}

bool ZEFPackage::IsEmpty() const {
    const bool isTypesEmpty = _types.empty();
    const bool isMethodsEmpty = !HasMethods();
    ZEF_ASSERT(isTypesEmpty || isMethodsEmpty);  // A package holds types or methods, never both.
    return isTypesEmpty && isMethodsEmpty;
}

ZEFUnicodeString ZEFPackage::GetImplFromPackage(const ZEFUnicodeString& package) {
    return ZEFRscCatalog::BuildResource("ZEFPackage" + package.ReplaceAll(" ", "_"),
                                        "PackageImplementation");
}
