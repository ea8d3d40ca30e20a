// Reads the format that data/catalogs/Literals.feat describes.
#include "platform/features/private/Catalogs.h"
#include "platform/features/private/Feature.h"

#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/resources/ZEFVutTextFileReader.h>
#include <platform/text/Numbers.h>

namespace zef {
namespace {

struct NamedKind {
    std::string_view name;
    TCKind kind;
};

constexpr NamedKind kLiteralKinds[] = {{"real", TCKind::Double},
                                       {"magnitude", TCKind::Magnitude},
                                       {"integer", TCKind::Integer},
                                       {"text", TCKind::String},
                                       {"enumeration", TCKind::Enumere}};

constexpr NamedKind kAttributeKinds[] = {
    {"real", TCKind::Double}, {"integer", TCKind::Integer},     {"boolean", TCKind::Boolean},
    {"octet", TCKind::Octet}, {"text", TCKind::String},         {"reference", TCKind::Reference},
    {"link", TCKind::Link},   {"component", TCKind::Component}, {"any", TCKind::Any}};

[[noreturn]] void Refuse(std::string_view fault, std::string_view word) {
    throw FileError(std::string(fault) + " \"" + std::string(word) + '"');
}

// The words of one line.
class Words {
public:
    explicit Words(std::string_view line) : _rest(line) { SkipBlanks(); }

    bool AtEnd() const { return _rest.empty() || _rest.front() == '#'; }

    std::string_view Next() {
        if (AtEnd()) throw FileError("the line ends too soon");
        const bool quoted = _rest.front() == '"';
        const std::size_t end = quoted ? _rest.find('"', 1) : WordLength();
        if (quoted && end == std::string_view::npos) throw FileError("a quote is not closed");
        const std::string_view word = quoted ? _rest.substr(1, end - 1) : _rest.substr(0, end);
        _rest.remove_prefix(word.size() + (quoted ? 2 : 0));
        SkipBlanks();
        return word;
    }

    // Takes the next word if it is that one.
    bool Take(std::string_view word) {
        Words after = *this;
        if (AtEnd() || after.Next() != word) return false;
        *this = after;
        return true;
    }

    TCKind NextKind(std::span<const NamedKind> kinds) {
        const std::string_view word = Next();
        for (const auto& [name, kind] : kinds)
            if (name == word) return kind;
        Refuse("unknown kind", word);
    }

private:
    static bool IsBlank(char c) { return c == ' ' || c == '\t'; }

    std::size_t WordLength() const {
        std::size_t length = 0;
        while (length < _rest.size() && !IsBlank(_rest[length]) && _rest[length] != '#') ++length;
        return length;
    }

    void SkipBlanks() {
        while (!_rest.empty() && IsBlank(_rest.front())) _rest.remove_prefix(1);
    }

    std::string_view _rest;
};

// Nothing when the word is no value of that kind.
Value ReadItem(std::string_view word, TCKind kind) {
    double real = 0;
    int integer = 0;
    if (kind == TCKind::String) return ZEFUnicodeString(word);
    if (word == "true" || word == "false") return word == "true";
    if (kind == TCKind::Double) return ZEFVutAtoF(word, real) ? Value(real) : Value();
    return !word.empty() && ZEFReadLeadingInteger(word, integer) == word.size() ? Value(integer)
                                                                                : Value();
}

class CatalogReader {
public:
    explicit CatalogReader(Container& container) : _container(container) {}

    void ReadLine(Words words) {
        if (words.AtEnd()) return;
        const std::string_view statement = words.Next();
        if (statement == "messages")
            _messages = words.Next();
        else if (statement == "type")
            ReadType(words);
        else if (statement == "literal")
            Type().SetLiteralKind(words.NextKind(kLiteralKinds));
        else if (statement == "attribute")
            ReadAttribute(words);
        else if (statement == "value")
            ReadValue(words);
        else
            Refuse("unknown statement", statement);
        if (!words.AtEnd()) Refuse("unexpected word", words.Next());
    }

private:
    Feature& Type() const {
        if (!_type) throw FileError("no type is open");
        return *_type;
    }

    void ReadType(Words& words) {
        const ZEFStartUpDeclaration declaration{.name = words.Next(), .resourceFile = _messages};
        const Feature* superType = nullptr;
        if (words.Take(":")) {
            const std::string_view superName = words.Next();
            const auto found = _container.document->startUps.find(superName);
            if (found == _container.document->startUps.end()) Refuse("unknown type", superName);
            superType = found->second;
        }
        _type = Feature::CreateStartUp(_container, superType, declaration);
        if (!_type) Refuse("cannot declare the type", declaration.name.View());
    }

    void ReadAttribute(Words& words) {
        ZEFAttributeDeclaration declaration{.name = words.Next()};
        const bool isList = words.Take("list") && words.Take("of");
        declaration.elementKind = words.NextKind(kAttributeKinds);
        declaration.kind = isList ? TCKind::List : declaration.elementKind;
        if (words.Take("in"))
            declaration.mode = ZEFInOutMode::In;
        else if (words.Take("out"))
            declaration.mode = ZEFInOutMode::Out;
        if (words.Take("as")) declaration.typeName = words.Next();
        if (!Type().AddAttribute(declaration))
            Refuse("cannot declare the attribute", declaration.name.View());
    }

    void ReadValue(Words& words) {
        const std::string_view name = words.Next();
        const AttributeKey* key = Type().FindKey(name);
        if (!key) Refuse("unknown attribute", name);
        Values values;
        do {
            const std::string_view word = words.Next();
            const Value& item = values.emplace_back(ReadItem(word, key->FinalKind()));
            if (IsNothing(item) || !key->Accepts(item)) Refuse("unfit value", word);
        } while (key->IsList() && !words.AtEnd());
        Type().SetValues(*key, std::move(values));
    }

    Container& _container;
    ZEFUnicodeString _messages;
    Feature* _type = nullptr;
};

}  // namespace

bool ReadCatalog(const std::string& path, Container& container) {
    int lineNumber = 0;
    try {
        ZEFVutTextFileReader file;
        if (FAILED(file.Open(path))) throw FileError("the file cannot be read");
        CatalogReader reader(container);
        for (std::string line; ++lineNumber, file.ReadLine(line) == S_OK;)
            reader.ReadLine(Words(line));
        return true;
    } catch (const FileError& error) {
        ZEF_LOG("FEATURE_CATALOG", Error,
                path + ':' + std::to_string(lineNumber) + ": " + error.what());
        return false;
    }
}

}  // namespace zef
