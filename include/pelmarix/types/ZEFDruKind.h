// The value kind of a type, which tells a typed value what it holds.
#pragma once

#include <pelmarix/Export.h>
#include <platform/knowledge/ZEFIDruType.h>

enum ZEFDruKind : int {
    DruNullKind = 0,  // No type at all.
    DruDateKind = 5,
    DruRealKind = 7,
    DruBooleanKind = 8,
    DruObjectKind = 14,
    DruEnumereKind = 17,
    DruStringKind = 18,
    DruMagnitudeKind = 21,
    DruIntegerKind = 28,
    DruLastKind = 29,
};

// A type that is not the engine's takes its kind from its nearest supertype that is.
PELMARIX_EXPORT ZEFDruKind ZEFDruGetKind(const ZEFIDruType* type);

inline ZEFDruKind ZEFDruGetKind(const ZEFIDruType_var& type) {
    return ZEFDruGetKind(type.Get());
}
