// Creation of a platform component, such as a settings controller, by the name of its class.
#pragma once

#include <pelmarix/Export.h>
#include <platform/component/ZEFHandle.h>

// A new object, or an empty handle when the class is unknown.
PELMARIX_EXPORT ZEFBaseUnknown_var ZEFDruInstantiateComponent(const char* className);
