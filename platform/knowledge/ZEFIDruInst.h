// A typed value: one number, text, Boolean, enumeration index, date or object, with the type that
// gives it meaning. A reader converts where it can, and answers zero or empty where it cannot.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/knowledge/ZEFDru.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIDruInst);
ZEF_DECLARE_HANDLE(ZEFIDruType);

class ZEFIDruInst : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruInst, ZEFBaseUnknown)

public:
    // The text for a person. A magnitude is written in its current unit, with the symbol.
    virtual ZEFUnicodeString Show() const = 0;
    virtual ZEFIDruType_var Type() const = 0;

    // An enumeration gives its index, counted from 1; so a Boolean gives 1 (false) or 2 (true).
    virtual int AsInteger() const = 0;

    // A magnitude gives its MKS value.
    virtual double AsReal() const = 0;

    // A text as it is, anything else as Show writes it.
    virtual ZEFUnicodeString AsString() const = 0;

    // False exactly when AsInteger is 1.
    virtual ZEFDru::Boolean AsBoolean() const = 0;

    // Whether the two are equal, within the tolerance of this value's type.
    virtual ZEFDru::Boolean Compare(const ZEFIDruInst_var& other) const = 0;

    virtual ZEFBaseUnknown_var AsObject() const = 0;

    // The number as it is kept: for a magnitude, in the storage unit.
    virtual double AsStored() const = 0;
};
