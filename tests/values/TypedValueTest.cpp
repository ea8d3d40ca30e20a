/*
 * Pins down how a typed value reads as other kinds, compares, is made from a type and is copied.
 * Both test names stand for one fixture, whose `values` makes values and whose `factory` makes
 * parameters. Most tests run a table of cases through a single loop, so a new case is usually a
 * new row. Forced comparison levels and switches affect the comparisons that come after them, so
 * they are set at the end of a test or in a test of their own.
 */
#include "tests/support/VolatileTest.h"

#include <pelmarix/errors/Exceptions.h>
#include <pelmarix/parameters/ZEFDruParm.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <platform/component/Registration.h>
#include <platform/resources/Environment.h>
#include <platform/text/ZEFTime.h>

#include <climits>
#include <cmath>

namespace {

using TypedValue = VolatileTest;
using ValueFactory = VolatileTest;

// Exceeds INT_MAX, 2147483647, so a date that passes through a 32-bit signed integer on its way
// can't come back with this number of seconds.
constexpr std::int64_t kYear2100 = 4102444800;

TEST_F(TypedValue, ReadsARealAsAnIntegerForgivingOnlyRoundingErrors) {
    // 2.999999999 is 1e-9 short of 3 and counts as 3, while 2.9999 is 1e-4 short and is cut to 2.
    // Numbers outside the range of int stop at its ends. The last literal is already 2147483647
    // once stored, because doubles of that size lie about 2.4e-7 apart, so the rounding must not
    // step past INT_MAX.
    const std::pair<double, int> cases[] = {{2.999999999, 3},     {-2.999999999, -3},
                                            {2.9999, 2},          {1e12, INT_MAX},
                                            {-INFINITY, INT_MIN}, {2147483646.999999999, INT_MAX}};
    for (const auto& [real, integer] : cases)
        EXPECT_EQ(ZEFDruUsrAny(real).AsInteger(), integer) << real;

    // Starts at 7 so that the 0 below proves that a failed read still writes its output.
    int integer = 7;
    EXPECT_EQ(ZEFDruUsrAny(std::nan("")).AsInteger(integer), E_FAIL);
    EXPECT_EQ(integer, 0);
}

TEST_F(TypedValue, EachKindReadsAsTheOthers) {
    // The columns `stored` and `real` differ only for the length: 1 m is stored as 1000 mm but
    // reads as 1. As integers, true is 2 and false is 1, and an enumeration gives the position of
    // its value counted from 1, so "high" is 3. As a Boolean, 0 and "abc" read as true; only false
    // itself and the length give false here.
    const struct {
        ZEFIDruInst_var value;
        int integer;
        double stored;
        double real;
        const char* text;
        bool truth;
    } cases[] = {
        {values.Bind(true), 2, 1, 1, "true", true},
        {values.Bind(false), 1, 0, 0, "false", false},
        {values.Bind(0), 0, 0, 0, "0", true},
        {values.Bind("12.5"), 12, 12.5, 12.5, "12.5", true},
        {values.Bind("abc"), 0, 0, 0, "abc", true},
        {values.Bind(Type("LENGTH"), 1.0), 1, 1000, 1, "1000mm", false},
        {values.Bind(NewGearType(), 3), 3, 0, 0, "high", true},
        {values.Bind(ZEFTime(60)), 60, 60, 60, "60", true},
        {values.Bind(ZEFBaseUnknown_var()), 0, 0, 0, "NULL", true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        EXPECT_EQ(expected.value->AsInteger(), expected.integer);
        EXPECT_DOUBLE_EQ(expected.value->AsStored(), expected.stored);
        EXPECT_DOUBLE_EQ(expected.value->AsReal(), expected.real);
        EXPECT_EQ(expected.value->AsString(), expected.text);
        EXPECT_EQ(expected.value->AsBoolean(), expected.truth);
        EXPECT_FALSE(expected.value->AsObject());
    }

    // The plain readers above turn "abc" into 0, but these forms report the failure. The date
    // keeps its 5 seconds, unlike the integer in the first test, which is set to 0 when the read
    // fails.
    double real = 1;
    ZEFTime date(5);
    EXPECT_EQ(ZEFDruUsrAny("abc").AsReal(real), E_FAIL);
    EXPECT_EQ(ZEFDruUsrAny("abc").AsDate(date), E_FAIL);
    EXPECT_EQ(date, ZEFTime(5));
}

TEST_F(TypedValue, HoldsItsObjectButNotItsParameter) {
    auto object = ZEFMake<ZEFBaseUnknown>();
    ZEFIDruInst_var value = values.Bind(object);
    // Two references to the object are expected: the local variable holds one and the value the
    // other.
    EXPECT_EQ(value->ReferenceCount(), 1U);
    EXPECT_EQ(object->ReferenceCount(), 2U);
    EXPECT_EQ(value->Type(), ZEFParmDictionary::FeatureType);
    EXPECT_EQ(values.Bind(ZEFBaseUnknown_var())->Type(), ZEFDruContext::UndefinedType);

    ZEFIDruParm_var parameter = factory->CreateReal("x", 1);
    // Assigning a new value releases the first one, which gives up its object, so the count falls
    // from 2 to 1.
    value = parameter->Value();
    EXPECT_EQ(object->ReferenceCount(), 1U);
    EXPECT_EQ(ZEFDruUsrAny::From(value)->GetParm(), parameter);
    // The value outlives its parameter here. If it counted a reference to the parameter, Reset
    // would not destroy it and GetParm would still find it.
    parameter.Reset();
    EXPECT_FALSE(ZEFDruUsrAny::From(value)->GetParm());
}

TEST_F(TypedValue, ComparesWithinTheToleranceOfItsKind) {
    const ZEFIDruType_var length = Type("LENGTH");
    // Expressed in the storage unit, as are the numbers that `stored` passes to the constructor:
    // stored(1000) is the length that equals the real 1.0 below.
    const double epsilon =
        ZEFDruValueServices::GetEpsilonAsStored(ZEFIDruMagnitude_var(length).Get());
    const auto stored = [&](double number) { return ZEFMake<ZEFDruUsrAny>(length, number); };
    const ZEFIDruType_var unitless = NewSubType("Unitless", "Magnitude");
    const auto object = ZEFMake<ZEFBaseUnknown>();

    // The tolerance is an open bound: half of it still compares equal, the whole of it does not.
    // Values of different kinds compare by what they read as, such as true with "true" or a date
    // of 60 seconds with 60. The last date differs from its neighbour by exactly 2 to the power
    // 32, so a comparison of the low 32 bits alone would call them equal.
    const struct {
        ZEFIDruInst_var first;
        ZEFIDruInst_var second;
        bool equal;
    } cases[] = {
        {values.Bind(3), values.Bind(3.00000000001), true},
        {values.Bind(3), values.Bind(3.001), false},
        {stored(0), stored(epsilon / 2), true},
        {stored(0), stored(epsilon), false},
        {stored(1000), values.Bind(1.0), true},
        {values.Bind(unitless, 2.0), values.Bind(unitless, 2.0), true},
        {values.Bind(true), values.Bind("true"), true},
        {values.Bind(object), values.Bind(object), true},
        {values.Bind(object), values.Bind(ZEFBaseUnknown_var()), false},
        {values.Bind(ZEFTime(60)), values.Bind(60), true},
        {values.Bind(ZEFTime(kYear2100)), values.Bind(ZEFTime(kYear2100)), true},
        {values.Bind(ZEFTime(kYear2100)), values.Bind(ZEFTime(kYear2100 - (1LL << 32))), false},
    };
    for (const auto& [first, second, equal] : cases)
        EXPECT_EQ(first->Compare(second), equal) << first->Show() << " and " << second->Show();

    EXPECT_THROW(values.Bind(1)->Compare(nullptr), ZEFError::ThrowSmartPtr);
    // With a change forced, even 1.0 and 1.0 differ. This stays last because the table above
    // relies on the ordinary tolerance.
    ZEFDruValueServices::ForceChangeValue(1);
    EXPECT_FALSE(values.Bind(1.0)->Compare(values.Bind(1.0)));
}

TEST_F(TypedValue, SwitchesMakeComparisonsRelative) {
    ZEFSetEnv("ZEFDruDisregardEpsilonValueForRealComparison", "");
    ZEFSetEnv("ZEFDruDisregardEpsilonValueForMagnitudeComparison", "");
    // One part in 1e9 is close enough in relative terms, although the numbers are a whole unit
    // apart.
    EXPECT_TRUE(values.Bind(1e9)->Compare(values.Bind(1e9 + 1)));
    // These lengths are only 1e-9 mm apart, far inside the length tolerance of 1e-6 mm, but one is
    // twice the other, so the relative test separates them.
    EXPECT_FALSE(values.Bind(Type("LENGTH"), 1e-12)->Compare(values.Bind(Type("LENGTH"), 2e-12)));
}

TEST_F(ValueFactory, GivesEachKindOfTypeItsDefault) {
    // A sub-type of Real or Integer gives a value that names the basic type, not the sub-type. An
    // enumeration begins at its first value, here "low".
    const struct {
        ZEFIDruType_var type;
        const char* typeName;
        const char* text;
    } cases[] = {
        {Type("LENGTH"), "LENGTH", "0mm"},
        {NewSubType("Ratio2", "Real"), "Real", "0"},
        {NewSubType("Count2", "Integer"), "Integer", "0"},
        {Type("String"), "String", ""},
        {Type("Boolean"), "Boolean", "false"},
        {NewGearType(), "Gear", "low"},
        {Type("Date"), "Date", "0"},
    };
    for (const auto& [type, typeName, text] : cases) {
        const ZEFIDruInst_var value = values.Bind(type);
        EXPECT_EQ(value->Type()->Name(), typeName);
        EXPECT_EQ(value->Show(), text);
    }
    // An object type has no default to offer, so the result is null and callers must check for it.
    EXPECT_FALSE(values.Bind(ZEFParmDictionary::FeatureType));
}

TEST_F(ValueFactory, BindsOnlyWhatTheTypeCanHold) {
    // A Boolean takes the same integers that it reads as, 1 for false and 2 for true, so 0 is
    // refused.
    EXPECT_TRUE(values.Bind(Type("Boolean"), 2)->AsBoolean());
    EXPECT_THROW(values.Bind(Type("Boolean"), 0), ZEFDruInvalidType::ThrowSmartPtr);
    EXPECT_THROW(values.Bind(Type("Real"), 1), ZEFDruInvalidType::ThrowSmartPtr);
    EXPECT_EQ(values.Bind(Type("LENGTH"), "2cm")->Show(), "20mm");
    // An unreadable text does not throw here: the length keeps its default.
    EXPECT_EQ(values.Bind(Type("LENGTH"), "abc")->Show(), "0mm");
    EXPECT_THROW(values.Bind(ZEFParmDictionary::FeatureType, "abc"), ZEFError::ThrowSmartPtr);
    // Giving a plain Real type a double breaks an assertion instead of throwing. The death test
    // runs the call in a child process, so this test carries on.
    EXPECT_DEATH(values.Bind(Type("Real"), 1.0), "AssertionFailed:mag != NULL_var");

    EXPECT_EQ(ZEFDruUsrAny(Type("String"), 12).AsString(), "12");
    // An integer given with a magnitude is in MKS, so 2 means 2 m, whereas the constructor that
    // takes a double reads the storage unit.
    EXPECT_EQ(ZEFDruUsrAny(Type("LENGTH"), 2).Show(), "2000mm");
    EXPECT_DEATH(ZEFDruUsrAny(Type("String"), 1.0), "kind == DruRealKind");
}

TEST_F(ValueFactory, ACopyIsIndependentOfTheValueAndOfItsParameter) {
    const ZEFIDruParm_var length = factory->CreateLength("L", 0.01);
    const ZEFIDruInst_var copy = values.CopyValue(length->Value());
    // Changing the parameter after the copy shows whether the two share a value: the copy must
    // still show 10mm.
    length->Valuate(0.02);

    EXPECT_EQ(copy->Show(), "10mm");
    EXPECT_FALSE(ZEFDruUsrAny::From(copy)->GetParm());
    EXPECT_FALSE(values.CopyValue(nullptr));
}

// A value of another library, which is a parameter too.
class ParameterValue final : public ZEFIDruInst {
public:
    // The value and the parameter made from it are both held, so either face can be served for as
    // long as this object lives.
    explicit ParameterValue(const ZEFIDruInst_var& value)
        : _value(value), _parameter(ZEFMake<ZEFDruParm>(value, "p")) {}

    // Only a request for the parameter interface goes to the inner parameter. Code that asks this
    // value whether it is a parameter therefore gets one, although the class does not derive from
    // that interface.
    HRESULT QueryInterface(ZEFIID interfaceId, void** face) const override {
        return interfaceId == ZEFIDruParm::ClassId()
                   ? _parameter->QueryInterface(interfaceId, face)
                   : ZEFIDruInst::QueryInterface(interfaceId, face);
    }
    ZEFUnicodeString Show() const override { return _value->Show(); }
    ZEFIDruType_var Type() const override { return _value->Type(); }
    int AsInteger() const override { return _value->AsInteger(); }
    double AsReal() const override { return _value->AsReal(); }
    ZEFUnicodeString AsString() const override { return _value->AsString(); }
    ZEFDru::Boolean AsBoolean() const override { return _value->AsBoolean(); }
    // Equal to nothing, so if CopyValue handed back this object instead of a new value, the
    // comparison in the test below would fail.
    ZEFDru::Boolean Compare(const ZEFIDruInst_var&) const override { return false; }
    ZEFBaseUnknown_var AsObject() const override { return _value->AsObject(); }
    double AsStored() const override { return _value->AsStored(); }

private:
    ZEFIDruInst_var _value;
    ZEFIDruParm_var _parameter;
};

TEST_F(ValueFactory, CopiesAParameterThatIsItsOwnValue) {
    const ZEFIDruInst_var originals[] = {values.Bind("text"),
                                         values.Bind(2.5),
                                         values.Bind(false),
                                         values.Bind(NewGearType(), 2),
                                         values.Bind(Type("LENGTH"), 0.012),
                                         values.Bind(NewSubType("Count2", "Integer"), 7),
                                         values.Bind(ZEFTime(60)),
                                         values.Bind(ZEFTime(kYear2100)),
                                         values.Bind(ZEFMake<ZEFBaseUnknown>())};
    for (const ZEFIDruInst_var& original : originals) {
        const ZEFIDruInst_var copy = values.CopyValue(ZEFMake<ParameterValue>(original));
        EXPECT_EQ(copy->Type(), original->Type());
        EXPECT_TRUE(copy->Compare(original)) << copy->Show() << " from " << original->Show();
    }

    ZEFDruUsrAny date{ZEFTime()};
    // AsInteger can't carry 4102444800, so the seconds must come from this foreign value by a
    // wider reader. The temporary lives until the end of the statement, which keeps the raw
    // pointer valid during the call.
    date.Valuate(ZEFMake<ParameterValue>(values.Bind(ZEFTime(kYear2100))).Get());
    EXPECT_EQ(date.AsDate(), ZEFTime(kYear2100));
}

TEST_F(ValueFactory, MakesParametersThroughTheVolatileFactory) {
    ZEFDruUsrFactory& current = *ZEFDruUsrFactory::Current();
    // Both sides are compared as ZEFBaseUnknown, since the two variables reach the factory through
    // different types.
    EXPECT_EQ(ZEFBaseUnknown_var(&current), factory);
    EXPECT_EQ(current.CreateDimension(Type("MASS"), "m", 2)->Show(), "2kg");

    const ZEFIDruInst_var value = values.Bind(3);
    const ZEFIDruParm_var parameter = current.CreateVolatileParm("n", value);
    EXPECT_EQ(parameter->Show(), "3");
    // The parameter shows the same 3 but holds a value of its own, not the one passed in.
    EXPECT_NE(parameter->Value(), value);
}

}  // namespace
