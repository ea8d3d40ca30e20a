#include "platform/features/private/Feature.h"

#include <platform/component/Registration.h>
#include <platform/documents/ZEFIObjectToContainer.h>
#include <platform/features/ZEFSpecNewLitt.h>

using zef::Feature;

ZEF_REGISTER(Implementation<ZEFSpecNewLitt, ZEFCallbackManager>()
                 .Adapts<ZEFILinkableObject, ZEFIObjectToContainer>());

ZEFSpecNewLitt::ZEFSpecNewLitt(ZEFSpecVirtualRoot* feature, const ZEFFelAttrKey& key)
    : _feature(feature ? feature->GetImpl() : nullptr), _key(key) {}

bool ZEFSpecNewLitt::IsNull() const {
    const Feature* feature = Feature::Of(GetObjPtr());
    return !feature || feature->IsNull() || !feature->FindSlot(_key);
}

ZEFVutAny ZEFSpecNewLitt::GetFinalFelValue() const {
    const Feature* feature = Feature::Of(GetObjPtr());
    const zef::Slot* slot = feature ? feature->FindSlot(_key) : nullptr;
    const bool hasValue = slot && !slot->values.empty();
    return zef::ToAny(hasValue ? slot->values.front() : zef::BlankValue(GetAttributeType()));
}

ZEFDocument* ZEFSpecNewLitt::GetDocument() const {
    const Feature* feature = Feature::Of(GetObjPtr());
    return feature ? feature->GetDocument() : nullptr;
}

ZEFIContainer_var ZEFSpecNewLitt::GetContainer() const {
    const Feature* feature = Feature::Of(GetObjPtr());
    return feature ? feature->GetContainer() : nullptr;
}
