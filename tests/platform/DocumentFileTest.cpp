/*
 * Saves, reopens, copies, moves and damages document files, and checks that they come back equal
 * or are refused without side effects. The fixture fills one document, links it to a member of a
 * second and saves both, so that each test starts from two files on disk and two open documents.
 * Tests then close documents or end the session to force reading from disk, or rewrite files to
 * put another document in a linked one's place. For damage, Resealed renews the checksum so that
 * the loader has to judge the content itself, and Refusal reports its verdict; the sweep classes
 * apply this pair across the whole file.
 */
#include "platform/documents/private/Bytes.h"
#include "tests/platform/ModelerFixture.h"

#include <platform/component/Registration.h>
#include <platform/documents/LinkServices.h>
#include <platform/documents/ZEFDocumentNotification.h>
#include <platform/documents/ZEFICompoundContainer.h>
#include <platform/documents/ZEFIDocLifeEvents.h>
#include <platform/documents/ZEFIDocLinkManager.h>
#include <platform/documents/ZEFIDocRoots.h>
#include <platform/documents/ZEFKezStreamedMember.h>
#include <platform/resources/Files.h>

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

namespace {

class StreamedNote : public ZEFKezStreamedMember {
    ZEF_DECLARE_CLASS(StreamedNote)

public:
    using ZEFKezStreamedMember::Join;

    // Fails on empty bytes, which gives a test a way to make a save break down from inside.
    HRESULT WriteContent(ZEFOctets& content) override {
        content = bytes;
        return bytes.empty() ? E_FAIL : S_OK;
    }
    HRESULT ReadContent(std::span<const std::uint8_t> content) override {
        bytes.assign(content.begin(), content.end());
        return S_OK;
    }

    ZEFOctets bytes = {1, 2, 3};
};

ZEF_REGISTER(Implementation<StreamedNote, ZEFKezStreamedMember>().Creatable());

class DocumentFile : public ModelerFixture {
protected:
    // The document holds a value of every kind, and links to "target" in a second one.
    DocumentFile() {
        const ZEFISpecObject_var feature = Make("größe"), part = Make("part");
        const ZEFISpecAttrAccess_var access = feature;
        Delete(Make());
        access->SetDouble(Key("width"), 0.125);
        access->SetInteger(Key("count"), -3);
        access->SetBoolean(Key("shown"), true);
        // 200 fits an unsigned byte but not a signed one, so a wrong sign would show after
        // loading.
        access->SetInteger(Key("byte"), 200);
        access->SetString(Key("label"), "naïve");
        access->SetAttributeReference(Key("source"), part, Key("width"));
        access->SetLink(Key("far"), widget->Instanciate("target", second));
        // An empty list is stored on purpose: it has to survive the file as well.
        access->SetDoubles(Key("sizes"), {});
        access->SetSpecObject(Key("peers"), Make("later"));
        access->SetSpecObject(Key("parts"), part);
        access->SetInOutMode(Key("peers"), ZEFInOutMode::Out);
        access->SetOctets(feature->AddAttribute("urls", TCKind::List, TCKind::Link),
                          GetDocumentLinkableName("https://example.org", "ZEFLinkNotChecked"));
        ZEFSpecSetRights(feature, Key("width"), 43);
        ZEFSpecSetFacetDouble(feature, Key("width"), ZEFSpecFacet::Range, {0, 1, 2.5, 1});
        ZEFSpecSetFacetString(feature, Key("width"), "Comment", "overall");
        ZEFIProperty_var(feature)->SetProperty("note", ZEFVutAny("kept"));
        ZEFWFelLiteral(feature.Get()).SetLiteralValue(kEdit, 6.5);
        ZEFWFelLiteral(part.Get()).SetReadOnly(true);
        part->Update();
        document->AddRoot(feature);
        note->Join(document->CreateContainer("Annex"));

        // The second document goes first, so that it has a path by the time the first, which links
        // into it, is written.
        EXPECT_EQ(ZEFDocumentServices::SaveAs(*second, secondPath), S_OK);
        EXPECT_EQ(ZEFDocumentServices::SaveAs(*document, path), S_OK);
    }

    // The reason why a file with these bytes is refused; empty when it loads and can be used.
    std::string Refusal(const std::string& bytes) const {
        // Counted before and after, so that neither a refused file nor one opened and closed
        // leaves a document in the session.
        const int documents = ZEFSession::GetPtrSession()->ListDocuments().Size();
        ZEFDocument_var opened;
        ZEFUnicodeString error;
        if (SUCCEEDED(ZEFDocumentServices::Open(scratch.Write("odd", bytes), opened, &error))) {
            // Loading without an error is not enough: updating and describing the members makes
            // the test touch what was read, where bad content would come to light.
            for (const ZEFISpecObject_var each : ZEFKezBaseListMembers(opened, "ZEFISpecObject"))
                each->Update();
            Describe(opened);
            ZEFDocumentServices::Close(*opened);
        }
        EXPECT_EQ(ZEFSession::GetPtrSession()->ListDocuments().Size(), documents);
        return std::string(error.View());
    }

    // Replaces the last four bytes by the checksum of those before them, so 100 bytes stay 100
    // with the sum taken over the first 96. The input needs at least four bytes, or the
    // subtraction wraps around.
    static std::string Resealed(std::string bytes) {
        bytes.resize(bytes.size() - 4);
        zef::ByteWriter sum;
        sum.Unsigned(zef::Crc32(zef::AsBytes(bytes)));
        return bytes.append(zef::AsChars(sum.Bytes()));
    }

    // These members are initialized before the constructor's body runs, which already uses the
    // paths, the second document and the note.
    const std::string path = scratch.Path("première");
    const std::string secondPath = scratch.Path("second");
    const ZEFDocument_var second = ZEFDocumentServices::New("Drawing");
    const ZEFHandle<StreamedNote> note = ZEFMake<StreamedNote>();
};

TEST_F(DocumentFile, ComesBackEqualInAnotherSession) {
    // Taken before the session ends, because afterwards there is no open document to describe.
    const std::string saved = Describe(document);
    const std::string bytes = ReadWholeFile(path);
    ZEFSession::End();
    ZEFSession::Start();

    const ZEFDocument_var loaded = Open(path);
    EXPECT_EQ(Describe(loaded), saved);
    // Opening a path that is already open gives the same document, not a second one.
    EXPECT_EQ(Open(path), loaded);
    // Lists count from 1, so this is the first root.
    const ZEFISpecAttrAccess_var root = ZEFIDocRoots_var(loaded)->GiveDocRoots()[1];
    EXPECT_EQ(root, Named(loaded, "größe"));
    EXPECT_EQ(GetFileFromName_B(root->GetOctets(root->GetAttrKey("urls"), 1)),
              "https://example.org");
    const ZEFIContainer_var annex =
        ZEFICompoundContainer_var(loaded->GetCompoundContainer())->GetApplicativeContainer("Annex");
    EXPECT_EQ(ZEFHandle<StreamedNote>(annex->ListMembers("ZEFBaseUnknown")[1])->bytes, note->bytes);

    ASSERT_EQ(ZEFDocumentServices::Save(*loaded), S_OK);
    // Saving a loaded document without changes reproduces the file byte for byte.
    EXPECT_EQ(ReadWholeFile(path), bytes);
}

TEST_F(DocumentFile, LoadsALinkedDocumentOnDemandAndAnnouncesIt) {
    const ZEFISpecAttrAccess_var feature = Named(document, "größe");
    std::vector<std::string> seen;
    ZEFSession::GetPtrSession()->AddCallback(
        ZEFSession::GetPtrSession(), nullptr, [&](const ZEFEventCall& call) {
            const auto* about = ZEFSysDynamicCast<ZEFDocumentNotification>(call.notification);
            if (about->GetDocument()->GetType() != "Drawing") return;
            // Holds for both events: a removal is announced while the target can still be reached,
            // and a load once it can be reached already.
            EXPECT_TRUE(feature->GetSpecObject("far", 0, kInSession)) << call.event;
            seen.emplace_back(call.event);
        });
    const ZEFOctets link = feature->GetOctets(Key("far"));

    ZEFDocumentServices::Close(*second);
    // With kInSession a link resolves only to what is open; the same call without it, further
    // down, loads the file.
    EXPECT_FALSE(feature->GetSpecObject("far", 0, kInSession));
    EXPECT_FALSE(ZEFGetInfoOnLink(link).document);
    const ZEFISpecObject_var target = feature->GetSpecObject("far");
    EXPECT_EQ(target->GetName(), "target");
    EXPECT_EQ(ZEFKezLink::FromBytes(link).Resolve(kInSession), target);
    EXPECT_EQ(seen, (std::vector<std::string>{ZEFIDocLifeEvents::DocumentRemoved(),
                                              ZEFIDocLifeEvents::DocumentLoaded()}));

    // Another document in its place has a member with the same identifier.
    ZEFDocumentServices::Close(*ZEFGetInfoOnLink(link).document);
    scratch.Write("second", ReadWholeFile(path));
    EXPECT_FALSE(feature->GetSpecObject("far"));
    // The third event is the removal of the reloaded drawing; the failed lookup announces no
    // further drawing.
    EXPECT_EQ(seen.size(), 3U);
}

TEST_F(DocumentFile, KeepsTheLinksOfACopyWithinTheCopy) {
    int index = -1;
    ZEFOctets link;
    ASSERT_EQ(ZEFIDocLinkManager_var(document)->CreateLink(Named(document, "part"), index, link),
              S_OK);
    // A link to a member of the document itself gets index 0.
    EXPECT_EQ(index, 0);

    const ZEFDocument_var copy = Open(scratch.Write("copy", ReadWholeFile(path)));
    const ZEFIDocLinkManager_var links = copy;
    // Opened while the original is still open, the copy takes a different identifier, and the link
    // made in the original then leads to the copy's own part.
    EXPECT_FALSE(ZEFDocIdServices::AreEqual(copy->GetDocId(), document->GetDocId()));
    EXPECT_EQ(links->ResolveLink(link, kInSession), Named(copy, "part"));
    EXPECT_EQ(Access(Named(copy, "größe"))->GetSpecObject("peers", 1), Named(copy, "later"));
    while (!link.empty()) {
        // Shortens before checking, so each proper prefix is tried, down to no bytes at all, and
        // the intact link is not.
        link.pop_back();
        EXPECT_FALSE(links->ResolveLink(link, {}));
    }
}

TEST_F(DocumentFile, IsLeftWholeByASaveThatFails) {
    const std::string before = ReadWholeFile(path);
    // Wants both the failure code and a message, whatever the cause of the failure.
    const auto expectFailure = [&](const std::string& where) {
        ZEFUnicodeString error;
        EXPECT_EQ(ZEFDocumentServices::SaveAs(*document, where, &error), E_FAIL);
        EXPECT_TRUE(error.StartsWith("Cannot save"));
    };
    // Changes the document, so that a save which got through would alter the file and be noticed
    // at the end.
    Make();
    expectFailure(scratch.Path("missing/folder"));
    // This path belongs to another document that is open, so it may not be overwritten.
    expectFailure(secondPath);
#ifndef _WIN32
    // Writing past the size limit raises this signal, which ends the process by default; when it
    // is ignored the write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lets the write break off after 0, 97, 194 and so on bytes, up to the size of the old file.
    for (rlim_t room = 0; room <= before.size(); room += 97) {
        const rlimit tight{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        expectFailure(path);
        // The limit holds for the whole process, so it is lifted again right after the attempt.
        setrlimit(RLIMIT_FSIZE, &usual);
    }
#endif
    // Now the note's WriteContent fails, and with it the save, while the disk is in order.
    note->bytes.clear();
    expectFailure(path);
    EXPECT_EQ(ReadWholeFile(path), before);
    // Just the two saved files: the failed attempts left no partial or temporary ones.
    EXPECT_EQ(ZEFReadDirectory(scratch.Path()).size(), 2U);
}

TEST_F(DocumentFile, FindsALinkedDocumentThatHasMoved) {
    const std::string first = ReadWholeFile(path), linked = ReadWholeFile(secondPath);
    // Gives null when the link finds nothing, so callers can test for a lost target as well as
    // compare documents.
    const auto targetOf = [](const ZEFDocument_var& holder) -> ZEFDocument* {
        const ZEFILinkableObject_var target = Access(Named(holder, "größe"))->GetSpecObject("far");
        return target ? target->GetDocument() : nullptr;
    };

    // A copy of the folder keeps to itself, even when it is saved beside the open originals.
    const std::string copiedFirst = scratch.Write("copy/first", first);
    const ZEFDocument_var copiedSecond = Open(scratch.Write("copy/second", linked));
    ASSERT_EQ(ZEFDocumentServices::Save(*copiedSecond), S_OK);
    ZEFDocumentServices::Close(*copiedSecond);
    // The neighbour in the copied folder wins, although the original second document is open.
    EXPECT_EQ(targetOf(Open(copiedFirst))->GetPath(), copiedSecond->GetPath());
    // This copy has no neighbour to turn to, so its link falls back on the original that is open.
    EXPECT_EQ(targetOf(Open(scratch.Write("alone/first", first))), second.Get());

    // Links follow a new path, and are saved as seen from their holder's.
    scratch.Write("old/parts/second", "");
    // The empty file written before it brings the folders into being; saving into a missing folder
    // fails.
    ASSERT_EQ(ZEFDocumentServices::SaveAs(*second, scratch.Path("old/parts/second")), S_OK);
    // Saved after the second document has its new path, so the link leads from old/first to
    // parts/second and still fits once the folder is renamed.
    ASSERT_EQ(ZEFDocumentServices::SaveAs(*document, scratch.Path("old/first")), S_OK);
    // Ends the session so that no open document can satisfy the link; it has to be found on disk.
    ZEFSession::End();
    ZEFSession::Start();
    const auto move = [&](const char* from, const char* to) {
        std::filesystem::rename(ZEFNativePath(scratch.Path(from)), ZEFNativePath(scratch.Path(to)));
    };
    move("old", "new");
    const ZEFDocument_var moved = Open(scratch.Path("new/first"));
    ASSERT_TRUE(targetOf(moved));

    // One that has moved alone is found once it is opened.
    ZEFDocumentServices::Close(*targetOf(moved));
    move("new/parts/second", "renamed");
    // Nothing is left at the old place and the moved file is not open, so the link finds nothing
    // until it is opened.
    EXPECT_FALSE(targetOf(moved));
    const ZEFDocument_var renamed = Open(scratch.Path("renamed"));
    EXPECT_EQ(targetOf(moved), renamed.Get());
}

TEST_F(DocumentFile, LeadsLinksToTheBackupThatIsSavedOverTheirDocument) {
    const ZEFISpecAttrAccess_var holder = Named(document, "größe");
    ZEFDocumentServices::Close(*second);
    const ZEFDocument_var backup = Open(scratch.Write("backup", ReadWholeFile(secondPath)));
    // The backup has the same content but lies at another path, so the link does not take it for
    // its target yet.
    EXPECT_FALSE(holder->GetSpecObject("far", 0, kInSession));

    ASSERT_EQ(ZEFDocumentServices::SaveAs(*backup, secondPath), S_OK);
    const ZEFISpecObject_var target = Named(backup, "target");
    EXPECT_EQ(holder->GetSpecObject("far"), target);
    // The link is recognized as pointing to the backup's member, at the first position.
    EXPECT_EQ(holder->GetPosition(Key("far"), target), 1);
    // Exactly one link comes back from the target, so following it anew did not record it twice.
    EXPECT_EQ(ZEFSpecObjServices::InverseAttrLink(target).Size(), 1);
}

TEST_F(DocumentFile, LetsNoLaterMemberTakeALinkToOneThatWasNeverSaved) {
    const ZEFDocument_var copy = Open(scratch.Write("third", ReadWholeFile(secondPath)));
    const ZEFISpecObject_var unsaved = widget->Instanciate("unsaved", second);
    const ZEFISpecObject_var later = widget->Instanciate("later", copy);
    // Both documents began from the same file, so their next new members get equal identifiers.
    // That clash is what the rest of the test depends on.
    ASSERT_EQ(ZEFGetUniqueIdentifier(later), ZEFGetUniqueIdentifier(unsaved));
    const ZEFISpecAttrAccess_var holder = Make();
    holder->SetLink(Key("far"), unsaved);

    // Closed without a save, so the member called unsaved is in no file.
    ZEFDocumentServices::Close(*second);
    ASSERT_EQ(ZEFDocumentServices::Save(*copy), S_OK);
    // The file at the linked path now holds a different member under the identifier the link
    // remembers; the link must stay unresolved.
    scratch.Write("second", scratch.Read("third"));
    const ZEFDocument_var reloaded = Open(secondPath);
    EXPECT_FALSE(holder->GetSpecObject("far"));
    EXPECT_TRUE(ZEFSpecObjServices::InverseAttrLink(Named(reloaded, "later")).IsEmpty());
}

TEST_F(DocumentFile, TakesNoLinkIntoACatalogueWhichItCouldNotKeep) {
    // The start-up "Real" is not a member of the document, and the attribute refuses it at once
    // instead of losing it on saving.
    EXPECT_EQ(Access(Make())->SetSpecObject(Key("source"), StartUp("Real")), E_INVALIDARG);
}

TEST_F(DocumentFile, IsNotSavedOnceItHasMoreIdentifiersThanAFileMay) {
    std::string bytes = ReadWholeFile(path);
    const std::string type(document->GetType().View());
    // Overwrites the four bytes behind the type name and leaves the length as it was. The document
    // then loads exactly at its limit: it can still be saved, and one more member takes it beyond.
    bytes.replace(bytes.find(type) + type.size(), 4, "\xff\xff\xff\x7f");
    ZEFDocumentServices::Close(*document);

    const ZEFDocument_var full = Open(scratch.Write("full", Resealed(bytes)));
    EXPECT_EQ(ZEFDocumentServices::Save(*full), S_OK);
    Named(full, "part")->Instanciate("last", full->GetRootContainer());
    EXPECT_EQ(ZEFDocumentServices::Save(*full), E_FAIL);
}

TEST_F(DocumentFile, IsRefusedWhenDamagedOrNewer) {
    const std::string bytes = ReadWholeFile(path);
    std::string changed = bytes;
    changed[bytes.find("overall")] = 'O';
    EXPECT_NE(Refusal(changed).find("checksum"), std::string::npos);
    // The same change loads once the checksum agrees, as it only alters a letter of a comment
    // text.
    EXPECT_EQ(Refusal(Resealed(changed)), "");
    // Resealed as well, so that the refusal comes from this byte and not from the checksum.
    changed[8] = 2;
    EXPECT_NE(Refusal(Resealed(changed)).find("newer"), std::string::npos);
}

// Between them the shares visit every byte, and each stays short on a slow machine.
class DocumentFileSweep : public DocumentFile, public testing::WithParamInterface<std::size_t> {
public:
    // Share 3, for example, visits positions 3, 11, 19 and so on.
    static constexpr std::size_t kShares = 8;

protected:
    // The base has saved the file and bytes has been read from it before this body runs, so
    // closing the document loses nothing.
    DocumentFileSweep() { ZEFDocumentServices::Close(*document); }

    const std::string bytes = ReadWholeFile(path);
};

INSTANTIATE_TEST_SUITE_P(Share, DocumentFileSweep,
                         testing::Range(std::size_t{0}, DocumentFileSweep::kShares));

TEST_P(DocumentFileSweep, IsRefusedWhereverItIsTruncated) {
    for (std::size_t size = GetParam(); size < bytes.size(); size += kShares) {
        EXPECT_NE(Refusal(bytes.substr(0, size)), "") << size;
        // Resealed cuts off four bytes, so shorter pieces are tried only as they are.
        if (size < 4) continue;
        EXPECT_NE(Refusal(Resealed(bytes.substr(0, size))), "") << size;
    }
}

TEST_P(DocumentFileSweep, IsRefusedOrUsableWhateverByteChangesUnderItsChecksum) {
    int refused = 0;
    for (std::size_t position = GetParam(); position < bytes.size(); position += kShares)
        for (const int mask : {0x01, 0xFF}) {
            std::string changed = bytes;
            // One mask flips the lowest bit and the other all eight: 0x41 becomes 0x40, then 0xBE.
            changed[position] = static_cast<char>(changed[position] ^ mask);
            refused += !Refusal(Resealed(changed)).empty();
        }
    // Accepted changes are fine, as Refusal has used the document; this only makes sure that the
    // loader turned some down.
    EXPECT_GT(refused, 0);
}

}  // namespace
