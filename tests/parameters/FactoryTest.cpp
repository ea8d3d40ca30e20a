#include "tests/support/VolatileTest.h"

#include <pelmarix/errors/Exceptions.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <platform/knowledge/ZEFIDruMKSUnit.h>
#include <platform/knowledge/ZEFIList.h>
#include <platform/knowledge/ZEFIParmVariable.h>

#include <numbers>

namespace {

using VolatileFactory = VolatileTest;

TEST_F(VolatileFactory, EachCreatorGivesItsTypeAndTakesMksValues) {
    const ZEFIDruType_var gear = NewGearType();
    const struct {
        ZEFIDruParm_var parameter;
        const char* type;
        const char* shown;
    } cases[] = {
        {factory->CreateString("p", "text"), "String", "text"},
        {factory->CreateInteger("p", 42), "Integer", "42"},
        {factory->CreateBoolean("p", true), "Boolean", "true"},
        {factory->CreateReal("p", 2.5), "Real", "2.5"},
        {factory->CreateLength("p", 0.01), "LENGTH", "10mm"},
        {factory->CreateAngle("p", std::numbers::pi), "ANGLE", "180deg"},
        {factory->CreateTime("p", 3), "TIME", "3s"},
        {factory->CreateMass("p", 3), "MASS", "3kg"},
        {factory->CreateFromText(Type("LENGTH"), "p", "2cm"), "LENGTH", "20mm"},
        {factory->CreateFromInteger(Type("LENGTH"), "p", 2), "LENGTH", "2000mm"},
        {factory->CreateFromInteger(gear, "p", 2), "Gear", "middle"},
        {factory->CreateFromValue(gear, "p", nullptr), "Gear", "<Unset>"},
        {factory->CreateOfType(Type("LENGTH"), "p"), "LENGTH", "<Unset>"},
        {factory->CreateOfType(Type("Feature"), "p"), "Feature", "<Unset>"},
        {factory->CreateOfType(Type("List"), "p"), "List", "List"},
    };
    for (const auto& [parameter, type, shown] : cases) {
        EXPECT_EQ(parameter->Name(), "p");
        EXPECT_EQ(parameter->Type()->Name(), type);
        EXPECT_EQ(parameter->Show(), shown);
        EXPECT_EQ(ZEFAnswers<ZEFIParmVariable>(parameter), parameter->Type()->Name() == "Feature");
    }
}

TEST_F(VolatileFactory, SharesAValueOfTheVeryTypeButNotThatOfACopy) {
    const ZEFIDruInst_var value = values.Bind(2.5);
    const ZEFIDruParm_var original = factory->CreateParameter("Real", nullptr, "x", value);
    EXPECT_EQ(original->Value(), value);

    const ZEFIDruParm_var copy = factory->CopyParameter(original, false);
    original->Valuate(3.0);
    EXPECT_EQ(copy->Name(), "x");
    EXPECT_EQ(copy->Show(), "2.5");
}

TEST_F(VolatileFactory, SaysWhatItCannotMake) {
    EXPECT_THROW(factory->CreateParameter("Nonesuch", nullptr, "x", nullptr),
                 ZEFDruInvalidType::ThrowSmartPtr);
    EXPECT_THROW(factory->CreateUnit("x"), ZEFDruException::ThrowSmartPtr);
    EXPECT_THROW(factory->CreateInternalObject("x", 0, nullptr), ZEFError::ThrowSmartPtr);
    EXPECT_FALSE(factory->CreateOfType(nullptr, "x"));
    EXPECT_FALSE(factory->CreateRelativeParameter("a\\b"));
}

TEST_F(VolatileFactory, KeepsTheOrderOfExponents) {
    const ZEFIDruMKSUnit_var vector =
        factory->CreateDimensionVector({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    for (int index = 0; index < 10; ++index) EXPECT_EQ(vector->GetExponent(index), index + 1);
}

TEST_F(VolatileFactory, MakesAnEnumerationWhoseValuesCanBeReplaced) {
    const ZEFIEnumere_var sides = factory->CreateEnumereType("Side", {"left", "right"});
    EXPECT_EQ(factory->CreateFromText(sides, "side", "right")->Value()->AsInteger(), 2);
    EXPECT_EQ(sides->LocateValue("left"), 1);
    EXPECT_EQ(sides->LocateValue("top"), 0);

    EXPECT_EQ(sides->SetEnumValues({"top", "bottom"}), S_OK);
    EXPECT_EQ(sides->SetEnumValues(*sides->GetEnumValues()), S_OK);
    EXPECT_THAT(*sides->GetEnumValues(), testing::ElementsAre("top", "bottom"));

    ZEFListValZEFUnicodeString translated;
    ZEFIEnumere_var(NewGearType())->GetEnumValues(&translated);
    EXPECT_THAT(translated, testing::ElementsAre("Lo", "Mid", "Hi"));
    EXPECT_FALSE(ZEFAnswers<ZEFIEnumere>(Type("Feature")));
}

TEST_F(VolatileFactory, AListCanBeEditedCopiedAndHeld) {
    const ZEFIList_var list = factory->CreateList("numbers");
    EventLog events(list);
    const ZEFIDruInst_var one = values.Bind(1);
    list->InsertElement(ZEFIList::kAtEnd, values.Bind(2));
    list->InsertElement(1, one);
    EXPECT_EQ(list->InsertElement(4, one), E_INVALIDARG);
    EXPECT_EQ(list->RemoveElement(0), E_INVALIDARG);
    EXPECT_EQ(events.Take(), Strings(2, "OnChangeValue"));

    const ZEFIList_var copy = factory->CopyParameter(list, false);
    ZEFIDruParm_var(list)->Unset();
    EXPECT_EQ(list->Size(), 0);
    ZEFBaseUnknown_var first;
    EXPECT_EQ(copy->GetElement(1, first), S_OK);
    EXPECT_EQ(first, one);
    EXPECT_EQ(copy->GetElement(3, first), E_INVALIDARG);

    EXPECT_EQ(factory->CreateObjectParm(list)->Type(), Type("List"));
    EXPECT_EQ(factory->CreateObjectParm(nullptr)->Type(), ZEFDruContext::UndefinedType);
}

}  // namespace
