// The names of the basic types. They are built when the library loads, so the engine's own static
// initialisers must not read them.
#pragma once

#include <pelmarix/Export.h>
#include <platform/text/ZEFUnicodeString.h>

PELMARIX_EXPORT extern const ZEFUnicodeString DruObjectTypeStr;
PELMARIX_EXPORT extern const ZEFUnicodeString DruLiteralStr;
PELMARIX_EXPORT extern const ZEFUnicodeString DruRealStr;
PELMARIX_EXPORT extern const ZEFUnicodeString DruIntegerStr;
PELMARIX_EXPORT extern const ZEFUnicodeString DruStringStr;
PELMARIX_EXPORT extern const ZEFUnicodeString DruEnumereStr;
PELMARIX_EXPORT extern const ZEFUnicodeString DruBooleanStr;
PELMARIX_EXPORT extern const ZEFUnicodeString DruMagnitudeStr;
PELMARIX_EXPORT extern const ZEFUnicodeString DruDateStr;
