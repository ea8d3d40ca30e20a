/*
 * Looks up one text in a cached .rsc catalogue and returns it unchanged, without filling marks;
 * whatever is missing gives an empty text.
 */
#include "platform/resources/private/CatalogFile.h"

#include <platform/resources/ZEFRscCatalog.h>

ZEFUnicodeString ZEFRscCatalog::BuildResource(const ZEFUnicodeString& catalog,
                                              const ZEFUnicodeString& key) {
    const zef::CatalogFile* file = zef::CatalogFile::Load(catalog, ".rsc");
    const ZEFUnicodeString* resource = file ? file->Find(key) : nullptr;
    return resource ? *resource : ZEFUnicodeString();
}
