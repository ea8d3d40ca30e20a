#include "tests/support/DocumentTest.h"
#include "tests/support/VolatileTest.h"

#include <platform/component/ZEFObject.h>
#include <platform/diagnostics/ZEFError.h>
#include <platform/knowledge/ZEFIParmAsStored.h>
#include <platform/knowledge/ZEFIParmTolerance.h>
#include <platform/knowledge/ZEFIValue.h>
#include <platform/text/ZEFTime.h>

namespace {

class LiteralExtensions : public DocumentTest {
protected:
    // One of each family: in memory, a feature, an attribute.
    std::vector<ZEFIDruParm_var> Lengths() {
        const ZEFISpecObject_var pad =
            NewFeature("Pad", {{.name = "Height", .kind = TCKind::Double, .typeName = "LENGTH"}});
        return {volatileFactory->CreateLength("InMemory", 0), factory->CreateLength("Stored", 0),
                AttributeParameter(pad, "Height")};
    }

    const ZEFIDruParmFactory_var volatileFactory = ZEFParmDictionary::GetVolatileFactory();
};

TEST_F(LiteralExtensions, TheStoredNumberPassesUnconverted) {
    for (const ZEFIDruParm_var& length : Lengths()) {
        ZEFIParmAsStored_var(length)->ValuateStored(0.01);
        EXPECT_EQ(ZEFIParmAsStored_var(length)->ValueStored(), 0.01) << length->Name();
        EXPECT_DOUBLE_EQ(ZEFIValue_var(length)->AsReal(), 1e-5) << length->Name();
    }
    const ZEFIParmAsStored_var integer = volatileFactory->CreateInteger("n", 0);
    integer->ValuateStored(2.7);
    EXPECT_EQ(integer->ValueStored(), 2);
}

TEST_F(LiteralExtensions, EachToleranceIsSetWithoutLosingTheOther) {
    for (const ZEFIDruParm_var& length : Lengths()) {
        SCOPED_TRACE(length->Name());
        const ZEFIParmTolerance_var tolerance = length;
        EventLog events(length);
        tolerance->SetMinimumTolerance(0.1);
        EXPECT_THAT(events.Take(), testing::Contains("OnChangeVisu"));
        tolerance->SetMaximumTolerance(0.2);
        EXPECT_EQ(tolerance->GetMinimumTolerance(), 0.1);
        EXPECT_EQ(tolerance->GetMaximumTolerance(), 0.2);
        EXPECT_EQ(tolerance->Exist(), 1);

        tolerance->Suppress();
        EXPECT_EQ(tolerance->Exist(), 0);
        EXPECT_EQ(tolerance->GetMaximumTolerance(), 0);
    }
}

TEST_F(LiteralExtensions, AGuardedReadTellsAFailureFromAZero) {
    const ZEFIValue_var word = volatileFactory->CreateString("s", "abc");
    double real = 1;
    ZEFUnicodeString text;
    EXPECT_EQ(word->AsReal(real), E_FAIL);
    EXPECT_EQ(word->AsString(text), S_OK);
    EXPECT_EQ(text, "abc");
    EXPECT_TRUE(word->Compare(factory->CreateString("t", "abc")));

    const ZEFIValue_var one = volatileFactory->CreateInteger("n", 1);
    bool truth = true;
    EXPECT_EQ(one->AsBoolean(truth), S_OK);
    EXPECT_FALSE(truth);
    EXPECT_EQ(one->AsDate(), ZEFTime(1));
    one->SetReadOnly(true);
    EXPECT_EQ(ZEFIDruParm_var(one)->UserAccess(), ZEFIDruParm::UserAccessMode::ReadOnly);
}

TEST_F(LiteralExtensions, OnWhatIsNoParameterOnlyThePlainReadsThrow) {
    const ZEFIValue_var hollow = ZEFMake<ZEFObject>("ZEFProxyBaseParm");
    ZEFTime date(5);
    int integer = 0;
    EXPECT_EQ(hollow->AsDate(date), E_FAIL);
    EXPECT_EQ(date, ZEFTime(5));
    EXPECT_EQ(hollow->AsInteger(integer), E_FAIL);
    EXPECT_EQ(hollow->AsDate(), ZEFTime());
    EXPECT_THROW(hollow->IsSet(), ZEFError::ThrowSmartPtr);
    EXPECT_EQ(ZEFIParmAsStored_var(hollow)->ValueStored(), 0);
    EXPECT_EQ(ZEFIParmTolerance_var(hollow)->Exist(), 0);
}

TEST_F(LiteralExtensions, OnlyStoredEnumerationsListTheirValues) {
    const ZEFISpecObject_var pad = NewFeature("Pad", {{.name = "Hollow", .kind = TCKind::Boolean},
                                                      {.name = "Count", .kind = TCKind::Integer}});
    EXPECT_EQ(ZEFIEnumere_var(factory->CreateBoolean("flag", true))->LocateValue("true"), 2);
    EXPECT_EQ(ZEFIEnumere_var(AttributeParameter(pad, "Hollow"))->LocateValue("true"), 2);
    EXPECT_FALSE(ZEFAnswers<ZEFIEnumere>(AttributeParameter(pad, "Count")));
}

}  // namespace
