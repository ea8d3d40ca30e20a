#include "platform/features/private/Feature.h"

#include <platform/features/ZEFSpecObjServices.h>

#include <unordered_map>

using zef::Document;
using zef::Feature;

namespace {

// Copies a tree of features, and then has the references among them follow.
class TreeCopy {
public:
    explicit TreeCopy(ZEFIContainer_var container) : _container(std::move(container)) {}

    ZEFHandle<Feature> Copy(const Feature& original, const ZEFUnicodeString& name) {
        const ZEFHandle<Feature> copy =
            ZEFISpecObject_var(&original)->Instanciate(name, _container);
        if (!copy) return nullptr;
        _copies.emplace(&original, copy);
        _inOrder.push_back(copy);

        const ZEFISpecAttrAccess_var access = copy;
        for (const ZEFHandle<Feature>& component : original.Components()) {
            const ZEFISpecAttrKey_var key = access->GetAttrKey(component->KeyInFather()->GetName());
            access->SetSpecObject(key, Copy(*component, component->Name()));
        }
        return copy;
    }

    void RedirectReferences() const {
        for (const ZEFHandle<Feature>& copy : _inOrder)
            for (const zef::Slot& slot : std::vector(copy->OwnSlots()))
                if (zef::Values values = slot.values; Redirect(values))
                    copy->SetValues(*slot.key, std::move(values));
    }

private:
    bool Redirect(zef::Values& values) const {
        bool changed = false;
        for (zef::Value& value : values) {
            const auto link = zef::ValueAs<ZEFKezLink>(value);
            const auto found = _copies.find(link.GetLoadedMember());
            if (found == _copies.end()) continue;
            value = ZEFKezLink::To(found->second).WithAttribute(link.GetAttributeName());
            changed = true;
        }
        return changed;
    }

    ZEFIContainer_var _container;
    std::unordered_map<const ZEFKezMember*, ZEFHandle<Feature>> _copies;
    std::vector<ZEFHandle<Feature>> _inOrder;
};

}  // namespace

ZEFISpecObject_var ZEFSpecObjServices::GetSuperType(const ZEFBaseUnknown_var& object) {
    const Feature* feature = Feature::Of(object);
    return feature ? feature->Type().Parent() : nullptr;
}

ZEFUnicodeString ZEFSpecObjServices::GetStartupIdentification(const ZEFBaseUnknown_var& object) {
    const Feature* feature = Feature::Of(object);
    return feature ? feature->Type().Name() : ZEFUnicodeString();
}

ZEFListOf<ZEFSpecPointing> ZEFSpecObjServices::InverseAttrLink(const ZEFBaseUnknown_var& object) {
    ZEFListOf<ZEFSpecPointing> attributes;
    const ZEFKezLink link = ZEFKezLink::To(object);
    if (!link) return attributes;
    for (const zef::Pointing& pointing : link.Document().PointingsTo(link.Serial()))
        if (pointing.key && pointing.targetAttribute == link.GetAttributeName())
            attributes.Append({pointing.source, pointing.key});
    if (const Feature* feature = Feature::Of(object); feature && feature->Father())
        attributes.Append({feature->Father(), feature->KeyInFather()});
    return attributes;
}

void ZEFSpecObjServices::ChronoTop(const ZEFBaseUnknown_var& feature) {
    NotifyImpact(feature);
}

void ZEFSpecObjServices::NotifyImpact(const ZEFBaseUnknown_var& object) {
    auto* member = ZEFSysDynamicCast<ZEFKezMember>(object.Get());
    if (!member) return;
    Document::Touch(*member);
    Feature::InvalidateDependents(*member);
}

bool ZEFSpecObjServices::MustBeRebuilt(const ZEFBaseUnknown_var& object) {
    const Feature* feature = Feature::Of(object);
    return feature && !feature->IsMarkedUpToDate();
}

bool ZEFSpecObjServices::IsUnderRemoveForCloseContext(const ZEFBaseUnknown_var& object) {
    const Feature* feature = Feature::Of(object);
    if (!feature) return false;
    const Document* document = Document::Holding(*feature);
    return !document || !document->IsOpen();
}

ZEFSpecTransaction* ZEFSpecObjServices::GetCurrentTransaction(const ZEFBaseUnknown_var& object) {
    const Feature* feature = Feature::Of(object);
    return feature ? Document::CurrentTransaction(*feature) : nullptr;
}

ZEFISpecObject_var InstanciateForCopy(const ZEFBaseUnknown_var& object,
                                      const ZEFUnicodeString& name,
                                      const ZEFIContainer_var& container) {
    const Feature* original = Feature::Of(object);
    if (!original) return nullptr;
    TreeCopy tree(container);
    const ZEFHandle<Feature> copy = tree.Copy(*original, name.IsNull() ? original->Name() : name);
    tree.RedirectReferences();
    return copy;
}

std::uint32_t ZEFGetUniqueIdentifier(const ZEFBaseUnknown_var& object) {
    const auto* member = ZEFSysDynamicCast<ZEFKezMember>(object.Get());
    return member ? member->GetIdentifier() : 0;
}

ZEFISpecObject_var ZEFSpecGetFeatureFromID(const ZEFIContainer_var& container,
                                           std::uint32_t identifier) {
    const Document* document = Document::Holding(container);
    const ZEFKezMember* member = document ? document->FindMember(identifier) : nullptr;
    return member && member->GetContainer() == container ? member : nullptr;
}

void ZEFSpecSetClipSource(const ZEFIContainer_var& container, bool isClipSource) {
    if (auto* known = ZEFSysDynamicCast<zef::Container>(container.Get()))
        known->isClipSource = isClipSource;
}

bool ZEFSpecIsClipSource(const ZEFIContainer_var& container) {
    const auto* known = ZEFSysDynamicCast<zef::Container>(container.Get());
    return known && known->isClipSource;
}
