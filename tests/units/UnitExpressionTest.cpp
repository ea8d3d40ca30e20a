/*
 * Checks ZEFDruDecodeValue, which reads a number followed by an expression of unit symbols and
 * yields the value in base units and the registry's magnitude of that dimension. In an expression
 * "x" multiplies, a single "_" divides and digits after a symbol are its exponent. The tests cover
 * accepted and refused texts, the decimal comma, changes to the registry, use during process exit
 * and the absence of allocations.
 */
#include "tests/support/Allocations.h"
#include "tests/support/CommaLocale.h"
#include "tests/units/Units.h"

#include <pelmarix/types/ZEFDruType.h>
#include <pelmarix/units/ZEFDruDecodeValue.h>

#include <cstdlib>

namespace {

TEST(UnitExpression, FindsTheValueAndTheFirstMagnitudeOfItsDimension) {
    // S_FALSE is a success as well: value and magnitude are filled in, so a caller that compares
    // with S_OK alone would drop "36 km_hr", which is 36 * 1000 / 3600 = 10. An exponent covers
    // the prefix, so 1 dm3 is 0.1^3 = 0.001. "min" is the minute and not a milli-inch. A unit
    // without a number gives 0 and S_OK.
    const struct {
        const char* text;
        double mks;
        const char* magnitude;
        HRESULT result;
    } cases[] = {{"12 mm", 0.012, "LENGTH", S_OK},
                 {"2 dam", 20, "LENGTH", S_OK},
                 {"9.81 kgxm_s2", 9.81, "FORCE", S_OK},
                 {"4 m x m", 4, "AREA", S_OK},
                 {"1 dm3", 0.001, "VOLUME", S_OK},
                 {"3 m2kg", 3, "MOMENT_OF_INERTIA", S_OK},
                 {"2 min", 120, "TIME", S_OK},
                 {"1 kton", 1e6, "MASS", S_OK},
                 {"5 micV", 5e-6, "VOLTAGE", S_OK},
                 {"36 km_hr", 10, "SPEED", S_FALSE},
                 {"2 _s", 2, "FREQUENCY", S_FALSE},
                 {"5 o_oo", 0.005, "RATIO", S_FALSE},
                 {"kg", 0, "MASS", S_OK}};
    for (const auto& [text, mks, name, result] : cases) {
        SCOPED_TRACE(text);
        double value;
        ZEFIDruMagnitude_var magnitude;
        EXPECT_EQ(ZEFDruDecodeValue(text, value, magnitude), result);
        EXPECT_DOUBLE_EQ(value, mks);
        EXPECT_EQ(magnitude, Magnitude(name));
    }
}

TEST(UnitExpression, RefusesWhatItCannotRead) {
    // Some of these would look valid after wrapping: 257 is 1 in 8 bits, and 4294967297 is 1 in 32
    // bits. In "mm400_mm399" the exponents differ by one, but 0.001^400 is far below the smallest
    // double. "m_m" cancels out and leaves no dimension to look up.
    for (const char* text : {"12",
                             "",
                             "1 furlong",
                             "1 qm",
                             "1 mx",
                             "1 m__s",
                             "1 m\t",
                             "1 _2m",
                             "1 m9",
                             "1 m_m",
                             "1 m33",
                             "1 m257",
                             "1 ppmxm",
                             "1 degC_s",
                             "1 barg",
                             "1 DMS",
                             "1 VinU",
                             "1 micd",
                             "1 ftin",
                             "1 m4294967297",
                             "1 m4294967298_m4294967297xs",
                             "1 mm400_mm399",
                             "nan m"}) {
        // Both outputs start with plausible contents, so the check below shows that a failure
        // clears them.
        double value = 7;
        ZEFIDruMagnitude_var magnitude = Magnitude("LENGTH");
        EXPECT_EQ(ZEFDruDecodeValue(text, value, magnitude), E_FAIL) << text;
        EXPECT_TRUE(value == 0 && !magnitude) << text;
    }
}

// A person types a point in a comma locale too, as in every other number.
TEST(UnitExpression, TakesTheLocalesCommaAndThePoint) {
    const CommaLocale locale;
    if (!locale) GTEST_SKIP();
    // Reading must not stop at either separator, which would leave 9, nor skip it as a grouping
    // mark, which would give 981.
    for (const char* text : {"9,81 kgxm_s2", "9.81 kgxm_s2"}) {
        double value;
        ZEFIDruMagnitude_var magnitude;
        EXPECT_EQ(ZEFDruDecodeValue(text, value, magnitude), S_OK) << text;
        EXPECT_DOUBLE_EQ(value, 9.81) << text;
    }
}

TEST(UnitExpression, FollowsTheRegistrysMagnitudes) {
    const auto type = ZEFDruType::CreateDruType("JERK", ZEFDruTypeDico::FindType("Magnitude"), {});
    ZEFDruTypeDico::AddType(type.Get());
    double value;
    ZEFIDruMagnitude_var magnitude;
    // This miss comes first on purpose: the same text must succeed once the dimension is set, so a
    // failed lookup may not be remembered.
    EXPECT_EQ(ZEFDruDecodeValue("1 m_s3", value, magnitude), E_FAIL);  // It has no dimension yet.

    ZEFIDruMKSUnit_var jerk;
    // Acceleration m s-2 divided by time s gives m s-3, the dimension of "m_s3".
    Magnitude("ACCELERATION")->MKS()->Divide(Magnitude("TIME")->MKS(), jerk);
    Magnitude("JERK")->SetMKS(jerk);
    EXPECT_EQ(ZEFDruDecodeValue("1 m_s3", value, magnitude), S_OK);
    EXPECT_EQ(magnitude, type);

    // Clearing drops the registry's magnitudes, and the expected LENGTH is looked up afterwards,
    // so the decoder may not return one it kept from before.
    ZEFDruTypeDico::Clear();
    EXPECT_EQ(ZEFDruDecodeValue("1 m", value, magnitude), S_OK);
    EXPECT_EQ(magnitude, Magnitude("LENGTH"));
}

TEST(UnitExpression, IsStillReadWhileTheProcessExits) {
    const auto decode = [] {
        double value;
        ZEFIDruMagnitude_var magnitude;
        // Aborting ends the child by a signal, so a failure inside the exit handler cannot pass
        // for exit code 0.
        if (ZEFDruDecodeValue("2 kN", value, magnitude) != S_OK) std::abort();
    };
    // Registered before the first use, so that it runs after what that use leaves for the exit.
    EXPECT_EXIT((std::atexit(decode), decode(), std::exit(0)), testing::ExitedWithCode(0), "");
}

TEST(UnitExpression, AllocatesNothing) {
    if (!CanCountAllocations()) GTEST_SKIP();
    // The text and both outputs live outside the lambda, so the count covers the decoding alone.
    const ZEFUnicodeString text = "9.81 kg x m _ s2";
    double value;
    ZEFIDruMagnitude_var magnitude;
    const auto decode = [&] { ZEFDruDecodeValue(text, value, magnitude); };
    // The first call may set up tables that later calls reuse; it is kept out of the count.
    decode();
    EXPECT_EQ(AllocationsDuring(decode).count, 0U);
}

}  // namespace
