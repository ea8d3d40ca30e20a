// The base of instanciation delegates. One that needs no context overrides only CreateInstance.
#pragma once

#include <platform/knowledge/ZEFIDelegateInstanciation.h>

class ZEFDelegateInstanciationAdapter : public ZEFIDelegateInstanciation {
public:
    HRESULT CreateInstance(const ZEFIInstance_var&, const ZEFUnicodeString&,
                           const ZEFUnicodeString&, ZEFIInstance_var&) override {
        return E_NOTIMPL;
    }

    HRESULT Instanciate(const ZEFUnicodeString& typeName, ZEFIInstance_var& instance) override {
        return CreateInstance(nullptr, {}, typeName, instance);
    }

    HRESULT InstanciateObject(const ZEFIInstance_var& father, const ZEFUnicodeString& name,
                              const ZEFUnicodeString& typeName, ZEFIInstance_var& instance,
                              const ZEFInstanciationContext*) override {
        return CreateInstance(father, name, typeName, instance);
    }
};
