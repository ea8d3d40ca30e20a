#include "src/index/IndexFormat.h"

#include <pelmarix/index/ZEFDruDictionaryIndexElement.h>
#include <pelmarix/index/ZEFDruDictionaryIndexVisitor.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/resources/Files.h>
#include <platform/resources/ZEFVutTextFileReader.h>
#include <platform/text/Pieces.h>

#include <algorithm>
#include <charconv>

namespace {

using Element = ZEFDruDictionaryIndexElement;

constexpr const char* kVersionEntry = "Version";

#ifdef _WIN32
constexpr std::string_view kLineEnd = "\r\n";
#else
constexpr std::string_view kLineEnd = "\n";
#endif

std::optional<int> VersionOf(std::string_view header) {
    ZEFDruUtilParse::Entries entries;
    ZEFDruUtilParse::split(header, entries);
    if (entries.size() != 1 || entries[0].name != kVersionEntry || entries[0].values.Size() != 1)
        return std::nullopt;
    return zef::ReadIndexNumber(entries[0].values[1]);
}

// Whether the element's line would be read back as this element, and as nothing more.
bool FitsInALine(const Element& element) {
    ZEFListValZEFString names = {element.getKey().getIndexName(),
                                 element.getTypeExtensionAsString(), element.getAccessorName()};
    names.Append(element.getRepositories());
    names.Append(element.getPhysicalRepositories());
    return !element.getKey().getIndexName().empty() &&
           std::none_of(names.begin(), names.end(), ZEFDruUtilParse::HoldsSeparator);
}

class ZEFDruDictionaryIndexWriter final : public ZEFDruDictionaryIndexVisitor {
public:
    void visit(Element& element) override {
        if (FitsInALine(element))
            _elements.emplace_back(&element);
        else
            ZEF_LOG("DRU_INDEX_ELEMENT_NOT_SAVED", Warning,
                    "The element " + element.getKey().toString() +
                        " is left out of the dictionary index: its name is empty, or one of its "
                        "names holds a semicolon, a comma or a line break.");
    }

    ZEFString Finish() {
        std::sort(_elements.begin(), _elements.end(),
                  [](const auto& a, const auto& b) { return a->sortCompare(*b) > 0; });
        ZEFString text;
        ZEFDruUtilParse::join({{kVersionEntry, {std::to_string(zef::kIndexVersion)}}}, text);
        text += kLineEnd;
        for (const auto& element : _elements) text.append(element->toString()).append(kLineEnd);
        return text;
    }

private:
    std::vector<ZEFHandle<Element>> _elements;
};

}  // namespace

int ZEFDruUtilParse::join(const Entries& entries, ZEFString& text) {
    text.clear();
    for (const Entry& entry : entries) {
        if (!text.empty()) text += ';';
        text.append(entry.name).append(":");
        for (int position = 1; position <= entry.values.Size(); ++position)
            text.append(position > 1 ? "," : "").append(entry.values[position]);
    }
    return 1;
}

int ZEFDruUtilParse::split(std::string_view text, Entries& entries) {
    entries.clear();
    int result = 1;
    ZEFForEachPiece(text, ';', [&](std::string_view piece) {
        const std::size_t colon = piece.find(':');
        if (colon == std::string::npos) {
            zef::kIndexTrace.PrintLine("ZEFDruUtilParse::split : erreur");
            result = 0;
            return;
        }
        entries.push_back({ZEFString(piece.substr(0, colon)), {}});
        ZEFForEachPiece(piece.substr(colon + 1), ',', [&](std::string_view value) {
            entries.back().values.Append(ZEFString(value));
        });
    });
    return result;
}

bool ZEFDruUtilParse::HoldsSeparator(std::string_view value) {
    return value.find_first_of(";,\r\n") != std::string::npos;
}

std::optional<int> zef::ReadIndexNumber(std::string_view value) {
    value.remove_prefix(std::min(value.find_first_not_of(" \t\v\f"), value.size()));
    if (value.starts_with('+') && !value.starts_with("+-")) value.remove_prefix(1);
    int number = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc())
        return std::nullopt;
    return number;
}

void zef::ReadIndexFile(std::string_view path, ZEFDruDictionaryIndex& index) {
    ZEFVutTextFileReader reader;
    ZEFString line;
    if (FAILED(reader.Open(path)) || reader.ReadLine(line) != S_OK) return;
    const std::optional<int> version = VersionOf(line);
    if (!version) return;
    while (reader.ReadLine(line) == S_OK)
        if (!line.empty() && Element::fromString(line, *version, index) == 0) return;
}

HRESULT zef::WriteIndexFile(std::string_view path, const ZEFDruDictionaryIndex& index) {
    ZEFDruDictionaryIndexWriter writer;
    index.traverse(writer);
    return ZEFSaveFile(path, writer.Finish());
}
