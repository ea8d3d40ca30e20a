// Makes instances on behalf of types. Implementers derive from ZEFDelegateInstanciationAdapter.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

class ZEFInstanciationContext;
ZEF_DECLARE_HANDLE(ZEFIDelegateInstanciation);
ZEF_DECLARE_HANDLE(ZEFIInstance);

class ZEFIDelegateInstanciation : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDelegateInstanciation, ZEFBaseUnknown)

public:
    // Makes an instance of the named type under a father. E_FAIL for a type it does not know.
    virtual HRESULT CreateInstance(const ZEFIInstance_var& father, const ZEFUnicodeString& name,
                                   const ZEFUnicodeString& typeName,
                                   ZEFIInstance_var& instance) = 0;

    // The same without father or name.
    virtual HRESULT Instanciate(const ZEFUnicodeString& typeName, ZEFIInstance_var& instance) = 0;

    // The same with the caller's context, which may be null. This is what a type calls.
    virtual HRESULT InstanciateObject(const ZEFIInstance_var& father, const ZEFUnicodeString& name,
                                      const ZEFUnicodeString& typeName, ZEFIInstance_var& instance,
                                      const ZEFInstanciationContext* context) = 0;
};
