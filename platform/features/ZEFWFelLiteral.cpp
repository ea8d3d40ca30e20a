#include "platform/features/private/Feature.h"

#include <platform/features/ZEFWFelLiteral.h>
#include <platform/text/Numbers.h>

#include <climits>

using zef::Feature;
using zef::Value;

namespace {

Value Shown(const Feature* feature) {
    if (!feature) return {};
    return zef::IsNothing(feature->Literal()) ? zef::BlankValue(feature->LiteralKind())
                                              : feature->Literal();
}

HRESULT Write(Feature* feature, ZEFWFelLiteral::WriteMode mode, Value value) {
    if (!feature || value.index() != Shown(feature).index()) return E_INVALIDARG;
    if (feature->IsReadOnly()) return E_ACCESSDENIED;
    feature->SetLiteral(std::move(value));
    if (mode == ZEFWFelLiteral::WriteMode::Edit) feature->SetUpToDate(false);
    return S_OK;
}

}  // namespace

ZEFWFelLiteral::ZEFWFelLiteral(const ZEFBaseUnknown* feature) : _feature(Feature::Of(feature)) {}

TCKind ZEFWFelLiteral::GetLiteralType() const {
    return _feature ? _feature->LiteralKind() : TCKind::Any;
}

ZEFVutAny ZEFWFelLiteral::GetLiteralValue() const {
    return zef::ToAny(Shown(_feature));
}

double ZEFWFelLiteral::AsReal() const {
    return GetLiteralValue().GetDouble();
}

int ZEFWFelLiteral::AsInteger() const {
    return ZEFSaturateToInt(AsReal());
}

ZEFUnicodeString ZEFWFelLiteral::AsString() const {
    return GetLiteralValue().GetString();
}

HRESULT ZEFWFelLiteral::SetLiteralValue(WriteMode mode, double value) const {
    if (!std::holds_alternative<int>(Shown(_feature))) return Write(_feature, mode, value);
    const bool fits = value >= INT_MIN && value <= INT_MAX;
    return fits ? Write(_feature, mode, static_cast<int>(value)) : E_INVALIDARG;
}

HRESULT ZEFWFelLiteral::SetLiteralValue(WriteMode mode, int value) const {
    return SetLiteralValue(mode, static_cast<double>(value));
}

HRESULT ZEFWFelLiteral::SetLiteralValue(WriteMode mode, const ZEFUnicodeString& value) const {
    return Write(_feature, mode, value);
}

int ZEFWFelLiteral::GetRights() const {
    return _feature ? _feature->Rights() : 0;
}

HRESULT ZEFWFelLiteral::SetRights(int rights) const {
    if (IsReadOnly()) return E_ACCESSDENIED;
    if (rights != _feature->Rights()) _feature->SetRights(rights);
    return S_OK;
}

bool ZEFWFelLiteral::IsReadOnly(bool strictly) const {
    if (!_feature || _feature->IsReadOnly()) return true;
    return strictly &&
           (_feature->IsNull() || !zef::Document::ContainerOf(*_feature)->catalog.IsNull());
}

void ZEFWFelLiteral::SetReadOnly(bool readOnly) const {
    if (_feature && readOnly != _feature->IsReadOnly()) _feature->SetReadOnly(readOnly);
}
