// What can be told from the bytes of a link (ZEFKezLink::ToBytes) or of a linkable name.
#pragma once

#include <platform/documents/ZEFIDocId.h>
#include <platform/documents/ZEFILinkableObject.h>

#include <string_view>

struct ZEFLinkInfo {
    ZEFDocument* document = nullptr;  // Null unless it is in the session.
    bool isUnreadable = false;        // The bytes name no document at all.
};

PLATFORM_EXPORT ZEFLinkInfo ZEFGetInfoOnLink(const ZEFOctets& link);

// The document that the bytes name; empty for bad bytes.
PLATFORM_EXPORT ZEFIDocId_var ZEFCreateDocIdFromNameB(const ZEFOctets& name);

// The bytes under which a URL or a path is kept in an attribute. With the check
// "ZEFLinkNotChecked" it is taken as it stands; with any other it must exist, or the answer is
// empty.
PLATFORM_EXPORT ZEFOctets GetDocumentLinkableName(const ZEFUnicodeString& location,
                                                  std::string_view check);

// The URL or path again; empty for bad bytes.
PLATFORM_EXPORT ZEFUnicodeString GetFileFromName_B(const ZEFOctets& name);

class PLATFORM_EXPORT ZEFKezLinkApplicativeServices {
public:
    // The members of the session's documents that hold a reference or a link to the object, each
    // once: features and proxies, but not its father.
    static ZEFListValZEFBaseUnknown_var FindPointingObjectsInSession(
        const ZEFILinkableObject_var& object);
};
