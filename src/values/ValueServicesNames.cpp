// ZEFDruValueServices: the names and paths of parameters, and finding parameters by them.

#include <pelmarix/dictionary/ZEFDruRelationFeatureFactory.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/parameters/ZEFStdVisitor.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/knowledge/Sets.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIInstance.h>
#include <platform/knowledge/ZEFIParmPublisher.h>

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view kBackQuote = "`";
constexpr int kDynamicFirst = 1;

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

bool IsLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

// Whether what follows a dot is a number that ends its segment of the path.
bool StartsWithIndex(std::string_view rest) {
    const std::string_view index = rest.substr(0, rest.find('\\'));
    return !index.empty() && std::all_of(index.begin(), index.end(), IsDigit);
}

bool StartsBadly(std::string_view segment) {
    return !segment.empty() && (IsDigit(segment.front()) || segment.front() == '_');
}

bool IsPlainPath(std::string_view path) {
    if (StartsBadly(path) || path.starts_with('.')) return false;
    bool hasName = false;
    while (!path.empty()) {
        const char character = path.front();
        path.remove_prefix(1);
        if (IsLetter(character) || character == '_' || (character == '.' && path.empty())) {
            hasName = true;
        } else if (character == '.') {
            if (!StartsWithIndex(path)) return false;
        } else if (character == '\\') {
            if (StartsBadly(path)) return false;
        } else if (!IsDigit(character)) {
            return false;
        }
    }
    return hasName;
}

bool IsEnclosed(const ZEFUnicodeString& name) {
    return name.GetLengthInChar() >= 2 && name.StartsWith(kBackQuote) && name.EndsWith(kBackQuote);
}

template <class Interface>
ZEFListValZEFBaseUnknown_var DirectChildren(const ZEFIParmPublisher_var& publisher) {
    ZEFListValZEFBaseUnknown_var children;
    ZEFStdVisitor visitor(Interface::ClassId(), &children);
    publisher->VisitChildren(ZEFIVisitor_var(&visitor).Get(), false);
    return children;
}

bool IsDynamic(const ZEFIDruParm_var& parameter) {
    return parameter->UserAccess() == ZEFIDruParm::UserAccessMode::Dynamic;
}

}  // namespace

ZEFUnicodeString ZEFDruValueServices::SuppressBackQuote(const ZEFUnicodeString& name) {
    const ZEFUnicodeString rest = name.StartsWith(kBackQuote) ? name.SubString(1) : name;
    return rest.EndsWith(kBackQuote) ? rest.SubString(0, rest.GetLengthInChar() - 1) : rest;
}

ZEFUnicodeString ZEFDruValueServices::RemoveBackQuotes(const ZEFUnicodeString& name) {
    if (!name.StartsWith(kBackQuote)) return name;
    return name.SubString(1, std::max(name.GetLengthInChar() - 2, 0));
}

ZEFDru::Boolean ZEFDruValueServices::ValidPathname(const ZEFUnicodeString& name,
                                                   ZEFUnicodeString& corrected) {
    if (!ZEFDruRelationFeatureFactory::_pathEncadres) {
        if (name.IsNull()) return false;
        if (IsPlainPath(name.View())) return true;
    }
    if (!IsEnclosed(name)) corrected = kBackQuote + name + kBackQuote;
    return false;
}

ZEFDru::Boolean ZEFDruValueServices::ParameterNameAlreadyExists(
    const ZEFUnicodeString& name, const ZEFIParmPublisher_var& publisher) {
    if (name.IsNull()) return false;
    ZEFListValZEFBaseUnknown_var parameters;
    ZEFParmDictionary::VisibleParms(publisher, parameters, ZEFDru::True);
    const ZEFUnicodeString wanted = SuppressBackQuote(name);
    return std::any_of(parameters.begin(), parameters.end(), [&](const ZEFIDruParm_var& parameter) {
        return parameter->IsLocal() && SuppressBackQuote(parameter->Name()) == wanted;
    });
}

ZEFIDruParm_var ZEFDruValueServices::FindAttributeValue(const ZEFBaseUnknown_var& object,
                                                        const ZEFUnicodeString& name, int mode) {
    if (const ZEFIInstance_var instance = object)
        if (ZEFIDruParm_var attribute = instance->GetValue(name)) return attribute;

    const ZEFIParmPublisher_var publisher = object;
    if (!publisher) return nullptr;

    ZEFListValZEFBaseUnknown_var parameters = DirectChildren<ZEFIDruParm>(publisher);
    if (mode == kDynamicFirst)
        std::stable_partition(parameters.begin(), parameters.end(), IsDynamic);
    for (const ZEFIDruParm_var parameter : parameters)
        if (parameter->InternalRole() == name || parameter->RelativeName(publisher) == name)
            return parameter;

    for (const ZEFBaseUnknown_var& set : DirectChildren<ZEFIDruParameterSet>(publisher))
        if (ZEFIDruParm_var parameter = FindAttributeValue(set, name, mode)) return parameter;
    return nullptr;
}
