// The attributes, views and components of a feature.
#include "platform/features/private/Feature.h"

#include <platform/component/FunctionLookup.h>

#include <algorithm>
#include <iterator>

namespace zef {
namespace {

// The engine's view where the engine is loaded, else a plain one.
ZEFHandle<ZEFSpecNewLitt> MakeView(Feature& feature, const ZEFFelAttrKey& key) {
    using Create = ZEFSpecNewLitt*(ZEFSpecVirtualRoot*, const ZEFFelAttrKey&);
    static Create* create = nullptr;
    if (!create) create = ZEFGetFunctionAddress<Create>("ZEFPelmarix", "ZEFDruCreateNewLitt");
    return create ? ZEFHandle<ZEFSpecNewLitt>::Adopt(create(&feature, key))
                  : ZEFMake<ZEFSpecNewLitt>(&feature, key);
}

// From the back, which is where lists mostly change. The size when it is not there.
std::size_t LastIndexOf(const Values& values, const ZEFKezLink& link) {
    for (std::size_t index = values.size(); index-- > 0;)
        if (const auto* held = std::get_if<ZEFKezLink>(&values[index]); held && *held == link)
            return index;
    return values.size();
}

}  // namespace

const Slot* Feature::FindSlot(const AttributeKey* key) const {
    if (!key) return nullptr;
    for (const Feature* feature = this; feature; feature = feature->Parent())
        for (const Slot& slot : feature->_slots)
            if (slot.key->Matches(*key)) return &slot;
    return nullptr;
}

const AttributeKey* Feature::FindKey(const ZEFUnicodeString& name) const {
    for (const Feature* feature = this; feature; feature = feature->Parent())
        for (const Slot& slot : feature->_slots)
            if (slot.key->GetName() == name) return slot.key.Get();
    return nullptr;
}

std::vector<const AttributeKey*> Feature::ListKeys() const {
    auto keys = _parent ? _parent->ListKeys() : std::vector<const AttributeKey*>();
    for (const Slot& slot : _slots)
        if (slot.key->IsDeclaredBy(*this)) keys.push_back(slot.key.Get());
    return keys;
}

Slot Feature::MakeSlot(const ZEFAttributeDeclaration& declaration) const {
    const ZEFMetaClass* type = _isStartUp ? GetMetaObject() : nullptr;
    return {.key = ZEFMake<AttributeKey>(*this, type, declaration), .mode = declaration.mode};
}

void Feature::CopySlot(const Feature& source, const Slot& slot) {
    Slot copy = slot;
    if (slot.key->IsDeclaredBy(source))
        copy.key = MakeSlot(slot.key->Declaration()).key;
    else if (const Slot* inherited = FindSlot(slot.key.Get()))
        copy.key = inherited->key;
    else
        return;

    if (slot.key->HoldsComponents()) {
        copy.values.clear();
        copy.hasValue = false;
    }
    _slots.push_back(std::move(copy));
}

Slot* Feature::OwnSlot(const AttributeKey& key) {
    for (Slot& slot : _slots)
        if (slot.key.Get() == &key) return &slot;
    const Slot* inherited = _parent ? _parent->FindSlot(&key) : nullptr;
    return inherited ? &_slots.emplace_back(*inherited) : nullptr;
}

const AttributeKey* Feature::AddAttribute(const ZEFAttributeDeclaration& declaration) {
    if (!AttributeKey::IsValid(declaration) || FindKey(declaration.name)) return nullptr;
    Slot slot = MakeSlot(declaration);
    const ZEFHandle<AttributeKey> key = slot.key;
    if (_isStartUp)
        _slots.push_back(std::move(slot));
    else
        Edit([this, key, index = _slots.size(), absent = std::optional(std::move(slot))]() mutable {
            SwapDeclaration(*key, index, absent);
        });
    return key.Get();
}

HRESULT Feature::RemoveAttribute(const AttributeKey* removed) {
    if (_isStartUp || !FindSlot(removed) || !removed->IsDeclaredBy(*this)) return E_FAIL;
    const ZEFHandle<AttributeKey> key(removed);
    if (const ZEFHandle<ZEFSpecNewLitt> view = ViewIfMade(*key)) view->OnRemove();
    if (!FindSlot(removed)) return S_OK;  // A listener has done it.

    InvalidateDependents(*this, &key->GetName());
    Edit([this, key, index = std::size_t(0), absent = std::optional<Slot>()]() mutable {
        SwapDeclaration(*key, index, absent);
    });
    return S_OK;
}

// Puts the absent slot back, or makes it absent. Outside transactions, the name may have been taken
// or the attribute removed meanwhile.
void Feature::SwapDeclaration(const AttributeKey& key, std::size_t& index,
                              std::optional<Slot>& absent) {
    using enum ZEFComponentState;
    const bool appears = absent.has_value();
    if (appears) {
        if (FindKey(key.GetName())) return;
        Attach(key, absent->values);
        absent->Settle(absent->hasValue);
        _slots.insert(_slots.begin() + std::ptrdiff_t(std::min(index, _slots.size())),
                      *std::exchange(absent, std::nullopt));
    } else {
        Slot* slot = OwnSlot(key);
        if (!slot) return;
        Detach(key, slot->values);
        index = static_cast<std::size_t>(slot - _slots.data());
        absent = std::move(*slot);
        _slots.erase(_slots.begin() + std::ptrdiff_t(index));
    }
    if (const ZEFHandle<ZEFSpecNewLitt> view = ViewIfMade(key))
        view->ChangeComponentState(appears ? Destroyed : Activated, appears ? Activated : Destroyed,
                                   nullptr);
}

template <class Field>
void Feature::AssignInSlot(const AttributeKey& key, Field Slot::*field, Field value) {
    Edit([this, held = ZEFHandle<AttributeKey>(&key), field, value = std::move(value)]() mutable {
        if (Slot* slot = OwnSlot(*held)) std::swap(slot->*field, value);
    });
}

void Feature::SetMode(const AttributeKey& key, ZEFInOutMode mode) {
    AssignInSlot(key, &Slot::mode, mode);
}

void Feature::Annotate(const AttributeKey& key, Annotations annotations) {
    AssignInSlot(key, &Slot::annotations,
                 std::make_shared<const Annotations>(std::move(annotations)));
}

void Feature::SetValues(const AttributeKey& key, std::optional<Values> values) {
    const bool hasValue = values.has_value();
    EditValues({&key, 0, ValuesEdit::kAll, std::move(values).value_or(Values()), hasValue});
}

void Feature::Splice(const AttributeKey& key, std::size_t index, std::size_t count, Values values) {
    EditValues({&key, index, count, std::move(values), true});
}

void Feature::EditValues(ValuesEdit edit) {
    const ZEFHandle<AttributeKey> key = edit.key;
    Edit([this, edit = std::move(edit)]() mutable { SwapValues(edit); });
    if (FindSlot(key.Get())->mode == ZEFInOutMode::In) SetUpToDate(false);
    InvalidateDependents(*this, &key->GetName());
}

// A list may have changed outside any transaction since the edit was logged: an object is then
// looked for where it has moved to, and a position is kept within the list.
void Feature::SwapValues(ValuesEdit& edit) {
    Slot* slot = OwnSlot(*edit.key);
    if (!slot) return;
    Values& values = slot->values;
    if (edit.expected &&
        (edit.index >= values.size() || values[edit.index] != Value(edit.expected)))
        edit.index = LastIndexOf(values, edit.expected);
    const std::size_t index = std::min(edit.index, values.size());
    const auto first = values.begin() + std::ptrdiff_t(index);
    const auto last = first + std::ptrdiff_t(std::min(edit.count, values.size() - index));

    Values taken(std::make_move_iterator(first), std::make_move_iterator(last));
    const auto place = values.erase(first, last);
    Detach(*edit.key, taken);
    Attach(*edit.key, edit.values);
    values.insert(place, edit.values.begin(), edit.values.end());

    if (edit.count != ValuesEdit::kAll) {
        edit.count = edit.values.size();
        edit.expected = edit.count == 1 ? ValueAs<ZEFKezLink>(edit.values[0]) : ZEFKezLink();
    }
    edit.values = std::move(taken);
    slot->Settle(std::exchange(edit.hasValue, slot->hasValue));
}

void Feature::Attach(const AttributeKey& key, Values& values) {
    if (key.HoldsComponents()) {
        std::erase_if(values, [&](const Value& value) {
            Feature* component = ComponentAt(value);
            if (!component || component->_father != 0 || !MayOwn(*component)) return true;
            component->_father = GetIdentifier();
            component->_keyInFather = &key;
            return false;
        });
    } else if (IsPresent()) {
        for (const Value& value : values)
            if (const auto* link = std::get_if<ZEFKezLink>(&value))
                DocId::AddPointing(*link, *this, &key);
    }
}

void Feature::Detach(const AttributeKey& key, std::span<const Value> values) {
    for (const Value& value : values) {
        if (Feature* component = key.HoldsComponents() ? ComponentAt(value) : nullptr) {
            component->_father = 0;
            component->_keyInFather = nullptr;
        } else if (const auto* link = std::get_if<ZEFKezLink>(&value); link && IsPresent()) {
            DocId::RemovePointing(*link, *this, &key);
        }
    }
}

ZEFSpecNewLitt* Feature::ViewIfMade(const AttributeKey& key) const {
    for (const ZEFHandle<ZEFSpecNewLitt>& view : Rare().views)
        if (view->GetAttrKey().Get() == &key) return view.Get();
    return nullptr;
}

ZEFSpecNewLitt* Feature::View(const AttributeKey* wanted) {
    const Slot* slot = FindSlot(wanted);
    if (!slot || slot->key->IsList() || slot->key->HoldsObjects()) return nullptr;
    const ZEFHandle<AttributeKey> key = slot->key;
    if (ZEFSpecNewLitt* view = ViewIfMade(*key)) return view;
    const ZEFHandle<ZEFSpecNewLitt> view = MakeView(*this, key);
    if (view) MakeRare().views.push_back(view);
    return view.Get();
}

Feature* Feature::Father() const {
    const Document* document = Document::Holding(*this);
    return _father != 0 && document ? Of(document->FindMember(_father)) : nullptr;
}

Feature* Feature::ComponentAt(const Value& value) const {
    const Document* document = Document::Holding(*this);
    const auto* link = std::get_if<ZEFKezLink>(&value);
    if (!link || !document || link->GetLoadedDocument() != document) return nullptr;
    return Of(link->GetLoadedMember());
}

std::vector<ZEFHandle<Feature>> Feature::Components() const {
    std::vector<ZEFHandle<Feature>> components;
    for (const Slot& slot : _slots)
        if (slot.key->HoldsComponents())
            for (const Value& value : slot.values)
                if (Feature* component = ComponentAt(value)) components.emplace_back(component);
    return components;
}

int Feature::Depth() const {
    int depth = 1;
    for (const Feature* father = Father(); father; father = father->Father()) ++depth;
    return depth;
}

int Feature::Height() const {
    int below = 0;
    for (const ZEFHandle<Feature>& component : Components())
        below = std::max(below, component->Height());
    return below + 1;
}

bool Feature::MayOwn(const Feature& component) const {
    if (!IsPresent() || !component.IsPresent() || _isStartUp || component._isStartUp ||
        Document::ContainerOf(component) != Document::ContainerOf(*this))
        return false;
    for (const Feature* ancestor = this; ancestor; ancestor = ancestor->Father())
        if (ancestor == &component) return false;
    return Depth() + component.Height() <= kMaxComponentDepth;
}

std::optional<Feature::ValuesEdit> Feature::DepartureFromFather() const {
    const Feature* father = Father();
    if (!father) return std::nullopt;
    if (!_keyInFather->IsList()) return ValuesEdit{_keyInFather, 0, ValuesEdit::kAll, {}, false};
    const Values& siblings = father->FindSlot(_keyInFather.Get())->values;
    return ValuesEdit{_keyInFather, LastIndexOf(siblings, ZEFKezLink::To(this)), 1, {}, true};
}

void Feature::LeaveFather() {
    if (std::optional<ValuesEdit> departure = DepartureFromFather())
        Father()->EditValues(std::move(*departure));
}

}  // namespace zef
