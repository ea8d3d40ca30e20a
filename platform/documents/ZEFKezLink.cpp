#include "platform/documents/private/Document.h"
#include "platform/features/private/Feature.h"

#include <platform/documents/LinkServices.h>
#include <platform/documents/ZEFKezLink.h>
#include <platform/resources/Files.h>

using zef::DocId;

namespace {

constexpr std::uint8_t kLinkVersion = 1;

// A linkable name is a link to no member.
struct LinkParts {
    ZEFHandle<DocId> document;
    std::uint32_t member = 0;
    ZEFUnicodeString attribute;
};

ZEFOctets Encode(const DocId& document, std::uint32_t member, const ZEFUnicodeString& attribute) {
    zef::ByteWriter writer;
    writer.Byte(kLinkVersion);
    document.Write(writer);
    writer.Unsigned(member);
    writer.Text(attribute);
    return std::move(writer.Bytes());
}

// Without a document when the bytes are bad.
LinkParts Decode(zef::ByteSpan bytes) {
    try {
        zef::ByteReader reader(bytes);
        if (reader.Byte() != kLinkVersion) return {};
        LinkParts parts{DocId::Read(reader), reader.Unsigned(), reader.Text()};
        return reader.AtEnd() ? parts : LinkParts();
    } catch (const zef::FileError&) {
        return {};
    }
}

}  // namespace

ZEFKezLink::ZEFKezLink(const DocId& document, std::uint32_t member, ZEFUnicodeString attribute)
    : _document(&document), _attribute(std::move(attribute)), _member(member) {}

DocId& ZEFKezLink::Document() const {
    return static_cast<DocId&>(*_document);
}

ZEFKezLink ZEFKezLink::To(const ZEFBaseUnknown_var& object) {
    const auto* view = ZEFSysDynamicCast<ZEFSpecNewLitt>(object.Get());
    const auto* member = ZEFSysDynamicCast<ZEFKezMember>(view ? view->GetObjPtr() : object.Get());
    const zef::Document* document = member ? zef::Document::Holding(*member) : nullptr;
    if (!document) return {};
    return {document->Id(), member->GetIdentifier(),
            view ? ZEFVutKeyString(view->GetAttrKey()) : ZEFUnicodeString()};
}

ZEFKezLink ZEFKezLink::FromBytes(std::span<const std::uint8_t> bytes) {
    const LinkParts parts = Decode(bytes);
    if (parts.member == 0) return {};
    return {*parts.document, parts.member, parts.attribute};
}

ZEFOctets ZEFKezLink::ToBytes() const {
    return *this ? Encode(Document(), _member, _attribute) : ZEFOctets();
}

ZEFBaseUnknown_var ZEFKezLink::Resolve(ZEFBindParameters bind) const {
    if (!*this) return nullptr;
    const ZEFKezLink link = *this;  // A load runs handlers, which may change what holds this one.
    const zef::Document* document = link.Document().document;
    if (!document && bind.mayLoad) document = zef::LoadOnDemand(link.Document());

    ZEFKezMember* member = document ? document->FindMember(link._member) : nullptr;
    if (link._attribute.IsNull()) return member;
    zef::Feature* feature = zef::Feature::Of(member);
    return feature ? feature->View(feature->FindKey(link._attribute)) : nullptr;
}

ZEFIDocId_var ZEFKezLink::GetDocId() const {
    return _document;
}

ZEFDocument* ZEFKezLink::GetLoadedDocument() const {
    return *this ? Document().document : nullptr;
}

ZEFLinkInfo ZEFGetInfoOnLink(const ZEFOctets& link) {
    const ZEFHandle<DocId> id = Decode(link).document;
    return {.document = id ? id->document : nullptr, .isUnreadable = !id};
}

ZEFIDocId_var ZEFCreateDocIdFromNameB(const ZEFOctets& name) {
    return Decode(name).document;
}

ZEFOctets GetDocumentLinkableName(const ZEFUnicodeString& location, std::string_view check) {
    if (check != "ZEFLinkNotChecked" && !ZEFGetRealPath(location.View())) return {};
    return Encode(*DocId::Intern({}, location), 0, {});
}

ZEFUnicodeString GetFileFromName_B(const ZEFOctets& name) {
    const ZEFHandle<DocId> id = Decode(name).document;
    return id ? id->path : ZEFUnicodeString();
}

ZEFListValZEFBaseUnknown_var ZEFKezLinkApplicativeServices::FindPointingObjectsInSession(
    const ZEFILinkableObject_var& object) {
    ZEFListValZEFBaseUnknown_var sources;
    const ZEFKezLink link = ZEFKezLink::To(object);
    if (!link) return sources;
    for (const zef::Pointing& pointing : link.Document().PointingsTo(link.GetMemberIdentifier())) {
        const bool isInObject = !pointing.key && zef::Feature::Of(pointing.source);
        if (!isInObject && pointing.targetAttribute == link.GetAttributeName())
            sources.Append(pointing.source);
    }
    sources.RemoveDuplicates();
    return sources;
}
