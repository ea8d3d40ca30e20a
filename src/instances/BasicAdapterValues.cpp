// ZEFDruBasicAdapter: the values of attributes, and the types that an instance supports.

#include <pelmarix/dictionary/ZEFDruConstants.h>
#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/instances/ZEFDruBasicAdapter.h>
#include <pelmarix/stored/ZEFDruPrivateServices.h>
#include <platform/component/ZEFObject.h>
#include <platform/features/ZEFIFelExtendable.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/knowledge/ZEFIAttributeAccess.h>
#include <platform/knowledge/ZEFIAttributesDescription.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIInstanceExtension.h>
#include <platform/knowledge/ZEFIList.h>
#include <platform/knowledge/ZEFIValue.h>

std::unordered_map<ZEFUnicodeString, ZEFIAttributeAccess_var> ZEFDruBasicAdapter::_sHashAccessors;

namespace {

ZEFListOf<ZEFIInstanceExtension_var> InstanceExtensions(const ZEFIFelExtendable_var& feature) {
    ZEFListOf<ZEFIInstanceExtension_var> extensions;
    if (feature) extensions.Append(feature->ListExtensions(ZEFIInstanceExtension::ClassId()));
    return extensions;
}

bool IsWritable(const ZEFIDruParm& parameter) {
    using Mode = ZEFIDruParm::UserAccessMode;
    const Mode mode = parameter.UserAccess();
    return (mode == Mode::Full || mode == Mode::Dynamic) && !parameter.IsReadOnly();
}

}  // namespace

ZEFIValue_var ZEFDruBasicAdapter::GetValue(const ZEFUnicodeString& name) const {
    return GetValueInternal(name, kAllSources);
}

ZEFIValue_var ZEFDruBasicAdapter::GetValueInternal(const ZEFUnicodeString& name,
                                                   unsigned sources) const {
    if (sources & kAccessors) {
        if (ZEFIValue_var value = GetValueThroughAccess(name)) return value;
    }
    if (const ZEFIDruParm_var parameter = GetParmFromName(name, sources)) return parameter;
    return sources & kExtensions ? GetExtensionValue(name) : nullptr;
}

ZEFIValue_var ZEFDruBasicAdapter::GetValueThroughAccess(const ZEFUnicodeString& name) const {
    const ZEFIInstance_var instance = this;
    const auto description = instance ? FindAccessDescription(name) : nullptr;
    const ZEFIAttributeAccess_var accessor = description ? GetAccessor(*description) : nullptr;
    return accessor ? accessor->GetValue(instance, name) : nullptr;
}

ZEFIValue_var ZEFDruBasicAdapter::GetExtensionValue(const ZEFUnicodeString& name) const {
    for (const ZEFIInstanceExtension_var& extension : InstanceExtensions(this))
        if (ZEFIValue_var value = extension->GetValue(name)) return value;
    return nullptr;
}

HRESULT ZEFDruBasicAdapter::SetValue(const ZEFUnicodeString& name, const ZEFIValue_var& value) {
    return SetValueInternal(name, value, kAllSources);
}

HRESULT ZEFDruBasicAdapter::SetValueInternal(const ZEFUnicodeString& name,
                                             const ZEFIValue_var& value, unsigned sources) {
    const ZEFIDruParm_var given = value;
    if (!given) return E_FAIL;
    if ((sources & kAccessors) && SUCCEEDED(SetValueThroughAccess(name, value))) return S_OK;

    const ZEFIDruParm_var parameter = GetParmFromName(name, sources);
    if (!parameter) return sources & kExtensions ? SetExtensionValue(name, value) : E_FAIL;
    if (!IsWritable(*parameter)) return E_FAIL;
    parameter->Valuate(given->Value());
    return S_OK;
}

HRESULT ZEFDruBasicAdapter::SetValueThroughAccess(const ZEFUnicodeString& name,
                                                  const ZEFIValue_var& value) {
    const ZEFIInstance_var instance = this;
    if (!instance) return E_NOINTERFACE;
    const auto description = FindAccessDescription(name);
    if (!description || !description->IsWritable()) return E_FAIL;
    const ZEFIAttributeAccess_var accessor = GetAccessor(*description);
    return accessor ? accessor->SetValue(instance, name, value) : E_FAIL;
}

HRESULT ZEFDruBasicAdapter::SetExtensionValue(const ZEFUnicodeString& name,
                                              const ZEFIValue_var& value) {
    for (const ZEFIInstanceExtension_var& extension : InstanceExtensions(this))
        if (SUCCEEDED(extension->SetValue(name, value))) return S_OK;
    return E_FAIL;
}

// A supported type's description comes before the object's own.
std::unique_ptr<ZEFAttributeInfos> ZEFDruBasicAdapter::FindAccessDescription(
    const ZEFUnicodeString& name) const {
    std::unique_ptr<ZEFAttributeInfos> description;
    if (SUCCEEDED(FindInTypes(name, description))) return description;
    return checkAttribute(this, name);
}

ZEFIAttributeAccess_var ZEFDruBasicAdapter::GetAccessor(const ZEFAttributeInfos& description) {
    const ZEFUnicodeString& className = description.GetAttributeAccess();
    if (className.IsNull()) return nullptr;
    if (const auto known = _sHashAccessors.find(className); known != _sHashAccessors.end())
        return known->second;

    ZEFIAttributeAccess_var accessor = ZEFCreateClassInstance(className.View());
    if (accessor) _sHashAccessors.emplace(className, accessor);
    return accessor;
}

void ZEFDruBasicAdapter::CleanAccessors() {
    _sHashAccessors.clear();
}

ZEFIValue_var ZEFDruBasicAdapter::CreateZEFIValueFromList(
    const ZEFUnicodeString& name, const ZEFListValZEFBaseUnknown_var& objects) {
    const ZEFIDruParmFactory_var volatileFactory = ZEFParmDictionary::GetVolatileFactory();
    ZEF_ASSERT(!!volatileFactory);
    const ZEFIList_var list = volatileFactory->CreateList(ZEF_DRU_EMPTY_STRING);
    ZEF_ASSERT_AS(list, "list != NULL_var");

    if (name.IsNull())
        list->ClearName();
    else
        list->SetName(name);
    for (const ZEFBaseUnknown_var& object : objects) list->InsertElement(ZEFIList::kAtEnd, object);
    return volatileFactory->CreateObjectParm(list);
}

ZEFIType_var ZEFDruBasicAdapter::Type() const {
    return GetType();
}

ZEFISpecAttrKey_var ZEFDruBasicAdapter::SupportedTypesAttrKey(bool create) const {
    return ZEFDruGetOrAddKey(this, ZEFDRU_SPECATTR_supportedtypes, TCKind::List, TCKind::String,
                             create);
}

ZEFISpecAttrKey_var ZEFDruBasicAdapter::SupportedTypesAttrKey() const {
    return SupportedTypesAttrKey(false);
}

HRESULT ZEFDruBasicAdapter::ListSupportedTypes(ZEFListValZEFIType_var& types) const {
    const ZEFIInstance_var instance = this;
    if (!instance) return E_NOINTERFACE;
    const ZEFIType_var ownType = instance->Type();
    if (!ownType) return E_FAIL;
    types.Append(ownType);
    ListExtensionTypes(types);
    ListDynamicTypes(types);
    return S_OK;
}

void ZEFDruBasicAdapter::ListExtensionTypes(ZEFListValZEFIType_var& types) const {
    for (const ZEFIInstanceExtension_var& extension : InstanceExtensions(this))
        extension->ListSupportedTypes(types);
}

HRESULT ZEFDruBasicAdapter::ListDynamicTypes(ZEFListValZEFIType_var& types) const {
    const ZEFISpecAttrKey_var key = SupportedTypesAttrKey();
    if (!key) return S_OK;
    const ZEFISpecAttrAccess_var access = this;
    ZEF_ASSERT(access);
    for (const ZEFUnicodeString& name : access->GetStrings(key))
        if (const ZEFIType_var type = ZEFParmDictionary::FindType(name)) types.Append(type);
    return S_OK;
}

ZEFIInstance_var ZEFDruBasicAdapter::IsSupporting(const ZEFIType_var& type) const {
    ZEFIInstance_var instance = this;
    ZEFListValZEFIType_var types;
    if (!instance || FAILED(instance->ListSupportedTypes(types))) return nullptr;
    for (const ZEFIType_var& supported : types) {
        ZEF_ASSERT_AS(supported, "type != NULL_var");
        if (supported->IsaSortOf(type)) return instance;
    }
    return nullptr;
}

HRESULT ZEFDruBasicAdapter::AddTypeSupport(const ZEFIType_var& type) {
    if (!type) return E_FAIL;
    const ZEFISpecAttrKey_var key = SupportedTypesAttrKey(true);
    const ZEFISpecAttrAccess_var access = this;
    if (!key || IsSupporting(type) || !access) return E_FAIL;
    return access->SetString(key, type->Name());
}

HRESULT ZEFDruBasicAdapter::RemoveTypeSupport(const ZEFIType_var& type) {
    const ZEFISpecAttrKey_var key = SupportedTypesAttrKey();
    if (!type || !key || !IsSupporting(type)) return E_FAIL;
    const ZEFISpecAttrAccess_var access = this;
    ZEF_ASSERT(access);
    const int position = access->GetStrings(key).Locate(type->Name());
    return position != 0 ? access->RemovePosition(key, position) : E_FAIL;
}
