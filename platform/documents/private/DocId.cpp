#include "platform/documents/private/DocId.h"

#include "platform/documents/private/Document.h"
#include "platform/documents/private/LateTyped.h"

#include <platform/component/Registration.h>
#include <platform/documents/ZEFKezLink.h>

#include <algorithm>
#include <map>
#include <random>

namespace zef {
namespace {

// Neither table is ever destroyed: handles in other libraries' statics outlive ours.
std::unordered_map<std::string, DocId*>& KnownIds() {
    static auto* const ids = new std::unordered_map<std::string, DocId*>;
    return *ids;
}

std::map<std::string, ZEFIDocEnvironment_var, std::less<>>& Environments() {
    static auto* const environments =
        new std::map<std::string, ZEFIDocEnvironment_var, std::less<>>;
    return *environments;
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

ZEFHandle<DocId> DocId::MakeUnique() {
    constexpr std::size_t kDigits = 32;
    std::random_device source;
    std::string identity;
    while (identity.size() < kDigits)
        for (unsigned bits = source(), digit = 0; digit < 8; ++digit, bits >>= 4)
            identity += "0123456789abcdef"[bits & 0xF];
    return Intern(identity, {});
}

ZEFHandle<DocId> DocId::Intern(const std::string& identity, const ZEFUnicodeString& path) {
    ZEFHandle<DocId> id;
    if (const auto found = KnownIds().find(identity); found != KnownIds().end()) {
        id = found->second;
    } else {
        id = ZEFHandle<DocId>::Adopt(new DocId(identity));
        if (!identity.empty()) KnownIds().emplace(identity, id.Get());
    }
    if (id->path.IsNull() && !id->document) id->path = path;
    return id;
}

ZEFHandle<DocId> DocId::Read(ByteReader& reader) {
    const std::string identity(AsChars(reader.Run()));
    return Intern(identity, reader.Text());
}

void DocId::Write(ByteWriter& writer) const {
    writer.Run(AsBytes(_identity));
    writer.Text(path);
}

DocId::~DocId() {
    KnownIds().erase(_identity);
}

ZEFIDocEnvironment_var DocId::GetDocEnvironment() const {
    return document ? document->GetDocEnvironment() : FileEnvironment();
}

HRESULT DocId::GetIdentifier(ZEFUnicodeString& identifier) const {
    identifier = _identity.empty() ? path : ZEFUnicodeString(_identity);
    return S_OK;
}

std::span<const Pointing> DocId::PointingsTo(std::uint32_t member) const {
    const auto found = _pointings.find(member);
    return found == _pointings.end() ? std::span<const Pointing>() : found->second;
}

void DocId::AddPointing(const ZEFKezLink& target, ZEFKezMember& source,
                        const ZEFISpecAttrKey* key) {
    if (!target) return;
    target.Document()._pointings[target.GetMemberIdentifier()].push_back(
        {&source, key, target.GetAttributeName()});
}

// From the back, where an undo and the closing of a document find theirs at once.
void DocId::RemovePointing(const ZEFKezLink& target, ZEFKezMember& source,
                           const ZEFISpecAttrKey* key) {
    if (!target) return;
    auto& index = target.Document()._pointings;
    const auto entry = index.find(target.GetMemberIdentifier());
    if (entry == index.end()) return;

    std::vector<Pointing>& all = entry->second;
    const auto found =
        std::find(all.rbegin(), all.rend(), Pointing{&source, key, target.GetAttributeName()});
    if (found != all.rend()) all.erase(std::next(found).base());
    if (all.empty()) index.erase(entry);
}

}  // namespace zef

ZEFIDocEnvironment_var ZEFDocEnvManager::GetEnvironment(std::string_view name) {
    using zef::Environment;
    ZEFIDocEnvironment_var& environment = zef::Environments()[std::string(name)];
    if (!environment)
        environment = zef::MakeLateTyped<Environment>(
            ZEFMetaClass::LateType(name, Environment::MetaObject()));
    return environment;
}

bool ZEFDocIdServices::AreEqual(const ZEFIDocId_var& a, const ZEFIDocId_var& b) {
    ZEFUnicodeString first;
    ZEFUnicodeString second;
    return a && b && SUCCEEDED(a->GetIdentifier(first)) && SUCCEEDED(b->GetIdentifier(second)) &&
           first == second;
}
