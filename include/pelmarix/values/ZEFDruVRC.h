// What came of valuating a typed value.
#pragma once

#include <platform/knowledge/ZEFIParmManipulator.h>

struct ZEFDruVRC {
    ZEFDruVRC() = default;
    explicit ZEFDruVRC(HRESULT result) : code(result), unchanged(result == S_FALSE) {}

    // Whether the input was taken, as it is or adjusted, in place of another value.
    bool Changed() const { return SUCCEEDED(code) && !unchanged; }

    // S_OK: taken. S_FALSE: nothing to change, or taken after an adjustment. E_FAIL: refused.
    HRESULT code = S_OK;

    bool invalidValue = false;   // Not a number, or an infinity where none is wanted.
    bool snappedToZero = false;  // Smaller than the tolerance of the magnitude.
    bool unchanged = false;
    bool wrongFormat = false;  // The text could not be read.
    ZEFIParmManipulator::TestRC checkCode = ZEFIParmManipulator::TestRC::Accepted;
};
