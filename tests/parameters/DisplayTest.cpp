#include "tests/support/CommaLocale.h"
#include "tests/support/VolatileTest.h"

#include <pelmarix/parameters/ZEFDruDisplayParameter.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/knowledge/ZEFIList.h>
#include <platform/knowledge/ZEFIParmFormat.h>
#include <platform/resources/Environment.h>
#include <platform/resources/SettingsSheets.h>
#include <platform/resources/ZEFIWuxUnitsSheetSettingAtt.h>
#include <platform/resources/ZEFSettingRepository.h>
#include <platform/text/ZEFTime.h>

namespace {

using Configuration = ZEFDruDisplayParameterConfiguration;

class Display : public VolatileTest {
protected:
    // The text, or the name of the failure.
    static ZEFUnicodeString Text(const ZEFBaseUnknown_var& object,
                                 const Configuration& configuration) {
        ZEFUnicodeString text;
        switch (ZEFDruDisplayParameter(object.Get(), configuration, text)) {
            case S_OK:
                return text;
            case E_FAIL:
                return "E_FAIL";
            case E_INVALIDARG:
                return "E_INVALIDARG";
            default:
                return "another failure";
        }
    }

    // Gives read-only lengths no decimals and the others two.
    static void HideDecimalsOfReadOnlyLengths() {
        const auto sheet = ZEFOpenSettingsSheet<ZEFIWuxUnitsSheetSettingAtt>();
        sheet->SetSameDisplay(false);
        sheet->SetReadOnlyDecimals("LENGTH", 0);
        sheet->SetReadWriteDecimals("LENGTH", 2);
    }

    const ZEFIDruParm_var length = factory->CreateLength("L", 0.012346);
};

TEST_F(Display, AMagnitudeHasAFormForEachUse) {
    EXPECT_EQ(length->Show(), "12.346mm");
    EXPECT_EQ(length->Content(), "12.346");
    EXPECT_EQ(length->ShowReal(Unit("CENTIMETER")), "1.235cm");
    EXPECT_EQ(length->ShowReal(Unit("KILOMETER")), "1.235e-005km");
    EXPECT_EQ(length->ShowRealIso(Unit("KILOMETER")), "0km");

    length->Unset();
    EXPECT_EQ(length->Show(), "<Unset>");
    EXPECT_EQ(length->Content(), "0");
    EXPECT_EQ(length->Value()->Show(), "0mm");
}

TEST_F(Display, AReadOnlyParameterAndItsValueHaveTheirOwnDecimals) {
    HideDecimalsOfReadOnlyLengths();
    EXPECT_EQ(length->Show(), "12.35mm");
    length->SetConst(true);
    EXPECT_EQ(length->Show(), "12mm");
    EXPECT_EQ(length->Value()->Show(), "12mm");
}

TEST_F(Display, ASwitchLeavesZeroDecimalsToTheUnit) {
    ZEFSetEnv("DRU_DISABLE_317141", "1");
    HideDecimalsOfReadOnlyLengths();
    length->SetConst(true);
    EXPECT_EQ(length->Show(), "12.35mm");
}

TEST_F(Display, AFormatReplacesShowAlone) {
    struct Bracketed : ZEFIParmFormat {
        ZEFUnicodeString TextOf(const ZEFIDruParm_var& parameter) const override {
            return "(" + parameter->Content() + ")";
        }
    };
    length->SetFormat(ZEFMake<Bracketed>());
    EXPECT_EQ(length->Show(), "(12.346)");
    EXPECT_EQ(length->ShowReal(Unit("MILLIMETER")), "12.346mm");
}

// Whatever a parameter shows in each unit of the catalogues, typed back, gives a parameter that
// shows the same text.
void ExpectEachUnitReadsBackWhatItShows(ZEFIDruParmFactory& factory) {
    for (const ZEFIDruMagnitude_var magnitude : ZEFDruTypeDico::ListMagnitudes()) {
        const ZEFIDruType_var type = magnitude;
        for (const ZEFIDruUnit_var unit : *magnitude->Units()) {
            magnitude->SetCurrentUnit(unit);
            for (const double number : {0.0, -40.5, 0.001, 7.0, 1e-7, 654321.75, -987654.5}) {
                const ZEFIDruParm_var shown =
                    factory.CreateFromReal(type, "P", unit->ToMKS(number));
                const ZEFIDruParm_var typed = factory.CreateFromReal(type, "Q", unit->ToMKS(3.25));
                for (const bool iso : {false, true}) {
                    const ZEFUnicodeString text = iso ? shown->ShowIso() : shown->Show();
                    EXPECT_THAT(ErrorsOf([&] { typed->Valuate(text); }), testing::IsEmpty());
                    EXPECT_EQ(iso ? typed->ShowIso() : typed->Show(), text)
                        << unit->Name() << " " << number;
                }
            }
        }
        magnitude->SetCurrentUnit(magnitude->StorageUnit());
    }
}

TEST_F(Display, EachUnitReadsBackWhatItShows) {
    ExpectEachUnitReadsBackWhatItShows(*factory);

    const auto sheet = ZEFOpenSettingsSheet<ZEFIWuxUnitsSheetSettingAtt>();
    sheet->SetShowTrailingZeros(true);
    sheet->SetHighExponent(3);
    sheet->SetLowExponent(2);
    for (const ZEFIDruMagnitude_var magnitude : ZEFDruTypeDico::ListMagnitudes())
        sheet->SetReadWriteDecimals(ZEFIDruType_var(magnitude)->Name(), 6);
    ExpectEachUnitReadsBackWhatItShows(*factory);
}

TEST_F(Display, EachUnitReadsBackWhatItShowsInACommaLocale) {
    const CommaLocale locale;
    if (!locale) GTEST_SKIP();
    ExpectEachUnitReadsBackWhatItShows(*factory);
}

TEST_F(Display, RefusesWhatItCannotWrite) {
    Configuration show(DRU_SHOW);
    EXPECT_EQ(Text(factory, show), "E_INVALIDARG");
    EXPECT_EQ(Text(values.Bind(NewGearType(), 4), show), "E_FAIL");
    EXPECT_EQ(Text(length, Configuration(DRU_SHOW | DRU_SHOW_REAL)), "E_FAIL");
    EXPECT_EQ(factory->CreateString("s", "text")->ShowReal(Unit("METER")), "");

    EXPECT_EQ(length->ShowReal(Unit("DEGREE")), "");
    show.Real.NumberOfDecimals = show.Magnitude.NumberOfDecimals = 10;
    EXPECT_EQ(Text(length, show), "E_INVALIDARG");
    EXPECT_EQ(Text(values.Bind(1.0), show), "E_INVALIDARG");
    EXPECT_EQ(ZEFErrorLog::Entries(ZEFErrorLog::kCheckFailure).size(), 3U);

    EXPECT_DEATH(Configuration(DRU_SHOW | DRU_CONTENT), "AssertionFailed:.0 == .iMode & DRU_SHOW");
    EXPECT_DEATH(Configuration(DRU_SHOW | 0x2000), "DRU_UI.. == iMode");
}

TEST_F(Display, TheUserInterfaceFormTranslatesAndSpellsOutDates) {
    Configuration ui(DRU_SHOW | DRU_UI);
    EXPECT_EQ(Text(values.Bind(NewGearType(), 2), ui), "Mid");

    const ZEFIDruInst_var midsummer = values.Bind(ZEFTime(4117000000));
    ZEFSettingRepository::GetRepository("dru")->WriteSetting("LongDateFormat", "in %Y");
    EXPECT_EQ(Text(midsummer, ui), "in 2100");
    ui.Date.Format = Configuration::DateConfiguration::Short;
    EXPECT_EQ(Text(midsummer, ui), ZEFTime(4117000000).ConvertToString("%x"));
    ui.Date.Pattern = "%m";
    EXPECT_EQ(Text(midsummer, ui), "06");
}

TEST_F(Display, AListShowsItsElementsOnRequestUnlessItContainsItself) {
    Configuration array(DRU_SHOW);
    array.List.Format = Configuration::ListConfiguration::Array;
    const ZEFIList_var list = factory->CreateList("list");
    EXPECT_EQ(ZEFIDruParm_var(list)->Content(), "");
    EXPECT_EQ(ZEFIDruParm_var(list)->ShowIso(), "");

    list->InsertElement(ZEFIList::kAtEnd, values.Bind(1));
    list->InsertElement(ZEFIList::kAtEnd, length);
    list->InsertElement(ZEFIList::kAtEnd, factory->CreateList("inner"));
    list->InsertElement(ZEFIList::kAtEnd, list);
    EXPECT_EQ(Text(list, array), "E_FAIL");
    list->RemoveElement(4);
    EXPECT_EQ(Text(list, array), "[ 1 ; 12.346mm ; [ ] ]");
}

}  // namespace
