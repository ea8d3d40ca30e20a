// Texts that the libraries of the knowledge language share.
#pragma once

#include <pelmarix/Export.h>
#include <platform/text/ZEFUnicodeString.h>

PELMARIX_EXPORT extern const ZEFUnicodeString ZEF_DRU_EMPTY_STRING;

// ZEFDRU_SF_<suffix>: the categories of functions, empty until a library names them.
// clang-format off
#define ZEF_DRU_FUNCTION_CATEGORIES(X) \
    X(ATTRIBUTE) X(DIRECTION) X(HOLDER) X(LINE) X(LIST) X(MATH) X(MEASURES) X(METHOD) X(NONE) \
    X(OBJECT) X(PLANE) X(POINT) X(STRING) X(WIREFRAME_OPERATORS)
// clang-format on

#define ZEF_DECLARE_CATEGORY(suffix) PELMARIX_EXPORT extern ZEFUnicodeString ZEFDRU_SF_##suffix;
ZEF_DRU_FUNCTION_CATEGORIES(ZEF_DECLARE_CATEGORY)
#undef ZEF_DECLARE_CATEGORY
