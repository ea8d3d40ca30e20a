// Lists the types and signatures of the language's packages, so that they can be browsed and found
// without loading the plug-in libraries that define them.
#pragma once

#include <pelmarix/Export.h>
#include <platform/collections/Lists.h>
#include <platform/text/ZEFString.h>

#include <memory>
#include <utility>

class ZEFDruDictionaryIndexElement;
class ZEFDruDictionaryIndexImpl;
class ZEFDruDictionaryIndexVisitor;
ZEF_DECLARE_HANDLE(ZEFIDruDictionaryIndexElementAccessor);

class PELMARIX_EXPORT ZEFDruDictionaryIndex {
public:
    // The kinds of element.
    enum class predefined_types : int {
        Unknown = 0,
        Type = 1,
        Function = 2,
        Subprocess = 3,
        ReusableDialog = 4,
        TypeEditor = 5,
    };

    // Names an element. A function is named "name@argument type@argument type@@result type". The
    // index ignores letter case, except in what comes before a function's first "@".
    class PELMARIX_EXPORT keyIndexElement {
    public:
        keyIndexElement(ZEFString name, predefined_types kind)
            : _name(std::move(name)), _kind(kind) {}

        const ZEFString& getIndexName() const { return _name; }
        predefined_types getType() const { return _kind; }

        // "<Width,type>"
        ZEFString toString() const;

        // -1, 0 or 1: by name, descending, then by kind, ascending. A file lists the greatest
        // first.
        int sortCompare(const keyIndexElement& other) const;

    private:
        ZEFString _name;
        predefined_types _kind;
    };

    ZEFDruDictionaryIndex();
    ZEFDruDictionaryIndex(const ZEFDruDictionaryIndex&) = delete;
    ZEFDruDictionaryIndex& operator=(const ZEFDruDictionaryIndex&) = delete;
    virtual ~ZEFDruDictionaryIndex();

    // Has the next access replace the content by that of a file; ignored while such a load is
    // pending. Answers 1. An empty name stands for the files named *.ZEFTxoIdx* in the language
    // sheet's resources/knowledge and along `ZEFKnowledgePath`, then ZEFKnowledgeDictionary.idx
    // along `ZEFMsgCatalogPath`. The first file that has a key wins it.
    int load(const ZEFUnicodeString& fileName);

    // Replaces the file as a whole. A failure leaves the old file as it was and is entered in the
    // error log under "DRU_INDEX_NOT_SAVED"; an element with a name that the format cannot hold is
    // left out and entered under "DRU_INDEX_ELEMENT_NOT_SAVED".
    void save(const ZEFUnicodeString& fileName) const;

    // Lets every ZEFIDruDictionaryIndexFill add its elements. Answers 1.
    int generate(const ZEFListValZEFUnicodeString& context);

    // The version of the files that it writes.
    int getVersion() const;

    // The new element; empty when the key is taken, is of no known kind, or names a function
    // without an "@".
    ZEFVutSR<ZEFDruDictionaryIndexElement> AddIndex(const keyIndexElement& key);
    ZEFVutSR<ZEFDruDictionaryIndexElement> FindIndex(const keyIndexElement& key);

    // The same two, with a reference that the caller releases.
    ZEFDruDictionaryIndexElement* addIdx(const keyIndexElement& key);
    ZEFDruDictionaryIndexElement* findIdx(const keyIndexElement& key);

    // Removes the element that has the same key, and answers 1 when there was one.
    int removeIdx(const ZEFDruDictionaryIndexElement* element);

    // The accessor that extends the late type of that name; empty when none does.
    ZEFIDruDictionaryIndexElementAccessor_var BuildAccessor(const ZEFString& accessorName);

    // Offers the visitor the elements of each kind in turn. The visitor may change the index. While
    // the index is being generated, nothing is visited.
    void traverse(ZEFDruDictionaryIndexVisitor& visitor) const;

    // Writes every element to the trace "DruIndexTrace".
    void dump() const;

private:
    std::shared_ptr<ZEFDruDictionaryIndexImpl> _implementation;
};
