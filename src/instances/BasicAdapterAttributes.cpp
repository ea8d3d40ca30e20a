// ZEFDruBasicAdapter: finding, describing, adding and removing attributes.

#include "src/parameters/DirectChildren.h"

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/instances/ZEFDruBasicAdapter.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/knowledge/ZEFIAttributesDescription.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIValue.h>

// A parameter together with the publisher that lists it.
struct ZEFDruBasicAdapter::Attribute {
    ZEFIDruParm_var parameter;
    ZEFIParmPublisher_var holder;
};

namespace {

using Finder = HRESULT (ZEFIAttributesDescription::*)(const ZEFUnicodeString&,
                                                      std::unique_ptr<ZEFAttributeInfos>&) const;

bool IsDynamic(const ZEFIDruParm& parameter) {
    return parameter.UserAccess() == ZEFIDruParm::UserAccessMode::Dynamic;
}

ZEFAttributeInfos Describe(const ZEFIDruParm& parameter) {
    const ZEFUnicodeString role = parameter.InternalRole();
    return ZEFAttributeInfos(parameter.Type(), role, role);
}

HRESULT FindInSupportedTypes(const ZEFIInstance_var& instance, Finder find,
                             const ZEFUnicodeString& name,
                             std::unique_ptr<ZEFAttributeInfos>& description) {
    if (!instance) return E_NOINTERFACE;
    ZEFListValZEFIType_var types;
    ZEF_RETURN_IF_FAILED(instance->ListSupportedTypes(types));
    for (const ZEFIAttributesDescription_var type : types) {
        description.reset();
        if (type && SUCCEEDED((type.Get()->*find)(name, description))) return S_OK;
    }
    description.reset();
    return E_FAIL;
}

// Whether the publisher took the parameter.
bool Publish(const ZEFIDruParm_var& parameter, const ZEFIParmPublisher_var& publisher) {
    const ZEFISpecObject_var feature = parameter;
    if (!feature || !publisher) return false;
    publisher->Append(feature);
    return zef::DirectChildren<ZEFIDruParm>(publisher).Contains(feature);
}

}  // namespace

ZEFUnicodeString ZEFDruBasicAdapter::Show() const {
    return {};
}

HRESULT ZEFDruBasicAdapter::RemoveLink(const ZEFIDruParm_var&) {
    return E_FAIL;
}

HRESULT ZEFDruBasicAdapter::AllowLinkRemoval(const ZEFIDruParm_var&) const {
    return E_FAIL;
}

HRESULT ZEFDruBasicAdapter::Instanciate(const ZEFIInstance_var&, const ZEFUnicodeString&,
                                        ZEFIInstance_var&) {
    ZEF_FATAL("0");
}

HRESULT ZEFDruBasicAdapter::InstanciateObject(const ZEFIInstance_var& owner,
                                              const ZEFUnicodeString& name,
                                              ZEFIInstance_var& instance,
                                              const ZEFInstanciationContext*) {
    return Instanciate(owner, name, instance);
}

bool ZEFDruBasicAdapter::IsARoot() const {
    const ZEFISpecObject_var feature = this;
    const ZEFIParmPublisher_var publisher = this;
    return feature && publisher && !feature->GetFather() && !publisher->AllowUserAppend();
}

ZEFIParmPublisher_var ZEFDruBasicAdapter::GetParameterSet(bool create) const {
    const ZEFIParmPublisher_var publisher = this;
    if (!publisher) return nullptr;
    if (create) ZEFDruParmServices::AddToCurrentParameterSet(nullptr, publisher);
    for (const ZEFISpecObject_var& set : zef::DirectChildren<ZEFIDruParameterSet>(publisher))
        if (!ZEFAnswers<ZEFIDruLocalSet>(set)) return set;
    return nullptr;
}

// The feature's own publisher, then the parameter set of a root.
ZEFListOf<ZEFIParmPublisher_var> ZEFDruBasicAdapter::AttributeHolders() const {
    const ZEFIParmPublisher_var publisher = this;
    if (!publisher) return {};
    const ZEFIParmPublisher_var set = IsARoot() ? GetParameterSet(false) : nullptr;
    if (!set) return {publisher};
    return {publisher, set};
}

ZEFDruBasicAdapter::Attribute ZEFDruBasicAdapter::FindAttribute(const ZEFUnicodeString& name,
                                                                unsigned sources) const {
    if (sources == kExtensions) return {};
    for (const ZEFIParmPublisher_var& holder : AttributeHolders()) {
        for (const ZEFIDruParm_var parameter : zef::DirectChildren<ZEFIDruParm>(holder)) {
            if (!parameter) continue;
            const Source source = IsDynamic(*parameter) ? kDynamicAttributes : kStaticAttributes;
            if ((sources & source) && parameter->InternalRole() == name) return {parameter, holder};
        }
    }
    return {};
}

ZEFIDruParm_var ZEFDruBasicAdapter::GetParmFromName(const ZEFUnicodeString& name,
                                                    unsigned sources) const {
    return FindAttribute(name, sources).parameter;
}

ZEFListOf<ZEFIDruParm_var> ZEFDruBasicAdapter::VisibleAttributes() const {
    ZEFListValZEFBaseUnknown_var visible;
    for (const ZEFIParmPublisher_var& holder : AttributeHolders())
        ZEFParmDictionary::VisibleParms(holder, visible, false);

    ZEFListOf<ZEFIDruParm_var> parameters;
    for (const ZEFIDruParm_var parameter : visible)
        if (parameter) parameters.Append(parameter);
    return parameters;
}

HRESULT ZEFDruBasicAdapter::List(ZEFListValZEFAttributeInfos* attributes, bool recursive) const {
    if (!attributes) return E_INVALIDARG;
    for (const ZEFIDruParm_var& parameter : VisibleAttributes()) {
        ZEFAttributeInfos description = Describe(*parameter);
        description.SetDynamic(IsDynamic(*parameter));
        attributes->Append(std::move(description));
    }

    const ZEFIInstance_var instance = this;
    if (!recursive || !instance) return S_OK;
    ZEFListValZEFIType_var types;
    if (FAILED(instance->ListSupportedTypes(types))) return E_FAIL;
    for (const ZEFIAttributesDescription_var type : types)
        if (type && FAILED(type->List(attributes, true))) return E_FAIL;
    attributes->RemoveDuplicates();
    return S_OK;
}

HRESULT ZEFDruBasicAdapter::FindByName(const ZEFUnicodeString& name,
                                       std::unique_ptr<ZEFAttributeInfos>& description) const {
    description.reset();
    for (const ZEFIDruParm_var& parameter : VisibleAttributes()) {
        if (parameter->InternalRole() != name) continue;
        description = std::make_unique<ZEFAttributeInfos>(Describe(*parameter));
        return S_OK;
    }
    return FindInTypes(name, description);
}

HRESULT ZEFDruBasicAdapter::FindByNLSName(const ZEFUnicodeString& name,
                                          std::unique_ptr<ZEFAttributeInfos>& description) const {
    const HRESULT byName = FindByName(name, description);
    return SUCCEEDED(byName) ? byName : FindNLSInTypes(name, description);
}

HRESULT ZEFDruBasicAdapter::FindInTypes(const ZEFUnicodeString& name,
                                        std::unique_ptr<ZEFAttributeInfos>& description) const {
    return FindInSupportedTypes(this, &ZEFIAttributesDescription::FindByName, name, description);
}

HRESULT ZEFDruBasicAdapter::FindNLSInTypes(const ZEFUnicodeString& name,
                                           std::unique_ptr<ZEFAttributeInfos>& description) const {
    return FindInSupportedTypes(this, &ZEFIAttributesDescription::FindByNLSName, name, description);
}

std::unique_ptr<ZEFAttributeInfos> ZEFDruBasicAdapter::checkAttribute(
    const ZEFIAttributesDescription_var& describer, const ZEFUnicodeString& name) {
    std::unique_ptr<ZEFAttributeInfos> description;
    if (!describer || FAILED(describer->FindByName(name, description))) return nullptr;
    return description;
}

HRESULT ZEFDruBasicAdapter::Add(const ZEFUnicodeString& name, const ZEFIType_var& type,
                                const ZEFIValue_var& value, bool) {
    const ZEFISpecObject_var feature = this;
    const ZEFIParmPublisher_var publisher = this;
    if (IsNull() || !feature || !publisher || GetParmFromName(name, kAllSources)) return E_FAIL;
    const bool isRoot = IsARoot();
    if (!isRoot && !publisher->AllowUserAppend()) return E_FAIL;
    const ZEFIDruParm_var firstValue = value;
    if (value && !firstValue) return E_FAIL;

    const ZEFIDruParmFactory_var factory = feature->GetFeatContainer();
    ZEF_ASSERT(factory);
    const ZEFIDruParm_var parameter = factory->CreateOfType(type, name);
    if (!parameter) return E_FAIL;
    parameter->SetUserAccess(ZEFIDruParm::UserAccessMode::Dynamic);

    if (!Publish(parameter, isRoot ? GetParameterSet(true) : publisher)) {
        if (const LifeCycleObject_var orphan = parameter) orphan->remove();
        return E_FAIL;
    }
    if (firstValue) parameter->Valuate(firstValue->Value());

    // Any other feature has heard of it from Append.
    if (const ZEFIInstance_var instance = this; instance && isRoot)
        instance->AdviseDynamicAttributeAdded(name, parameter);
    return S_OK;
}

HRESULT ZEFDruBasicAdapter::Remove(const ZEFUnicodeString& name) {
    const Attribute attribute = FindAttribute(name, kAllSources);
    if (!attribute.parameter || !IsDynamic(*attribute.parameter)) return E_FAIL;
    attribute.holder->RemoveChild(attribute.parameter);

    // RemoveChild tells the holder's listeners. Those of a root must hear of its set's losses too.
    if (const ZEFIInstance_var instance = this; instance && instance != attribute.holder)
        instance->AdviseDynamicAttributeRemoved(name, attribute.parameter);
    return S_OK;
}

HRESULT ZEFDruBasicAdapter::Rename(const ZEFUnicodeString& oldName,
                                   const ZEFUnicodeString& newName) {
    const ZEFIDruParm_var parameter = GetParmFromName(oldName, kAllSources);
    if (!parameter) return E_FAIL;
    parameter->SetInternalRole(newName);
    if (parameter->InternalRole() != newName) return E_FAIL;

    if (const ZEFIInstance_var instance = this; instance && IsARoot())
        instance->AdviseDynamicAttributeRenamed(oldName, newName);
    return S_OK;
}
