// The document file: a signature, a version, the document, and the CRC-32 of all that. Bytes.h says
// how numbers and texts are written. Failures are FileErrors.
#pragma once

#include "platform/documents/private/Bytes.h"
#include "platform/documents/private/Document.h"

#include <platform/documents/ZEFKezStreamedMember.h>

#include <string>

namespace zef {

ZEFOctets WriteDocumentFile(const Document& document);

// Whether the file begins as that of the document with this identity does. Never throws.
bool FileHoldsDocument(const ZEFUnicodeString& path, const std::string& identity);

class DocumentFileReader {
public:
    // Checks the signature, the version and the sum. The bytes must outlive the reader.
    explicit DocumentFileReader(ByteSpan file);

    const std::string& Identity() const { return _identity; }

    // The document, open but in no session. `id` has this identity and the path of the file.
    ZEFHandle<Document> Read(const ZEFHandle<DocId>& id);

private:
    void ReadContent(Document& document);
    ZEFHandle<ZEFKezStreamedMember> MakeStreamedMember();
    ZEFUnicodeString ReadTypeName();

    ByteReader _bytes;
    std::string _identity;
};

}  // namespace zef
