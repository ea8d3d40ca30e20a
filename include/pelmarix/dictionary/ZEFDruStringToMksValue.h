// Reads a number that is written in a unit given apart.
#pragma once

#include <pelmarix/Export.h>
#include <platform/component/Result.h>
#include <platform/text/ZEFUnicodeString.h>

// Gives the MKS value and, where `tolerance` is not null, the comparison tolerance of the unit's
// magnitude. E_FAIL for a text that the unit cannot read, and for an unknown symbol, which leaves
// both outputs as they were.
PELMARIX_EXPORT HRESULT ZEFDruStringToMksValue(const ZEFUnicodeString& unitSymbol,
                                               const ZEFUnicodeString& valueText, double& mksValue,
                                               double* tolerance = nullptr);
