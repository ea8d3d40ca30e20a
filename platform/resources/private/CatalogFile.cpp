/*
 * Reads catalogue files into maps from key to text and keeps them for the whole process. Load
 * looks in the cache first, and otherwise finds the file along the search path and feeds its lines
 * to ReadLine. The pointers it returns stay valid, because the cache is never destroyed and map
 * nodes do not move.
 */
#include "platform/resources/private/CatalogFile.h"

#include <platform/resources/Environment.h>
#include <platform/resources/Files.h>
#include <platform/resources/ZEFVutTextFileReader.h>
#include <platform/text/Pieces.h>

#include <map>
#include <mutex>
#include <utility>

namespace zef {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

const CatalogFile* CatalogFile::Load(const ZEFUnicodeString& name, std::string_view extension) {
    // Texts are asked for under the first calls of singletons, which may come on any thread.
    struct Cache {
        std::mutex mutex;
        std::map<std::pair<std::string, std::string>, CatalogFile> files;
    };
    static auto* const cache = new Cache;

    // The search path is part of the key, so changing the variable leads to a new search.
    std::pair key(std::string(name.View()).append(extension),
                  ZEFGetEnv("ZEFMsgCatalogPath").value_or(""));
    // Held while the file is read, so no other thread gets a half-filled catalogue.
    const std::lock_guard lock(cache->mutex);
    if (const auto found = cache->files.find(key); found != cache->files.end())
        return &found->second;

    const std::optional<std::string> path = ZEFFindPath(key.first, key.second);
    ZEFVutTextFileReader reader;
    // A failure is not cached; the next call searches again.
    if (!path || FAILED(reader.Open(*path))) return nullptr;
    CatalogFile& file = cache->files[std::move(key)];
    for (std::string line; reader.ReadLine(line) == S_OK;) file.ReadLine(line);
    return &file;
}

const ZEFUnicodeString* CatalogFile::Find(const ZEFUnicodeString& key) const {
    const auto found = _texts.find(key);
    return found == _texts.end() ? nullptr : &found->second;
}

void CatalogFile::ReadLine(std::string_view line) {
    if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    line = ZEFTrim(line);
    const std::size_t equals = line.find('=');
    // Lines without "=" are skipped. The first one divides: "a = b=c" gives key "a" and text
    // "b=c".
    if (line.starts_with('#') || equals == std::string::npos) return;
    const ZEFUnicodeString text = ZEFTrim(line.substr(equals + 1));
    // Of duplicate keys the first wins, as emplace does not overwrite.
    _texts.emplace(ZEFTrim(line.substr(0, equals)), text.ReplaceAll("\\n", "\n"));
}

}  // namespace zef
