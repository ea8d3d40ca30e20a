/*
 * Checks files, text readers, message catalogs and settings. The file tests work in scratch
 * directories, whereas environment variables and settings belong to the whole process. Tests that
 * switch a settings sheet or repository off therefore switch it on again.
 */
#include "tests/support/Scratch.h"

#include <platform/resources/Environment.h>
#include <platform/resources/Files.h>
#include <platform/resources/SettingsSheets.h>
#include <platform/resources/ZEFIWuxToleranceSheetSettingAtt.h>
#include <platform/resources/ZEFIWuxUnitsSheetSettingAtt.h>
#include <platform/resources/ZEFMsgCatalog.h>
#include <platform/resources/ZEFRscCatalog.h>
#include <platform/resources/ZEFSettingRepository.h>
#include <platform/resources/ZEFVutTextFileReader.h>

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <csignal>

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

TEST(Files, SearchPathGivesTheFirstFileAndNeverLeavesItsDirectories) {
    const ScratchDirectory scratch;
    // Here "name" is a directory, so the search has to pass over it and go on to the next entry.
    scratch.Write("a/name/inside", "");
    scratch.Write("é/name", "first");
    scratch.Write("c/name", "second");
    // The double semicolon leaves an empty entry in the path, which must not stop the search.
    const std::string path = scratch.Path("a") + ";;" + scratch.Path("é") + ';' + scratch.Path("c");

    EXPECT_EQ(ZEFReadFile(ZEFFindPath("name", path).value()), "first");
    for (const char* name : {"missing", "", "..", "../c/name", "..\\c\\name"})
        EXPECT_EQ(ZEFFindPath(name, path), std::nullopt) << name;
    // The nine characters include a zero byte. Cut at that byte, the name would become "name" and
    // be found.
    EXPECT_EQ(ZEFFindPath(std::string_view("name\0.msg", 9), path), std::nullopt);
    // The names come back sorted by their bytes, not in the order of creation, so "é" follows "c".
    EXPECT_EQ(ZEFReadDirectory(scratch.Path()), (Names{"a", "c", "é"}));
    EXPECT_EQ(ZEFReadDirectory(scratch.Path("missing")), Names());
}

TEST(Files, VariablesAreExpandedOnceOrNotAtAll) {
    // The variable's value contains its own name, so expanding the result again would never come
    // to an end.
    ZEFSetEnv("ZEF_TEST_ROOT", "${ZEF_TEST_ROOT}");
    ZEFUnicodeString text = "a/${ZEF_TEST_ROOT}/$b";
    EXPECT_EQ(ZEFExpandString(text), S_OK);
    EXPECT_EQ(text, "a/${ZEF_TEST_ROOT}/$b");

    ZEFSetEnv("ZEF_TEST_ROOT", DataDirectory().c_str());
    EXPECT_EQ(ZEFGetRealPath("${ZEF_TEST_ROOT}/catalogs/..").value(),
              ZEFGetRealPath(DataDirectory()));
    EXPECT_EQ(ZEFGetRealPath("${ZEF_TEST_ROOT}/missing"), std::nullopt);
    // The first text begins with a variable that is set, yet one unset variable makes the whole
    // expansion fail and leaves the text as it was. The second lacks its closing brace.
    for (const char* bad : {"${ZEF_TEST_ROOT}${ZEF_TEST_UNSET}", "${ZEF_TEST_ROOT"}) {
        text = bad;
        EXPECT_EQ(ZEFExpandString(text), E_FAIL);
        EXPECT_EQ(text, bad);
    }
}

TEST(Files, SaveReplacesAFileAndLeavesNothingElseBehind) {
    const ScratchDirectory scratch;
    // The explicit length keeps the leading zero byte. Together with the line ending it shows that
    // bytes are saved without any translation.
    const std::string bytes = std::string("\0\r\n", 3) + std::string(100000, 'x');
    EXPECT_EQ(ZEFSaveFile(scratch.Path("é"), "old"), S_OK);
    EXPECT_EQ(ZEFSaveFile(scratch.Path("é"), bytes), S_OK);
    EXPECT_EQ(ZEFReadFile(scratch.Path("é")), bytes);

    EXPECT_EQ(ZEFSaveFile(scratch.Path("missing/file"), ""), E_FAIL);
    EXPECT_EQ(ZEFSaveFile(scratch.Path(), ""), E_FAIL);
    EXPECT_EQ(ZEFSaveFile("", ""), E_FAIL);
    // After two good saves and the refused ones, a temporary file left behind would show up in
    // this listing.
    EXPECT_EQ(ZEFReadDirectory(scratch.Path()), Names{"é"});
}

#ifndef _WIN32
TEST(Files, SaveKeepsLinksAndPermissions) {
    const ScratchDirectory scratch;
    const std::string file = scratch.Write("file", "old");
    constexpr auto kPrivate = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(file, kPrivate);
    // The link's target is relative, so it is resolved from the scratch directory where the link
    // itself lies.
    fs::create_symlink("file", scratch.Path("link"));

    // Saving through the link has to change the file it points to and keep that file's
    // permissions, not put a new file in the link's place.
    EXPECT_EQ(ZEFSaveFile(scratch.Path("link"), "new"), S_OK);
    EXPECT_EQ(fs::status(file).permissions(), kPrivate);
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(ZEFSaveFile(file, "newer"), E_FAIL);
    EXPECT_EQ(scratch.Read("file"), "new");
}

TEST(Files, SaveThatRunsOutOfRoomLeavesTheOldFileWhole) {
    const ScratchDirectory scratch;
    const std::string file = scratch.Write("file", "old");
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered. Keeping the hard limit is what allows the old value to be
    // set again below.
    const rlimit tight = {10, before.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the save can report.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &tight);
    const HRESULT result = ZEFSaveFile(file, std::string(100, 'x'));
    // The limit is lifted before any check, since it would also apply to files the test framework
    // writes.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(result, E_FAIL);
    EXPECT_EQ(scratch.Read("file"), "old");
    EXPECT_EQ(ZEFReadDirectory(scratch.Path()), Names{"file"});
}
#endif

TEST(TextFileReader, IgnoresCarriageReturnsAndTakesAnUnfinishedLastLine) {
    const ScratchDirectory scratch;
    ZEFVutTextFileReader reader;
    std::string line;
    EXPECT_EQ(reader.Open(scratch.Path()), E_FAIL);
    // A reader without an open file gives E_FAIL, unlike the S_FALSE that marks the end of a file.
    EXPECT_EQ(reader.ReadLine(line), E_FAIL);

    ASSERT_EQ(reader.Open(scratch.Write("file", "one\r\n\r\nthree")), S_OK);
    Names lines;
    while (reader.ReadLine(line) == S_OK) lines.push_back(line);
    EXPECT_EQ(lines, (Names{"one", "", "three"}));
    EXPECT_EQ(reader.ReadLine(line), S_FALSE);
}

TEST(Catalogs, BuildTextsWithoutScanningParameters) {
    const ScratchDirectory scratch;
    // The file begins with a UTF-8 byte order mark, which must not become part of the first key.
    // The text also mixes both kinds of line ending and has a comment line that looks like an
    // entry.
    scratch.Write("Test.msg",
                  "\xEF\xBB\xBFOrder = {2} é {1}\\n{3}{x}\r\n# Hidden = no\nA key\t= a = b \n");
    scratch.Write("Test.rsc", "Order = {1}");
    ZEFSetEnv("ZEFMsgCatalogPath", scratch.Path().c_str());

    // Parameters go in once and are not scanned themselves, so the inserted "{2}" stays. "{3}" has
    // no parameter and vanishes, "{x}" is no parameter number and is kept, and the written \n
    // becomes a line break.
    EXPECT_EQ(ZEFMsgCatalog::BuildMessage("Test", "Order", {"{2}", "%s"}), "%s é {2}\n{x}");
    // Only the first equals sign divides the line, and the blanks around key and value are
    // dropped.
    EXPECT_EQ(ZEFMsgCatalog::BuildMessage("Test", "A key"), "a = b");
    EXPECT_EQ(ZEFMsgCatalog::BuildMessage("Test", "# Hidden", {}, "default"), "default");
    // A catalog name with a path in it is refused, although the file would exist there.
    EXPECT_EQ(ZEFMsgCatalog::BuildMessage("./Test", "Order", {}, "default"), "default");
    EXPECT_EQ(ZEFRscCatalog::BuildResource("Test", "Order"), "{1}");

    ZEFSetEnv("ZEFMsgCatalogPath", nullptr);
    EXPECT_FALSE(ZEFMsgCatalog().LoadMsgCatalog("Test"));
}

TEST(Settings, RepositoryKeepsTheDefaultForAMissingOrMistypedSetting) {
    ZEFSettingRepository::GetRepository("test")->WriteSetting("Count", 7);
    ZEFSettingRepository::SetPresent("test", false);
    EXPECT_EQ(ZEFSettingRepository::GetRepository("test"), nullptr);
    // Switching the repository back on must bring back the 7 written before, which is read at the
    // end.
    ZEFSettingRepository::SetPresent("test", true);

    int count = 1;
    ZEFUnicodeString text = "default";
    EXPECT_FALSE(ZEFSettingRepository::GetRepository("other")->ReadSetting("Count", count));
    // The setting holds an integer, so reading it as text fails and leaves the default in place.
    EXPECT_FALSE(ZEFSettingRepository::GetRepository("test")->ReadSetting("Count", text));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(text, "default");
    EXPECT_TRUE(ZEFSettingRepository::GetRepository("test")->ReadSetting("Count", count));
    EXPECT_EQ(count, 7);
}

TEST(Settings, ControllersShareTheirSheetWhichMayBeAbsent) {
    using Units = ZEFIWuxUnitsSheetSettingAtt;
    const auto reader = ZEFOpenSettingsSheet<Units>();
    // A second controller does the writing, and the first one sees it because both work on the
    // same sheet. Only the read-write decimals of LENGTH change; the others stay at 3.
    ZEFOpenSettingsSheet<Units>()->SetReadWriteDecimals("LENGTH", 5);
    EXPECT_EQ(reader->GetReadWriteDecimals("LENGTH"), 5);
    EXPECT_EQ(reader->GetReadOnlyDecimals("LENGTH"), 3);
    EXPECT_EQ(reader->GetReadWriteDecimals("ANGLE"), 3);

    ZEFSetSettingsSheetPresent(Units::kController, false);
    EXPECT_FALSE(ZEFOpenSettingsSheet<Units>());
    EXPECT_TRUE(ZEFOpenSettingsSheet<ZEFIWuxToleranceSheetSettingAtt>());
    // The switch outlasts the test, so it is set back for whatever runs later in the process.
    ZEFSetSettingsSheetPresent(Units::kController, true);
    EXPECT_TRUE(ZEFOpenSettingsSheet<Units>());
}

}  // namespace
