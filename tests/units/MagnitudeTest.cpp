/*
 * Checks dimension vectors, which hold exponents over the base units, and the magnitudes that
 * carry one together with a list of units. The first tests combine vectors through out-parameters
 * and read the outcome back with Show; the later ones cover tolerant comparison, the choice and
 * change of the current unit, and reading typed text. Several tests set process-wide state
 * (environment variables, the "dru" settings, the static doubleAsStored_) and do not reset it in
 * their bodies. A new case must therefore set that state before the call it is meant to affect.
 */
#include "tests/support/Allocations.h"
#include "tests/units/Units.h"

#include <pelmarix/errors/ZEFDruException.h>
#include <pelmarix/types/ZEFDruType.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/events/ZEFEventSubscriber.h>
#include <platform/knowledge/ZEFParmNotification.h>
#include <platform/resources/Environment.h>
#include <platform/resources/ZEFSettingRepository.h>

namespace {

using Dimension = ZEFIDruMKSUnit_var;

// A quotient whose exponents cancel shows as "Scalar", which differs from a vector that has
// neither exponents nor the scalar mark and shows as "Nothing".
TEST(Dimension, MultipliesDividesAndRaises) {
    const Dimension length = Magnitude("LENGTH")->MKS();
    Dimension result;
    ASSERT_TRUE(length->Divide(Magnitude("TIME")->MKS(), result));
    EXPECT_EQ(result->Show(), "ms-1");
    EXPECT_TRUE(result->IsEqual(Magnitude("SPEED")->MKS()));
    EXPECT_FALSE(result->IsEqual(length) || result->IsEqual(nullptr));
    length->Power(-2, result);
    // Here result is both the operand and the out-parameter, so the product has to be complete
    // before the old vector is let go: m-2 times kg gives m-2kg.
    result->Multiply(Magnitude("MASS")->MKS(), result);
    EXPECT_EQ(result->Show(), "m-2kg");
    length->Divide(length, result);
    EXPECT_EQ(result->Show(), "Scalar");
    length->Power(0, result);
    EXPECT_EQ(result->Show(), "Scalar");
    // A default-constructed vector is all zeros without the mark; cubing keeps it so, and it must
    // not turn into a scalar.
    ZEFDruMKSUnit().Power(3, result);
    EXPECT_EQ(result->Show(), "Nothing");
}

TEST(Dimension, TheScalarMarkAndTheExponentsExcludeEachOther) {
    const Dimension dimension = ZEFDruMKSUnit::CreateScalarMKS();
    // The vector starts as a scalar, so this exponent has to drop the mark, or Show would still
    // say "Scalar".
    dimension->SetExponent(ZEFIDruMKSUnit::kCurrency, 1);
    EXPECT_EQ(dimension->Show(), "$");
    dimension->SetExponent(ZEFIDruMKSUnit::kScalarMark, 5);
    EXPECT_EQ(dimension->Show(), "Scalar");
    // Clearing the mark does not bring back the currency exponent that setting it erased.
    dimension->SetExponent(ZEFIDruMKSUnit::kScalarMark, 0);
    EXPECT_EQ(dimension->Show(), "Nothing");
}

TEST(Dimension, WhatIsNotANumberCannotBeCombined) {
    const Dimension length = Magnitude("LENGTH")->MKS();
    const Dimension nothing = ZEFDruMKSUnit::CreateDimensionlessMKS(false);
    Dimension result;
    EXPECT_EQ(RecordsOf("ZEFDruCompareMKS",
                        [&] {
                            // Each refused call leaves one record, hence the 3. The || chain
                            // reaches the later calls because the earlier ones return false; a
                            // call that succeeded would also lower the count.
                            EXPECT_FALSE(length->Multiply(nothing, result) ||
                                         nothing->Divide(length, result) ||
                                         length->Divide(nullptr, result));
                        }),
              3);
    EXPECT_FALSE(result);
}

TEST(Dimension, RaisesOutsideItsBounds) {
    const Dimension fourth = Magnitude("AREA_MOMENT_OF_INERTIA")->MKS();
    Dimension result;
    EXPECT_THROW(fourth->GetExponent(11), ZEFDruException::ThrowSmartPtr);
    EXPECT_THROW(fourth->SetExponent(0, 128), ZEFDruException::ThrowSmartPtr);
    // The length exponent is 4, and 4 * 2^30 is 2^32, so a bounds check made after a 32-bit
    // multiplication would see a harmless 0.
    EXPECT_THROW(fourth->Power(1 << 30, result), ZEFDruException::ThrowSmartPtr);  // 0 in 32 bits.
}

// With the variable set, the factory returns null for an unmarked all-zero vector, so its callers
// have to be ready for null.
TEST(Dimension, TheAllZeroVectorCanBeRuledOut) {
    ZEFSetEnv("ZEFDruDeprecateDimensionlessNonScalarMKSVector", "1");
    EXPECT_EQ(ZEFDruMKSUnit::CreateDimensionlessMKS(true)->Show(), "Scalar");
    EXPECT_FALSE(ZEFDruMKSUnit::CreateDimensionlessMKS(false));
}

// Epsilon is the stored tolerance converted from millimetres to metres: 1e-6 * 0.001 = 1e-9. A gap
// of 5e-10 is inside it and 2e-9 outside. The static flag turns the conversion off.
TEST(Magnitude, ComparesWithinItsTolerance) {
    const auto length = Magnitude("LENGTH");
    EXPECT_DOUBLE_EQ(length->EpsilonAsStored(), 1e-6);
    EXPECT_DOUBLE_EQ(length->Epsilon(), 1e-9);
    EXPECT_TRUE(length->Compare(1, 1 + 5e-10));
    EXPECT_FALSE(length->Compare(1, 1 + 2e-9));
    ZEFDruMagnitude::doubleAsStored_ = true;
    EXPECT_DOUBLE_EQ(length->Epsilon(), 1e-6);
}

// With a tolerance of 0 or -1, a plain |a - b| < epsilon would be false even for 2 and 2, so
// equality has to hold by itself.
TEST(Magnitude, AValueEqualsItselfWithoutATolerance) {
    const auto unitless = Magnitude("Magnitude");
    const ZEFIDruMagnitude_var exact = ZEFDruTypeDico::CreateDummyMagnitude("WARP");
    EXPECT_EQ(unitless->Epsilon(), -1);
    EXPECT_EQ(exact->Epsilon(), 0);
    EXPECT_TRUE(unitless->Compare(2, 2) && exact->Compare(2, 2));
    EXPECT_FALSE(unitless->Compare(2, 3) || exact->Compare(2, 3));
}

// Both results are the reverse of the absolute test: 1e9 and 1e9 + 1 differ by far more than 1e-9
// yet by one part in 1e9, while 1e-12 and 2e-12 are closer than 1e-9 but differ by a factor of
// two.
TEST(Magnitude, CanCompareRelativelyInstead) {
    ZEFSetEnv("ZEFDruDisregardEpsilonValueForZEFDruMagnitudeCompare", "");
    EXPECT_TRUE(Magnitude("LENGTH")->Compare(1e9, 1e9 + 1));
    EXPECT_FALSE(Magnitude("LENGTH")->Compare(1e-12, 2e-12));
}

TEST(Magnitude, TakesItsCurrentUnitsFromTheSettings) {
    ZEFSettingRepository* const settings = ZEFSettingRepository::GetRepository("dru");
    settings->WriteSetting("LENGTH", 2);
    settings->WriteSetting("LENGTH_ExtraLarge", 4);
    // 99 selects no unit of MASS, so the default kg is expected, just as for MOLARCONCENTRATION,
    // which has no setting written here.
    settings->WriteSetting("MASS", 99);
    EXPECT_EQ(Magnitude("LENGTH")->CurrentUnit()->Symbol(), "m");
    EXPECT_EQ(Magnitude("LENGTH")->CurrentUnit(ZEFExtraLargeScale)->Symbol(), "km");
    EXPECT_EQ(Magnitude("MASS")->CurrentUnit()->Symbol(), "kg");
    EXPECT_EQ(Magnitude("MOLARCONCENTRATION")->CurrentUnit()->Symbol(), "mol_L");

    ZEFSettingRepository::SetPresent("dru", false);
    EXPECT_EQ(Magnitude("TIME")->CurrentUnit()->Symbol(), "s");
    // The count spans the whole test, so the 99 above and the absent repository may log one check
    // failure between them.
    EXPECT_EQ(ZEFErrorLog::Entries(ZEFErrorLog::kCheckFailure).size(), 1U);
}

TEST(Magnitude, AnnouncesAChangeOfUnit) {
    const auto length = Magnitude("LENGTH");
    int events = 0;
    const ZEFEventSubscriber subscriber;
    subscriber.AddCallback(length.Get(), "OnChangeUnit", [&](const ZEFEventCall& call) {
        EXPECT_EQ(ZEFSysDynamicCast<ZEFParmNotification>(call.notification)->GetInterfaceObject(),
                  length);
        ++events;
    });
    length->SetCurrentUnit(Unit("INCH"));
    // POUND is not a unit of length: the call must neither change the current unit nor raise a
    // second event.
    length->SetCurrentUnit(Unit("POUND"));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(ZEFDruScaleManagement::CurrentUnit(length, nullptr), Unit("INCH"));
    // EXPECT_DEATH searches for its pattern inside the output, so the text after "iScale > 0" is
    // left open. The call runs in a child process and leaves this one unchanged.
    EXPECT_DEATH(length->SetCurrentUnit(ZEFDruScale(8), Unit("INCH")),
                 "AssertionFailed:iScale > 0");
}

TEST(Magnitude, SurvivesTheReplacementOfItsUnits) {
    const auto length = Magnitude("LENGTH");
    length->SetCurrentUnit(Unit("INCH"));
    // The magnitude gets back its own list, which still holds INCH, so the current unit stays.
    length->SetUnits(length->Units());
    EXPECT_EQ(length->CurrentUnit(), Unit("INCH"));

    // INCH is absent from this list, so the current unit falls back to its first entry. POUND
    // already belongs to MASS, and being listed here must not move it.
    const ZEFListValZEFBaseUnknown_var shorter = {Unit("FOOT"), Unit("POUND")};
    length->SetUnits(&shorter);
    EXPECT_EQ(length->CurrentUnit(), Unit("FOOT"));
    EXPECT_EQ(Unit("POUND")->Magnitude(), Magnitude("MASS"));
    length->SetUnits(nullptr);
    EXPECT_FALSE(length->CurrentUnit() || length->StorageUnit());
}

TEST(Magnitude, ReadsAnyOfItsUnitsWithoutAllocating) {
    // The text is already a ZEFUnicodeString, so building it does not count as an allocation of
    // DecodeReal. A bare "12" is taken in millimetres, giving 0.012.
    const struct {
        const char* magnitude;
        ZEFUnicodeString text;
        bool isRead;
        double mks;
    } cases[] = {{"LENGTH", "12", true, 0.012},
                 {"LENGTH", "3 in", true, 3 * kInch},
                 {"LENGTH", "3' 4\"", true, 40 * kInch},
                 {"LENGTH", "5kg", false, 0},
                 {"ANGLE", "12deg 30min", true, 12.5 * kDegree},
                 {"ANGLE", "1 : 1VinU", true, kPi / 4},
                 {"TIME", "1h30mnx", false, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        const auto magnitude = Magnitude(each.magnitude);
        // 7 is neither an expected value nor 0, so a refused text passes only if DecodeReal resets
        // the value to 0.
        double value = 7;
        EXPECT_EQ(magnitude->DecodeReal(each.text, value), each.isRead);
        EXPECT_NEAR(value, each.mks, 1e-12);
        if (!CanCountAllocations()) continue;
        // The same text was decoded just above, so one-time set-up is over before counting starts.
        EXPECT_EQ(AllocationsDuring([&] { magnitude->DecodeReal(each.text, value); }).count, 0U);
    }
}

}  // namespace
