#include "platform/features/private/FeatureFile.h"

#include "platform/documents/private/LateTyped.h"
#include "platform/features/private/Catalogs.h"

#include <set>

namespace zef {
namespace {

// The alternatives of a Value.
enum class ValueTag : std::uint8_t { Nothing, Double, Integer, Boolean, Text, Octets, Link };

}  // namespace

FeatureWriter::FeatureWriter(ByteWriter& bytes, const Document& document)
    : _bytes(bytes), _home(document.Id()), _types{{nullptr, 0}}, _documents{{&_home, 0}} {}

FeatureReader::FeatureReader(ByteReader& bytes, Document& document)
    : _bytes(bytes), _document(document), _types{nullptr}, _documents{&document.Id()} {}

void FeatureWriter::Write(const Feature& feature) {
    WriteType(feature.Parent());
    _bytes.Text(feature._name);
    _bytes.Flag(feature._isStartUp);
    if (feature._isStartUp) {
        _bytes.Byte(static_cast<std::uint8_t>(feature._literalKind));
        _bytes.Text(feature.ResourceFile());
    }
    _bytes.Flag(feature._upToDate);
    _bytes.Flag(feature._readOnly);
    _bytes.Integer(feature._rights);
    WriteValue(feature._literal);

    _bytes.Count(feature._properties.size());
    for (const auto& [name, value] : feature._properties) {
        _bytes.Text(name);
        WriteValue(value);
    }
    _bytes.Count(feature._slots.size());
    for (const Slot& slot : feature._slots) WriteSlot(feature, slot);
}

ZEFHandle<Feature> FeatureReader::Read() {
    const Feature* parent = ReadType();
    const ZEFUnicodeString name = _bytes.Text();
    const bool isStartUp = _bytes.Flag();
    RequireIntact(isStartUp || parent, "a feature has no type");
    const ZEFHandle<Feature> feature =
        isStartUp ? ReadStartUp(parent, name) : Feature::MakeInstance(*parent, name);

    feature->_upToDate = _bytes.Flag();
    feature->_readOnly = _bytes.Flag();
    feature->_rights = _bytes.Integer();
    feature->_literal = ReadValue();
    RequireIntact(IsNothing(feature->_literal) ||
                      feature->_literal.index() == BlankValue(feature->_literalKind).index(),
                  "a literal is of the wrong kind");

    for (std::size_t count = _bytes.Count(); count > 0; --count) {
        Feature::NamedValue property{_bytes.Text(), ReadValue()};
        RequireIntact(feature->PlaceOfProperty(property.name) == feature->_properties.end(),
                      "a property is out of order");
        if (!IsNothing(property.value)) feature->_properties.push_back(std::move(property));
    }
    ReadSlots(*feature);
    return feature;
}

ZEFHandle<Feature> FeatureReader::ReadStartUp(const Feature* superType,
                                              const ZEFUnicodeString& name) {
    const ZEFStartUpDeclaration declaration{name, nullptr, TCKind{_bytes.Byte()}, _bytes.Text()};
    RequireIntact(MayNameLateType(name.View()), "a type has a reserved name");
    ZEFHandle<Feature> startUp = Feature::MakeStartUp(_document, superType, declaration);
    RequireIntact(static_cast<bool>(startUp), "a type cannot be declared");
    return startUp;
}

void FeatureReader::Finish() {
    for (auto& [father, index, components] : _ownerships) {
        Slot& slot = father->_slots[index];
        const std::size_t count = components.size();
        father->Attach(*slot.key, components);
        slot.values = std::move(components);
        RequireIntact(slot.values.size() == count, "its components do not form a tree");
    }
}

bool FeatureWriter::WriteRank(std::unordered_map<const void*, std::size_t>& ranks,
                              const void* object) {
    const auto [entry, isNew] = ranks.try_emplace(object, ranks.size());
    _bytes.Count(entry->second);
    return isNew;
}

// Without a catalogue, it is a startup of this document that has come before.
void FeatureWriter::WriteType(const Feature* type) {
    if (!WriteRank(_types, type)) return;
    _bytes.Text(Document::ContainerOf(*type)->catalog);
    _bytes.Text(type->Name());
}

const Feature* FeatureReader::ReadType() {
    const std::size_t rank = _bytes.Unsigned();
    if (rank < _types.size()) return _types[rank];
    RequireIntact(rank == _types.size(), "a type is out of order");

    const ZEFUnicodeString catalog = _bytes.Text();
    const ZEFUnicodeString name = _bytes.Text();
    if (catalog.IsNull()) {
        const auto found = _document.startUps.find(name);
        RequireIntact(found != _document.startUps.end(), "a type is missing");
        return _types.emplace_back(found->second);
    }
    if (const Feature* type = FindStartUpInCatalog(catalog, name)) return _types.emplace_back(type);
    throw FileError("it needs the type \"" + std::string(name.View()) + "\" of the catalogue \"" +
                    std::string(catalog.View()) + '"');
}

// An inherited attribute is named with the type that declares it.
void FeatureWriter::WriteSlot(const Feature& feature, const Slot& slot) {
    const AttributeKey& key = *slot.key;
    _bytes.Text(key.GetName());
    _bytes.Text(key.IsDeclaredBy(feature) ? "" : key.DeclaringType()->Name());
    if (key.IsDeclaredBy(feature)) {
        _bytes.Byte(static_cast<std::uint8_t>(key.GetKind()));
        _bytes.Byte(static_cast<std::uint8_t>(key.GetElementKind()));
        _bytes.Text(key.GetTypeName());
    }
    _bytes.Byte(static_cast<std::uint8_t>(slot.mode));
    _bytes.Flag(slot.hasValue);
    WriteValues(slot.values);
    _bytes.Flag(slot.annotations != nullptr);
    if (slot.annotations) WriteAnnotations(*slot.annotations);
}

ZEFHandle<AttributeKey> FeatureReader::ReadKey(const Feature& feature) {
    const ZEFUnicodeString name = _bytes.Text();
    const ZEFUnicodeString declarer = _bytes.Text();
    if (declarer.IsNull()) {
        const ZEFAttributeDeclaration declaration{name, TCKind{_bytes.Byte()},
                                                  TCKind{_bytes.Byte()}, ZEFInOutMode::Neutral,
                                                  _bytes.Text()};
        RequireIntact(AttributeKey::IsValid(declaration), "an attribute cannot be declared");
        return feature.MakeSlot(declaration).key;
    }
    for (const Feature* type = feature.Parent(); type; type = type->Parent())
        if (type->Name() == declarer)
            for (const Slot& slot : type->_slots)
                if (slot.key->GetName() == name && slot.key->IsDeclaredBy(*type)) return slot.key;
    throw FileError("it needs the attribute \"" + std::string(name.View()) + "\" of the type \"" +
                    std::string(declarer.View()) + '"');
}

void FeatureReader::ReadSlots(Feature& feature) {
    std::set<std::pair<const ZEFMetaClass*, ZEFUnicodeString>> seen;
    for (std::size_t count = _bytes.Count(); count > 0; --count) {
        Slot slot{.key = ReadKey(feature)};
        const AttributeKey& key = *slot.key;
        slot.mode = ZEFInOutMode{_bytes.Byte()};
        slot.hasValue = _bytes.Flag();
        slot.values = ReadValues();
        if (_bytes.Flag()) slot.annotations = std::make_shared<Annotations>(ReadAnnotations());

        const auto fits = [&](const Value& value) {
            return key.Accepts(value) &&
                   !(feature.IsStartUp() && std::holds_alternative<ZEFKezLink>(value));
        };
        const bool isUnbounded = key.IsList() && slot.hasValue;
        RequireIntact(seen.emplace(key.DeclaringType(), key.GetName()).second,
                      "an attribute comes twice");
        RequireIntact(slot.mode <= ZEFInOutMode::Out &&
                          (isUnbounded || slot.values.size() == (slot.hasValue ? 1U : 0U)) &&
                          std::all_of(slot.values.begin(), slot.values.end(), fits),
                      "a value does not fit its attribute");

        if (key.HoldsComponents())
            _ownerships.push_back(
                {&feature, feature._slots.size(), std::exchange(slot.values, {})});
        feature._slots.push_back(std::move(slot));
    }
}

void FeatureWriter::WriteAnnotations(const Annotations& annotations) {
    _bytes.Flag(annotations.rights.has_value());
    if (annotations.rights) _bytes.Integer(*annotations.rights);
    _bytes.Count(annotations.numberedFacets.size());
    for (const auto& [number, values] : annotations.numberedFacets) {
        _bytes.Integer(number);
        WriteValues(values);
    }
    _bytes.Count(annotations.namedFacets.size());
    for (const auto& [name, text] : annotations.namedFacets) {
        _bytes.Text(name);
        _bytes.Text(text);
    }
}

Annotations FeatureReader::ReadAnnotations() {
    Annotations annotations;
    if (_bytes.Flag()) annotations.rights = _bytes.Integer();
    for (std::size_t count = _bytes.Count(); count > 0; --count) {
        const int number = _bytes.Integer();
        annotations.numberedFacets[number] = ReadValues();
    }
    for (std::size_t count = _bytes.Count(); count > 0; --count) {
        const ZEFUnicodeString name = _bytes.Text();
        annotations.namedFacets[name] = _bytes.Text();
    }
    return annotations;
}

void FeatureWriter::WriteValues(const Values& values) {
    _bytes.Count(values.size());
    for (const Value& value : values) WriteValue(value);
}

Values FeatureReader::ReadValues() {
    Values values(_bytes.Count());
    for (Value& value : values) value = ReadValue();
    return values;
}

void FeatureWriter::WriteValue(const Value& value) {
    const auto tag = static_cast<ValueTag>(value.index());
    _bytes.Byte(static_cast<std::uint8_t>(tag));
    switch (tag) {
        case ValueTag::Nothing:
            return;
        case ValueTag::Double:
            return _bytes.Double(std::get<double>(value));
        case ValueTag::Integer:
            return _bytes.Integer(std::get<int>(value));
        case ValueTag::Boolean:
            return _bytes.Flag(std::get<bool>(value));
        case ValueTag::Text:
            return _bytes.Text(std::get<ZEFUnicodeString>(value));
        case ValueTag::Octets:
            return _bytes.Run(std::get<ZEFOctets>(value));
        case ValueTag::Link:
            return WriteLink(std::get<ZEFKezLink>(value));
    }
}

Value FeatureReader::ReadValue() {
    switch (ValueTag{_bytes.Byte()}) {
        case ValueTag::Nothing:
            return {};
        case ValueTag::Double:
            return _bytes.Double();
        case ValueTag::Integer:
            return _bytes.Integer();
        case ValueTag::Boolean:
            return _bytes.Flag();
        case ValueTag::Text:
            return _bytes.Text();
        case ValueTag::Octets: {
            const ByteSpan octets = _bytes.Run();
            return ZEFOctets(octets.begin(), octets.end());
        }
        case ValueTag::Link:
            return ReadLink();
    }
    throw FileError("it is damaged (a value is of no known kind)");
}

void FeatureWriter::WriteLink(const ZEFKezLink& link) {
    if (WriteRank(_documents, &link.Document())) link.Document().Write(_bytes, &_home);
    _bytes.Wide(link.Serial());
    _bytes.Text(link.GetAttributeName());
}

ZEFKezLink FeatureReader::ReadLink() {
    const std::size_t rank = _bytes.Unsigned();
    RequireIntact(rank <= _documents.size(), "a linked document is out of order");
    if (rank == _documents.size()) _documents.push_back(DocId::Read(_bytes, &_document.Id()));
    ZEFKezLink link{*_documents[rank], _bytes.Wide(), _bytes.Text()};
    RequireIntact(static_cast<bool>(link), "a link leads nowhere");
    return link;
}

}  // namespace zef
