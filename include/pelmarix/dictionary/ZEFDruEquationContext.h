// The context of whatever reads equations, which needs the session dictionary.
#pragma once

#include <pelmarix/types/ZEFDruContext.h>

class ZEFDruDictionary;

class PELMARIX_EXPORT ZEFDruEquationContext : public ZEFDruContext {
public:
    // Never null.
    static ZEFDruDictionary* GetDictionary();
};
