// Index files. The input is the file.
#include "fuzz/Fuzzer.h"

#include <pelmarix/index/ZEFDruDictionaryIndexElement.h>
#include <pelmarix/index/ZEFDruDictionaryIndexVisitor.h>
#include <pelmarix/index/ZEFDruDictionaryIndexVisitorMethod.h>

namespace fuzz {
namespace {

// Checks each element that a traversal reaches against the index it came from, which must outlive
// the checker.
class Checker final : public ZEFDruDictionaryIndexVisitor {
public:
    explicit Checker(ZEFDruDictionaryIndex& index) : _index(index) {}

    void visit(ZEFDruDictionaryIndexElement& element) override {
        // Addresses are compared, not contents: if two elements shared a key, the lookup could
        // give only one, and visiting the other would fail.
        ZEF_ASSERT_AS(_index.FindIndex(element.getKey()).Get() == &element,
                      "an element is found by its key");
        // An element without an accessor is accepted and skipped. For the others the answers are
        // dropped; the calls only have to return.
        if (const ZEFIDruDictionaryIndexElementAccessor_var accessor = element.GetAccessorSR()) {
            ZEFBaseUnknown_var context;
            accessor->isInstalled(element);
            accessor->getIndexName(accessor->getIndexedObject(element, context));
        }
    }

private:
    ZEFDruDictionaryIndex& _index;
};

// Each call writes over the same file, so the text is returned as a copy that a later save cannot
// change.
std::string Saved(const ZEFDruDictionaryIndex& index) {
    index.save(Scratch().Path("saved"));
    return Scratch().Read("saved");
}

}  // namespace

// The seeds differ in version and line ends, and the last puts two entries on one line.
std::vector<std::string> Seeds() {
    return {
        "Version:2\n"
        "Idx:Bolt;Type:1;Acc:ZEFDruDictionaryIndexElementAccessorZEFIType;Lieux:Fasteners,Tools;"
        "LieuxPhysiques:BoltLibrary;Extensions:BoltExt;Blob:aGVhZAp0YWls\n"
        "Idx:Écrou;Type:5\n",

        "Version:2\r\n"
        "Idx:area@Real@@Real;Type:2;Acc:ZEFDruDictionaryIndexElementAccessorZEFIDruSignature;"
        "Lieux:UserDefinedType;LieuxPhysiques:ZEFDruAddTypeLibrary\r\n",

        "Version:1\n"
        "Idx:LENGTH;Type:1;Acc:ZEFDruDictionaryIndexElementAccessorZEFIType;LieuxPhysiques:None;"
        "Idx:Wizard;Type:+4;Blob:AA==\n",
    };
}

// The first save is compared with a second one, not with the input, since loading may drop or
// normalize what the input holds.
void Try(std::string_view input) {
    ZEFDruDictionaryIndex index;
    index.load(Scratch().Write("loaded", input));
    Checker checker(index);
    index.traverse(checker);
    ZEFListValZEFBaseUnknown_var signatures;
    ZEFDruDictionaryIndexVisitorMethod methods("area", signatures, /*reportErrors=*/true);
    index.traverse(methods);

    const std::string saved = Saved(index);
    index.load(Scratch().Path("saved"));
    ZEF_ASSERT_AS(Saved(index) == saved, "what is saved is read back as it was");
}

}  // namespace fuzz
