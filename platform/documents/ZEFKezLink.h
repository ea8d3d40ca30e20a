// A lasting designation of a member of a document, or of the view of one of its attributes. It
// keeps nothing alive and holds across a deletion that is undone, a save, and another process.
#pragma once

#include <platform/documents/ZEFBindParameters.h>
#include <platform/documents/ZEFIDocId.h>

#include <cstdint>
#include <span>

class ZEFDocument;

namespace zef {
class DocId;
}

class PLATFORM_EXPORT ZEFKezLink {
public:
    ZEFKezLink() = default;

    // Empty unless the object is a member of an open document or an attribute view of one.
    static ZEFKezLink To(const ZEFBaseUnknown_var& object);

    // Empty when the bytes are not those of a link.
    static ZEFKezLink FromBytes(std::span<const std::uint8_t> bytes);

    // The bytes carry the document's present path, so take them when they are about to be stored.
    ZEFOctets ToBytes() const;

    explicit operator bool() const { return _member != 0; }
    bool operator==(const ZEFKezLink&) const = default;

    // The target's component; empty when it is deleted, or when its document is absent and may not
    // or cannot be loaded.
    ZEFBaseUnknown_var Resolve(ZEFBindParameters bind = {}) const;

    ZEFIDocId_var GetDocId() const;

    // The target's document while it is in the session, else null.
    ZEFDocument* GetLoadedDocument() const;

    std::uint32_t GetMemberIdentifier() const { return _member; }

    // Empty when the target is the member itself.
    const ZEFUnicodeString& GetAttributeName() const { return _attribute; }

    // For the platform's own use.
    ZEFKezLink(const zef::DocId& document, std::uint32_t member, ZEFUnicodeString attribute = {});
    zef::DocId& Document() const;

private:
    ZEFBaseUnknown_var _document;
    ZEFUnicodeString _attribute;
    std::uint32_t _member = 0;
};
