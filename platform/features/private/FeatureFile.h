// The features in a document file. A type or another document is written out where it is first
// mentioned, and given by its rank from then on.
#pragma once

#include "platform/documents/private/Bytes.h"
#include "platform/features/private/Feature.h"

#include <unordered_map>
#include <vector>

namespace zef {

class FeatureWriter {
public:
    FeatureWriter(ByteWriter& bytes, const Document& document);

    void Write(const Feature& feature);

private:
    // True at the first mention.
    bool WriteRank(std::unordered_map<const void*, std::size_t>& ranks, const void* object);
    void WriteType(const Feature* type);
    void WriteSlot(const Feature& feature, const Slot& slot);
    void WriteAnnotations(const Annotations& annotations);
    void WriteValues(const Values& values);
    void WriteValue(const Value& value);
    void WriteLink(const ZEFKezLink& link);

    ByteWriter& _bytes;
    const DocId& _home;
    std::unordered_map<const void*, std::size_t> _types;
    std::unordered_map<const void*, std::size_t> _documents;
};

// Throws FileError for whatever the modeler itself could not have made.
class FeatureReader {
public:
    FeatureReader(ByteReader& bytes, Document& document);

    // The caller places it in the document before reading the next.
    ZEFHandle<Feature> Read();

    // Once all are placed, gives the features their components.
    void Finish();

private:
    struct Ownership {
        ZEFHandle<Feature> father;
        std::size_t slot;
        Values components;
    };

    const Feature* ReadType();
    ZEFHandle<Feature> ReadStartUp(const Feature* superType, const ZEFUnicodeString& name);
    void ReadSlots(Feature& feature);
    ZEFHandle<AttributeKey> ReadKey(const Feature& feature);
    Annotations ReadAnnotations();
    Values ReadValues();
    Value ReadValue();
    ZEFKezLink ReadLink();

    ByteReader& _bytes;
    Document& _document;
    std::vector<const Feature*> _types;
    std::vector<ZEFHandle<DocId>> _documents;
    std::vector<Ownership> _ownerships;
};

}  // namespace zef
