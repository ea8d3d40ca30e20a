// The interfaces of a plain feature, but for its attribute access.
#include "platform/features/private/Feature.h"

#include <platform/component/Registration.h>
#include <platform/features/FeatureNames.h>
#include <platform/features/ZEFAttrValNotification.h>
#include <platform/features/ZEFIAlias.h>
#include <platform/features/ZEFIFelExtendable.h>
#include <platform/features/ZEFIKezUpdate.h>
#include <platform/features/ZEFIProperty.h>
#include <platform/features/ZEFSpecLifeCycleObjectExt.h>
#include <platform/features/ZEFSpecObjectExt.h>

using zef::AttributeKey;
using zef::Feature;

namespace {

class Attribute final : public ZEFISpecAttribute {
    ZEF_DECLARE_CLASS_AS(Attribute, "ZEFSpecAttribute")

public:
    static ZEFISpecAttribute_var Make(const Feature& owner, const AttributeKey* key) {
        return key ? ZEFMake<Attribute>(owner, *key) : nullptr;
    }

    Attribute(const Feature& owner, const AttributeKey& key) : _owner(&owner), _key(&key) {}

    HRESULT QueryInterface(ZEFIID interfaceId, void** face) const override {
        return interfaceId == ZEFISpecAttrKey::ClassId()
                   ? _key->QueryInterface(interfaceId, face)
                   : ZEFISpecAttribute::QueryInterface(interfaceId, face);
    }

    ZEFISpecObject_var GetOwner() const override { return _owner; }
    const ZEFUnicodeString& GetName() const override { return _key->GetName(); }

private:
    ZEFBaseUnknown_var _owner;
    ZEFISpecAttrKey_var _key;
};

class PlainObject final : public ZEFSpecObjectExt {
    ZEF_DECLARE_CLASS_AS(PlainObject, "ZEFESpecObject")

public:
    ZEF_POOLED
};

class Alias final : public ZEFIAlias {
    ZEF_DECLARE_CLASS_AS(Alias, "ZEFESpecAlias")

public:
    void SetAlias(const ZEFUnicodeString& alias) override { ZEFFelSetName(this, alias); }
    ZEFUnicodeString GetAlias() const override { return Feature::Behind(*this).Name(); }
};

class Properties final : public ZEFIProperty {
    ZEF_DECLARE_CLASS_AS(Properties, "ZEFESpecProperty")

public:
    ZEF_POOLED

    void SetProperty(const ZEFUnicodeString& name, const ZEFVutAny& value) override {
        Feature::Behind(*this).SetProperty(name, zef::FromAny(value));
    }
    ZEFVutAny GetProperty(const ZEFUnicodeString& name) const override {
        return zef::ToAny(Feature::Behind(*this).Property(name));
    }
};

class Extendable final : public ZEFIFelExtendable {
    ZEF_DECLARE_CLASS_AS(Extendable, "ZEFEFelExtendable")

public:
    void AddExtension(const ZEFBaseUnknown_var& extension) override {
        Feature::Behind(*this).AddExtension(extension);
    }
    ZEFListValZEFBaseUnknown_var ListExtensions(ZEFIID interfaceId) const override {
        ZEFListValZEFBaseUnknown_var extensions = Feature::Behind(*this).Extensions();
        extensions.RemoveIf([&](const auto& each) { return !ZEFQuery(each.Get(), interfaceId); });
        return extensions;
    }
};

// Of a feature or a view. A view whose feature has been freed has nothing to update.
class UpdateState final : public ZEFIKezUpdate {
    ZEF_DECLARE_CLASS_AS(UpdateState, "ZEFEKezUpdate")

public:
    int Update(const ZEFBaseUnknown_var& context) override {
        return Subject() ? Subject()->Update(context) : 0;
    }
    bool IsUpToDate(const ZEFBaseUnknown_var& context) override {
        return !Subject() || Subject()->IsUpToDate(context);
    }
    int GetUpdateStamp() const override { return Subject() ? Subject()->GetUpdateStamp() : 0; }

private:
    ZEFISpecObject_var Subject() const {
        const auto* view = ZEFSysDynamicCast<ZEFSpecNewLitt>(this);
        return view ? view->GetObj() : ZEFBaseUnknown_var(this);
    }
};

}  // namespace

ZEF_REGISTER(Implementation<ZEFSpecObjectExt, ZEFISpecObject>());
ZEF_REGISTER(Implementation<ZEFSpecLifeCycleObjectExt, LifeCycleObject>());
ZEF_REGISTER(Implementation<ZEFAttrValNotification, ZEFNotification>());
ZEF_REGISTER(Implementation<Attribute, ZEFISpecAttribute>());
ZEF_REGISTER(CodeExtension<PlainObject, ZEFSpecObjectExt>(Feature::ClassName()));
ZEF_REGISTER(CodeExtension<Alias, ZEFIAlias>(Feature::ClassName()));
ZEF_REGISTER(CodeExtension<Properties, ZEFIProperty>(Feature::ClassName()));
ZEF_REGISTER(CodeExtension<Extendable, ZEFIFelExtendable>(Feature::ClassName()));
ZEF_REGISTER(CodeExtension<UpdateState, ZEFIKezUpdate>(Feature::ClassName(),
                                                       ZEFSpecNewLitt::ClassName()));

ZEFUnicodeString ZEFSpecObjectExt::GetName() const {
    return Feature::Behind(*this).Name();
}

ZEFUnicodeString ZEFSpecObjectExt::GetDisplayName() const {
    return zef::DisplayName(Feature::Behind(*this));
}

ZEFISpecObject_var ZEFSpecObjectExt::GetFather() const {
    return Feature::Behind(*this).Father();
}

ZEFIContainer_var ZEFSpecObjectExt::GetFeatContainer() const {
    return Feature::Behind(*this).GetContainer();
}

ZEFISpecObject_var ZEFSpecObjectExt::GetStartUp() const {
    const Feature& feature = Feature::Behind(*this);
    return feature.IsStartUp() ? nullptr : feature.Parent();
}

bool ZEFSpecObjectExt::IsSubTypeOf(const ZEFUnicodeString& typeName) const {
    for (const Feature* type = &Feature::Behind(*this).Type(); type; type = type->Parent())
        if (type->Name() == typeName) return true;
    return false;
}

ZEFISpecObject_var ZEFSpecObjectExt::Instanciate(const ZEFUnicodeString& name,
                                                 const ZEFIContainer_var& container) {
    return Feature::Behind(*this).Instanciate(name, container);
}

ZEFISpecAttribute_var ZEFSpecObjectExt::AddAttribute(const ZEFAttributeDeclaration& declaration) {
    Feature& feature = Feature::Behind(*this);
    return Attribute::Make(feature, feature.AddAttribute(declaration));
}

ZEFISpecAttribute_var ZEFSpecObjectExt::GetAttribute(const ZEFUnicodeString& name) const {
    const Feature& feature = Feature::Behind(*this);
    return Attribute::Make(feature, feature.FindKey(name));
}

HRESULT ZEFSpecObjectExt::RemoveAttribute(const ZEFISpecAttribute_var& attribute) {
    return Feature::Behind(*this).RemoveAttribute(AttributeKey::Of(attribute));
}

int ZEFSpecObjectExt::Build() {
    return 0;
}

int ZEFSpecObjectExt::Update(const ZEFBaseUnknown_var& context) {
    return Feature::Behind(*this).Update(context);
}

bool ZEFSpecObjectExt::IsUpToDate(const ZEFBaseUnknown_var& context) {
    return Feature::Behind(*this).IsUpToDate(context);
}

void ZEFSpecObjectExt::SetUpToDate(bool upToDate) {
    Feature::Behind(*this).SetUpToDate(upToDate);
}

void ZEFSpecObjectExt::MarkForRebuild() {
    Feature::Behind(*this).MarkForRebuild();
}

int ZEFSpecObjectExt::GetUpdateStamp() const {
    return static_cast<int>(Feature::Behind(*this).GetUpdateStamp());
}

void ZEFSpecObjectExt::AddINObject(const ZEFBaseUnknown_var& input) {
    Feature::Behind(*this).AddInObject(ZEFKezLink::To(input), {});
}

void ZEFSpecObjectExt::RemoveINObject(const ZEFBaseUnknown_var& input) {
    Feature::Behind(*this).RemoveInObject(ZEFKezLink::To(input), {});
}

void ZEFSpecObjectExt::remove(int mode) {
    Feature::Behind(*this).remove(mode);
}

void ZEFSpecLifeCycleObjectExt::remove(int mode) {
    Feature::Behind(*this).remove(mode);
}
