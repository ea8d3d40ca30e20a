// A parameter whose Type follows the object that it holds.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIParmVariable);
ZEF_DECLARE_HANDLE(ZEFIDruType);

class ZEFIParmVariable : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIParmVariable, ZEFBaseUnknown)

public:
    // The type that it was declared with, whatever it holds now.
    virtual ZEFIDruType_var VariableType() const = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIParmVariable, Impl> final : ZEFIParmVariable {
    ZEF_DECLARE_ADAPTER(Impl)
    ZEFIDruType_var VariableType() const override { return _impl.VariableType(); }
};
