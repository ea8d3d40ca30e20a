// What the process knows of one document, loaded or not. Every link into the document shares it, so
// a load or a new path reaches them all at once, and it indexes who points into the document.
//
// A document has an identity, which its file keeps for good, and a path. Copies of a file share the
// identity and are told apart by their paths.
#pragma once

#include "platform/documents/private/Bytes.h"

#include <platform/documents/ZEFIDocId.h>

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

class ZEFISpecAttrKey;
class ZEFKezLink;
class ZEFKezMember;

namespace zef {

class Document;

// One hold of a live member on another.
struct Pointing {
    ZEFKezMember* source;
    const ZEFISpecAttrKey* key;  // Null for an IN object and for the target of a streamed member.
    ZEFUnicodeString targetAttribute;

    bool operator==(const Pointing&) const = default;
};

class DocId final : public ZEFIDocId {
    ZEF_DECLARE_CLASS_AS(DocId, "ZEFKezDocId")

public:
    // Identifiers stay below this, so that one read from a file leaves room for more.
    static constexpr std::uint32_t kIdentifierLimit = 1U << 31;

    // That of a document that has never existed.
    static ZEFHandle<DocId> MakeUnique();

    // The one for the document of that identity at that path. Where the file is not there, or no
    // longer where one was known to be, it is taken to have moved. Without an identity, as for a
    // URL, it stands for whatever is at the path.
    static ZEFHandle<DocId> Intern(const std::string& identity, const ZEFUnicodeString& path);

    // The identity, the path, and the way there from the folder of the holder, which may be null.
    // That way is preferred where it leads to the document. The holder itself goes unnamed.
    static ZEFHandle<DocId> Read(ByteReader& reader, const DocId* holder);
    void Write(ByteWriter& writer, const DocId* holder) const;

    ~DocId() override;

    ZEFIDocEnvironment_var GetDocEnvironment() const override;
    HRESULT GetIdentifier(ZEFUnicodeString& identifier) const override;
    const std::string& Identity() const { return _identity; }

    // Once the document has been saved over a copy of itself, takes over the links into that copy.
    void SucceedReplacedCopy();

    // The one that links into this document now lead to.
    DocId& Successor() { return _successor ? _successor->Successor() : *this; }

    // Oldest first. Valid until the next change of any link into this document.
    std::span<const Pointing> PointingsTo(std::uint64_t serial) const;
    static void AddPointing(const ZEFKezLink& target, ZEFKezMember& source,
                            const ZEFISpecAttrKey* key);
    static void RemovePointing(const ZEFKezLink& target, ZEFKezMember& source,
                               const ZEFISpecAttrKey* key);

    ZEFUnicodeString path;
    Document* document = nullptr;  // While it is open.

    // Kept here, these two do not go back when a document is closed unsaved and loaded again.
    std::uint32_t lastIdentifier = 0;
    std::uint32_t lastStamp = 0;

private:
    DocId(std::string identity, ZEFUnicodeString place);

    std::string _identity;
    ZEFHandle<DocId> _successor;
    std::unordered_map<std::uint64_t, std::vector<Pointing>> _pointings;
};

// One spelling for each file, whether it exists or not; empty for a path that is not valid.
ZEFUnicodeString CanonicalPath(const ZEFUnicodeString& path);

}  // namespace zef
