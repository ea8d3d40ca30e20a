/*
 * Keeps one shared record for each known place of a document and finds it again when a link is
 * read. Records with an identity are indexed by it, as plain pointers that the constructor enters
 * and the destructor takes out. Reading a link picks the most likely path and passes it to Intern,
 * which reuses a record, moves it to a new path or makes another for a copy. The records also hold
 * who points into the document, filed under the serial of the target. The end of the file hands
 * out environments by name and compares records.
 */
#include "platform/documents/private/DocId.h"

#include "platform/documents/private/Document.h"
#include "platform/documents/private/DocumentFile.h"
#include "platform/documents/private/LateTyped.h"

#include <platform/component/Registration.h>
#include <platform/documents/ZEFKezLink.h>
#include <platform/resources/Files.h>

#include <algorithm>
#include <map>
#include <random>

namespace zef {
namespace {

// Neither table is ever destroyed: handles in other libraries' statics outlive ours.
std::unordered_map<std::string, std::vector<DocId*>>& KnownIds() {
    static auto* const ids = new std::unordered_map<std::string, std::vector<DocId*>>;
    return *ids;
}

std::map<std::string, ZEFIDocEnvironment_var, std::less<>>& Environments() {
    static auto* const environments =
        new std::map<std::string, ZEFIDocEnvironment_var, std::less<>>;
    return *environments;
}

// Of the known ones with that identity that pass the test, one that is open, else the oldest.
template <class Test>
DocId* FindKnown(const std::string& identity, Test test) {
    const auto known = KnownIds().find(identity);
    if (known == KnownIds().end()) return nullptr;
    DocId* found = nullptr;
    // The test runs last because it may have to look at the disk, and is spared for an id that
    // could not replace the one found. With a closed A, an open B and an open C that all pass, B
    // is the result.
    for (DocId* id : known->second)
        if ((!found || (id->document && !found->document)) && test(*id)) found = id;
    return found;
}

DocId* FindKnownAt(const std::string& identity, const ZEFUnicodeString& path) {
    return FindKnown(identity, [&](const DocId& id) { return id.path == path; });
}

std::filesystem::path FolderOf(const DocId& document) {
    return ZEFNativePath(document.path.View()).parent_path();
}

// With forward slashes on every system. Empty when either has no path or no way leads there.
ZEFUnicodeString WayBetween(const DocId& holder, const DocId& target) {
    if (holder.path.IsNull() || target.path.IsNull()) return {};
    // This works on the text of the paths alone. From a holder /p/a/main to a target /p/b/part the
    // way is ../b/part.
    const std::u8string way =
        ZEFNativePath(target.path.View()).lexically_relative(FolderOf(holder)).generic_u8string();
    return std::string(way.begin(), way.end());
}

// Empty when the holder has no path or the text is no relative path.
ZEFUnicodeString FollowWay(const DocId& holder, const ZEFUnicodeString& way) {
    const std::filesystem::path relative = ZEFNativePath(way.View());
    if (holder.path.IsNull() || relative.empty() || relative.has_root_path()) return {};
    // Folding the ".." parts away gives a plain path, which can then match the path of a known id
    // as text.
    return ZEFPathText((FolderOf(holder) / relative).lexically_normal());
}

class Environment : public ZEFIDocEnvironment {
    ZEF_DECLARE_CLASS_AS(Environment, "ZEFKezDocEnvironment")

public:
    HRESULT GetDisplayPath(const ZEFIDocId_var& id, ZEFUnicodeString& path) const override {
        const DocId* known = ZEFSysDynamicCast<DocId>(id.Get());
        if (!known || known->path.IsNull()) return E_FAIL;
        path = known->path;
        return S_OK;
    }
};

}  // namespace

ZEF_REGISTER(Implementation<DocId, ZEFIDocId>());
ZEF_REGISTER(Implementation<Environment, ZEFIDocEnvironment>());

ZEFUnicodeString CanonicalPath(const ZEFUnicodeString& path) {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(ZEFNativePath(path.View()), error);
    // The test for null is needed because an empty path could otherwise turn into the current
    // folder.
    if (error || path.IsNull()) return {};
    // The part that exists has its symbolic links resolved and the rest is only tidied, so a file
    // that is yet to be written gets a path too.
    const auto canonical = std::filesystem::weakly_canonical(absolute, error);
    return error ? ZEFUnicodeString() : ZEFPathText(canonical);
}

DocId::DocId(std::string identity, ZEFUnicodeString place)
    : path(std::move(place)), _identity(std::move(identity)) {
    // An id without an identity stays out of the index, so Intern never finds it and makes a new
    // one at each call.
    if (!_identity.empty()) KnownIds()[_identity].push_back(this);
}

ZEFHandle<DocId> DocId::MakeUnique() {
    constexpr std::size_t kDigits = 32;
    std::random_device source;
    std::string identity;
    while (identity.size() < kDigits)
        for (unsigned bits = source(), digit = 0; digit < 8; ++digit, bits >>= 4)
            identity += "0123456789abcdef"[bits & 0xF];
    return Intern(identity, {});
}

// The cheap comparison of paths comes first, and the disk is consulted only if the identity is
// known under some other path. If the identity is not known at all, the path is taken as given,
// without a look at the file.
ZEFHandle<DocId> DocId::Intern(const std::string& identity, const ZEFUnicodeString& path) {
    if (DocId* known = FindKnownAt(identity, path)) return known;
    if (DocId* any = FindKnown(identity, [](const DocId&) { return true; })) {
        if (!FileHoldsDocument(path, identity)) return any;

        const ZEFUnicodeString file = CanonicalPath(path);
        DocId* same = FindKnown(identity, [&](const DocId& id) {
            // A known id is the same document if its path is another spelling of this file, or if
            // it is closed and its own file no longer holds the document, which means that the
            // file was moved here. If neither is true, both files exist and this one is a copy
            // with an id of its own.
            return CanonicalPath(id.path) == file ||
                   (!id.document && !FileHoldsDocument(id.path, identity));
        });
        // A closed id follows the file to its new place, and all links that share it follow too.
        // An open one keeps its path.
        if (same && !same->document) same->path = file;
        if (same) return same;
    }
    return ZEFHandle<DocId>::Adopt(new DocId(identity, path));
}

ZEFHandle<DocId> DocId::Read(ByteReader& reader, const DocId* holder) {
    const std::string identity(AsChars(reader.Run()));
    const ZEFUnicodeString path = reader.Text();
    const ZEFUnicodeString way = reader.Text();
    if (!holder) return Intern(identity, path);
    // Write leaves identity and path empty for a link within the holder, so this is the holder
    // itself.
    if (identity.empty() && path.IsNull()) return holder;

    const ZEFUnicodeString nearby = FollowWay(*holder, way);
    // When a folder is copied with both files in it, the stored path still leads to the old
    // target, but the way leads to the copy beside the holder, which wins. If nothing is found
    // there, the stored path stands.
    const bool hasMovedAlong =
        !nearby.IsNull() && nearby != path &&
        (FindKnownAt(identity, nearby) || FileHoldsDocument(nearby, identity));
    return Intern(identity, hasMovedAlong ? nearby : path);
}

// All three runs are written even when empty, because Read takes three. A holder that is not named
// can be saved under another path without its inner links going astray.
void DocId::Write(ByteWriter& writer, const DocId* holder) const {
    const bool isNamed = holder != this;
    writer.Run(isNamed ? AsBytes(_identity) : ByteSpan());
    writer.Text(isNamed ? path : ZEFUnicodeString());
    writer.Text(isNamed && holder ? WayBetween(*holder, *this) : ZEFUnicodeString());
}

DocId::~DocId() {
    const auto known = KnownIds().find(_identity);
    // There is no entry for an id without an identity. One that SucceedReplacedCopy has already
    // taken out is not in the list, and the erase below then does nothing.
    if (known == KnownIds().end()) return;
    std::erase(known->second, this);
    if (known->second.empty()) KnownIds().erase(known);
}

ZEFIDocEnvironment_var DocId::GetDocEnvironment() const {
    return document ? document->GetDocEnvironment() : FileEnvironment();
}

HRESULT DocId::GetIdentifier(ZEFUnicodeString& identifier) const {
    // AreEqual compares this text, so copies with one identity differ by their paths.
    identifier = ZEFUnicodeString(_identity) + path;
    return S_OK;
}

// This document must be open, or the test would match this very id. Each round takes one replaced
// id out of the index, which is what ends the loop. Its links go after those already here, and
// holders of the old id get here through Successor.
void DocId::SucceedReplacedCopy() {
    const auto isReplaced = [this](const DocId& id) { return !id.document && id.path == path; };
    while (DocId* replaced = FindKnown(_identity, isReplaced)) {
        for (const auto& [serial, pointings] : std::exchange(replaced->_pointings, {}))
            _pointings[serial].insert(_pointings[serial].end(), pointings.begin(), pointings.end());
        replaced->_successor = this;
        std::erase(KnownIds().at(_identity), replaced);
    }
}

std::span<const Pointing> DocId::PointingsTo(std::uint64_t serial) const {
    const auto found = _pointings.find(serial);
    return found == _pointings.end() ? std::span<const Pointing>() : found->second;
}

void DocId::AddPointing(const ZEFKezLink& target, ZEFKezMember& source,
                        const ZEFISpecAttrKey* key) {
    if (!target) return;
    // The entry is kept with the target's document, not the source's, so PointingsTo can answer
    // without a search through other documents.
    target.Document()._pointings[target.Serial()].push_back(
        {&source, key, target.GetAttributeName()});
}

// From the back, where an undo and the closing of a document find theirs at once.
void DocId::RemovePointing(const ZEFKezLink& target, ZEFKezMember& source,
                           const ZEFISpecAttrKey* key) {
    if (!target) return;
    auto& index = target.Document()._pointings;
    const auto entry = index.find(target.Serial());
    if (entry == index.end()) return;

    std::vector<Pointing>& all = entry->second;
    const auto found =
        std::find(all.rbegin(), all.rend(), Pointing{&source, key, target.GetAttributeName()});
    // The base of a reverse iterator lies one past its element, hence the step. From A, B, A it is
    // the last A that goes.
    if (found != all.rend()) all.erase(std::next(found).base());
    if (all.empty()) index.erase(entry);
}

}  // namespace zef

ZEFIDocEnvironment_var ZEFDocEnvManager::GetEnvironment(std::string_view name) {
    using zef::Environment;
    // An environment is made at the first request for its name and shared from then on. The
    // reference stays valid because a map does not move its entries.
    ZEFIDocEnvironment_var& environment = zef::Environments()[std::string(name)];
    if (!environment)
        environment = zef::MakeLateTyped<Environment>(
            ZEFMetaClass::LateType(name, Environment::MetaObject()));
    return environment;
}

bool ZEFDocIdServices::AreEqual(const ZEFIDocId_var& a, const ZEFIDocId_var& b) {
    ZEFUnicodeString first;
    ZEFUnicodeString second;
    // A null id equals nothing, not even another null.
    return a && b && SUCCEEDED(a->GetIdentifier(first)) && SUCCEEDED(b->GetIdentifier(second)) &&
           first == second;
}
