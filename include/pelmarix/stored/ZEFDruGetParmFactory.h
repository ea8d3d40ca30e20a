// Reaches the parameter factory that the platform's resource library provides.
#pragma once

#include <pelmarix/Export.h>
#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIDruParmFactory);

// Calling it in a program without that library is a broken invariant.
PELMARIX_EXPORT ZEFIDruParmFactory_var ZEFDruGetParmFactory();
