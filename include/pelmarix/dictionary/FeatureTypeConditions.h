// The conditions under which a type that is defined as a feature is a magnitude or an enumeration.
#pragma once

#include <pelmarix/Export.h>
#include <platform/component/ZEFBaseUnknown.h>

// The object must not be null; the interface is not consulted.
extern "C" PELMARIX_EXPORT int ZEFTxoTypeIsAMagnitude(ZEFBaseUnknown* object, ZEFIID interfaceId);
extern "C" PELMARIX_EXPORT int ZEFTxoTypeIsEnumere(ZEFBaseUnknown* object, ZEFIID interfaceId);
