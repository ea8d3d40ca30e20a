/*
 * Defines shared strings that exist before any dynamic initialiser runs.
 */
#include <pelmarix/dictionary/ZEFDruConstants.h>

constinit const ZEFUnicodeString ZEF_DRU_EMPTY_STRING;

#define ZEF_DEFINE_CATEGORY(suffix) constinit ZEFUnicodeString ZEFDRU_SF_##suffix;
ZEF_DRU_FUNCTION_CATEGORIES(ZEF_DEFINE_CATEGORY)
