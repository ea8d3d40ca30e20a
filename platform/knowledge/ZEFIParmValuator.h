// Marks an object that can give a parameter its value: a formula, a rule, a design table.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIParmValuator);

class ZEFIParmValuator : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIParmValuator, ZEFBaseUnknown)
};
