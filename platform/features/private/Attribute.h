// How a feature keeps its attributes.
#pragma once

#include <platform/component/ZEFBaseUnknown_WR.h>
#include <platform/documents/ZEFKezLink.h>
#include <platform/features/ZEFISpecAttribute.h>

#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class ZEFVutAny;

namespace zef {

// The order of the alternatives is stored in documents.
using Value =
    std::variant<std::monostate, double, int, bool, ZEFUnicodeString, ZEFOctets, ZEFKezLink>;
using Values = std::vector<Value>;

inline bool IsNothing(const Value& value) {
    return std::holds_alternative<std::monostate>(value);
}

// What the value holds when that is a T, else T's zero.
template <class T>
T ValueAs(const Value& value) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : T();
}

template <class List>
List ListOfValues(std::span<const Value> values) {
    using Item = typename List::value_type;
    List list(static_cast<int>(values.size()));
    for (const Value& value : values)
        if (const Item* item = std::get_if<Item>(&value)) list.Append(*item);
    return list;
}

// Numbers, Booleans and texts pass; anything else becomes nothing.
ZEFVutAny ToAny(const Value& value);
Value FromAny(const ZEFVutAny& any);

// What an attribute or a literal of that kind shows before it is written.
Value BlankValue(TCKind kind);

class AttributeKey final : public ZEFISpecAttrKey {
    ZEF_DECLARE_CLASS_AS(AttributeKey, "ZEFSpecAttrKey")

public:
    ZEF_POOLED

    // Null for an empty handle and for a key that is not ours.
    static const AttributeKey* Of(const ZEFISpecAttrKey_var& key) {
        return ZEFSysDynamicCast<AttributeKey>(key.Get());
    }

    static bool IsValid(const ZEFAttributeDeclaration& declaration);

    // `type` is that of the declaring feature when it is a startup, else null.
    AttributeKey(const ZEFBaseUnknown& declarer, const ZEFMetaClass* type,
                 const ZEFAttributeDeclaration& declaration);

    ZEFISpecObject_var GetDeclaringFeature() const override;
    const ZEFUnicodeString& GetName() const override { return _name; }
    TCKind GetKind() const override { return _kind; }
    TCKind GetElementKind() const override { return _elementKind; }
    const ZEFUnicodeString& GetTypeName() const override { return _typeName; }

    ZEFAttributeDeclaration Declaration() const {
        return {_name, _kind, _elementKind, ZEFInOutMode::Neutral, _typeName};
    }
    const ZEFMetaClass* DeclaringType() const { return _type; }
    bool IsDeclaredBy(const ZEFBaseUnknown& feature) const {
        return _declarer.Designates(&feature);
    }

    // A type's key also matches that of the same type in another document, or read again.
    bool Matches(const AttributeKey& other) const {
        return this == &other || (_type && _type == other._type && _name == other._name);
    }

    bool IsList() const { return _kind == TCKind::List; }
    TCKind FinalKind() const { return IsList() ? _elementKind : _kind; }
    bool HoldsComponents() const { return FinalKind() == TCKind::Component; }
    bool HoldsObjects() const;
    bool Accepts(const Value& value) const;

private:
    TCKind _kind;
    TCKind _elementKind;
    ZEFBaseUnknown_WR _declarer;
    const ZEFMetaClass* _type;
    ZEFUnicodeString _name;
    ZEFUnicodeString _typeName;
};

struct Annotations {
    std::optional<int> rights;
    std::map<int, Values> numberedFacets;
    std::map<ZEFUnicodeString, ZEFUnicodeString> namedFacets;
};

// The state of one attribute. A feature has a slot for each attribute that it declares and for each
// inherited one that it has written; the others it reads from its startups.
struct Slot {
    ZEFHandle<AttributeKey> key;
    Values values = {};  // At most one, unless it is a list.
    std::shared_ptr<const Annotations> annotations = {};
    ZEFInOutMode mode = ZEFInOutMode::Neutral;
    bool hasValue = false;

    // After the values have changed: only a list has a value without holding any.
    void Settle(bool written) { hasValue = !values.empty() || (written && key->IsList()); }
};

}  // namespace zef
