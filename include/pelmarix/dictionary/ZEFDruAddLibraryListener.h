// Watches the loading of plug-in libraries, and can say afterwards which one defined what.
#pragma once

#include <pelmarix/Export.h>
#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

class ZEFDruAddLibraryListener {
public:
    // These two bracket the registration of every library that could be instantiated.
    virtual void BeforeLoad(const char* library) = 0;
    virtual void AfterLoad(const char* library) = 0;

    // The library that defined a type or a signature.
    virtual HRESULT GetLibraryOf(const ZEFBaseUnknown_var& object, ZEFUnicodeString& library) = 0;

protected:
    ~ZEFDruAddLibraryListener() = default;
};

// The listener stays its installer's. Null means none.
extern "C" PELMARIX_EXPORT ZEFDruAddLibraryListener* GetAddLibraryListener();
extern "C" PELMARIX_EXPORT void SetAddLibraryListener(ZEFDruAddLibraryListener* listener);
