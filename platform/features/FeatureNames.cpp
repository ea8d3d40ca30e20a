#include "platform/features/private/Feature.h"

#include <platform/features/FeatureNames.h>
#include <platform/resources/ZEFMsgCatalog.h>

using zef::Feature;

namespace {

constexpr char kKeyPrefix[] = "nls:/";
constexpr char kKeySeparator[] = "/";

// Holds the encoded key of a feature's display name.
constexpr char kDisplayNameProperty[] = "ZEFDisplayName";

}  // namespace

ZEFUnicodeString zef::DisplayName(const Feature& feature) {
    ZEFUnicodeString catalog = feature.IsStartUp() ? feature.ResourceFile() : ZEFUnicodeString();
    ZEFUnicodeString key = feature.Name();
    ZEFFelDecodeNlsKey(ValueAs<ZEFUnicodeString>(feature.Property(kDisplayNameProperty)), catalog,
                       key);
    return catalog.IsNull() ? feature.Name()
                            : ZEFMsgCatalog::BuildMessage(catalog, key, {}, feature.Name());
}

HRESULT ZEFFelSetName(const ZEFBaseUnknown_var& object, const ZEFUnicodeString& name) {
    Feature* feature = Feature::Of(object);
    if (!feature || feature->IsStartUp()) return E_INVALIDARG;
    feature->SetName(name);
    feature->SetProperty(kDisplayNameProperty, {});
    return S_OK;
}

HRESULT ZEFFelSetNLSNamingInfos(const ZEFBaseUnknown_var& object, const ZEFUnicodeString& catalog,
                                const ZEFUnicodeString& key) {
    Feature* feature = Feature::Of(object);
    if (!feature || key.IsNull()) return E_INVALIDARG;
    if (catalog.IsNull()) return ZEFFelSetName(object, feature->NumberedName(key));

    ZEFUnicodeString encoded;
    ZEF_RETURN_IF_FAILED(ZEFFelEncodeNlsKey(catalog, key, encoded));
    feature->SetProperty(kDisplayNameProperty, encoded);
    return S_OK;
}

HRESULT ZEFFelEncodeNlsKey(const ZEFUnicodeString& catalog, const ZEFUnicodeString& key,
                           ZEFUnicodeString& encoded) {
    if (catalog.IsNull() || key.IsNull() || catalog.Contains(kKeySeparator)) return E_INVALIDARG;
    encoded = kKeyPrefix + catalog + kKeySeparator + key;
    return S_OK;
}

HRESULT ZEFFelDecodeNlsKey(const ZEFUnicodeString& encoded, ZEFUnicodeString& catalog,
                           ZEFUnicodeString& key) {
    if (!encoded.StartsWith(kKeyPrefix)) return E_FAIL;
    const ZEFUnicodeString both = encoded.SubString(sizeof kKeyPrefix - 1);
    const int separator = both.SearchSubString(kKeySeparator);
    if (separator < 1 || separator == both.GetLengthInChar() - 1) return E_FAIL;
    catalog = both.SubString(0, separator);
    key = both.SubString(separator + 1);
    return S_OK;
}

ZEFUnicodeString ZEFSpecResourceFile(const ZEFBaseUnknown_var& object) {
    const Feature* feature = Feature::Of(object);
    return feature ? feature->ResourceFile() : ZEFUnicodeString();
}
