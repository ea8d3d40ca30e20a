// A lasting designation of a member of a document, or of the view of one of its attributes. It
// keeps nothing alive and holds across a deletion that is undone, a save, and another process.
#pragma once

#include <platform/documents/ZEFBindParameters.h>
#include <platform/documents/ZEFIDocId.h>

#include <cstdint>
#include <span>

class ZEFDocument;
class ZEFKezMember;

namespace zef {
class DocId;
}

class PLATFORM_EXPORT ZEFKezLink {
public:
    ZEFKezLink() = default;

    // Empty unless the object is a member of an open document or an attribute view of one.
    static ZEFKezLink To(const ZEFBaseUnknown_var& object);

    // Empty when the bytes are not those of a link. `holder` is the document that kept them.
    static ZEFKezLink FromBytes(std::span<const std::uint8_t> bytes,
                                const ZEFDocument* holder = nullptr);

    // The bytes carry the document's present path, so take them when they are about to be stored.
    // Given the document that will keep them, they still hold when both are moved or copied.
    ZEFOctets ToBytes(const ZEFDocument* holder = nullptr) const;

    // To that attribute of the same member; with an empty name, to the member itself.
    ZEFKezLink WithAttribute(ZEFUnicodeString attribute) const;

    explicit operator bool() const { return GetMemberIdentifier() != 0; }
    bool operator==(const ZEFKezLink& other) const;

    // The target's component; empty when it is deleted, or when its document is absent and may not
    // or cannot be loaded.
    ZEFBaseUnknown_var Resolve(ZEFBindParameters bind = {}) const;

    ZEFIDocId_var GetDocId() const;

    // The target's document while it is in the session, else null.
    ZEFDocument* GetLoadedDocument() const;

    // The member that is or has the target, while it is in the session, else null.
    ZEFKezMember* GetLoadedMember() const;

    std::uint32_t GetMemberIdentifier() const { return static_cast<std::uint32_t>(_serial); }

    // Empty when the target is the member itself.
    const ZEFUnicodeString& GetAttributeName() const { return _attribute; }

    // For the platform's own use.
    ZEFKezLink(const zef::DocId& document, std::uint64_t serial, ZEFUnicodeString attribute = {});
    zef::DocId& Document() const;
    std::uint64_t Serial() const { return _serial; }

private:
    ZEFBaseUnknown_var _document;
    ZEFUnicodeString _attribute;
    std::uint64_t _serial = 0;
};
