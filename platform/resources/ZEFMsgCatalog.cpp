/*
 * Looks up messages in a catalogue and puts parameters in place of their marks. LoadMsgCatalog
 * borrows a file from the cache behind CatalogFile::Load, and GetCatalogMsg searches it and passes
 * the text found to Filled. Without a file or a key, the default text is returned as it stands,
 * with its marks unfilled.
 */
#include "platform/resources/private/CatalogFile.h"

#include <platform/resources/ZEFMsgCatalog.h>

namespace {

constexpr std::size_t kMarkLength = 3;

// The number of the mark, {1} to {9}, that the text starts with, or 0.
int MarkAt(std::string_view text) {
    // The length is tested first, as the other tests read three characters. "{0}" and "{10}" are
    // no marks and stay in the text.
    const bool isMark = text.size() >= kMarkLength && text[0] == '{' && text[1] >= '1' &&
                        text[1] <= '9' && text[2] == '}';
    return isMark ? text[1] - '0' : 0;
}

ZEFUnicodeString Filled(const ZEFUnicodeString& message, const ZEFMsgParameters& parameters) {
    if (!message.Contains("{")) return message;
    std::string text;
    // With the single parameter "Ann", "Hi {1}{2}!" becomes "Hi Ann!": {2} is beyond the list and
    // adds nothing, but is still skipped.
    for (std::string_view rest = message.View(); !rest.empty();) {
        const int mark = MarkAt(rest);
        if (mark == 0)
            text += rest.front();
        else if (mark <= parameters.Size())
            text += parameters[mark].View();
        rest.remove_prefix(mark == 0 ? 1 : kMarkLength);
    }
    return text;
}

}  // namespace

bool ZEFMsgCatalog::LoadMsgCatalog(const ZEFUnicodeString& name) {
    // A failed load also drops the catalogue loaded before.
    _file = zef::CatalogFile::Load(name, ".msg");
    return _file != nullptr;
}

ZEFUnicodeString ZEFMsgCatalog::GetCatalogMsg(const ZEFUnicodeString& key,
                                              const ZEFMsgParameters& parameters,
                                              const ZEFUnicodeString& defaultText) const {
    const ZEFUnicodeString* message = _file ? _file->Find(key) : nullptr;
    return message ? Filled(*message, parameters) : defaultText;
}

ZEFUnicodeString ZEFMsgCatalog::BuildMessage(const ZEFUnicodeString& catalog,
                                             const ZEFUnicodeString& key,
                                             const ZEFMsgParameters& parameters,
                                             const ZEFUnicodeString& defaultText) {
    ZEFMsgCatalog messages;
    // The result can be ignored: without a file, GetCatalogMsg gives the default text.
    messages.LoadMsgCatalog(catalog);
    return messages.GetCatalogMsg(key, parameters, defaultText);
}
