// The engine's typed value. Its type and kind are fixed when it is made: a valuation converts the
// input to them or fails. The parameter that holds it lends it a manipulator, against which new
// values are checked, and its own name, for the error record of a refusal.
#pragma once

#include <pelmarix/Export.h>
#include <pelmarix/types/ZEFDruKind.h>
#include <pelmarix/values/ZEFDruVRC.h>
#include <platform/component/ZEFBaseUnknown_WR.h>
#include <platform/knowledge/ZEFIDruInst.h>

#include <concepts>
#include <cstdint>
#include <variant>

class ZEFTime;
ZEF_DECLARE_HANDLE(ZEFIDruMagnitude);

class PELMARIX_EXPORT ZEFDruUsrAny final : public ZEFIDruInst {
    ZEF_DECLARE_CLASS(ZEFDruUsrAny)

public:
    ZEF_POOLED

    // The options of a valuation. They combine.
    enum ValuationFlag : unsigned {
        NoCheck = 0x2,           // Skips the tolerance, the manipulator and the test for a change.
        NoValueError = 0x4,      // A refusal leaves no error record.
        NoFormula = 0x8,         // A text is not offered to the formula service.
        InDisplayUnit = 0x10,    // A bare number is in the current unit instead of MKS.
        RoundToInteger = 0x20,   // A real read for an integer may lose its fraction.
        RejectNonFinite = 0x40,  // Infinities are refused.
    };

    // Values of the basic types.
    explicit ZEFDruUsrAny(ZEFDru::Boolean value);
    explicit ZEFDruUsrAny(std::same_as<bool> auto value) : ZEFDruUsrAny(ZEFDru::Boolean(value)) {}
    explicit ZEFDruUsrAny(int value);
    explicit ZEFDruUsrAny(double value);
    explicit ZEFDruUsrAny(const ZEFUnicodeString& text);
    explicit ZEFDruUsrAny(const ZEFTime& date);

    // A real or a magnitude. The number is in the storage unit.
    ZEFDruUsrAny(const ZEFIDruType_var& type, double storedValue);

    // An enumeration value by its index, or the integer converted to the type.
    ZEFDruUsrAny(const ZEFIDruType_var& type, int value);
    ZEFDruUsrAny(ZEFDruKind kind, const ZEFIDruType_var& type, int value);

    // Holds the object, which may be null, and takes its main type.
    explicit ZEFDruUsrAny(const ZEFBaseUnknown_var& object);

    // The copy has no manipulator and no parameter.
    ZEFDruUsrAny(const ZEFDruUsrAny& other);
    ZEFDruUsrAny& operator=(const ZEFDruUsrAny&) = delete;
    ~ZEFDruUsrAny() override;

    // Takes over the reference of a value just made with `new`.
    static ZEFIDruInst_var AnyToInst(ZEFDruUsrAny* value) { return ZEFIDruInst_var::Adopt(value); }

    // The typed value behind the interface, or null for any other implementation.
    static ZEFDruUsrAny* From(const ZEFIDruInst* value) {
        if (!value || value->GetMetaObject() != MetaObject()) return nullptr;
        return static_cast<ZEFDruUsrAny*>(const_cast<ZEFIDruInst*>(value));
    }
    static ZEFDruUsrAny* From(const ZEFIDruInst_var& value) { return From(value.Get()); }

    std::uint32_t AddRef() const override;
    std::uint32_t Release() const override;

    ZEFDruKind Kind() const { return _kind; }

    // Empty unless the type is a magnitude.
    const ZEFIDruMagnitude_var& Magnitude() const { return _magnitude; }

    ZEFUnicodeString Show() const override;
    ZEFIDruType_var Type() const override { return _type; }
    int AsInteger() const override;
    double AsReal() const override;
    ZEFUnicodeString AsString() const override;
    ZEFDru::Boolean AsBoolean() const override;
    ZEFDru::Boolean Compare(const ZEFIDruInst_var& other) const override;
    ZEFBaseUnknown_var AsObject() const override;
    double AsStored() const override;
    ZEFTime AsDate() const;

    // The same readers, with E_FAIL for a value that cannot be read that way. A failure gives zero
    // for a number, and leaves a date as it was.
    HRESULT AsInteger(int& value) const;
    HRESULT AsReal(double& mksValue) const;
    HRESULT AsString(ZEFUnicodeString& text) const;
    HRESULT AsBoolean(ZEFDru::Boolean& value) const;
    HRESULT AsObject(ZEFBaseUnknown_var& object) const;
    HRESULT AsStored(double& value) const;
    HRESULT AsDate(ZEFTime& date) const;

    // Each takes ValuationFlag bits. What the manipulator refuses or moves is also reported to the
    // error manager, in the parameter's name; an unreadable text is the caller's to report.
    ZEFDruVRC Valuate(ZEFDru::Boolean value, unsigned flags = 0);
    ZEFDruVRC Valuate(std::same_as<bool> auto value, unsigned flags = 0) {
        return Valuate(ZEFDru::Boolean(value), flags);
    }
    ZEFDruVRC Valuate(const ZEFTime& date, unsigned flags = 0);
    ZEFDruVRC Valuate(int value, unsigned flags = 0);
    ZEFDruVRC Valuate(double mksValue, unsigned flags = 0);
    ZEFDruVRC Valuate(const ZEFUnicodeString& text, unsigned flags = 0);
    ZEFDruVRC Valuate(const ZEFIDruInst* value, unsigned flags = 0);
    ZEFDruVRC ValuateStored(double value, unsigned flags = 0);

    // Reads a bare number, a number with a unit of the magnitude or with a unit expression of the
    // same dimension, or else whatever the formula service understands.
    ZEFDruVRC ValuateReal(const ZEFUnicodeString& text, unsigned flags = 0);

    // Raises ZEFDruInvalidType unless this is an object value.
    ZEFDruVRC ValuateObject(const ZEFBaseUnknown_var& object, unsigned flags = 0);

    void SetManipulator(ZEFIParmManipulator_var manipulator) {
        _manipulator = std::move(manipulator);
    }

    // The reference is weak: GetParm is empty once the parameter is gone.
    void SetParm(const ZEFBaseUnknown* parameter) { _parameter = parameter; }
    ZEFBaseUnknown_var GetParm() const { return _parameter.Lock(); }

private:
    // An int is an integer or an index, 64 bits are a date's seconds, a double is in storage units.
    using Content = std::variant<int, std::int64_t, double, ZEFUnicodeString, ZEFBaseUnknown_var>;

    ZEFDruUsrAny(ZEFIDruType_var type, ZEFDruKind kind, Content content);

    void HoldObject(const ZEFBaseUnknown_var& object);
    ZEFDruVRC ValuateString(const ZEFUnicodeString& text, unsigned flags);
    ZEFDruVRC StoreReal(double value, unsigned flags);
    ZEFDruVRC CheckValue(double& value, double previous, unsigned flags) const;
    void ReportValueError(const ZEFDruVRC& result, unsigned flags) const;

    ZEFDruKind _kind;
    Content _content;
    ZEFIDruType_var _type;
    ZEFIDruMagnitude_var _magnitude;  // The type again, if it is one: every valuation needs it.
    ZEFIParmManipulator_var _manipulator;
    ZEFBaseUnknown_WR _parameter;
};

// Hands the error manager the record of a text that could not be read as the value of a parameter.
// Despite its name it returns.
PELMARIX_EXPORT void ZEFDruThrowWrongFormat(const ZEFIDruParm_var& parameter);
