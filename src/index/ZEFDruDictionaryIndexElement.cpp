#include "src/dictionary/ZEFTypeDico.h"
#include "src/index/IndexFormat.h"

#include <pelmarix/index/ZEFDruDictionaryIndexElement.h>
#include <pelmarix/index/ZEFDruDictionaryIndexVisitor.h>
#include <platform/component/Registration.h>
#include <platform/diagnostics/Assert.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFITypeDictionaryInternal.h>
#include <platform/text/ZEFKEZBase64Converter.h>

#include <algorithm>
#include <unordered_map>

ZEF_REGISTER(Implementation<ZEFDruDictionaryIndexElement>());

namespace {

using Element = ZEFDruDictionaryIndexElement;
using Kind = ZEFDruDictionaryIndex::predefined_types;

// The entries of a line, in the order in which they are written.
constexpr const char* kNameEntry = "Idx";
constexpr const char* kKindEntry = "Type";
constexpr const char* kAccessorEntry = "Acc";
constexpr const char* kRepositoriesEntry = "Lieux";
constexpr const char* kPhysicalRepositoriesEntry = "LieuxPhysiques";
constexpr const char* kExtensionEntry = "Extensions";
constexpr const char* kBlobEntry = "Blob";

struct Hash : std::hash<ZEFString> {
    using std::hash<ZEFString>::operator();

    std::size_t operator()(const ZEFListValZEFString& list) const {
        std::size_t hash = 0;
        for (const ZEFString& name : list) hash = hash * 31 + (*this)(name);
        return hash;
    }
};

// The one object that equals the value. It leaves the pool with its last user.
template <class T>
std::shared_ptr<const T> Share(T value) {
    // Never destroyed: an index may go in a static destructor.
    static auto* const pool = new std::unordered_map<T, std::weak_ptr<const T>, Hash>;

    auto& [pooled, users] = *pool->try_emplace(std::move(value)).first;
    if (!users.expired()) return users.lock();
    std::shared_ptr<const T> shared(&pooled, [](const T* old) { pool->erase(pool->find(*old)); });
    users = shared;
    return shared;
}

std::shared_ptr<const ZEFListValZEFString> ShareWithoutDuplicates(ZEFListValZEFString list) {
    if (list.Size() > 1) list.RemoveDuplicates();
    return Share(std::move(list));
}

void AddName(std::shared_ptr<const ZEFListValZEFString>& list, const ZEFString& name) {
    if (list->Contains(name)) return;
    ZEFListValZEFString longer = *list;
    longer.Append(name);
    list = Share(std::move(longer));
}

// Takes the entries of one line in turn, and makes their elements in an index.
class LineReader {
public:
    // The lists are gathered first, so that a long one is not copied once for each of its names.
    struct Made {
        ZEFHandle<Element> element;
        ZEFListValZEFString repositories;
        ZEFListValZEFString physicalRepositories;
    };

    explicit LineReader(ZEFDruDictionaryIndex& index) : _index(index) {}

    void Read(const ZEFDruUtilParse::Entry& entry) {
        if (entry.name == kNameEntry) {
            if (const ZEFString* name = OnlyValue(entry)) _name = *name;
        } else if (entry.name == kKindEntry) {
            if (!_name.empty()) MakeElement(entry);
        } else if (!made.empty()) {
            Describe(made.back(), entry);
        }
    }

    std::vector<Made> made;
    bool isWellFormed = true;

private:
    const ZEFString* OnlyValue(const ZEFDruUtilParse::Entry& entry) {
        if (entry.values.Size() == 1) return &entry.values[1];
        isWellFormed = false;
        return nullptr;
    }

    void MakeElement(const ZEFDruUtilParse::Entry& entry) {
        const ZEFString* value = OnlyValue(entry);
        const std::optional<int> kind = value ? zef::ReadIndexNumber(*value) : std::nullopt;
        if (!kind) return;
        if (const ZEFHandle<Element> element = _index.AddIndex({_name, static_cast<Kind>(*kind)}))
            made.push_back({element, {}, {}});
    }

    void Describe(Made& current, const ZEFDruUtilParse::Entry& entry) {
        if (entry.name == kRepositoriesEntry) {
            current.repositories.Append(entry.values);
        } else if (entry.name == kPhysicalRepositoriesEntry) {
            current.physicalRepositories.Append(entry.values);
        } else if (entry.name == kAccessorEntry) {
            if (const ZEFString* name = OnlyValue(entry)) current.element->setAccessorName(*name);
        } else if (entry.name == kExtensionEntry) {
            if (const ZEFString* name = OnlyValue(entry))
                current.element->setTypeExtensionFromStream(*name);
        } else if (entry.name == kBlobEntry) {
            const ZEFString* text = OnlyValue(entry);
            ZEFOctets blob;
            if (text && SUCCEEDED(ZEFKEZBase64Converter::Base64StringToSequence(*text, blob)))
                current.element->setBlob(blob);
        }
    }

    ZEFDruDictionaryIndex& _index;
    ZEFString _name;
};

}  // namespace

ZEFDruDictionaryIndexElement::ZEFDruDictionaryIndexElement(
    const ZEFDruDictionaryIndex::keyIndexElement& key)
    : _key(key),
      _version(zef::kIndexVersion),
      _repositories(Share(ZEFListValZEFString())),
      _physicalRepositories(_repositories),
      _blobHead(Share(ZEFString())),
      _accessorName(_blobHead),
      _typeExtension(_blobHead) {}

void ZEFDruDictionaryIndexElement::Remove() {
    setBlob({});
    _repositories = Share(ZEFListValZEFString());
    _removed = true;
}

Element& ZEFDruDictionaryIndexElement::addRepository(const ZEFString& package) {
    if (!_removed) AddName(_repositories, package);
    return *this;
}

Element& ZEFDruDictionaryIndexElement::addPhysicalRepository(const ZEFString& library) {
    if (!_removed) AddName(_physicalRepositories, library);
    return *this;
}

const ZEFOctets& ZEFDruDictionaryIndexElement::getBlob() const {
    static auto* const blob = new ZEFOctets;
    blob->assign(_blobHead->begin(), _blobHead->end());
    if (_blobTail) {
        blob->push_back('\n');
        blob->insert(blob->end(), _blobTail->begin(), _blobTail->end());
    }
    return *blob;
}

Element& ZEFDruDictionaryIndexElement::setBlob(const ZEFOctets& blob) {
    if (_removed) return *this;
    const auto lineFeed = std::find(blob.begin(), blob.end(), '\n');
    _blobHead = Share(ZEFString(blob.begin(), lineFeed));
    _blobTail = lineFeed == blob.end() ? nullptr : Share(ZEFString(lineFeed + 1, blob.end()));
    ZEF_ASSERT_AS(getBlob() == blob, "getBlob() == blob");
    return *this;
}

ZEFIDruDictionaryIndexElementAccessor_var ZEFDruDictionaryIndexElement::GetAccessorSR() const {
    if (_accessor) return _accessor;
    const ZEFITypeDictionaryInternal_var internal = ZEFGlobalFunctions::GetTypeDictionary();
    if (const ZEFHandle<ZEFTypeDico> dictionary = internal)
        _accessor = dictionary->GetIndex().BuildAccessor(*_accessorName);
    return _accessor;
}

ZEFIDruDictionaryIndexElementAccessor* ZEFDruDictionaryIndexElement::getAccessor() const {
    return GetAccessorSR().Detach();
}

Element& ZEFDruDictionaryIndexElement::setAccessor(
    const ZEFIDruDictionaryIndexElementAccessor* accessor) {
    return setAccessorName(accessor ? accessor->GetImpl()->IsA() : "");
}

ZEFString ZEFDruDictionaryIndexElement::getAccessorName() const {
    const ZEFIDruDictionaryIndexElementAccessor_var accessor = GetAccessorSR();
    return accessor ? ZEFString(accessor->GetImpl()->IsA()) : *_accessorName;
}

Element& ZEFDruDictionaryIndexElement::setAccessorName(const ZEFString& name) {
    if (_removed) return *this;
    _accessorName = Share(name);
    _accessor.Reset();
    return *this;
}

Element& ZEFDruDictionaryIndexElement::setTypeExtensionFromStream(const ZEFString& name) {
    if (!_removed) _typeExtension = Share(name);
    return *this;
}

void ZEFDruDictionaryIndexElement::accept(ZEFDruDictionaryIndexVisitor& visitor) {
    if (!_removed && (visitor.visitNotInstalledElement() != 0 || IsInstalled()))
        visitor.visit(*this);
}

bool ZEFDruDictionaryIndexElement::IsInstalled() {
    const ZEFIDruDictionaryIndexElementAccessor_var accessor = GetAccessorSR();
    if (!accessor) return false;
    if (_installState == InstallState::NotChecked)
        _installState = accessor->isInstalled(*this) != 0 ? InstallState::Installed
                                                          : InstallState::NotInstalled;
    if (_installState == InstallState::Installed) return true;
    zef::kIndexTrace.PrintLine("ZEFDruDictionaryIndexElement::accept : Element " + _key.toString() +
                               " non installe");
    return false;
}

ZEFString ZEFDruDictionaryIndexElement::toString() const {
    ZEFDruUtilParse::Entries entries = {
        {kNameEntry, {_key.getIndexName()}},
        {kKindEntry, {std::to_string(static_cast<int>(_key.getType()))}}};
    if (ZEFString accessor = getAccessorName(); !accessor.empty())
        entries.push_back({kAccessorEntry, {std::move(accessor)}});
    if (!_repositories->IsEmpty()) entries.push_back({kRepositoriesEntry, *_repositories});
    if (!_physicalRepositories->IsEmpty())
        entries.push_back({kPhysicalRepositoriesEntry, *_physicalRepositories});
    if (const char* extension = getTypeExtensionAsString(); *extension)
        entries.push_back({kExtensionEntry, {extension}});
    if (const ZEFOctets& blob = getBlob(); !blob.empty())
        entries.push_back({kBlobEntry, {ZEFKEZBase64Converter::SequenceToBase64String(blob)}});

    ZEFString line;
    ZEFDruUtilParse::join(entries, line);
    return line;
}

int ZEFDruDictionaryIndexElement::fromString(const ZEFString& line, int version,
                                             ZEFDruDictionaryIndex& index) {
    if (version < zef::kOldestIndexVersion || version > zef::kIndexVersion) {
        zef::kIndexTrace.PrintLine("ZEFDruDictionaryIndexElement::fromString : Mauvaise version");
        return 0;
    }

    ZEFDruUtilParse::Entries entries;
    ZEFDruUtilParse::split(line, entries);
    LineReader reader(index);
    for (const ZEFDruUtilParse::Entry& entry : entries) reader.Read(entry);

    for (auto& [element, repositories, physicalRepositories] : reader.made) {
        element->_version = version;
        element->_repositories = ShareWithoutDuplicates(std::move(repositories));
        element->_physicalRepositories = ShareWithoutDuplicates(std::move(physicalRepositories));
    }
    if (reader.made.empty())
        zef::kIndexTrace.PrintLine("ZEFDruDictionaryIndexElement::fromString : Element non cree");
    return reader.isWellFormed ? 1 : 0;
}
