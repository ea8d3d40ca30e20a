// A base for dictionary listeners that ignores everything. A subclass overrides what interests it
// and registers with `Adapts<ZEFITypeDictionaryListener>()`.
#pragma once

#include <platform/knowledge/ZEFITypeDictionaryListener.h>

class ZEFTypeDictionaryListenerAdapter : public ZEFBaseUnknown {
public:
    virtual HRESULT Instanciated(const ZEFIType_var&, const ZEFIInstance_var&) { return S_OK; }
    virtual HRESULT TypeAdded(const ZEFIType_var&) { return S_OK; }
    virtual HRESULT TypeUpdated(const ZEFIType_var&) { return S_OK; }
    virtual HRESULT TypeRemoved(const ZEFIType_var&) { return S_OK; }
    virtual HRESULT MethodAdded(const ZEFBaseUnknown_var&) { return S_OK; }
    virtual HRESULT MethodRemoved(const ZEFBaseUnknown_var&) { return S_OK; }
    virtual HRESULT MustBeSynchronized() { return S_OK; }
};
