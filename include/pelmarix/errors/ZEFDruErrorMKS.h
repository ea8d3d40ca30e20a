// The warnings about dimensions that do not match. Dimensions are given by their names.
#pragma once

#include <pelmarix/errors/ZEFDruParseException.h>

class PELMARIX_EXPORT ZEFDruErrorMKS : public ZEFDruParseException {
    ZEF_DECLARE_CLASS(ZEFDruErrorMKS)

public:
    // Takes over the parse error, which may be null.
    explicit ZEFDruErrorMKS(ZEFDruParseError* parseError)
        : ZEFDruParseException(parseError, Severity::Warning) {}

    ZEFTXOError* Clone() const override { return new ZEFDruErrorMKS(*this); }
};

// A value was assigned to a target of another dimension, in a function if one is named.
class PELMARIX_EXPORT ZEFDruAssignMKS : public ZEFDruErrorMKS {
    ZEF_DECLARE_CLASS(ZEFDruAssignMKS)

public:
    ZEFDruAssignMKS(const ZEFUnicodeString& valueDimension, const ZEFUnicodeString& targetDimension,
                    const ZEFUnicodeString& function = {});

    ZEFTXOError* Clone() const override { return new ZEFDruAssignMKS(*this); }
};

// An operation cannot combine two dimensions.
class PELMARIX_EXPORT ZEFDruCompareMKS : public ZEFDruErrorMKS {
    ZEF_DECLARE_CLASS(ZEFDruCompareMKS)

public:
    ZEFDruCompareMKS(const ZEFUnicodeString& firstDimension, const ZEFUnicodeString& operation,
                     const ZEFUnicodeString& secondDimension);

    ZEFTXOError* Clone() const override { return new ZEFDruCompareMKS(*this); }
};
