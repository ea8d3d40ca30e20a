/*
 * Converts members and attribute views to links, links to bytes and back, and finds the live
 * object that a link designates. Links and linkable names share one byte layout, written by Encode
 * and read by Decode, with serial 0 for a name. A target is reached from the id to its loaded
 * document, then to the member, then to the attribute's view if one is named.
 */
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
    std::uint64_t serial = 0;
    ZEFUnicodeString attribute;
};

const DocId* IdOf(const ZEFDocument* document) {
    return document ? &static_cast<const zef::Document*>(document)->Id() : nullptr;
}

// The parts must have a document. Decode reads the fields in this same order, so the two must
// change together.
ZEFOctets Encode(const LinkParts& parts, const ZEFDocument* holder = nullptr) {
    zef::ByteWriter writer;
    writer.Byte(kLinkVersion);
    parts.document->Write(writer, IdOf(holder));
    writer.Wide(parts.serial);
    writer.Text(parts.attribute);
    return std::move(writer.Bytes());
}

// Without a document when the bytes are bad.
LinkParts Decode(zef::ByteSpan bytes, const ZEFDocument* holder = nullptr) {
    try {
        zef::ByteReader reader(bytes);
        if (reader.Byte() != kLinkVersion) return {};
        // Braces evaluate their initialisers from left to right, which keeps the reads in the
        // order of the writes.
        LinkParts parts{DocId::Read(reader, IdOf(holder)), reader.Wide(), reader.Text()};
        return reader.AtEnd() ? parts : LinkParts();
    } catch (const zef::FileError&) {
        return {};
    }
}

}  // namespace

ZEFKezLink::ZEFKezLink(const DocId& document, std::uint64_t serial, ZEFUnicodeString attribute)
    : _document(&document), _attribute(std::move(attribute)), _serial(serial) {}

// Needs a link that is not empty, since the stored handle is dereferenced; the callers here test
// that first.
DocId& ZEFKezLink::Document() const {
    return static_cast<DocId&>(*_document).Successor();
}

bool ZEFKezLink::operator==(const ZEFKezLink& other) const {
    // An empty link must not reach Document, as its handle may be null.
    return _serial == other._serial && _attribute == other._attribute &&
           (!*this || &Document() == &other.Document());
}

ZEFKezLink ZEFKezLink::To(const ZEFBaseUnknown_var& object) {
    const auto* view = ZEFSysDynamicCast<ZEFSpecNewLitt>(object.Get());
    const auto* member = ZEFSysDynamicCast<ZEFKezMember>(view ? view->GetObjPtr() : object.Get());
    const zef::Document* document = member ? zef::Document::Holding(*member) : nullptr;
    if (!document) return {};
    return {document->Id(), member->GetSerial(),
            view ? ZEFVutKeyString(view->GetAttrKey()) : ZEFUnicodeString()};
}

ZEFKezLink ZEFKezLink::FromBytes(std::span<const std::uint8_t> bytes, const ZEFDocument* holder) {
    const LinkParts parts = Decode(bytes, holder);
    if (!parts.document) return {};
    const ZEFKezLink link(*parts.document, parts.serial, parts.attribute);
    // A linkable name decodes well but has serial 0, so it gives an empty link here. Only the
    // lower half counts: serial 0x500000000 has identifier 0 and is refused too.
    return link ? link : ZEFKezLink();
}

ZEFOctets ZEFKezLink::ToBytes(const ZEFDocument* holder) const {
    return *this ? Encode({&Document(), _serial, _attribute}, holder) : ZEFOctets();
}

ZEFKezLink ZEFKezLink::WithAttribute(ZEFUnicodeString attribute) const {
    return *this ? ZEFKezLink(Document(), _serial, std::move(attribute)) : ZEFKezLink();
}

ZEFBaseUnknown_var ZEFKezLink::Resolve(ZEFBindParameters bind) const {
    if (!*this) return nullptr;
    const ZEFKezLink link = *this;  // A load runs handlers, which may change what holds this one.
    if (bind.mayLoad && !link.GetLoadedDocument()) zef::LoadOnDemand(link.Document());

    // The outcome of the load shows only here: a document that is still absent gives a null
    // member.
    ZEFKezMember* member = link.GetLoadedMember();
    if (link._attribute.IsNull()) return member;
    zef::Feature* feature = zef::Feature::Of(member);
    return feature ? feature->View(feature->FindKey(link._attribute)) : nullptr;
}

ZEFIDocId_var ZEFKezLink::GetDocId() const {
    return *this ? &Document() : nullptr;
}

ZEFDocument* ZEFKezLink::GetLoadedDocument() const {
    return *this ? Document().document : nullptr;
}

ZEFKezMember* ZEFKezLink::GetLoadedMember() const {
    const zef::Document* document = *this ? Document().document : nullptr;
    // The lookup goes by the 32-bit identifier, which a later member may have taken over, so the
    // full serial decides. A link with serial 0x700000005 looks up member 5, but gives null if
    // that one's serial is 0x900000005.
    ZEFKezMember* member = document ? document->FindMember(GetMemberIdentifier()) : nullptr;
    return member && member->GetSerial() == _serial ? member : nullptr;
}

ZEFLinkInfo ZEFGetInfoOnLink(const ZEFOctets& link) {
    const ZEFHandle<DocId> id = Decode(link).document;
    // A readable link to a document that is not loaded gives a null document with isUnreadable
    // false.
    return {.document = id ? id->document : nullptr, .isUnreadable = !id};
}

ZEFIDocId_var ZEFCreateDocIdFromNameB(const ZEFOctets& name) {
    return Decode(name).document;
}

ZEFOctets GetDocumentLinkableName(const ZEFUnicodeString& location, std::string_view check) {
    if (check != "ZEFLinkNotChecked" && !ZEFGetRealPath(location.View())) return {};
    return Encode({DocId::Intern({}, location), 0, {}});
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
    for (const zef::Pointing& pointing : link.Document().PointingsTo(link.Serial())) {
        // A pointing without a key is dropped when its source is a feature, but kept for a
        // streamed member, which records its target that way.
        const bool isInObject = !pointing.key && zef::Feature::Of(pointing.source);
        if (!isInObject && pointing.targetAttribute == link.GetAttributeName())
            sources.Append(pointing.source);
    }
    // A source may point at the target more than once.
    sources.RemoveDuplicates();
    return sources;
}
