// The error record of a signature that the index lists and no library defines.
#pragma once

#include <pelmarix/errors/ZEFTXOError.h>

class PELMARIX_EXPORT ZEFTxoMethodNotLoadableFromIndex : public ZEFTXOError {
    ZEF_DECLARE_CLASS(ZEFTxoMethodNotLoadableFromIndex)

public:
    ZEFTxoMethodNotLoadableFromIndex();

    ZEFTXOError* Clone() const override { return new ZEFTxoMethodNotLoadableFromIndex(*this); }
};
