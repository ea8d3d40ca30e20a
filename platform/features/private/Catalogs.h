// The open feature catalogues. Each is a document of its own, outside the session.
#pragma once

#include "platform/documents/private/Document.h"

#include <string>

namespace zef {

// Null when there is no such catalogue or startup. Opens the catalogue on need.
Feature* FindStartUpInCatalog(const ZEFUnicodeString& catalog, const ZEFUnicodeString& name);

void CloseCatalogs();

// Makes in the container the startups that a file describes. False, with the reason in the error
// log, when the file cannot be read or has an error.
bool ReadCatalog(const std::string& path, Container& container);

}  // namespace zef
