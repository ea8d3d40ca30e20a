// Sound documents, and the means to turn them into files that can be tampered with.
#pragma once

#include <host/ZEFParameterDocument.h>
#include <platform/features/ZEFISpecObject.h>

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// A type of parameter, with the kind of attribute that holds it and a value for it.
struct Kind {
    const char* type;
    TCKind attribute;
    const char* text;
};

// "Shade" is an enumeration that a document defines.
inline constexpr Kind kKinds[] = {
    {"LENGTH", TCKind::Double, "25mm"},   {"ANGLE", TCKind::Double, "30deg"},
    {"TIME", TCKind::Double, "90s"},      {"Real", TCKind::Double, "2.5"},
    {"Integer", TCKind::Integer, "7"},    {"String", TCKind::String, "steel"},
    {"Boolean", TCKind::Boolean, "true"}, {"Shade", TCKind::Integer, "dark"},
};

ZEFIContainer_var ContainerOf(const ZEFParameterDocument& document);

// The type of that name. Asking for "Shade" defines it, so ask once for each document.
ZEFIDruType_var TypeIn(const ZEFParameterDocument& document, const ZEFUnicodeString& name);

// A fatherless feature of a new type, which has those attributes and a list of components.
ZEFISpecObject_var NewFeature(const ZEFIContainer_var& container, const ZEFUnicodeString& type,
                              const ZEFUnicodeString& name,
                              const std::vector<ZEFAttributeDeclaration>& attributes = {});

ZEFIDruParm_var AttributeOf(const ZEFBaseUnknown_var& feature, const ZEFUnicodeString& name);
ZEFIDruParm_var NewProxy(const ZEFIDruParm_var& target, const ZEFParameterDocument& document);

// A saved document with a stored parameter and an attribute of each kind, for proxies to follow.
ZEFParameterDocument OpenSource();
std::vector<ZEFIDruParm_var> TargetsIn(const ZEFParameterDocument& source);

// Saves and closes a document, and answers its file without the checksum.
std::string ContentOf(const ZEFParameterDocument& document);

// The same, with runs of the mark in place of what is random in a new document. An input that links
// to it then means the same in every process.
std::string RepeatableContentOf(const ZEFParameterDocument& document, char mark);

// Gives such a content the right checksum, and opens it. Empty when it is refused.
ZEFParameterDocument OpenContent(std::string_view content);

// The bytes behind their length, as a text is in a file.
std::string Counted(std::string_view bytes);

}  // namespace fuzz
