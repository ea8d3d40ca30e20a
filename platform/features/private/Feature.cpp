#include "platform/features/private/Feature.h"

#include "platform/documents/private/LateTyped.h"

#include <platform/component/Registration.h>
#include <platform/features/ZEFISpecEvents.h>

#include <algorithm>
#include <string>

namespace zef {
namespace {

bool IsLiteralKind(TCKind kind) {
    using enum TCKind;
    return kind == Double || kind == Magnitude || kind == Integer || kind == String ||
           kind == Enumere || kind == Any;
}

int TypeDepth(const Feature* type) {
    int depth = 0;
    for (; type; type = type->Parent()) ++depth;
    return depth;
}

}  // namespace

ZEF_REGISTER(Implementation<Feature, ZEFKezMember>().Adapts<ZEFISpecEvents>());

Feature& Feature::Behind(const ZEFBaseUnknown& face) {
    Feature* feature = Of(face.GetImpl());
    if (!feature) ZEFBaseUnknown_var::ThrowErrorNullVar();
    return *feature;
}

Feature::Feature(ZEFHandle<Feature> parent, ZEFUnicodeString name, bool isStartUp)
    : _literalKind(parent ? parent->_literalKind : TCKind::Any),
      _isStartUp(isStartUp),
      _upToDate(isStartUp),
      _parent(std::move(parent)),
      _name(std::move(name)) {}

const Feature::RareParts& Feature::Rare() const {
    static const auto* const kNothing = new RareParts;  // Outlives every static destructor.
    return _rare ? *_rare : *kNothing;
}

Feature::RareParts& Feature::MakeRare() {
    if (!_rare) _rare = std::make_unique<RareParts>();
    return *_rare;
}

ZEFUnicodeString Feature::ResourceFile() const {
    for (const Feature* type = &Type(); type; type = type->Parent())
        if (const auto& file = type->Rare().resourceFile) return *file;
    return {};
}

ZEFHandle<Feature> Feature::MakeStartUp(const Document& document, const Feature* superType,
                                        const ZEFStartUpDeclaration& declaration) {
    const bool hasOwnLiteral = declaration.literalKind != TCKind::None;
    if (document.startUps.contains(declaration.name) || TypeDepth(superType) >= kMaxTypeDepth ||
        (hasOwnLiteral && !IsLiteralKind(declaration.literalKind)))
        return nullptr;

    const ZEFMetaClass* base = superType ? superType->GetMetaObject() : MetaObject();
    auto startUp = MakeLateTyped<Feature>(ZEFMetaClass::LateType(declaration.name.View(), base),
                                          superType, declaration.name, true);
    if (hasOwnLiteral) startUp->_literalKind = declaration.literalKind;
    if (declaration.resourceFile != startUp->ResourceFile())
        startUp->MakeRare().resourceFile = declaration.resourceFile;
    return startUp;
}

ZEFHandle<Feature> Feature::MakeInstance(const Feature& type, ZEFUnicodeString name) {
    return MakeLateTyped<Feature>(type.GetMetaObject(), &type, std::move(name), false);
}

Feature* Feature::CreateStartUp(Container& container, const Feature* superType,
                                const ZEFStartUpDeclaration& declaration) {
    if (!container.document || !container.document->IsOpen()) return nullptr;
    if (superType) {
        superType = superType->IsStartUp() ? superType->StartUpFor(container) : nullptr;
        if (!superType) return nullptr;
    }
    const ZEFHandle<Feature> startUp = MakeStartUp(*container.document, superType, declaration);
    if (startUp) container.document->Place(*startUp, container);
    return startUp.Get();
}

// A document file depends on catalogues only, so the type of another document is copied.
const Feature* Feature::StartUpFor(Container& container) const {
    const Container& home = *Document::ContainerOf(*this);
    if (!home.catalog.IsNull() || home.document == container.document) return this;

    const auto known = container.document->startUps.find(_name);
    const bool isNew = known == container.document->startUps.end();
    if (!isNew && _parent) _parent->StartUpFor(container);  // It may have gained attributes.
    Feature* copy =
        isNew ? CreateStartUp(container, Parent(), {_name, nullptr, _literalKind, ResourceFile()})
              : known->second;
    if (!copy || copy->GetMetaObject() != GetMetaObject() || copy->_literalKind != _literalKind)
        return nullptr;

    for (const Slot& slot : _slots) {
        const Slot* counterpart = copy->FindSlot(slot.key.Get());
        if (counterpart && (counterpart->key->GetKind() != slot.key->GetKind() ||
                            counterpart->key->FinalKind() != slot.key->FinalKind()))
            return nullptr;
        if (isNew || !counterpart) copy->CopySlot(*this, slot);
    }
    return copy;
}

ZEFHandle<Feature> Feature::Instanciate(const ZEFUnicodeString& name,
                                        const ZEFIContainer_var& container) const {
    auto* target = ZEFSysDynamicCast<Container>(container.Get());
    if (!target || !target->document || !target->document->IsOpen()) return nullptr;
    const Feature* type = Type().StartUpFor(*target);
    if (!type) return nullptr;

    const ZEFHandle<Feature> feature = MakeInstance(*type, name);
    feature->_literal = _literal;
    feature->_rights = _rights;
    if (!_isStartUp) {
        for (const Slot& slot : _slots) feature->CopySlot(*this, slot);
        feature->_properties = _properties;
    }
    feature->Join(container);
    if (name.IsNull()) feature->_name = feature->NumberedName(type->_name);
    return feature;
}

ZEFUnicodeString Feature::NumberedName(const ZEFUnicodeString& base) const {
    return std::string(base.View()) + '.' + std::to_string(GetIdentifier());
}

void Feature::SetName(ZEFUnicodeString name) {
    Assign(&Feature::_name, std::move(name));
}

auto Feature::PlaceOfProperty(const ZEFUnicodeString& name) const
    -> std::vector<NamedValue>::const_iterator {
    return std::partition_point(_properties.begin(), _properties.end(),
                                [&](const NamedValue& property) { return property.name < name; });
}

Value Feature::Property(const ZEFUnicodeString& name) const {
    const auto place = PlaceOfProperty(name);
    return place != _properties.end() && place->name == name ? place->value : Value();
}

void Feature::SetProperty(const ZEFUnicodeString& name, Value value) {
    if (Property(name) == value) return;
    Edit([this, name, value = std::move(value)]() mutable {
        Value old = Property(name);
        auto place = PlaceOfProperty(name);
        if (!IsNothing(old)) place = _properties.erase(place);
        if (!IsNothing(value)) _properties.insert(place, {name, value});
        value = std::move(old);
    });
}

void Feature::AddExtension(const ZEFBaseUnknown_var& extension) {
    if (extension && !IsNull()) MakeRare().extensions.Append(extension);
}

void Feature::remove(int mode) {
    const Document* document = Document::Holding(*this);
    if (IsNull() || !document) return;
    if (!document->IsOpen()) return ZEFKezMember::remove(mode);
    if (_isStartUp) return;

    // The last first, each of which then leaves the end of its list.
    const ZEFHandle<Feature> keepAlive(this);
    const std::vector<ZEFHandle<Feature>> components = Components();
    for (auto component = components.rbegin(); component != components.rend(); ++component)
        if ((*component)->Father() == this) LifeCycleObject_var(*component)->remove(mode);
    if (mode == LifeCycleObject::kDelete)
        for (const auto& view : std::vector(Rare().views))
            if (!view->IsNull()) view->OnRemove();

    InvalidateDependents(*this);
    LeaveFather();
    ZEFKezMember::remove(mode);
}

void Feature::OnPresence(bool present) {
    Document& document = *Document::Holding(*this);
    if (present && _isStartUp) document.startUps.emplace(_name, this);

    // Ties that are still there were made outside any transaction.
    if (!present && document.IsOpen()) {
        if (std::optional<ValuesEdit> departure = DepartureFromFather())
            Father()->SwapValues(*departure);
        for (Slot& slot : _slots) {
            if (!slot.key->HoldsComponents()) continue;
            Detach(*slot.key, std::exchange(slot.values, {}));
            slot.Settle(slot.hasValue);
        }
    }

    const auto index = present ? DocId::AddPointing : DocId::RemovePointing;
    for (const Slot& slot : _slots)
        if (!slot.key->HoldsComponents())
            for (const Value& value : slot.values)
                if (const auto* link = std::get_if<ZEFKezLink>(&value))
                    index(*link, *this, slot.key.Get());
    for (const InObject& inObject : Rare().inObjects) index(inObject.input, *this, nullptr);
}

HRESULT Feature::ChangeComponentState(ZEFComponentState from, ZEFComponentState to,
                                      const void* context) {
    const ZEFHandle<Feature> keepAlive(this);
    const HRESULT result = ZEFKezMember::ChangeComponentState(from, to, context);
    if (!_rare) return result;

    for (const auto& view : std::vector(_rare->views))
        view->ChangeComponentState(from, to, context);
    if (to == ZEFComponentState::Destroyed) {
        _rare->extensions.RemoveAll();
        const Document* document = Document::Holding(*this);
        if (!document || !document->IsOpen()) std::exchange(_rare->views, {});
    }
    return result;
}

}  // namespace zef
