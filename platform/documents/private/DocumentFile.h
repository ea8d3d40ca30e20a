// The document file: a signature, a version, the document, and the CRC-32 of all that. Bytes.h says
// how numbers and texts are written. Failures are FileErrors.
#pragma once

#include "platform/documents/private/Bytes.h"
#include "platform/documents/private/Document.h"

#include <string>

namespace zef {

ZEFOctets WriteDocumentFile(const Document& document);

class DocumentFileReader {
public:
    // Checks the signature, the version and the sum. The bytes must outlive the reader.
    explicit DocumentFileReader(ByteSpan file);

    const std::string& Identity() const { return _identity; }

    // The document, open but in no session. A copy of one that is open gets another identity.
    ZEFHandle<Document> Read();

private:
    void ReadContent(Document& document);
    ZEFHandle<ZEFKezMember> ReadStreamedMember();
    ZEFUnicodeString ReadTypeName();

    ByteReader _bytes;
    std::string _identity;
};

}  // namespace zef
