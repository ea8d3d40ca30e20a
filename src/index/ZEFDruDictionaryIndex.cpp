#include "src/index/IndexFormat.h"
#include "src/index/IndexSearch.h"

#include <pelmarix/index/ZEFDruDictionaryIndex.h>
#include <pelmarix/index/ZEFDruDictionaryIndexElement.h>
#include <pelmarix/index/ZEFDruDictionaryIndexVisitor.h>
#include <pelmarix/index/ZEFIDruDictionaryIndexFill.h>
#include <platform/component/ScopeExit.h>
#include <platform/component/ZEFObject.h>
#include <platform/diagnostics/ZEFErrorLog.h>

#include <array>
#include <iterator>
#include <optional>
#include <unordered_map>

namespace {

using Element = ZEFDruDictionaryIndexElement;
using Key = ZEFDruDictionaryIndex::keyIndexElement;
using Kind = ZEFDruDictionaryIndex::predefined_types;

constexpr const char* kKindWords[] = {"unknown",         "type",       "function", "subprocess",
                                      "reusable_dialog", "type_editor"};
constexpr std::size_t kKindCount = std::size(kKindWords);

// Beyond the kinds for any number that is none, negative ones too.
std::size_t PositionOf(Kind kind) {
    return static_cast<unsigned>(kind);
}

// Bytes that are not UTF-8 stay as they are, so that names which differ in them stay apart.
ZEFString UpperCase(std::string_view text) {
    const ZEFUnicodeString unicode(text);
    if (unicode.View() == text) return ZEFString(unicode.ToUpper().View());
    ZEFString upper(text);
    for (char& character : upper)
        if (character >= 'a' && character <= 'z')
            character = static_cast<char>(character - 'a' + 'A');
    return upper;
}

// The one spelling of all the names that denote the key's element.
ZEFString Folded(const Key& key) {
    const std::string_view name = key.getIndexName();
    const std::size_t exact = key.getType() == Kind::Function ? name.find('@') : 0;
    return ZEFString(name.substr(0, exact)).append(UpperCase(name.substr(exact)));
}

class ZEFDruDictionaryIndexDumper final : public ZEFDruDictionaryIndexVisitor {
public:
    void visit(Element& element) override {
        const Key& key = element.getKey();
        ZEFString line = "IndexName=" + key.getIndexName() +
                         "; Type=" + std::to_string(static_cast<int>(key.getType()));
        const char* before = "; Lieux = ";
        for (const ZEFString& repository : element.getRepositories())
            line.append(std::exchange(before, ",")).append(repository);
        if (const ZEFIDruDictionaryIndexElementAccessor_var accessor = element.GetAccessorSR())
            line.append("; Acc = ").append(accessor->GetImpl()->IsA());
        if (const char* extension = element.getTypeExtensionAsString(); *extension)
            line.append("; Extensions = ").append(extension);
        zef::kIndexTrace.PrintLine(line + "; Blob = <present>");
    }
};

}  // namespace

// The content of an index. A traversal shares it, as the code that it runs may delete the index.
class ZEFDruDictionaryIndexImpl {
public:
    using Set = std::unordered_map<ZEFString, ZEFHandle<Element>>;  // By folded name.

    explicit ZEFDruDictionaryIndexImpl(ZEFDruDictionaryIndex& owner) : _owner(owner) {}

    void RunPendingLoad() {
        if (!pendingFile) return;
        const ZEFUnicodeString file = *std::exchange(pendingFile, std::nullopt);
        sets = {};
        accessors.clear();
        if (!file.IsNull()) return zef::ReadIndexFile(file.View(), _owner);
        for (const std::string& path : zef::StandardIndexFiles()) zef::ReadIndexFile(path, _owner);
    }

    // The set in which a key belongs, up to date; null for a key that no element can have.
    Set* SetFor(const Key& key) {
        RunPendingLoad();
        const std::size_t position = PositionOf(key.getType());
        const bool lacksMark =
            key.getType() == Kind::Function && key.getIndexName().find('@') == std::string::npos;
        return position < kKindCount && !lacksMark ? &sets[position] : nullptr;
    }

    std::vector<ZEFHandle<Element>> Snapshot(std::size_t kind) const {
        std::vector<ZEFHandle<Element>> elements;
        elements.reserve(sets[kind].size());
        for (const auto& entry : sets[kind]) elements.push_back(entry.second);
        return elements;
    }

    bool isTraverseBlocked = false;
    std::array<Set, kKindCount> sets;
    std::optional<ZEFUnicodeString> pendingFile;
    std::unordered_map<ZEFString, ZEFIDruDictionaryIndexElementAccessor_var> accessors;

private:
    ZEFDruDictionaryIndex& _owner;
};

ZEFString ZEFDruDictionaryIndex::keyIndexElement::toString() const {
    const std::size_t position = PositionOf(_kind);
    return '<' + _name + ',' + (position < kKindCount ? kKindWords[position] : "...") + '>';
}

int ZEFDruDictionaryIndex::keyIndexElement::sortCompare(const keyIndexElement& other) const {
    if (const int order = other._name.compare(_name); order != 0) return order < 0 ? -1 : 1;
    return (_kind > other._kind) - (_kind < other._kind);
}

ZEFDruDictionaryIndex::ZEFDruDictionaryIndex()
    : _implementation(std::make_shared<ZEFDruDictionaryIndexImpl>(*this)) {}

ZEFDruDictionaryIndex::~ZEFDruDictionaryIndex() = default;

int ZEFDruDictionaryIndex::load(const ZEFUnicodeString& fileName) {
    if (!_implementation->pendingFile) _implementation->pendingFile = fileName;
    return 1;
}

void ZEFDruDictionaryIndex::save(const ZEFUnicodeString& fileName) const {
    const bool isGenerating = _implementation->isTraverseBlocked;
    if (!isGenerating && SUCCEEDED(zef::WriteIndexFile(fileName.View(), *this))) return;
    const char* reason = isGenerating ? "it is being generated." : "the file cannot be written.";
    ZEF_LOG("DRU_INDEX_NOT_SAVED", Error,
            ("The dictionary index was not saved to " + fileName + ": " + reason).View());
}

int ZEFDruDictionaryIndex::generate(const ZEFListValZEFUnicodeString& context) {
    bool& isBlocked = _implementation->isTraverseBlocked;
    const bool wasBlocked = std::exchange(isBlocked, true);
    const ZEFScopeExit unblock([&] { isBlocked = wasBlocked; });

    for (const std::string& className :
         ZEFMetaClass::ListOfSupportedClass(ZEFIDruDictionaryIndexFill::ClassName()))
        if (const ZEFIDruDictionaryIndexFill_var filler = ZEFMake<ZEFObject>(className))
            filler->fillWithContext(*this, context);
    return 1;
}

int ZEFDruDictionaryIndex::getVersion() const {
    return zef::kIndexVersion;
}

ZEFVutSR<Element> ZEFDruDictionaryIndex::AddIndex(const keyIndexElement& key) {
    ZEFDruDictionaryIndexImpl::Set* set = _implementation->SetFor(key);
    if (!set) return nullptr;
    ZEFHandle<Element>& element = (*set)[Folded(key)];
    if (element) return nullptr;
    element = ZEFMake<Element>(key);
    return element;
}

ZEFVutSR<Element> ZEFDruDictionaryIndex::FindIndex(const keyIndexElement& key) {
    const ZEFDruDictionaryIndexImpl::Set* set = _implementation->SetFor(key);
    if (!set) return nullptr;
    const auto found = set->find(Folded(key));
    return found == set->end() ? nullptr : found->second;
}

Element* ZEFDruDictionaryIndex::addIdx(const keyIndexElement& key) {
    return AddIndex(key).Detach();
}

Element* ZEFDruDictionaryIndex::findIdx(const keyIndexElement& key) {
    return FindIndex(key).Detach();
}

int ZEFDruDictionaryIndex::removeIdx(const Element* element) {
    if (!element || element->IsNull()) return 0;
    const Key key = element->getKey();  // A pending load may let go of the element.
    ZEFDruDictionaryIndexImpl::Set* set = _implementation->SetFor(key);
    if (!set) return 0;
    const auto removed = set->extract(Folded(key));
    if (!removed) return 0;
    removed.mapped()->Remove();
    return 1;
}

ZEFIDruDictionaryIndexElementAccessor_var ZEFDruDictionaryIndex::BuildAccessor(
    const ZEFString& accessorName) {
    auto& accessors = _implementation->accessors;
    if (const auto found = accessors.find(accessorName); found != accessors.end())
        return found->second;
    ZEFIDruDictionaryIndexElementAccessor_var accessor = ZEFMake<ZEFObject>(accessorName);
    if (accessor) accessors.emplace(accessorName, accessor);
    return accessor;
}

void ZEFDruDictionaryIndex::traverse(ZEFDruDictionaryIndexVisitor& visitor) const {
    const std::shared_ptr<ZEFDruDictionaryIndexImpl> content = _implementation;
    if (content->isTraverseBlocked) return;
    content->RunPendingLoad();
    for (std::size_t kind = 0; kind < kKindCount; ++kind) {
        if (visitor.isTypeToBeInspected(static_cast<Kind>(kind)) == 0) continue;
        for (const ZEFHandle<Element>& element : content->Snapshot(kind)) {
            if (visitor.isEndOfVisit() != 0) break;
            element->accept(visitor);
        }
    }
}

void ZEFDruDictionaryIndex::dump() const {
    ZEFDruDictionaryIndexDumper dumper;
    traverse(dumper);
}
