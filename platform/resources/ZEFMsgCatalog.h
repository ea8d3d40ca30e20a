// The texts meant for people. A catalogue is the UTF-8 file <name>.msg along `ZEFMsgCatalogPath`:
//
//     # A comment.
//     Greeting = Good morning, {1}.\nYou have {2} messages.
//
// A mark without a parameter becomes empty, and inserted text is not scanned again. A file is read
// once.
#pragma once

#include <platform/collections/Lists.h>

#include <string_view>

namespace zef {
class CatalogFile;
}

// The first text stands for {1}.
using ZEFMsgParameters = ZEFListValZEFUnicodeString;

class PLATFORM_EXPORT ZEFMsgCatalog {
public:
    // False when there is no such catalogue; this one is then empty.
    bool LoadMsgCatalog(const ZEFUnicodeString& name);

    // A key that the catalogue does not hold gives the default text.
    ZEFUnicodeString GetCatalogMsg(const ZEFUnicodeString& key,
                                   const ZEFMsgParameters& parameters = {},
                                   const ZEFUnicodeString& defaultText = {}) const;

    // Both steps in one.
    static ZEFUnicodeString BuildMessage(const ZEFUnicodeString& catalog,
                                         const ZEFUnicodeString& key,
                                         const ZEFMsgParameters& parameters = {},
                                         const ZEFUnicodeString& defaultText = {});

private:
    const zef::CatalogFile* _file = nullptr;
};
