// What the readers and writers of index files agree on. A file is a header, then one line for each
// element:
//
//     Version:2
//     Idx:Bolt;Type:1;Acc:ZEFDruDictionaryIndexElementAccessorZEFIType;Lieux:Fasteners;Blob:PD94
#pragma once

#include <pelmarix/index/ZEFDruDictionaryIndex.h>
#include <platform/diagnostics/ZEFTrace.h>

#include <optional>
#include <string_view>
#include <vector>

// The codec of a line: "name:value,value;name:value". Nothing is escaped.
class ZEFDruUtilParse {
public:
    struct Entry {
        ZEFString name;
        ZEFListValZEFString values;
    };
    using Entries = std::vector<Entry>;

    // Answers 1.
    static int join(const Entries& entries, ZEFString& text);

    // Empty pieces and values are skipped. So is a piece without ":", which makes the answer 0.
    static int split(std::string_view text, Entries& entries);

    // Whether a value would be read as something else, for the separators that it holds.
    static bool HoldsSeparator(std::string_view value);
};

namespace zef {

constexpr int kIndexVersion = 2;
constexpr int kOldestIndexVersion = 1;

constexpr ZEFTrace kIndexTrace("DruIndexTrace");

// The late types of the engine's accessors.
constexpr const char* kTypeAccessor = "ZEFDruDictionaryIndexElementAccessorZEFIType";
constexpr const char* kSignatureAccessor = "ZEFDruDictionaryIndexElementAccessorZEFIDruSignature";

// The integer that a value starts with, after any blanks; nothing when it does not fit.
std::optional<int> ReadIndexNumber(std::string_view value);

// Adds the elements of a file to an index, up to the first line that is malformed. A file that
// cannot be read adds nothing.
void ReadIndexFile(std::string_view path, ZEFDruDictionaryIndex& index);

// E_FAIL leaves the old file as it was.
HRESULT WriteIndexFile(std::string_view path, const ZEFDruDictionaryIndex& index);

}  // namespace zef
