// The texts meant for programs. A catalogue is the file <name>.rsc along `ZEFMsgCatalogPath`, in
// the form of a message catalogue but without marks.
#pragma once

#include <platform/text/ZEFUnicodeString.h>

class PLATFORM_EXPORT ZEFRscCatalog {
public:
    // Empty when the catalogue or the key is missing.
    static ZEFUnicodeString BuildResource(const ZEFUnicodeString& catalog,
                                          const ZEFUnicodeString& key);
};
