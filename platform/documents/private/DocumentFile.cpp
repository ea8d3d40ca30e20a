#include "platform/documents/private/DocumentFile.h"

#include "platform/documents/private/LateTyped.h"
#include "platform/features/private/FeatureFile.h"

#include <platform/component/ScopeExit.h>
#include <platform/component/ZEFObject.h>
#include <platform/resources/Files.h>

#include <fstream>

namespace zef {
namespace {

// The line ends show a transfer that took the file for text.
constexpr std::string_view kSignature = "ZEFDOC\r\n";
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kSumSize = 4;

// What lies between the version and the sum.
ByteSpan CheckedContent(ByteSpan file) {
    if (!AsChars(file).starts_with(kSignature)) throw FileError("it is not a document");
    const std::size_t headerSize = kSignature.size() + sizeof kVersion;
    RequireIntact(file.size() >= headerSize + kSumSize, "it ends too soon");
    const std::uint32_t version = ByteReader(file.subspan(kSignature.size())).Unsigned();
    if (version > kVersion) throw FileError("it was saved by a newer version");

    const ByteSpan summed = file.first(file.size() - kSumSize);
    RequireIntact(
        version == kVersion && Crc32(summed) == ByteReader(file.last(kSumSize)).Unsigned(),
        "its checksum does not match");
    return summed.subspan(headerSize);
}

ByteWriter Heading(const std::string& identity) {
    ByteWriter bytes;
    bytes.Raw(AsBytes(kSignature));
    bytes.Unsigned(kVersion);
    bytes.Run(AsBytes(identity));
    return bytes;
}

void WriteStreamedMember(ByteWriter& bytes, ZEFKezMember& member) {
    auto* streamed = ZEFSysDynamicCast<ZEFKezStreamedMember>(&member);
    ZEFOctets content;
    if (!streamed || FAILED(streamed->WriteContent(content)))
        throw FileError(std::string("an object of the class ") + member.IsA() + " was not written");
    bytes.Text(member.IsA());
    bytes.Run(content);
}

}  // namespace

bool FileHoldsDocument(const ZEFUnicodeString& path, const std::string& identity) {
    const std::filesystem::path file = ZEFNativePath(path.View());
    if (std::error_code error; !std::filesystem::is_regular_file(file, error)) return false;
    ByteWriter heading = Heading(identity);
    std::string start(heading.Bytes().size(), '\0');
    return std::ifstream(file, std::ios::binary).read(start.data(), std::ssize(start)) &&
           start == AsChars(heading.Bytes());
}

ZEFOctets WriteDocumentFile(const Document& document) {
    if (document.Id().lastIdentifier >= DocId::kIdentifierLimit)
        throw FileError("it has too many identifiers");

    ByteWriter bytes = Heading(document.Id().Identity());
    bytes.Text(document.GetType());
    bytes.Unsigned(document.Id().lastIdentifier);
    bytes.Unsigned(document.Id().lastStamp);

    std::unordered_map<const Container*, std::size_t> ranks;
    bytes.Count(document.Containers().size());
    for (const ZEFHandle<Container>& container : document.Containers()) {
        ranks.emplace(container.Get(), ranks.size());
        bytes.Text(container->IsA());
    }

    // The members end with the serial 0.
    FeatureWriter features(bytes, document);
    document.ForEachMember([&](ZEFKezMember& member) {
        const Feature* feature = Feature::Of(&member);
        bytes.Wide(member.GetSerial());
        bytes.Unsigned(member.GetUpdateStamp());
        bytes.Count(ranks.at(Document::ContainerOf(member)));
        bytes.Flag(feature != nullptr);
        feature ? features.Write(*feature) : WriteStreamedMember(bytes, member);
    });
    bytes.Wide(0);

    const ZEFListValZEFBaseUnknown_var roots = document.GiveDocRoots();
    bytes.Integer(roots.Size());
    for (const ZEFHandle<ZEFKezMember> root : roots) bytes.Unsigned(root->GetIdentifier());

    bytes.Unsigned(Crc32(bytes.Bytes()));
    return std::move(bytes.Bytes());
}

DocumentFileReader::DocumentFileReader(ByteSpan file)
    : _bytes(CheckedContent(file)), _identity(AsChars(_bytes.Run())) {
    RequireIntact(!_identity.empty(), "it has no identity");
}

ZEFHandle<Document> DocumentFileReader::Read(const ZEFHandle<DocId>& id) {
    if (id->document) throw FileError("it is open already");
    const auto document = Document::Make(ReadTypeName().View(), id);

    bool whole = false;
    const ZEFScopeExit discard([&] {
        if (!whole) document->Close(false);
    });
    ReadContent(*document);
    whole = true;
    return document;
}

void DocumentFileReader::ReadContent(Document& document) {
    const std::uint32_t lastIdentifier = _bytes.Unsigned();
    const std::uint32_t lastStamp = _bytes.Unsigned();
    RequireIntact(lastIdentifier < DocId::kIdentifierLimit, "it has too many identifiers");

    for (std::size_t count = _bytes.Count(); count > 0; --count)
        document.AddContainer(ReadTypeName().View());
    RequireIntact(!document.Containers().empty(), "it has no container");

    FeatureReader features(_bytes, document);
    for (std::uint32_t previous = 0; const std::uint64_t serial = _bytes.Wide();) {
        const auto identifier = static_cast<std::uint32_t>(serial);
        const std::uint32_t stamp = _bytes.Unsigned();
        const std::size_t container = _bytes.Unsigned();
        RequireIntact(identifier > std::exchange(previous, identifier) &&
                          identifier <= lastIdentifier && container < document.Containers().size(),
                      "a member is out of place");
        if (_bytes.Flag()) {
            document.Place(*features.Read(), *document.Containers()[container], serial, stamp);
            continue;
        }
        const ZEFHandle<ZEFKezStreamedMember> member = MakeStreamedMember();
        document.Place(*member, *document.Containers()[container], serial, stamp);
        RequireIntact(SUCCEEDED(member->ReadContent(_bytes.Run())), "an object cannot be read");
    }
    features.Finish();

    for (std::size_t count = _bytes.Count(); count > 0; --count)
        RequireIntact(SUCCEEDED(document.AddRoot(document.FindMember(_bytes.Unsigned()))),
                      "a root is missing");
    RequireIntact(_bytes.AtEnd(), "it goes on after its end");

    DocId& id = document.Id();
    id.lastIdentifier = std::max(id.lastIdentifier, lastIdentifier);
    id.lastStamp = std::max(id.lastStamp, lastStamp);
}

// The class is checked before it is made: a file must not choose what code runs.
ZEFHandle<ZEFKezStreamedMember> DocumentFileReader::MakeStreamedMember() {
    const ZEFUnicodeString className = _bytes.Text();
    const ZEFMetaClass* meta = ZEFMetaClass::Find(className.View());
    ZEFHandle<ZEFKezStreamedMember> member;
    if (meta && meta->IsAKindOf(ZEFKezStreamedMember::MetaObject()))
        member = ZEFCreateClassInstance(className.View());
    if (!member) throw FileError("it needs the class " + std::string(className.View()));
    return member;
}

ZEFUnicodeString DocumentFileReader::ReadTypeName() {
    ZEFUnicodeString name = _bytes.Text();
    RequireIntact(MayNameLateType(name.View()), "a type has a reserved name");
    return name;
}

}  // namespace zef
