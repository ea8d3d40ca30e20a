// Reads a number followed by a unit expression, such as "9.81 kgxm_s2".
//
// An expression is made of the symbols of the catalogue, each with an optional decimal prefix
// before it and an optional exponent after it. "x" multiplies by the next one and "_" divides.
#pragma once

#include <pelmarix/Export.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>

// Gives the value in MKS and the first magnitude of the expression's dimension: S_OK when it is the
// only one, S_FALSE when there are more. E_FAIL, with 0 and an empty handle, when there is none or
// the text cannot be read.
PELMARIX_EXPORT HRESULT ZEFDruDecodeValue(const ZEFUnicodeString& text, double& mksValue,
                                          ZEFIDruMagnitude_var& magnitude);
