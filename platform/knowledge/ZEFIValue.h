// A parameter seen as the value of an attribute: typed reading, and the states that go with it.
// The readers convert as those of ZEFIDruInst do. Those with an output tell a failure by their
// code; the others answer zero or empty.
#pragma once

#include <platform/collections/Lists.h>

class ZEFTime;
ZEF_DECLARE_HANDLE(ZEFIValue);

using ZEFListValZEFIValue_var = ZEFListOf<ZEFIValue_var>;

class ZEFIValue : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIValue, ZEFBaseUnknown)

public:
    virtual bool IsSet() const = 0;
    virtual void Unset() = 0;
    virtual bool IsReadOnly() const = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    virtual bool IsConst() const = 0;
    virtual void SetConst(bool constant) = 0;

    virtual ZEFUnicodeString Show() const = 0;

    virtual HRESULT AsInteger(int& value) const = 0;
    virtual int AsInteger() const = 0;
    virtual HRESULT AsReal(double& mksValue) const = 0;
    virtual double AsReal() const = 0;
    virtual HRESULT AsString(ZEFUnicodeString& text) const = 0;
    virtual ZEFUnicodeString AsString() const = 0;
    virtual HRESULT AsBoolean(bool& value) const = 0;
    virtual bool AsBoolean() const = 0;
    virtual HRESULT AsObject(ZEFBaseUnknown_var& object) const = 0;
    virtual ZEFBaseUnknown_var AsObject() const = 0;

    // Whether the two are equal. The other must be a parameter.
    virtual bool Compare(const ZEFIValue_var& other) const = 0;

    virtual HRESULT AsDate(ZEFTime& date) const = 0;
    virtual ZEFTime AsDate() const = 0;
};
