// The root of technological links to parameters: it gives each a name that survives saving, and
// finds it again. A path is such a name behind that of the protocol.
#pragma once

#include <platform/events/Callbacks.h>
#include <platform/structure/ZEFITechnoLinkable.h>

ZEF_DECLARE_HANDLE(ZEFITechnoLinkableParameters);

// An object given through `void**` comes with a reference for the caller.
class ZEFITechnoLinkableParameters : public ZEFITechnoLinkable {
    ZEF_DECLARE_INTERFACE(ZEFITechnoLinkableParameters, ZEFITechnoLinkable)

public:
    // ZEFTechnoRootExt builds the path from GetProtocolName and GetObjectName, so it can be given
    // back to GetPathObject and ListenPathObject.
    virtual HRESULT GetPathName(ZEFBaseUnknown* object, ZEFUnicodeString* path) = 0;

    // The root itself.
    virtual HRESULT GetObject(ZEFIID interfaceId, void** object) = 0;
    // ZEFTechnoRootExt takes the protocol off the path and hands the rest to GetNamedObject, so a
    // path and its name lead to the same object.
    virtual HRESULT GetPathObject(const ZEFUnicodeString& path, ZEFIID interfaceId,
                                  void** object) = 0;

    // Paths are recognised by this text at their start; if it changes, paths made earlier are no
    // longer matched.
    virtual HRESULT GetProtocolName(ZEFUnicodeString* protocol) = 0;
    virtual HRESULT ListNames(ZEFListValZEFUnicodeString* names) = 0;
    // The counterpart of GetNamedObject: the name given here has to lead back to the same object
    // there, or paths built from it miss their target.
    virtual HRESULT GetObjectName(ZEFBaseUnknown* object, ZEFUnicodeString* name) = 0;
    virtual HRESULT GetNamedObject(const ZEFUnicodeString& name, ZEFIID interfaceId,
                                   void** object) = 0;

    // Subscribe to every event of the object.
    virtual HRESULT ListenPathObject(const ZEFUnicodeString& path, const ZEFBaseUnknown* subscriber,
                                     const ZEFEventHandler& handler) = 0;
    // ZEFTechnoRootExt looks the name up once, during the call, and subscribes to the object found
    // then, not to the name.
    virtual HRESULT ListenNamedObject(const ZEFUnicodeString& name,
                                      const ZEFBaseUnknown* subscriber,
                                      const ZEFEventHandler& handler) = 0;
};

// Lets a class that does not derive from the interface answer it, as ZEFTechnoRootExt does not:
// the calls below bind to methods of Impl by name and arguments. A pure virtual method added to
// the interface needs a forwarding one here, or the adapter stays abstract.
template <class Impl>
struct ZEFAdapter<ZEFITechnoLinkableParameters, Impl> final : ZEFITechnoLinkableParameters {
    ZEF_DECLARE_ADAPTER(Impl)
    HRESULT GetPathName(ZEFBaseUnknown* object, ZEFUnicodeString* path) override {
        return _impl.GetPathName(object, path);
    }
    HRESULT GetObject(ZEFIID interfaceId, void** object) override {
        // With ZEFTechnoRootExt this ends in QueryInterface on the implementation, not on the
        // adapter.
        return _impl.GetObject(interfaceId, object);
    }
    HRESULT GetPathObject(const ZEFUnicodeString& path, ZEFIID interfaceId,
                          void** object) override {
        return _impl.GetPathObject(path, interfaceId, object);
    }
    HRESULT GetProtocolName(ZEFUnicodeString* protocol) override {
        return _impl.GetProtocolName(protocol);
    }
    HRESULT ListNames(ZEFListValZEFUnicodeString* names) override { return _impl.ListNames(names); }
    HRESULT GetObjectName(ZEFBaseUnknown* object, ZEFUnicodeString* name) override {
        return _impl.GetObjectName(object, name);
    }
    HRESULT GetNamedObject(const ZEFUnicodeString& name, ZEFIID interfaceId,
                           void** object) override {
        return _impl.GetNamedObject(name, interfaceId, object);
    }
    HRESULT ListenPathObject(const ZEFUnicodeString& path, const ZEFBaseUnknown* subscriber,
                             const ZEFEventHandler& handler) override {
        return _impl.ListenPathObject(path, subscriber, handler);
    }
    HRESULT ListenNamedObject(const ZEFUnicodeString& name, const ZEFBaseUnknown* subscriber,
                              const ZEFEventHandler& handler) override {
        return _impl.ListenNamedObject(name, subscriber, handler);
    }
};
