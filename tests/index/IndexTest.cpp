// The index in memory and its files.
#include "tests/support/Scratch.h"

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/index/ZEFDruDictionaryIndexElement.h>
#include <pelmarix/index/ZEFDruDictionaryIndexVisitor.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFITypeDictionary.h>
#include <platform/knowledge/ZEFITypeDictionaryInternal.h>
#include <platform/resources/Environment.h>
#include <platform/resources/SettingsSheets.h>
#include <platform/resources/ZEFIWuxLanguageSheetSettingAtt.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Element = ZEFDruDictionaryIndexElement;
using Key = ZEFDruDictionaryIndex::keyIndexElement;
using Kind = ZEFDruDictionaryIndex::predefined_types;
using Texts = std::vector<std::string>;

const std::string kHeader = "Version:2\n";

std::string WithoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

// Asks for the end once the visits reach the limit; the default of 100 exceeds the largest
// traversal here, 50 elements.
struct Visitor final : ZEFDruDictionaryIndexVisitor {
    void visit(Element& element) override {
        ++visits;
        if (onVisit) onVisit(element);
    }
    int isEndOfVisit() const override { return visits >= limit; }

    std::function<void(Element&)> onVisit;
    int visits = 0;
    int limit = 100;
};

class Index : public testing::Test {
protected:
    // The file is read at the first access, not here. Loading again after an access replaces the
    // elements.
    void Load(const std::string& content) { index.load(scratch.Write("loaded", content)); }

    // The element lines of the file that the index saves.
    std::string Saved() const {
        index.save(scratch.Path("saved"));
        const std::string text = WithoutCarriageReturns(scratch.Read("saved"));
        EXPECT_TRUE(text.starts_with(kHeader));
        return text.substr(kHeader.size());
    }

    ScratchDirectory scratch;
    ZEFDruDictionaryIndex index;
};

// Keys fold case beyond ASCII, so É meets é. In a function key that holds only behind the first @:
// area and Area are two functions, while area@REAL@@real is the same key as area@Real@@Real.
TEST_F(Index, KeysIgnoreCaseExceptInAFunctionsOwnName) {
    const auto bolt = index.AddIndex({"Écrou", Kind::Type});
    EXPECT_EQ(index.FindIndex({"éCROU", Kind::Type}), bolt);
    // A taken key yields null, not the existing element. The kind belongs to the key, so the name
    // goes in again as a TypeEditor.
    EXPECT_FALSE(index.AddIndex({"écrou", Kind::Type}));
    EXPECT_TRUE(index.AddIndex({"écrou", Kind::TypeEditor}));

    // The literal is split because a hexadecimal escape takes in the hex digits after it, and c is
    // one. The lone byte is not UTF-8 for é, so the key differs from Écrou.
    EXPECT_TRUE(
        index.AddIndex({"\xE9"
                        "crou",
                        Kind::Type}))
        << "bytes that are not UTF-8";
    EXPECT_TRUE(
        index.AddIndex({"\xE8"
                        "crou",
                        Kind::Type}));
    EXPECT_FALSE(
        index.AddIndex({"\xE8"
                        "CROU",
                        Kind::Type}));

    EXPECT_TRUE(index.AddIndex({"area@Real@@Real", Kind::Function}));
    EXPECT_TRUE(index.AddIndex({"Area@Real@@Real", Kind::Function}));
    EXPECT_FALSE(index.AddIndex({"area@REAL@@real", Kind::Function}));
}

TEST_F(Index, RefusesKeysThatNoElementCanHave) {
    // The key area lacks the signature that a function key carries after its @, and 6 and -1 lie
    // just outside the kinds 0 to 5.
    for (const Key& key : {Key("area", Kind::Function), Key("x", Kind{6}), Key("x", Kind{-1})}) {
        const Element stranger(key);
        EXPECT_EQ(index.addIdx(key), nullptr) << key.toString();
        EXPECT_EQ(index.findIdx(key), nullptr);
        EXPECT_EQ(index.removeIdx(&stranger), 0);
    }
    EXPECT_EQ(Key("x", Kind{6}).toString(), "<x,...>");
}

TEST_F(Index, ARemovedElementIsGoneAndIgnoresChanges) {
    const auto element = index.AddIndex({"Bolt", Kind::Type});
    element->addRepository("P").addPhysicalRepository("L").setBlob({1});
    EXPECT_EQ(index.removeIdx(element.Get()), 1);
    EXPECT_EQ(index.removeIdx(element.Get()), 0);
    // The handle keeps the element alive after its removal, but these changes do not reach it. The
    // text below still has L from before and shows neither Q nor M; P and the blob are no longer
    // shown either.
    element->addRepository("Q").addPhysicalRepository("M").setBlob({2});
    EXPECT_EQ(element->toString(), "Idx:Bolt;Type:1;LieuxPhysiques:L");
    EXPECT_EQ(Saved(), "");
}

TEST_F(Index, BlobsComeBackAsGivenAlsoFromAFile) {
    for (const ZEFOctets& blob : std::vector<ZEFOctets>{
             {}, {'a', 0, 255}, {'a', '\n'}, {'\n'}, {'\n', 'b'}, {'a', '\n', 'b', '\n'}}) {
        Load(kHeader + "Idx:Bolt;Type:1;Blob:b2xkCm9sZA==");
        EXPECT_EQ(index.FindIndex({"Bolt", Kind::Type})->setBlob(blob).getBlob(), blob);
        Load(kHeader + Saved());
        EXPECT_EQ(index.FindIndex({"Bolt", Kind::Type})->getBlob(), blob);
    }
}

TEST_F(Index, ElementsShareEqualLists) {
    Load(kHeader + "Idx:Bolt;Type:1;Lieux:P,Q");
    const auto nut = index.AddIndex({"Nut", Kind::Type});
    // The second P is a duplicate and adds nothing. Equal addresses below show that the list grown
    // step by step ends up as the very list read from the file.
    nut->addRepository("P").addRepository("Q").addRepository("P");
    EXPECT_EQ(&nut->getRepositories(), &index.FindIndex({"Bolt", Kind::Type})->getRepositories());
}

// The version check is lenient about a sign, blanks and trailing letters, but not about the
// number: 4294967298 is 2 to the power 32 plus 2 and would pass for 2 if cut to 32 bits. Without a
// version line nothing is read.
TEST_F(Index, ReadsAFileUpToItsFirstMalformedLine) {
    const std::string a = "Idx:A;Type:1\n";
    const std::string z = "Idx:Z;Type:1\n";
    // A comma in Idx or an empty Blob ends the reading; in the second case the line's own element
    // is still kept. A line with Type before Idx or with a kind out of range is merely skipped. A
    // second line for a taken key leaves the first element unchanged. Within a line, unknown
    // fields, empty list entries and an unreadable blob drop out.
    const struct {
        std::string file, kept;
    } cases[] = {
        {"Version: +1st\r\n\r\nIdx:A;Type:1\r\nIdx:Z;Type:1", a + z},
        {"Version:3\n" + a, ""},
        {"Version:2,2\n" + a, ""},
        {"Version:4294967298\n" + a, ""},
        {a + z, ""},
        {kHeader + a + "Idx:B,C;Type:1\n" + z, a},
        {kHeader + "Idx:A;Type:1;Blob:\n" + z, a},
        {kHeader + "Type:1;Idx:B\n" + z, z},
        {kHeader + "Idx:B;Type:6\nIdx:B;Type:-1\nIdx:B;Type:x\nIdx:B;Type:4294967297\n" + z, z},
        {kHeader + a + "Idx:a;Type:1;Lieux:P\n", a},
        {kHeader + ";Idx:A:B;junk;Type:1;Other:1;Lieux:P,,Q;Lieux:P;Acc:Unknown;Blob:*\n",
         "Idx:A:B;Type:1;Acc:Unknown;Lieux:P,Q\n"}};
    for (const auto& [file, kept] : cases) {
        Load(file);
        EXPECT_EQ(Saved(), kept) << file;
    }

    Load("Version:1\n" + a);
    EXPECT_EQ(index.FindIndex({"A", Kind::Type})->getVersion(), 1);
}

TEST_F(Index, SavesByNameThenDescendingKindEvenOntoTheFileStillToBeLoaded) {
    const std::string full =
        "Idx:B;Type:1;Acc:ZEFDruDictionaryIndexElementAccessorZEFIType;Lieux:Q,P;"
        "LieuxPhysiques:L;Extensions:E;Blob:Zm8=\n";
    // Still unread when Saved() writes to the same path, so save has to read it before overwriting
    // it. B sorts before a, as in byte order, and Type 5 before Type 1.
    index.load(scratch.Write("saved", kHeader + "Idx:a;Type:0\n" + full + "Idx:B;Type:5\n"));
    // Must not displace the load that is still pending.
    index.load(scratch.Write("ignored", kHeader));
    EXPECT_EQ(Saved(), "Idx:B;Type:5\n" + full + "Idx:a;Type:0\n");
}

TEST_F(Index, LeavesOutAndReportsElementsThatWouldDamageTheFile) {
    for (const char* name : {"", "A;Type:3", "B,C", "D\nIdx:E", "F\r", "Z"})
        index.AddIndex({name, Kind::Type});
    // The other fields can break a line as well; these three elements and the five bad names above
    // make the eight reports.
    index.AddIndex({"G", Kind::Type})->addRepository("P;Acc:Evil");
    index.AddIndex({"H", Kind::Type})->setTypeExtensionFromStream("a,b");
    index.AddIndex({"I", Kind::Type})->setAccessorName("Absent;Lieux:Evil");
    EXPECT_EQ(Saved(), "Idx:Z;Type:1\n");
    EXPECT_EQ(ZEFErrorLog::Entries("DRU_INDEX_ELEMENT_NOT_SAVED").size(), 8U);
}

TEST_F(Index, ReportsAFileThatItCannotWrite) {
    index.save(scratch.Path("missing/file"));
    EXPECT_EQ(ZEFErrorLog::Entries("DRU_INDEX_NOT_SAVED").size(), 1U);
}

TEST_F(Index, SearchesTheStandardPlacesInOrderAtTheFirstAccess) {
    // An empty path selects the standard places. They are searched at the first access, in
    // Saved(), so the files and variables may be set up after this call.
    index.load("");
    const auto write = [&](const char* path, const char* place, std::string_view names) {
        std::string file = kHeader;
        for (const char name : names)
            file += "Idx:" + std::string{name} + ";Type:1;Lieux:" + place + '\n';
        scratch.Write(path, file);
    };
    write("sheet/resources/knowledge/x.ZEFTxoIdx", "sheet", "A");
    write("known/1.ZEFTxoIdx.old", "first", "AB");
    write("known/2.ZEFTxoIdx", "second", "BC");
    write("known/3.zeftxoidx", "wrong case", "X");
    write("late/x.ZEFTxoIdx", "after an empty entry", "Y");
    write("messages/ZEFKnowledgeDictionary.idx", "messages", "CD");
    ZEFOpenSettingsSheet<ZEFIWuxLanguageSheetSettingAtt>()->SetResourcesDirectory(
        scratch.Path("sheet"));
    // Gives a missing directory, then known, an empty entry and late. The missing one is passed
    // over, but the empty one ends the search, so Y is not found.
    const std::string known =
        scratch.Path("none;") + scratch.Path("known;;") + scratch.Path("late");
    ZEFSetEnv("ZEFKnowledgePath", known.c_str());
    ZEFSetEnv("ZEFMsgCatalogPath", scratch.Path("messages").c_str());

    // The first place wins: A is in the sheet and in 1, B in 1 and 2, C in 2 and messages. The
    // suffix .old does no harm, but a lower-case extension keeps X out.
    EXPECT_EQ(Saved(),
              "Idx:A;Type:1;Lieux:sheet\nIdx:B;Type:1;Lieux:first\n"
              "Idx:C;Type:1;Lieux:second\nIdx:D;Type:1;Lieux:messages\n");
}

// Names that no accessor answers to, accessors of the other kind, bytes that are no text and a
// package name too long for any file: a lookup through such elements fails and breaks nothing.
TEST_F(Index, ElementsOfAStrangeFileAreFoundAsNothing) {
    const std::string types = "ZEFDruDictionaryIndexElementAccessorZEFIType";
    const std::string signatures = "ZEFDruDictionaryIndexElementAccessorZEFIDruSignature";
    std::string file = kHeader + "Idx:\xFF;Type:1;Acc:" + types +
                       ";Lieux:\xFE;LieuxPhysiques:\xFD\n" +
                       "Idx:Crossed;Type:1;Acc:" + signatures + ";Lieux:Q;LieuxPhysiques:None\n" +
                       "Idx:crossed@Real@@Real;Type:2;Acc:" + types + ";Lieux:Q\n" +
                       "Idx:Long;Type:1;Acc:" + types + ";Lieux:" + std::string(100000, 'p') + '\n';
    Texts names = {"\xFF", "Crossed", "Long"};
    for (const char* accessor :
         {"ZEFTypeDico", "ZEFDruRuse", "ZEFDruUsrFactory", "ObjectType", "Real",
          "ZEFDruDictionaryIndexFillTypesMethods", "__FeatureUnit__", " "}) {
        names.push_back("Odd" + std::to_string(names.size()));
        file += "Idx:" + names.back() + ";Type:1;Acc:" + accessor + ";Lieux:Q\n";
    }
    scratch.Write("x.ZEFTxoIdx", file);
    ZEFSetEnv("ZEFKnowledgePath", scratch.Path().c_str());
    ZEFParmDictionary::GetVolatileFactory();
    const ZEFITypeDictionaryInternal_var dico = ZEFGlobalFunctions::GetTypeDictionary();

    testing::internal::CaptureStderr();
    ZEFIType_var type;
    for (const std::string& name : names)
        EXPECT_EQ(dico->FindTypeWithIndex(name, type), E_FAIL) << name;
    ZEFListValZEFBaseUnknown_var methods;
    // Finding no method is a success with an empty list, unlike the type lookups above.
    EXPECT_EQ(dico->ListMethodsByName("crossed", methods), S_OK);
    EXPECT_TRUE(methods.IsEmpty());
    ZEFListValZEFUnicodeString installed, known;
    dico->ListInstalledPackages(installed);
    ZEFITypeDictionary_var(dico)->ListPackages(known);
    EXPECT_EQ(installed, known);
    EXPECT_EQ(ZEFITypeDictionary_var(dico)->LoadPackage("Q"), S_OK);
    testing::internal::GetCapturedStderr();

    Visitor all;
    dico->TraverseIndex(all);
    // Four elements written out and eight from the loop; the failed lookups removed none.
    EXPECT_EQ(all.visits, 12);
}

TEST_F(Index, AVisitorMayStopOrChangeOrDeleteTheIndex) {
    auto doomed = std::make_unique<ZEFDruDictionaryIndex>();
    for (const char* name : {"A", "B", "C"}) doomed->AddIndex({name, Kind::Type});

    Visitor stopping;
    stopping.limit = 1;
    doomed->traverse(stopping);
    EXPECT_EQ(stopping.visits, 1);

    Visitor replacing;
    // The traversal passes over elements removed on the way and ones added on the way: one is
    // visited, the other two are gone, and the 50 numbers are new, which leaves a single visit.
    replacing.onVisit = [&](Element&) {
        for (const char* name : {"A", "B", "C"})
            doomed->removeIdx(doomed->FindIndex({name, Kind::Type}).Get());
        for (int number = 0; number < 50; ++number)
            doomed->AddIndex({std::to_string(number), Kind::Type});
    };
    doomed->traverse(replacing);
    EXPECT_EQ(replacing.visits, 1);

    Visitor deleting;
    // The first visit destroys the index, yet all 50 elements are visited, so the traversal must
    // keep them alive itself. Later visits reset an empty pointer.
    deleting.onVisit = [&](Element&) { doomed.reset(); };
    doomed->traverse(deleting);
    EXPECT_EQ(deleting.visits, 50);
}

TEST_F(Index, TracesOnlyWhileItsChannelIsOn) {
    const auto traced = [&] {
        // The file is read only when dump() needs it, so the parser's complaint about junk falls
        // within the captured output.
        Load(kHeader + "junk\nIdx:A;Type:1;Lieux:P,Q;Extensions:E");
        testing::internal::CaptureStderr();
        index.dump();
        return WithoutCarriageReturns(testing::internal::GetCapturedStderr());
    };
    EXPECT_EQ(traced(), "");
    ZEFSetEnv("DruIndexTrace", "1");
    EXPECT_EQ(traced(),
              "ZEFDruUtilParse::split : erreur\n"
              "ZEFDruDictionaryIndexElement::fromString : Element non cree\n"
              "IndexName=A; Type=1; Lieux = P,Q; Extensions = E; Blob = <present>\n");
}

}  // namespace
