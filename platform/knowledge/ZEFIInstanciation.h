// Answered by the types of which instances can be made.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

class ZEFInstanciationContext;
ZEF_DECLARE_HANDLE(ZEFIInstance);
ZEF_DECLARE_HANDLE(ZEFIInstanciation);

// Makes the instances of one type.
using ZEFInstanciationFunction = HRESULT (*)(const ZEFIInstance_var& father,
                                             const ZEFUnicodeString& name,
                                             ZEFIInstance_var& instance);

class ZEFIInstanciation : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIInstanciation, ZEFBaseUnknown)

public:
    // Makes an instance of that name under a father. The last two are for whoever makes it.
    virtual HRESULT InstanciateObject(const ZEFIInstance_var& father, const ZEFUnicodeString& name,
                                      ZEFIInstance_var& instance,
                                      const ZEFInstanciationContext* context = nullptr,
                                      const ZEFUnicodeString& options = {}) = 0;

    // Tells the dictionary's listeners of a new instance.
    virtual HRESULT AdviseInstanciated(const ZEFUnicodeString& name,
                                       const ZEFIInstance_var& instance) = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIInstanciation, Impl> final : ZEFIInstanciation {
    ZEF_DECLARE_ADAPTER(Impl)
    HRESULT InstanciateObject(const ZEFIInstance_var& father, const ZEFUnicodeString& name,
                              ZEFIInstance_var& instance, const ZEFInstanciationContext* context,
                              const ZEFUnicodeString& options) override {
        return _impl.InstanciateObject(father, name, instance, context, options);
    }
    HRESULT AdviseInstanciated(const ZEFUnicodeString& name,
                               const ZEFIInstance_var& instance) override {
        return _impl.AdviseInstanciated(name, instance);
    }
};
