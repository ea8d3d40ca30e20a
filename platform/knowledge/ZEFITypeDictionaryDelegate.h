// The work that the type dictionary leaves to the platform.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFITypeDictionaryDelegate);

class ZEFITypeDictionaryDelegate : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFITypeDictionaryDelegate, ZEFBaseUnknown)

public:
    // Makes the user-defined types known to the language.
    virtual HRESULT GenerateTypesFromDirectory() = 0;
};
