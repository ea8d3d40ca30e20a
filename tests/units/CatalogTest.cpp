#include "tests/support/CommaLocale.h"
#include "tests/support/Scratch.h"
#include "tests/units/Units.h"

#include <pelmarix/units/ZEFDruDecodeValue.h>
#include <pelmarix/units/ZEFDruDicReader.h>
#include <pelmarix/units/ZEFDruUnitInfo.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/resources/Environment.h>

#include <cmath>

namespace {

void ForEachShippedUnit(
    const std::function<void(const ZEFIDruMagnitude&, const ZEFIDruUnit&)>& visit) {
    for (const ZEFIDruMagnitude_var magnitude : ZEFDruTypeDico::ListMagnitudes()) {
        for (const ZEFIDruUnit_var unit : *magnitude->Units()) {
            SCOPED_TRACE(unit->Name());
            visit(*magnitude, *unit);
        }
    }
}

void ExpectUnitsReadWhatTheyShow() {
    ForEachShippedUnit([](const ZEFIDruMagnitude& magnitude, const ZEFIDruUnit& unit) {
        for (const double number : {0.0, 0.25, -40.5, 1250.0}) {
            const double mks = unit.ToMKS(number);
            const ZEFUnicodeString text = unit.Show(mks, ZEFIDruUnit::kDefaultDecimals);
            double read;
            EXPECT_TRUE(magnitude.DecodeReal(text, read)) << text;
            EXPECT_NEAR(read, mks, std::fabs(mks) * 1e-9) << text;
        }
    });
}

TEST(ShippedUnits, ReadBackWhatTheyShow) {
    ZEFSetEnv("ZEFDevelopmentStage", "1");  // The load then checks that each has a magnitude.
    ExpectUnitsReadWhatTheyShow();
}

TEST(ShippedUnits, ReadBackWhatTheyShowInACommaLocale) {
    const CommaLocale locale;
    if (!locale) GTEST_SKIP();
    ExpectUnitsReadWhatTheyShow();
}

// A symbol is also looked up, and a text also read, where no magnitude is given.
TEST(ShippedUnits, AreNotMistakenForOneAnother) {
    ForEachShippedUnit([](const ZEFIDruMagnitude& magnitude, const ZEFIDruUnit& unit) {
        EXPECT_EQ(ZEFDruTypeDico::FindUnitBySymbol(unit.Symbol()), &unit);
        if (unit.Symbol().IsNull()) return;
        ZEFUnicodeString text = unit.Show(unit.ToMKS(2.5), ZEFIDruUnit::kDefaultDecimals);
        EXPECT_EQ(ZEFDruValueServices::TypeOfValue(text)->MKS()->Show(), magnitude.MKS()->Show());
    });
}

// This checks most factors and dimensions against those of the base units.
TEST(ShippedUnits, AgreeWithTheirSymbolReadAsAnExpression) {
    int compared = 0;
    ForEachShippedUnit([&](const ZEFIDruMagnitude& magnitude, const ZEFIDruUnit& unit) {
        double value;
        ZEFIDruMagnitude_var found;
        if (ZEFDruUnitInfo(&unit).gradient ||
            FAILED(ZEFDruDecodeValue("1 " + unit.Symbol(), value, found)))
            return;
        EXPECT_TRUE(found->MKS()->IsEqual(magnitude.MKS()));
        EXPECT_NEAR(value / unit.ToMKS(1), 1, 1e-14);
        ++compared;
    });
    EXPECT_GT(compared, 200);
}

TEST(ShippedUnits, HaveTheirPublishedFactors) {
    const struct {
        const char* symbol;
        double mks;
    } cases[] = {
        {"lbf", 4.448222},     {"psi", 6894.757},  {"ftlbf", 1.355818},     {"HP", 745.6999},
        {"CV", 735.4988},      {"Btu", 1055.056},  {"gal", 3.785412e-3},    {"brl", 0.1589873},
        {"cfm", 4.719474e-4},  {"mph", 0.44704},   {"rpm", 0.1047198},      {"slug", 14.5939},
        {"Oe", 79.57747},      {"Torr", 133.3224}, {"barg", 201325},        {"acre", 4046.856},
        {"kcal", 4186.8},      {"kWh", 3.6e6},     {"knot", 0.5144444},     {"kip", 4448.222},
        {"floz", 2.957353e-5}, {"fc", 10.76391},   {"ftlambert", 3.426259}, {"yr", 3.15576e7}};
    for (const auto& [symbol, mks] : cases)
        EXPECT_NEAR(ZEFDruTypeDico::FindUnitBySymbol(symbol)->ToMKS(1) / mks, 1, 1e-6) << symbol;
}

TEST(ShippedUnits, AreFitForStorageAndDisplay) {
    ForEachShippedUnit([](const ZEFIDruMagnitude& magnitude, const ZEFIDruUnit& unit) {
        EXPECT_EQ(magnitude.StorageUnit()->ToMKS(0), 0);
        EXPECT_EQ(magnitude.MKSUnit()->ToMKS(1), 1);
        EXPECT_LE(magnitude.Epsilon(), std::fabs(unit.ToMKS(1)) * 1.000001);
        EXPECT_NE(unit.NLSName(), unit.Name());
        EXPECT_NE(magnitude.Name(), ZEFIDruType_var(&magnitude)->Name());
    });
}

TEST(CatalogReader, SplitsObjectsAndAttributes) {
    const ScratchDirectory scratch;
    const std::string path =
        scratch.Write("catalog", "\n \nA: remark\r\n\t key  =  a = b \r\n k=v\nB:\n\nC:");
    ZEFDruDicReader reader(path.c_str());
    ZEFUnicodeString seen;
    for (ZEFUnicodeString name; reader.NextObject(name) == S_OK;) {
        seen += name;
        for (ZEFUnicodeString key, value; reader.NextAttribute(key, value) == S_OK;)
            seen += "(" + key + "|" + value + ")";
    }
    EXPECT_EQ(seen, "A(key|a = b)(k|v)BC");
    EXPECT_EQ(reader.Status(), S_FALSE);
    EXPECT_EQ(ZEFDruDicReader(scratch.Path("missing").c_str()).Status(), E_FAIL);
}

class CatalogLoad : public testing::Test {
protected:
    CatalogLoad() {
        ZEFSetEnv("ZEFFeatureCatalogPath",
                  (scratch.Path() + ";" + DataDirectory() + "/catalogs").c_str());
    }

    static std::string Shipped(const std::string& name) {
        return ReadWholeFile(DataDirectory() + "/catalogs/" + name);
    }

    // Puts a catalogue before the shipped one. It gets the same integrity sum from a last object,
    // whose line is filled up with characters that the reader ignores.
    void Substitute(const std::string& name, const std::string& objects) {
        const Sums wanted = SumsOf(Shipped(name));
        const std::string text = objects + "\nFILLER: ";
        std::string filler(4000, 'A');
        const int lowGap = Gap(SumsOf(text + filler).low, wanted.low);
        for (int step = 0; step < lowGap; ++step) ++filler[step % filler.size()];

        // A unit moved n places toward the front adds n to the high sum and leaves the low one.
        for (int gap = Gap(SumsOf(text + filler).high, wanted.high), from = 3999; gap > 0; --from) {
            const int places = std::min(gap, 3000);
            --filler[from];
            ++filler[from - places];
            gap -= places;
        }
        scratch.Write(name, text + filler);
    }

    ScratchDirectory scratch;

private:
    static constexpr int kModulus = 65521;

    struct Sums {
        int low = 1;
        int high = 0;
    };

    static int Gap(int from, int to) { return (to - from + kModulus) % kModulus; }

    static Sums SumsOf(const std::string& text) {
        Sums sums;
        for (const char c : text) {
            if (c <= ' ') continue;
            sums.low = (sums.low + c) % kModulus;
            sums.high = (sums.high + sums.low) % kModulus;
        }
        return sums;
    }
};

TEST_F(CatalogLoad, AChangedDigitStopsItAndAddedBlanksDoNot) {
    for (const std::string name : {"ZEFDruUnits", "ZEFDruMagnitudes"}) {
        std::string changed = Shipped(name);
        changed[changed.find('1')] = '2';
        scratch.Write(name, changed);
        EXPECT_DEATH(Magnitude("LENGTH"), "DRU-RESS.*Incorrect check sum");
        scratch.Write(name, ZEFUnicodeString(Shipped(name)).ReplaceAll("\n", " \t\r\n").View());
    }
    EXPECT_EQ(Magnitude("LENGTH")->StorageUnit()->Symbol(), "mm");
}

TEST_F(CatalogLoad, NeedsItsSearchPathAndItsFiles) {
    // The sum leaves the layout out and closes with the byte 255.
    const struct {
        const char* content;
        const char* sum;
    } cases[] = {{" \n\t\n", "check sum : 16777472 ;"}, {"a \r\n", "check sum : 29557089 ;"}};
    for (const auto& [content, sum] : cases) {
        scratch.Write("ZEFDruUnits", content);
        EXPECT_DEATH(Magnitude("LENGTH"), sum);
    }
    ZEFSetEnv("ZEFFeatureCatalogPath", scratch.Path().c_str());
    EXPECT_DEATH(Magnitude("LENGTH"), "AssertionFailed:checkSum == iCheckSum");
    ZEFSetEnv("ZEFFeatureCatalogPath", nullptr);
    EXPECT_DEATH(Magnitude("LENGTH"), "AssertionFailed:ZEFFeatureCatalogPath");
}

TEST_F(CatalogLoad, FormulasRunLeftToRightOverEarlierNames) {
    Substitute("ZEFDruUnits", "LIGHT:\n formula=c\nc:\n formula=12/2*3\nLATER:\n formula=c/Pi\n");
    Substitute("ZEFDruMagnitudes", "ANY:\n units=[LIGHT,c,LATER]\n O=2\n E=-1\n");
    EXPECT_EQ(Unit("LIGHT")->Factor(), 299792458);
    EXPECT_EQ(Unit("LATER")->Factor(), 18 / kPi);
    EXPECT_EQ(Magnitude("ANY")->MKS()->Show(), "mol2sr-1");
}

TEST_F(CatalogLoad, AnAliasSharesEverythingAndADefaultIsScalar) {
    Substitute("ZEFDruMagnitudes",
               "SPAN:\n units=[INCH,METER]\n mksUnit=METER\n epsilon=0.5\n M=1\nGAP:\n "
               "aliasOf=span\n K=1\nBARE:\n");
    const auto gap = Magnitude("GAP");
    EXPECT_EQ(*gap->Units(), *Magnitude("SPAN")->Units());
    EXPECT_EQ(gap->MKSUnit(), Unit("METER"));
    EXPECT_EQ(gap->MKS()->Show(), "m");
    EXPECT_DOUBLE_EQ(gap->Epsilon(), 0.5);
    EXPECT_EQ(Magnitude("BARE")->MKS()->Show(), "Scalar");
    EXPECT_FALSE(Magnitude("BARE")->MKSUnit());
}

TEST_F(CatalogLoad, SkipsWhatThisReleaseDoesNotHave) {
    Substitute("ZEFDruMagnitudes",
               "NEVER:\n availabilityQ2=no\nLATER:\n availabilityQ2=2\nNOW:\n availabilityQ2=1\n "
               "availabilityQ3=no\n");
    EXPECT_TRUE(Magnitude("NOW") && !Magnitude("NEVER") && !Magnitude("LATER"));
    ZEFDruTypeDico::Clear();
    ZEFSetEnv("DRU_ALL_TYPES_AVAILABLE", "1");
    EXPECT_TRUE(Magnitude("NEVER") && Magnitude("LATER"));
}

TEST_F(CatalogLoad, AMalformedCatalogueEndsTheProcessWithItsReason) {
    ZEFSetEnv("ZEFDevelopmentStage", "1");
    const struct {
        const char* catalog;
        const char* objects;
        const char* message;
    } cases[] = {{"ZEFDruMagnitudes", "A:\n units=INCH\n", "line 2: invalid unit list INCH"},
                 {"ZEFDruMagnitudes", "A:\n Z=1\n", "unknown key Z"},
                 {"ZEFDruMagnitudes", "A:\n availabilityQ3=0\n", "invalid availability 0"},
                 {"ZEFDruMagnitudes", "A:\n units=[CUBIT]\n", "AssertionFailed:pUnit"},
                 {"ZEFDruMagnitudes", "A:\n units=[INCH]\n", "AssertionFailed:NULL_var != unit"},
                 {"ZEFDruUnits", "A:\n formula=B*2\nB:\n", "cannot evaluate B"},
                 {"ZEFDruUnits", "A:\n formula=1/0\n", "AssertionFailed:nextValue != 0"},
                 {"ZEFDruUnits", "A:\n formula=1+2\n", "cannot evaluate 1\\+2"},
                 {"ZEFDruUnits", "A:\n colour=red\n", "unknown attribute colour"},
                 {"ZEFDruUnits", "A:\n symbol\n", "expecting \"=\""},
                 {"ZEFDruUnits", "A\n", "expecting \":\""},
                 {"ZEFDruUnits", " A:\n", "expecting ObjectName:"},
                 {"ZEFDruUnits", "A:\nA:\n", "AssertionFailed:rc == TRUE"}};
    for (const auto& [catalog, objects, message] : cases) {
        Substitute(catalog, objects);
        EXPECT_DEATH(Magnitude("A"), message);
    }
}

}  // namespace
