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
        access->SetInteger(Key("byte"), 200);
        access->SetString(Key("label"), "naïve");
        access->SetAttributeReference(Key("source"), part, Key("width"));
        access->SetLink(Key("far"), widget->Instanciate("target", second));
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

        EXPECT_EQ(ZEFDocumentServices::SaveAs(*second, secondPath), S_OK);
        EXPECT_EQ(ZEFDocumentServices::SaveAs(*document, path), S_OK);
    }

    // The reason why a file with these bytes is refused; empty when it loads and can be used.
    std::string Refusal(const std::string& bytes) const {
        const int documents = ZEFSession::GetPtrSession()->ListDocuments().Size();
        ZEFDocument_var opened;
        ZEFUnicodeString error;
        if (SUCCEEDED(ZEFDocumentServices::Open(scratch.Write("odd", bytes), opened, &error))) {
            for (const ZEFISpecObject_var each : ZEFKezBaseListMembers(opened, "ZEFISpecObject"))
                each->Update();
            Describe(opened);
            ZEFDocumentServices::Close(*opened);
        }
        EXPECT_EQ(ZEFSession::GetPtrSession()->ListDocuments().Size(), documents);
        return std::string(error.View());
    }

    static std::string Resealed(std::string bytes) {
        bytes.resize(bytes.size() - 4);
        zef::ByteWriter sum;
        sum.Unsigned(zef::Crc32(zef::AsBytes(bytes)));
        return bytes.append(zef::AsChars(sum.Bytes()));
    }

    const std::string path = scratch.Path("première");
    const std::string secondPath = scratch.Path("second");
    const ZEFDocument_var second = ZEFDocumentServices::New("Drawing");
    const ZEFHandle<StreamedNote> note = ZEFMake<StreamedNote>();
};

TEST_F(DocumentFile, ComesBackEqualInAnotherSession) {
    const std::string saved = Describe(document);
    const std::string bytes = ReadWholeFile(path);
    ZEFSession::End();
    ZEFSession::Start();

    const ZEFDocument_var loaded = Open(path);
    EXPECT_EQ(Describe(loaded), saved);
    EXPECT_EQ(Open(path), loaded);
    const ZEFISpecAttrAccess_var root = ZEFIDocRoots_var(loaded)->GiveDocRoots()[1];
    EXPECT_EQ(root, Named(loaded, "größe"));
    EXPECT_EQ(GetFileFromName_B(root->GetOctets(root->GetAttrKey("urls"), 1)), "https://example.org");
    const ZEFIContainer_var annex =
        ZEFICompoundContainer_var(loaded->GetCompoundContainer())->GetApplicativeContainer("Annex");
    EXPECT_EQ(ZEFHandle<StreamedNote>(annex->ListMembers("ZEFBaseUnknown")[1])->bytes, note->bytes);

    ASSERT_EQ(ZEFDocumentServices::Save(*loaded), S_OK);
    EXPECT_EQ(ReadWholeFile(path), bytes);
}

TEST_F(DocumentFile, LoadsALinkedDocumentOnDemandAndAnnouncesIt) {
    const ZEFISpecAttrAccess_var feature = Named(document, "größe");
    std::vector<std::string> seen;
    ZEFSession::GetPtrSession()->AddCallback(
        ZEFSession::GetPtrSession(), nullptr, [&](const ZEFEventCall& call) {
            const auto* about = ZEFSysDynamicCast<ZEFDocumentNotification>(call.notification);
            if (about->GetDocument()->GetType() != "Drawing") return;
            EXPECT_TRUE(feature->GetSpecObject("far", 0, kInSession)) << call.event;
            seen.emplace_back(call.event);
        });
    const ZEFOctets link = feature->GetOctets(Key("far"));

    ZEFDocumentServices::Close(*second);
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
    EXPECT_EQ(seen.size(), 3U);
}

TEST_F(DocumentFile, KeepsTheLinksOfACopyWithinTheCopy) {
    int index = -1;
    ZEFOctets link;
    ASSERT_EQ(ZEFIDocLinkManager_var(document)->CreateLink(Named(document, "part"), index, link), S_OK);
    EXPECT_EQ(index, 0);

    const ZEFDocument_var copy = Open(scratch.Write("copy", ReadWholeFile(path)));
    const ZEFIDocLinkManager_var links = copy;
    EXPECT_FALSE(ZEFDocIdServices::AreEqual(copy->GetDocId(), document->GetDocId()));
    EXPECT_EQ(links->ResolveLink(link, kInSession), Named(copy, "part"));
    EXPECT_EQ(Access(Named(copy, "größe"))->GetSpecObject("peers", 1), Named(copy, "later"));
    while (!link.empty()) {
        link.pop_back();
        EXPECT_FALSE(links->ResolveLink(link, {}));
    }
}

TEST_F(DocumentFile, IsLeftWholeByASaveThatFails) {
    const std::string before = ReadWholeFile(path);
    const auto expectFailure = [&](const std::string& where) {
        ZEFUnicodeString error;
        EXPECT_EQ(ZEFDocumentServices::SaveAs(*document, where, &error), E_FAIL);
        EXPECT_TRUE(error.StartsWith("Cannot save"));
    };
    Make();
    expectFailure(scratch.Path("missing/folder"));
    expectFailure(secondPath);
#ifndef _WIN32
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    for (rlim_t room = 0; room <= before.size(); room += 97) {
        const rlimit tight{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        expectFailure(path);
        setrlimit(RLIMIT_FSIZE, &usual);
    }
#endif
    note->bytes.clear();
    expectFailure(path);
    EXPECT_EQ(ReadWholeFile(path), before);
    EXPECT_EQ(ZEFReadDirectory(scratch.Path()).size(), 2U);
}

TEST_F(DocumentFile, IsRefusedWhenTruncatedDamagedOrNewer) {
    const std::string bytes = ReadWholeFile(path);
    ZEFDocumentServices::Close(*document);
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_NE(Refusal(bytes.substr(0, size)), "") << size;
        if (size < 4) continue;
        EXPECT_NE(Refusal(Resealed(bytes.substr(0, size))), "") << size;
    }

    std::string changed = bytes;
    changed[bytes.find("overall")] = 'O';
    EXPECT_NE(Refusal(changed).find("checksum"), std::string::npos);
    EXPECT_EQ(Refusal(Resealed(changed)), "");
    changed[8] = 2;
    EXPECT_NE(Refusal(Resealed(changed)).find("newer"), std::string::npos);
}

TEST_F(DocumentFile, IsRefusedOrUsableWhateverByteChangesUnderItsChecksum) {
    const std::string bytes = ReadWholeFile(path);
    ZEFDocumentServices::Close(*document);
    int refused = 0;
    for (std::size_t position = 0; position < bytes.size(); ++position)
        for (const int mask : {0x01, 0xFF}) {
            std::string changed = bytes;
            changed[position] = static_cast<char>(changed[position] ^ mask);
            refused += !Refusal(Resealed(changed)).empty();
        }
    EXPECT_GT(refused, 0);
}

}  // namespace
