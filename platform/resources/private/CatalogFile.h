// The `key = text` lines of a message or resource catalogue.
#pragma once

#include <platform/text/ZEFUnicodeString.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace zef {

class CatalogFile {
public:
    // The catalogue in the file of that name along `ZEFMsgCatalogPath`, or null. It is read once
    // for each value of the search path, and never destroyed.
    static const CatalogFile* Load(const ZEFUnicodeString& name, std::string_view extension);

    // Null when there is no such key.
    const ZEFUnicodeString* Find(const ZEFUnicodeString& key) const;

private:
    void ReadLine(std::string_view line);

    std::unordered_map<ZEFUnicodeString, ZEFUnicodeString> _texts;
};

}  // namespace zef
