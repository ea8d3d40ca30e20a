#include "platform/features/private/Attribute.h"

#include <platform/collections/ZEFVutAny.h>
#include <platform/component/Registration.h>
#include <platform/features/ZEFISpecObject.h>

namespace zef {
namespace {

constexpr int kLargestOctet = 255;

bool IsElementKind(TCKind kind) {
    using enum TCKind;
    constexpr TCKind kKinds[] = {Double,    Boolean, Octet,     Any,    String,
                                 Reference, Link,    Component, Integer};
    return std::find(std::begin(kKinds), std::end(kKinds), kind) != std::end(kKinds);
}

}  // namespace

ZEF_REGISTER(Implementation<AttributeKey, ZEFISpecAttrKey>());

ZEFVutAny ToAny(const Value& value) {
    if (const auto* real = std::get_if<double>(&value)) return ZEFVutAny(*real);
    if (const auto* integer = std::get_if<int>(&value)) return ZEFVutAny(*integer);
    if (const auto* boolean = std::get_if<bool>(&value)) return ZEFVutAny(*boolean);
    if (const auto* text = std::get_if<ZEFUnicodeString>(&value)) return ZEFVutAny(*text);
    return {};
}

Value FromAny(const ZEFVutAny& any) {
    switch (any.GetKind()) {
        case ZEFVutAny::Kind::Double:
            return any.GetDouble();
        case ZEFVutAny::Kind::Integer:
            return any.GetInteger();
        case ZEFVutAny::Kind::Boolean:
            return any.GetBoolean();
        case ZEFVutAny::Kind::String:
            return any.GetString();
        default:
            return {};
    }
}

Value BlankValue(TCKind kind) {
    switch (kind) {
        case TCKind::Double:
        case TCKind::Magnitude:
            return 0.0;
        case TCKind::Integer:
        case TCKind::Octet:
            return 0;
        case TCKind::Enumere:
            return 1;
        case TCKind::Boolean:
            return false;
        case TCKind::String:
            return ZEFUnicodeString();
        default:
            return {};
    }
}

bool AttributeKey::IsValid(const ZEFAttributeDeclaration& declaration) {
    const bool isList = declaration.kind == TCKind::List;
    return !declaration.name.IsNull() && declaration.mode <= ZEFInOutMode::Out &&
           IsElementKind(isList ? declaration.elementKind : declaration.kind);
}

AttributeKey::AttributeKey(const ZEFBaseUnknown& declarer, const ZEFMetaClass* type,
                           const ZEFAttributeDeclaration& declaration)
    : _kind(declaration.kind),
      _elementKind(IsList() ? declaration.elementKind : TCKind::None),
      _declarer(&declarer),
      _type(type),
      _name(declaration.name),
      _typeName(declaration.typeName) {}

ZEFISpecObject_var AttributeKey::GetDeclaringFeature() const {
    return _declarer.Lock();
}

bool AttributeKey::HoldsObjects() const {
    return FinalKind() == TCKind::Reference || FinalKind() == TCKind::Link || HoldsComponents();
}

bool AttributeKey::Accepts(const Value& value) const {
    const auto* link = std::get_if<ZEFKezLink>(&value);
    const bool isEmptyPlace = IsList() && IsNothing(value);
    switch (FinalKind()) {
        case TCKind::Double:
            return std::holds_alternative<double>(value);
        case TCKind::Boolean:
            return std::holds_alternative<bool>(value);
        case TCKind::Integer:
            return std::holds_alternative<int>(value);
        case TCKind::Octet:
            return std::holds_alternative<int>(value) && std::get<int>(value) >= 0 &&
                   std::get<int>(value) <= kLargestOctet;
        case TCKind::String:
            return std::holds_alternative<ZEFUnicodeString>(value);
        case TCKind::Reference:
            return link || isEmptyPlace;
        case TCKind::Link:
            return link || isEmptyPlace || std::holds_alternative<ZEFOctets>(value);
        case TCKind::Component:
            return link && link->GetAttributeName().IsNull();
        default:
            return isEmptyPlace || !IsNothing(value);
    }
}

}  // namespace zef
