/*
 * Checks how the dictionary loads libraries that add types: by name, from a configured setting, or
 * through the resource of a package. The fixture starts the language and acts as the load
 * listener, writing a mark before and after each load, so that loads reads as a trace such as
 * <Bad><Good>. Three kinds of library are used: Good, which adds the type GearKind, Bad, which
 * raises while adding, and NoLibrary, which can be created but has nothing to add. The tests show
 * that a failure stays within its own load and that a load is not repeated while the language
 * stays up.
 */
#include "tests/dictionary/Support.h"
#include "tests/dictionary/plugin/GearsPlugIn.h"
#include "tests/support/Scratch.h"

#include <pelmarix/dictionary/ZEFDruAddLibraryListener.h>
#include <pelmarix/errors/ZEFDruRaiseExc.h>
#include <platform/component/Registration.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/documents/ZEFSession.h>
#include <platform/knowledge/ZEFIAddLibrary.h>
#include <platform/resources/Environment.h>

namespace {

class Bad : public ZEFIAddLibrary {
    ZEF_DECLARE_CLASS(Bad)

public:
    // Raises as soon as it is asked to add its types, so each load of it ends in an exception that
    // the dictionary has to contain.
    void Add() override { ZEF_RAISE(InvalidType); }
};

// Can be created by name but does not implement the library interface, so there is nothing to call
// on it.
class NoLibrary final : public ZEFBaseUnknown {
    ZEF_DECLARE_CLASS(NoLibrary)
};

ZEF_REGISTER(Implementation<Bad, ZEFIAddLibrary>().Creatable());
ZEF_REGISTER(Implementation<NoLibrary>().Creatable());

class PlugIn : public testing::Test, ZEFDruAddLibraryListener {
protected:
    // The language has to be up first, because loading is refused without it. The listener is
    // registered as a plain pointer to this object, so the destructor must withdraw it.
    PlugIn() {
        InitLiteralDictionary();
        SetAddLibraryListener(this);
    }
    ~PlugIn() override { SetAddLibraryListener(nullptr); }

    // The setting is a list of names separated by underscores, or one of the words NONE and ALL.
    static void Configure(const char* setting) {
        ZEFDruDictionary::SetLoadLibrary(setting);
        ZEFDruDictionary::SetDynamicLibrairies(1);
    }

    std::string loads;
    // Makes the next AfterLoad raise, once.
    bool failAfterLoad = false;

private:
    void BeforeLoad(const char* library) override { loads += std::string("<") + library; }
    void AfterLoad(const char*) override {
        loads += ">";
        // The flag is cleared before raising, so a later call passes. The closing mark is already
        // written by then and stays in the trace.
        if (std::exchange(failAfterLoad, false)) ZEF_RAISE(InvalidType);
    }
    HRESULT GetLibraryOf(const ZEFBaseUnknown_var&, ZEFUnicodeString&) override {
        return E_NOTIMPL;
    }
};

TEST_F(PlugIn, TheConfiguredOnesLoadOnceAndAFailureStopsNothing) {
    ZEFSetEnv("ZEFDevelopmentStage", "1");
    const auto listener = NotingListener::Attach();
    // Nothing is configured yet, so there is nothing to load and the answer is false.
    EXPECT_FALSE(ZEFParmDictionary::LoadLibrary(nullptr));
    // Empty parts between underscores are skipped and the repeated Bad is ignored, which leaves
    // Bad and then Good. Good still loads after Bad has failed, and the second call finds nothing
    // left to do.
    Configure("Bad_Good__Bad_");
    EXPECT_TRUE(ZEFParmDictionary::LoadLibrary(nullptr));
    EXPECT_TRUE(ZEFParmDictionary::LoadLibrary(nullptr));

    EXPECT_EQ(loads, "<Bad><Good>");
    EXPECT_EQ(GearsRegistrations(), 1);
    // Only Good counts as loaded; Bad was tried but failed.
    EXPECT_EQ(ZEFDruDictionary::GetNbLoadedLibrairies(), 1);
    EXPECT_EQ(listener->notes, Texts{"added GearKind"});
    EXPECT_EQ(ConstantNames(), (Texts{"false", "true", "Helical", "Spur"}));
    const auto reports = ZEFErrorLog::Entries(ZEFErrorLog::kAbnormalEnd);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text,
              "[E] Dru: load of library Bad has thrown an exception (ZEFDruInvalidType)");
}

TEST_F(PlugIn, ANamedOneIsTriedOnceForEachStartOfTheLanguage) {
    // The second answer is true even for a library that failed, because it has already been tried
    // and is not run again. Unknown cannot be created, so it fails both times and never reaches
    // the listener.
    const struct {
        const char* name;
        bool first, second;
    } cases[] = {{"Good", true, true},
                 {"Bad", false, true},
                 {"NoLibrary", false, true},
                 {"Unknown", false, false}};
    for (const auto& [name, first, second] : cases) {
        EXPECT_EQ(ZEFParmDictionary::LoadLibrary(name), first) << name;
        EXPECT_EQ(ZEFParmDictionary::LoadLibrary(name), second) << name;
    }
    EXPECT_EQ(loads, "<Good><Bad><NoLibrary>");

    // Ending the session forgets what was tried. Loading is refused until the language starts
    // again, and then Good is loaded anew, as the trace on stdout shows.
    ZEFSession::End();
    EXPECT_FALSE(ZEFParmDictionary::LoadLibrary("Good"));
    ZEFSetEnv("DRU_LOAD_LIBRARIES_TRACES", "1");
    InitLiteralDictionary();
    testing::internal::CaptureStdout();
    EXPECT_TRUE(ZEFParmDictionary::LoadLibrary("Good"));
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::StartsWith("> Loading Library  Good"));
    EXPECT_EQ(ZEFDruDictionary::GetNbLoadedLibrairies(), 2);
}

TEST_F(PlugIn, AListenerThatFailsOverWhatIsNoLibraryFailsThatLoadOnly) {
    ZEFSetEnv("ZEFDevelopmentStage", "1");
    failAfterLoad = true;
    EXPECT_FALSE(ZEFParmDictionary::LoadLibrary("NoLibrary"));
    // AfterLoad is called a second time once it has raised, hence the two closing marks. The flag
    // is already cleared, so the second call passes and only one report is logged.
    EXPECT_EQ(loads, "<NoLibrary>>");
    EXPECT_EQ(ZEFErrorLog::Entries(ZEFErrorLog::kAbnormalEnd).size(), 1u);
}

TEST_F(PlugIn, NoneLoadsNothingAndAllLoadsTypesFirstThenNothingMore) {
    Configure("NONE");
    // Under NONE a request by name succeeds without loading anything.
    EXPECT_TRUE(ZEFParmDictionary::LoadLibrary("Good"));
    EXPECT_EQ(loads, "");

    Configure("ALL");
    EXPECT_EQ(TypeDictionary()->Synchronize(), S_OK);
    // Under ALL the synchronisation has done all the loading, so a later request by name succeeds
    // and adds nothing to the trace.
    EXPECT_TRUE(ZEFParmDictionary::LoadLibrary("NoLibrary"));
    EXPECT_EQ(loads, "<Good><Bad>");
}

TEST_F(PlugIn, AMissingTypeIsLookedForInTheConfiguredOnes) {
    Configure("Good");
    // The last argument decides whether the configured libraries may be loaded to find the type.
    // The call without it must come first, since the other one registers GearKind for good.
    EXPECT_FALSE(Dictionary().FindType("GearKind", "", false));
    EXPECT_TRUE(Dictionary().FindType("GearKind", "", true));
}

TEST_F(PlugIn, APackageLoadsTheLibraryThatItsResourceNames) {
    const ScratchDirectory scratch;
    scratch.Write("ZEFPackageGears.rsc", "PackageImplementation = Good\n");
    // A blank in the package name becomes an underscore in the file name, so this resource serves
    // the package Old Tools.
    scratch.Write("ZEFPackageOld_Tools.rsc", "PackageImplementation = Bad\n");
    ZEFSetEnv("ZEFMsgCatalogPath", scratch.Path().c_str());

    ZEFIType_var type;
    EXPECT_EQ(TypeDictionary()->ForcedFindType("GearKind", "Gears", type), S_OK);
    // Creating a package loads the libraries of its prerequisites. Gears was loaded just before
    // and is not repeated, and the failure of Bad does not prevent the creation.
    EXPECT_EQ(TypeDictionary()->CreatePackage("Shop", {"Gears", "Old Tools"}), S_OK);
    // A package without a resource is no error and loads nothing.
    EXPECT_EQ(TypeDictionary()->LoadPackage("Unknown"), S_OK);
    EXPECT_EQ(loads, "<Good><Bad>");
}

class LongNamed final : public Bad {
public:
    static const char* LongName() {
        // Long enough to overrun a modest fixed buffer, and ending in format directives that must
        // appear in the report as plain text. The string is static so that the returned pointer
        // stays valid.
        static const std::string name = std::string(2000, 'x') + "%s%n";
        return name.c_str();
    }

    ZEF_DECLARE_CLASS_AS(LongNamed, LongName())
};

TEST_F(PlugIn, AFailureIsReportedWholeWhateverTheName) {
    ZEF_REGISTER(Implementation<LongNamed, Bad>().Creatable());
    ZEFSetEnv("ZEFDevelopmentStage", "1");
    // With this variable set, the failure goes to stderr and leaves no entry in the error log, as
    // the last check confirms.
    ZEFSetEnv("DRU_ALLOW_EXCEPTIONS_IN_LOAD_LIBRARY", "1");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ZEFParmDictionary::LoadLibrary(LongNamed::LongName()));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr(LongNamed::LongName() + std::string(" has thrown")));
    EXPECT_TRUE(ZEFErrorLog::Entries(ZEFErrorLog::kAbnormalEnd).empty());
}

}  // namespace
