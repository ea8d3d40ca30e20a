// The base of the extensions that answer ZEFITechnoLinkableParameters. A subclass deals in names;
// paths and subscriptions follow from them here.
#pragma once

#include <platform/structure/ZEFITechnoLinkableParameters.h>

#include <optional>

class PLATFORM_EXPORT ZEFTechnoRootExt : public ZEFBaseUnknown {
public:
    virtual HRESULT GetProtocolName(ZEFUnicodeString* protocol) = 0;
    virtual HRESULT ListNames(ZEFListValZEFUnicodeString* names) = 0;
    virtual HRESULT GetObjectName(ZEFBaseUnknown* object, ZEFUnicodeString* name) = 0;
    virtual HRESULT GetNamedObject(const ZEFUnicodeString& name, ZEFIID interfaceId,
                                   void** object) = 0;

    // A path is "protocol:name". One of another protocol gives E_FAIL.
    HRESULT GetPathName(ZEFBaseUnknown* object, ZEFUnicodeString* path);
    HRESULT GetObject(ZEFIID interfaceId, void** object);
    HRESULT GetPathObject(const ZEFUnicodeString& path, ZEFIID interfaceId, void** object);
    HRESULT ListenPathObject(const ZEFUnicodeString& path, const ZEFBaseUnknown* subscriber,
                             const ZEFEventHandler& handler);
    HRESULT ListenNamedObject(const ZEFUnicodeString& name, const ZEFBaseUnknown* subscriber,
                              const ZEFEventHandler& handler);

private:
    std::optional<ZEFUnicodeString> NameIn(const ZEFUnicodeString& path);
};
