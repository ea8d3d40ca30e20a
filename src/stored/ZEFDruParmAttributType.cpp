// The type of an attribute parameter: the one its attribute declares, else the one chosen for it at
// run time, else the basic type of the attribute's kind.
#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/stored/ZEFDruFelServices.h>
#include <pelmarix/stored/ZEFDruParmAttribut.h>
#include <pelmarix/types/BasicTypeNames.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <platform/features/AttributeServices.h>
#include <platform/features/StartUps.h>
#include <platform/resources/Environment.h>

namespace {

const ZEFUnicodeString kDynamicTypeFacet = "DruDynamicType";

// The variable is looked up once per process, so setting it later has no effect. Its presence is
// what counts, not its value.
bool AreDynamicTypesEnabled() {
    static const bool enabled = ZEFGetEnv("DRU_ENABLE_DYNAMIC_TYPE").has_value();
    return enabled;
}

// With dynamic types disabled, a name already stored in the facet is ignored and the parameter
// falls back to its basic type.
ZEFUnicodeString ReadDynamicType(const ZEFBaseUnknown_var& feature,
                                 const ZEFISpecAttrKey_var& key) {
    if (!AreDynamicTypesEnabled()) return {};
    return ZEFSpecGetFacetString(feature, key, kDynamicTypeFacet);
}

ZEFIDruType_var FindType(const ZEFUnicodeString& name) {
    return ZEFDruDictionary::GetDictionary().FindType(name);
}

// The declared name wins over the dynamic one. A name that neither the dictionary nor the
// start-ups know is no failure: the search goes on to the basic type. Null is left for a kind
// without a basic type, such as a list.
ZEFIDruType_var TypeOfAttribute(const ZEFISpecAttrKey& key, const ZEFUnicodeString& dynamicType) {
    if (const ZEFUnicodeString& name = key.GetTypeName().IsNull() ? dynamicType : key.GetTypeName();
        !name.IsNull()) {
        if (ZEFIDruType_var type = FindType(name)) return type;
        if (ZEFIDruType_var type = ZEFFelInternalLocateStartupForLiteral(name, /*load=*/true))
            return type;
    }
    switch (key.GetKind()) {
        case TCKind::Double:
            return FindType(DruRealStr);
        case TCKind::Boolean:
            return FindType(DruBooleanStr);
        case TCKind::String:
            return FindType(DruStringStr);
        case TCKind::Integer:
            return FindType(DruIntegerStr);
        default:
            return nullptr;
    }
}

HRESULT CheckTypeSuits(const ZEFIDruType& type, TCKind kind) {
    const auto verdict = [](bool suits) { return suits ? S_OK : E_INVALIDARG; };
    switch (kind) {
        case TCKind::Double:
            // The second test keeps out a type that is both a real and an integer, which the first
            // test alone would let through.
            return verdict(type.IsaKindOf(DruRealStr) && !type.IsaKindOf(DruIntegerStr));
        case TCKind::Boolean:
            return verdict(type.IsaKindOf(DruBooleanStr));
        case TCKind::String:
            return verdict(type.IsaKindOf(DruStringStr));
        case TCKind::Integer:
            // Enumerations are accepted here because their values are kept as integers.
            return verdict(type.IsaKindOf(DruEnumereStr) || type.IsaKindOf(DruIntegerStr));
        default:
            return E_FAIL;
    }
}

}  // namespace

ZEFUnicodeString ZEFDruParmAttribut::DynamicTypeName() const {
    return ReadDynamicType(GetObj(), GetKey());
}

// Empty also when the dynamic type has changed since the look-up, as an undo can make it.
const ZEFIDruType_var& ZEFDruParmAttribut::CachedType() const {
    // Only the dynamic name is compared. If an undo empties the facet, the empty name differs from
    // the recorded one, the type is dropped and Type looks it up again.
    if (_type && DynamicTypeName() != _dynamicTypeName) _type.Reset();
    return _type;
}

ZEFIDruType_var ZEFDruParmAttribut::Type() const {
    if (IsDeleted()) return nullptr;
    if (!CachedType()) {
        // The name is recorded together with the look-up made from it, as CachedType judges the
        // cached type by this name.
        _dynamicTypeName = DynamicTypeName();
        _type = TypeOfAttribute(*GetKey(), _dynamicTypeName);
    }
    return _type;
}

ZEFIDruParm_var ZEFDruParmAttribut::GetNewLiteral(const ZEFISpecAttrAccess_var& access,
                                                  const ZEFISpecAttrKey_var& key) {
    if (!access || !key) return nullptr;
    // A declared type is checked against the kind of the attribute before the view is given.
    // Without one, a parameter comes back only if a dynamic type is stored and GetTypedParm
    // accepts it.
    if (const ZEFUnicodeString& declared = key->GetTypeName(); !declared.IsNull()) {
        if (FAILED(ZEFDruCheckSharpType(declared, TCKindToVutKind(key->GetKind())))) return nullptr;
        return access->GetView(key, ZEFIDruParm::ClassId());
    }
    ZEFIDruParm_var parameter;
    if (const ZEFUnicodeString dynamicType = ReadDynamicType(access, key); !dynamicType.IsNull())
        GetTypedParm(access.Get(), key.Get(), ZEFDruTypeDico::FindType(dynamicType), parameter);
    return parameter;
}

HRESULT ZEFDruParmAttribut::GetTypedParm(ZEFBaseUnknown* object, const ZEFISpecAttrKey* key,
                                         const ZEFIDruType* type, ZEFIDruParm_var& parameter) {
    // Reset first, so that the caller holds null after any of the failures below.
    parameter.Reset();
    if (!AreDynamicTypesEnabled()) return E_NOTIMPL;
    const ZEFISpecAttrAccess_var access = object;
    if (!access || !key || !type || access->IsNull() || key->IsNull() || type->IsNull() ||
        key->GetKind() == TCKind::List)
        return E_INVALIDARG;

    const ZEFHandle<ZEFDruParmAttribut> view = access->GetView(key, ZEFBaseUnknown::ClassId());
    if (!view) return E_FAIL;
    ZEF_RETURN_IF_FAILED(view->TakeType(*type));
    parameter = view;
    return S_OK;
}

// Succeeds when the parameter has that type afterwards. The basic type of the attribute's kind,
// which it shows until a type is given, is not a choice: it may have been looked up already.
HRESULT ZEFDruParmAttribut::TakeType(const ZEFIDruType& type) {
    const ZEFUnicodeString wanted = type.Name();
    ZEFUnicodeString current = ZEFSpecGetMagnitude(GetKey());
    if (current.IsNull()) current = DynamicTypeName();
    // A type once given is not replaced here: the same name succeeds without writing, another one
    // fails. TranstypeTo has to empty the facet first for this reason.
    if (!current.IsNull()) return current == wanted ? S_OK : E_FAIL;

    if (!ZEFDruTypeDico::IsAStandardType(&type)) return E_ACCESSDENIED;
    ZEF_RETURN_IF_FAILED(CheckTypeSuits(type, GetAttributeType()));
    ZEF_RETURN_IF_FAILED(ZEFSpecSetFacetString(GetObj(), GetKey(), kDynamicTypeFacet, wanted));
    // Type may have cached the basic type under an empty dynamic name. The facet now holds another
    // name, so CachedType drops that type and the new one is looked up.
    ZEF_ASSERT_AS(Type()->Name() == wanted, "oParm->Type()->Name() == inputType");
    return S_OK;
}

HRESULT ZEFDruParmAttribut::TranstypeTo(const ZEFIDruType_var& type) {
    const ZEFBaseUnknown_var feature = GetObj();
    if (!feature || !GetKey()) return E_FAIL;
    const auto takeType = [&] {
        ZEFIDruParm_var parameter;
        return GetTypedParm(feature.Get(), GetKey().Get(), type.Get(), parameter);
    };
    // This is enough when no type has been given yet, or when the parameter already has the wanted
    // one. The value is then kept.
    if (SUCCEEDED(takeType())) return S_OK;

    // A read-only parameter could not be unset, and would show its number under another type.
    const ZEFUnicodeString previous = DynamicTypeName();
    // Without a dynamic type to remove, a second attempt would fail for the same reason as the
    // first.
    if (previous.IsNull() || !IsWritable()) return E_FAIL;

    ZEFSpecSetFacetString(feature, GetKey(), kDynamicTypeFacet, {});
    const HRESULT result = takeType();
    // The value is unset only once the new type is in place. If it is refused, the old name goes
    // back into the facet and the value is untouched.
    if (SUCCEEDED(result))
        Unset();
    else
        ZEFSpecSetFacetString(feature, GetKey(), kDynamicTypeFacet, previous);
    return result;
}
