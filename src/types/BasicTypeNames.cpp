/*
 * Defines the shared names of the basic types. Types are compared with them by text, so changing a
 * spelling changes which types match.
 */
#include <pelmarix/types/BasicTypeNames.h>

const ZEFUnicodeString DruObjectTypeStr = "ObjectType";
const ZEFUnicodeString DruLiteralStr = "Literal";
const ZEFUnicodeString DruRealStr = "Real";
const ZEFUnicodeString DruIntegerStr = "Integer";
const ZEFUnicodeString DruStringStr = "String";
const ZEFUnicodeString DruEnumereStr = "Enumere";
const ZEFUnicodeString DruBooleanStr = "Boolean";
const ZEFUnicodeString DruMagnitudeStr = "Magnitude";
const ZEFUnicodeString DruDateStr = "Date";
