// Three interfaces that every literal parameter answers, whichever class it is of. The extensions
// hold nothing, and work only through the parameter's own interfaces.
#include "src/parameters/ReadFacet.h"

#include <pelmarix/values/ZEFDruUsrAny.h>
#include <platform/component/Registration.h>
#include <platform/diagnostics/ZEFError.h>
#include <platform/knowledge/ZEFIDruMKS.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIParmAsStored.h>
#include <platform/knowledge/ZEFIParmEvents.h>
#include <platform/knowledge/ZEFIParmTolerance.h>
#include <platform/knowledge/ZEFIValue.h>
#include <platform/text/ZEFTime.h>

namespace {

// Reads and writes the value as the stored number, with no unit chosen by the user in between.
class ZEFEDruParmAsStored final : public ZEFIParmAsStored {
    ZEF_DECLARE_CLASS(ZEFEDruParmAsStored)

public:
    void ValuateStored(double value) override {
        const ZEFIDruParm_var parameter = this;
        const ZEFIDruType_var type = parameter ? parameter->Type() : nullptr;
        // Without a type there is no telling how to pass the number, so nothing is written and the
        // caller is not told.
        if (!type) return;

        // Between values of one magnitude, the stored number passes unconverted.
        const bool isMagnitude = ZEFDruGetKind(type) == DruMagnitudeKind;
        // For a magnitude the type goes along with the number; for any other kind Valuate gets a
        // plain double.
        parameter->Valuate(isMagnitude ? ZEFMake<ZEFDruUsrAny>(type, value)
                                       : ZEFMake<ZEFDruUsrAny>(value));
    }

    // A parameter without a value gives 0, which cannot be told from a stored 0.
    double ValueStored() const override {
        const ZEFIDruParm_var parameter = this;
        const ZEFIDruInst_var value = parameter ? parameter->Value() : nullptr;
        return value ? value->AsStored() : 0;
    }
};

// The two limits live in one facet, a list with the minimum at position 1 and the maximum at
// position 2. Each setter therefore reads the other limit and writes both back.
class ZEFEDruParmTolerance final : public ZEFIParmTolerance {
    ZEF_DECLARE_CLASS(ZEFEDruParmTolerance)

public:
    // With no tolerance yet, the missing limit is written as 0: setting a minimum of -0.1 stores
    // {-0.1, 0}, after which Exist gives 1.
    void SetMinimumTolerance(double minimum) override { Write({minimum, GetMaximumTolerance()}); }
    void SetMaximumTolerance(double maximum) override { Write({GetMinimumTolerance(), maximum}); }
    double GetMinimumTolerance() const override { return Limit(1); }
    double GetMaximumTolerance() const override { return Limit(2); }
    int Exist() const override { return Read().IsEmpty() ? 0 : 1; }
    // An empty list is what Exist takes for no tolerance, so writing one removes both limits
    // together.
    void Suppress() override { Write({}); }

private:
    static constexpr auto kFacet = ZEFIDruMKS::FacetType::Tolerance;

    // Positions start at 1. A list that is too short gives 0: with one number stored, Limit(2)
    // finds 2 > 1 and returns 0.
    double Limit(int position) const {
        const ZEFRawColldouble limits = Read();
        return position <= limits.Size() ? limits[position] : 0;
    }

    ZEFRawColldouble Read() const { return zef::ReadFacet(this, kFacet); }

    // The change is announced only after the facet has been accepted. When there are no facets, or
    // SetFacet fails, the call ends silently and the old limits stand.
    void Write(const ZEFRawColldouble& limits) {
        const ZEFIDruMKS_var facets = this;
        if (!facets || FAILED(facets->SetFacet(kFacet, limits))) return;
        if (const ZEFIParmEvents_var events = this) events->SendChangeVisuNotification();
    }
};

// Puts the ZEFIValue interface on top of the parameter. Each reader comes in two forms: one
// returns the value and falls back to a default, the other reports through an HRESULT whether it
// could read.
class ZEFEDruValue final : public ZEFIValue {
    ZEF_DECLARE_CLASS(ZEFEDruValue)

public:
    bool IsSet() const override { return Parameter()->IsSet(); }
    void Unset() override { Parameter()->Unset(); }
    bool IsReadOnly() const override { return Parameter()->IsReadOnly(); }
    // Turning read-only off sets Full, whatever access the parameter had before.
    void SetReadOnly(bool readOnly) override {
        using Mode = ZEFIDruParm::UserAccessMode;
        Parameter()->SetUserAccess(readOnly ? Mode::ReadOnly : Mode::Full);
    }
    bool IsConst() const override { return Parameter()->IsConst(); }
    void SetConst(bool constant) override { Parameter()->SetConst(constant); }
    ZEFUnicodeString Show() const override { return Parameter()->Show(); }

    // These forms cannot report a missing value: it reads as 0, an empty text, false or a null
    // object.
    int AsInteger() const override { return Read(&ZEFIDruInst::AsInteger); }
    double AsReal() const override { return Read(&ZEFIDruInst::AsReal); }
    ZEFUnicodeString AsString() const override { return Read(&ZEFIDruInst::AsString); }
    bool AsBoolean() const override { return Read(&ZEFIDruInst::AsBoolean); }
    ZEFBaseUnknown_var AsObject() const override { return Read(&ZEFIDruInst::AsObject); }

    HRESULT AsInteger(int& value) const override {
        return ReadGuarded(value, &ZEFDruUsrAny::AsInteger, &ZEFIDruInst::AsInteger);
    }
    HRESULT AsReal(double& mksValue) const override {
        return ReadGuarded(mksValue, &ZEFDruUsrAny::AsReal, &ZEFIDruInst::AsReal);
    }
    HRESULT AsString(ZEFUnicodeString& text) const override {
        return ReadGuarded(text, &ZEFDruUsrAny::AsString, &ZEFIDruInst::AsString);
    }
    HRESULT AsObject(ZEFBaseUnknown_var& object) const override {
        return ReadGuarded(object, &ZEFDruUsrAny::AsObject, &ZEFIDruInst::AsObject);
    }
    HRESULT AsBoolean(bool& value) const override {
        // The engine's reader fills a ZEFDru::Boolean, and ReadGuarded needs one type for both
        // readers, hence the local. It starts from the caller's value, so a failed read that wrote
        // nothing hands that value back.
        ZEFDru::Boolean truth = value;
        const HRESULT result =
            ReadGuarded(truth, &ZEFDruUsrAny::AsBoolean, &ZEFIDruInst::AsBoolean);
        value = truth;
        return result;
    }

    // A parameter of a damaged document may have no value: it equals nothing.
    bool Compare(const ZEFIValue_var& other) const override {
        const ZEFIDruInst_var value = Parameter()->Value();
        if (!value) return false;
        const ZEFIDruInst_var otherValue = ZEFIDruParm_var(other)->Value();
        return otherValue && value->Compare(otherValue);
    }

    // Dates have no plain reader to fall back on as in ReadGuarded, so a value that is not a
    // ZEFDruUsrAny gives E_FAIL.
    HRESULT AsDate(ZEFTime& date) const override {
        return ZEFCatchErrors([&] {
            const ZEFIDruInst_var value = Parameter()->Value();
            const ZEFDruUsrAny* const typedValue = ZEFDruUsrAny::From(value);
            return typedValue ? typedValue->AsDate(date) : E_FAIL;
        });
    }

    ZEFTime AsDate() const override {
        ZEFTime date;
        // The result is dropped here. A caller that must tell a failure from a date needs the
        // other overload.
        AsDate(date);
        return date;
    }

private:
    // Queried at each call, and used unchecked by the callers, so a class this extension is
    // registered on must answer ZEFIDruParm.
    ZEFIDruParm_var Parameter() const { return this; }

    template <class T>
    T Read(T (ZEFIDruInst::*reader)() const) const {
        // The local keeps the value referenced while the member function runs on it.
        const ZEFIDruInst_var value = Parameter()->Value();
        return value ? (*value.*reader)() : T();
    }

    // Only the engine's own values can tell that they failed.
    template <class T>
    HRESULT ReadGuarded(T& result, HRESULT (ZEFDruUsrAny::*guardedReader)(T&) const,
                        T (ZEFIDruInst::*reader)() const) const {
        // Fetching the value is inside the guard too, not only reading it.
        return ZEFCatchErrors([&] {
            const ZEFIDruInst_var value = Parameter()->Value();
            if (!value) return E_FAIL;
            // The engine's value reports its own result; a value of another class goes through the
            // plain reader and counts as read.
            if (const ZEFDruUsrAny* typedValue = ZEFDruUsrAny::From(value))
                return (typedValue->*guardedReader)(result);
            result = (*value.*reader)();
            return S_OK;
        });
    }
};

// The one list of classes for the three extensions: a name added here gets all three interfaces.
template <class Extension, class Interface>
auto OnEveryLiteral() {
    return zef::registration::CodeExtension<Extension, Interface>("Literal", "ZEFSpecNewLitt",
                                                                  "ZEFDruParm", "ZEFProxyBaseParm");
}

}  // namespace

ZEF_REGISTER(OnEveryLiteral<ZEFEDruParmAsStored, ZEFIParmAsStored>());
ZEF_REGISTER(OnEveryLiteral<ZEFEDruParmTolerance, ZEFIParmTolerance>());
ZEF_REGISTER(OnEveryLiteral<ZEFEDruValue, ZEFIValue>());
