// The ZEFISpecAttrAccess of every feature.
#include "platform/features/private/Feature.h"

#include <platform/component/Registration.h>
#include <platform/features/ZEFISpecAttrAccess.h>

namespace zef {
namespace {

using Key = ZEFISpecAttrKey_var;

class AttributeAccess final : public ZEFISpecAttrAccess {
    ZEF_DECLARE_CLASS_AS(AttributeAccess, "ZEFESpecAttrAccess")

public:
    ZEF_POOLED

    Key GetAttrKey(const ZEFUnicodeString& name) const override { return Owner().FindKey(name); }

    HRESULT ListAttrKeys(ZEFListValZEFISpecAttrKey_var& keys) const override {
        keys.RemoveAll();
        for (const AttributeKey* key : Owner().ListKeys()) keys.Append(key);
        return S_OK;
    }

    bool TestAttributeKey(const Key& key) const override { return Find(key) != nullptr; }

    bool HasValue(const Key& key) const override {
        const Slot* slot = Find(key);
        return slot && slot->hasValue;
    }

    HRESULT UnsetValue(const Key& key) override {
        const Slot* slot = Find(key);
        if (!slot) return E_INVALIDARG;
        if (slot->hasValue) Owner().SetValues(*slot->key, std::nullopt);
        return S_OK;
    }

    ZEFInOutMode GetInOutMode(const Key& key) const override {
        const Slot* slot = Find(key);
        return slot ? slot->mode : ZEFInOutMode::Neutral;
    }

    HRESULT SetInOutMode(const Key& key, ZEFInOutMode mode) override {
        const Slot* slot = Find(key);
        if (!slot || mode > ZEFInOutMode::Out) return E_INVALIDARG;
        if (slot->mode != mode) Owner().SetMode(*slot->key, mode);
        return S_OK;
    }

    HRESULT SetDouble(const Key& key, double value, int position) override {
        return Set(key, value, position);
    }
    HRESULT SetInteger(const Key& key, int value, int position) override {
        return Set(key, value, position);
    }
    HRESULT SetBoolean(const Key& key, bool value, int position) override {
        return Set(key, value, position);
    }
    HRESULT SetString(const Key& key, const ZEFUnicodeString& value, int position) override {
        return Set(key, value, position);
    }
    HRESULT SetOctets(const Key& key, const ZEFOctets& value, int position) override {
        return Set(key, value, position);
    }
    HRESULT SetSpecObject(const Key& key, const ZEFISpecObject_var& feature,
                          int position) override {
        return SetObject(key, feature, {}, position);
    }
    HRESULT SetLink(const Key& key, const ZEFILinkableObject_var& target, int position) override {
        return SetObject(key, target, {}, position);
    }

    HRESULT SetAttributeReference(const Key& key, const ZEFISpecObject_var& feature,
                                  const Key& attribute, int position) override {
        const Feature* target = Feature::Of(feature);
        if (feature && !(target && target->FindSlot(attribute))) return E_INVALIDARG;
        return SetObject(key, feature, ZEFVutKeyString(attribute), position);
    }

    double GetDouble(const Key& key, int position) const override {
        return Get<double>(key, position);
    }
    int GetInteger(const Key& key, int position) const override { return Get<int>(key, position); }
    bool GetBoolean(const Key& key, int position) const override {
        return Get<bool>(key, position);
    }
    ZEFOctets GetOctets(const Key& key, int position) const override {
        const ZEFKezLink link = Get<ZEFKezLink>(key, position);
        return link ? link.ToBytes() : Get<ZEFOctets>(key, position);
    }
    ZEFUnicodeString GetString(const Key& key, int position) const override {
        return Get<ZEFUnicodeString>(key, position);
    }
    ZEFBaseUnknown_var GetSpecObject(const Key& key, int position,
                                     ZEFBindParameters bind) const override {
        return Get<ZEFKezLink>(key, position).Resolve(bind);
    }

    HRESULT SetDoubles(const Key& key, const ZEFRawColldouble& values) override {
        return SetList(key, Values(values.begin(), values.end()));
    }
    HRESULT SetStrings(const Key& key, const ZEFListValZEFUnicodeString& values) override {
        return SetList(key, Values(values.begin(), values.end()));
    }
    ZEFRawColldouble GetDoubles(const Key& key) const override {
        return ListOfValues<ZEFRawColldouble>(Held(key));
    }
    ZEFListValZEFUnicodeString GetStrings(const Key& key) const override {
        return ListOfValues<ZEFListValZEFUnicodeString>(Held(key));
    }

    int GetListSize(const Key& key) const override {
        const Slot* slot = Find(key);
        return slot && slot->key->IsList() ? static_cast<int>(slot->values.size()) : 0;
    }

    int GetPosition(const Key& key, const ZEFBaseUnknown_var& object) const override {
        const std::span<const Value> values = Held(key);
        const auto found = std::find(values.begin(), values.end(), Value(ZEFKezLink::To(object)));
        return found == values.end() ? 0 : static_cast<int>(found - values.begin()) + 1;
    }

    HRESULT RemovePosition(const Key& key, int position) override {
        if (position < 1 || position > GetListSize(key)) return E_INVALIDARG;
        Owner().Splice(*Find(key)->key, static_cast<std::size_t>(position - 1), 1, {});
        return S_OK;
    }

    HRESULT RemoveSpecObject(const Key& key, const ZEFBaseUnknown_var& object) override {
        const int position = GetPosition(key, object);
        if (position == 0) return E_INVALIDARG;
        return Find(key)->key->IsList() ? RemovePosition(key, position) : UnsetValue(key);
    }

    ZEFListValZEFBaseUnknown_var ListSpecObjects(const Key& key,
                                                 ZEFIID interfaceId) const override {
        ZEFListValZEFBaseUnknown_var objects;
        for (const ZEFKezLink& link : ListOfValues<ZEFListOf<ZEFKezLink>>(Held(key))) {
            ZEFBaseUnknown_var object =
                link.Resolve(ZEFBindParameters::GetInSessionBindParameters());
            if (ZEFQuery(object.Get(), interfaceId)) objects.Append(std::move(object));
        }
        return objects;
    }

    ZEFBaseUnknown_var GetView(const Key& key, ZEFIID interfaceId) override {
        if (const ZEFSpecNewLitt* view = Owner().View(AttributeKey::Of(key)))
            return ZEFQuery(view, interfaceId);
        return ZEFQuery(GetSpecObject(key, 0, {}).Get(), interfaceId);
    }

private:
    Feature& Owner() const { return Feature::Behind(*this); }
    const Slot* Find(const Key& key) const { return Owner().FindSlot(key); }

    std::span<const Value> Held(const Key& key) const {
        const Slot* slot = Find(key);
        return slot ? slot->values : std::span<const Value>();
    }

    template <class T>
    T Get(const Key& key, int position) const {
        const Slot* slot = Find(key);
        if (!slot) return T();
        if (!slot->key->IsList() && position == 0) position = 1;
        if (position < 1 || position > std::ssize(slot->values)) return T();
        return ValueAs<T>(slot->values[static_cast<std::size_t>(position - 1)]);
    }

    // A single attribute also takes the position 1, which GetPosition gives for it.
    static bool IsPlace(const Slot& slot, int position) {
        return position >= 0 && position <= (slot.key->IsList() ? std::ssize(slot.values) + 1 : 1);
    }

    HRESULT Set(const Key& key, Value value, int position) {
        const Slot* slot = Find(key);
        if (!slot || !IsPlace(*slot, position) || !slot->key->Accepts(value)) return E_INVALIDARG;
        Values one;
        one.push_back(std::move(value));
        const std::size_t size = slot->values.size();
        const std::size_t index = position == 0 ? size : static_cast<std::size_t>(position - 1);
        if (slot->key->IsList())
            Owner().Splice(*slot->key, index, index < size ? 1 : 0, std::move(one));
        else
            Owner().SetValues(*slot->key, std::move(one));
        return S_OK;
    }

    HRESULT SetList(const Key& key, Values values) {
        const Slot* slot = Find(key);
        if (!slot || !slot->key->IsList() || (!values.empty() && !slot->key->Accepts(values[0])))
            return E_INVALIDARG;
        Owner().SetValues(*slot->key, std::move(values));
        return S_OK;
    }

    // A startup holds no objects, which its instances would share.
    HRESULT SetObject(const Key& key, const ZEFBaseUnknown_var& object,
                      const ZEFUnicodeString& attribute, int position) {
        const Slot* slot = Find(key);
        if (!slot || !IsPlace(*slot, position) || Owner().IsStartUp()) return E_INVALIDARG;
        if (!object) return ClearObject(*slot, position);

        ZEFKezLink link = ZEFKezLink::To(object);
        if (!attribute.IsNull()) link = link.WithAttribute(attribute);
        if (!link || !slot->key->Accepts(link) || !CanBeSaved(link)) return E_INVALIDARG;
        if (slot->key->HoldsComponents()) return SetComponent(key, Feature::Of(object), position);
        return Set(key, std::move(link), position);
    }

    // A catalogue is read afresh by each process, and no link leads into it again.
    bool CanBeSaved(const ZEFKezLink& link) const {
        const ZEFKezMember* target = link.GetLoadedMember();
        return !target || Document::ContainerOf(*target)->catalog.IsNull() ||
               target->GetDocument() == Owner().GetDocument();
    }

    HRESULT ClearObject(const Slot& slot, int position) {
        const Key key = slot.key;
        if (!slot.key->HoldsObjects() && slot.key->FinalKind() != TCKind::Any) return E_INVALIDARG;
        if (!slot.key->IsList()) return UnsetValue(key);
        if (position == 0 || position > GetListSize(key)) return S_OK;
        return slot.key->HoldsComponents() ? RemovePosition(key, position)
                                           : Set(key, Value(), position);
    }

    HRESULT SetComponent(const Key& key, Feature* component, int position) {
        if (!component || !Owner().MayOwn(*component)) return E_INVALIDARG;
        if (component->Father() == &Owner() && component->KeyInFather() == Find(key)->key.Get()) {
            const int present = GetPosition(key, component);
            if (position == present) return S_OK;
            if (position > present) --position;  // The list closes up as it leaves.
        }
        component->LeaveFather();
        return Set(key, ZEFKezLink::To(component), position);
    }
};

}  // namespace

ZEF_REGISTER(CodeExtension<AttributeAccess, ZEFISpecAttrAccess>(Feature::ClassName()));

}  // namespace zef
