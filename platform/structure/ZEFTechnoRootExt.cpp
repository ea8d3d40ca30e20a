/*
 * Derives paths and subscriptions from the methods for names that a subclass supplies. GetPathName
 * puts the protocol and a separator before a name; NameIn takes them off again, and the path
 * methods then go on with the methods for names.
 */
#include <platform/structure/ZEFTechnoRootExt.h>

namespace {

constexpr const char* kSeparator = ":";

}  // namespace

HRESULT ZEFTechnoRootExt::GetPathName(ZEFBaseUnknown* object, ZEFUnicodeString* path) {
    if (!path) return E_POINTER;
    ZEFUnicodeString protocol;
    ZEFUnicodeString name;
    ZEF_RETURN_IF_FAILED(GetProtocolName(&protocol));
    // The caller's text is written only after both parts are known, so a failure leaves it as it
    // was.
    ZEF_RETURN_IF_FAILED(GetObjectName(object, &name));
    *path = protocol + kSeparator + name;
    return S_OK;
}

HRESULT ZEFTechnoRootExt::GetObject(ZEFIID interfaceId, void** object) {
    return QueryInterface(interfaceId, object);
}

HRESULT ZEFTechnoRootExt::GetPathObject(const ZEFUnicodeString& path, ZEFIID interfaceId,
                                        void** object) {
    const std::optional<ZEFUnicodeString> name = NameIn(path);
    return name ? GetNamedObject(*name, interfaceId, object) : E_FAIL;
}

HRESULT ZEFTechnoRootExt::ListenPathObject(const ZEFUnicodeString& path,
                                           const ZEFBaseUnknown* subscriber,
                                           const ZEFEventHandler& handler) {
    const std::optional<ZEFUnicodeString> name = NameIn(path);
    return name ? ListenNamedObject(*name, subscriber, handler) : E_FAIL;
}

HRESULT ZEFTechnoRootExt::ListenNamedObject(const ZEFUnicodeString& name,
                                            const ZEFBaseUnknown* subscriber,
                                            const ZEFEventHandler& handler) {
    void* found = nullptr;
    ZEF_RETURN_IF_FAILED(GetNamedObject(name, ZEFBaseUnknown::ClassId(), &found));
    // GetNamedObject hands over a reference; adopting it releases it on return, where a plain
    // pointer would leak it.
    const auto object = ZEFBaseUnknown_var::Adopt(static_cast<ZEFBaseUnknown*>(found));
    // A zero from AddCallback means that no subscription was made.
    return AddCallback(subscriber, object.Get(), nullptr, handler) != 0 ? S_OK : E_INVALIDARG;
}

std::optional<ZEFUnicodeString> ZEFTechnoRootExt::NameIn(const ZEFUnicodeString& path) {
    ZEFUnicodeString prefix;
    if (FAILED(GetProtocolName(&prefix))) return std::nullopt;
    prefix += kSeparator;
    if (!path.StartsWith(prefix.View())) return std::nullopt;
    // Only the start is compared, so with the protocol "P" the path "P:a:b" gives the name "a:b".
    return path.SubString(prefix.GetLengthInChar());
}
