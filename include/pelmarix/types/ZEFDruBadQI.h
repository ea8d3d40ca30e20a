// The developer's warning that an object was asked for an interface that is not meant for it.
#pragma once

#include <pelmarix/Export.h>

class ZEFBaseUnknown;

// Writes the warning and a stack trace, in developer mode only and once for each interface name.
PELMARIX_EXPORT void ZEFDruBadQI(const ZEFBaseUnknown* object, const char* interfaceName);
