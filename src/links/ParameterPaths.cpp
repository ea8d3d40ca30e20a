#include "src/links/ParameterPaths.h"

#include "src/links/ZEFNamedParmVisitor.h"

#include <pelmarix/services/ZEFDruParmServices.h>
#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <platform/documents/ZEFDocument.h>
#include <platform/documents/ZEFIAscendant.h>
#include <platform/documents/ZEFIContainer.h>
#include <platform/documents/ZEFILinkableObject.h>
#include <platform/documents/ZEFIObjectToContainer.h>
#include <platform/documents/ZEFInit.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/features/ZEFISpecAttrKey.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/features/ZEFSpecObjServices.h>
#include <platform/structure/ZEFIPrdPLMPersistency.h>
#include <platform/structure/ZEFKezClusterPublicService.h>
#include <platform/text/Numbers.h>
#include <platform/text/ZEFToken.h>

#include <algorithm>
#include <span>
#include <vector>

namespace {

using Clusters = ZEFKezClusterPublicService;
using Tokens = std::span<const ZEFUnicodeString>;

// A cluster without name is written as the first of these, and found under both.
constexpr const char* kUnnamedCluster = "TP1";
constexpr const char* kUnnamedClusterAlias = "TP2";

// The feature that is the parameter, or that has it as an attribute.
ZEFISpecObject_var FeatureOf(const ZEFIDruParm_var& parameter) {
    return ZEFDru_IsNewLitt(parameter) ? ZEFDru_GetFather(parameter)
                                       : ZEFISpecObject_var(parameter);
}

// A product's top container counts only while the product is kept as one file.
bool IsTopOfPaths(const ZEFBaseUnknown_var& model, const ZEFDocument& document) {
    if (ZEFDocumentOf(model) != &document) return false;
    if (document.GetType() != "ZEFProduct") return true;
    const ZEFIPrdPLMPersistency_var persistency = model;
    bool kept = true;
    return persistency && SUCCEEDED(persistency->IsKeptByDataManagement(kept)) && !kept;
}

// A set's container is of the late type that the set's name or type gives.
bool HasSetFor(const ZEFIJurCluster_var& cluster, const ZEFUnicodeString& containerType) {
    return cluster && std::ranges::any_of(cluster->GetSets(), [&](const ZEFIJurSet_var& set) {
               return set->GetName() == containerType || set->GetType() == containerType;
           });
}

ZEFUnicodeString NameOf(const ZEFIJurCluster_var& cluster) {
    const ZEFUnicodeString name = Clusters::GetClusterName(cluster);
    return name.IsNull() ? kUnnamedCluster : name;
}

bool IsKnownAs(const ZEFIJurCluster_var& cluster, const ZEFUnicodeString& name) {
    return name == NameOf(cluster) ||
           (name == kUnnamedClusterAlias && Clusters::GetClusterName(cluster).IsNull());
}

// The way from the top of the document down to a container, each step followed by the separator.
// Empty when the container does not hang under the document.
ZEFUnicodeString PrefixOf(const ZEFBaseUnknown_var& container, const ZEFDocument& document) {
    const ZEFIJurContBasedSet_var set = ZEFDruParmServices::GetClusterSet(container);
    const ZEFBaseUnknown_var clusterContainer = set ? set->GetContainer() : nullptr;

    ZEFUnicodeString prefix;
    const auto prepend = [&](const ZEFUnicodeString& step) {
        prefix = step + zef::kPathSeparator + prefix;
    };
    bool placed = false;
    for (ZEFIAscendant_var node = container; node; node = node ? node->GetFather() : nullptr) {
        const ZEFUnicodeString type = node.Identity()->IsA();
        if (type == "ZEF_Model") {
            if (IsTopOfPaths(node, document)) return prefix;
        } else if (node != clusterContainer) {
            prepend(type);
        } else if (const ZEFIJurCluster_var cluster = set->GetCluster(); HasSetFor(cluster, type)) {
            prepend(type);
            const ZEFBaseUnknown_var owner = Clusters::GetOwnerForPlug(cluster->GetPlug());
            if (ZEFDocumentOf(owner) != &document) continue;
            prepend(NameOf(cluster));
            placed = true;
            node = owner;
        }
    }
    return placed ? prefix : ZEFUnicodeString();
}

std::vector<ZEFUnicodeString> Tokenize(const ZEFUnicodeString& path) {
    std::vector<ZEFUnicodeString> tokens;
    ZEFToken cutter(path);
    for (auto left = std::ranges::count(path.View(), *zef::kPathSeparator); left >= 0; --left)
        if (ZEFUnicodeString token = cutter.GetNextToken(zef::kPathSeparator); !token.IsNull())
            tokens.push_back(std::move(token));
    return tokens;
}

ZEFIDruParm_var FindAttribute(const ZEFUnicodeString& name, const ZEFIContainer_var& container) {
    for (const ZEFBaseUnknown_var& member : container->ListMembers(ZEFISpecObject::ClassName())) {
        const ZEFUnicodeString identifier = ZEFDruParmServices::GetDiezele(member);
        if (identifier.IsNull() || !name.StartsWith(identifier.View())) continue;
        // A document that has just been loaded has made no attribute parameter yet.
        const ZEFUnicodeString attribute = name.SubString(identifier.GetLengthInChar());
        if (const ZEFIDruParm_var parameter = ZEFDru_GetParm(member, attribute, true))
            return parameter;
    }
    return nullptr;
}

ZEFIDruParm_var FindMember(const ZEFUnicodeString& name, const ZEFIContainer_var& container,
                           const ZEFIParmPublisher_var& context) {
    ZEFNamedParmVisitor visitor(name, context);
    visitor.Visit(zef::FindByIdentifier(name, container).Get());
    if (visitor.Found()) return visitor.Found();
    for (const ZEFBaseUnknown_var& member : container->ListMembers(ZEFIDruParm::ClassName()))
        if (FAILED(visitor.Visit(member.Get()))) return visitor.Found();
    return FindAttribute(name, container);
}

// Follows the tokens down from a container, which the first one must name.
ZEFIDruParm_var FindFrom(const ZEFIContainer_var& container, Tokens tokens,
                         const ZEFIParmPublisher_var& context) {
    if (!container || tokens.size() < 2 || tokens[0] != container.Identity()->IsA()) return nullptr;
    if (tokens.size() == 2) return FindMember(tokens[1], container, context);
    for (const ZEFBaseUnknown_var& inner : container->ListMembers(ZEFIContainer::ClassName()))
        if (const ZEFIDruParm_var found = FindFrom(inner, tokens.subspan(1), context)) return found;
    return nullptr;
}

ZEFIDruParm_var FindInCluster(const ZEFIJurCluster_var& cluster, Tokens tokens,
                              const ZEFIParmPublisher_var& context) {
    if (tokens.empty() || !IsKnownAs(cluster, tokens[0])) return nullptr;
    for (const ZEFIJurSet_var& set : cluster->GetSets())
        if (const ZEFIJurContBasedSet_var based = set)
            if (const auto found = FindFrom(based->GetContainer(), tokens.subspan(1), context))
                return found;
    return nullptr;
}

}  // namespace

ZEFUnicodeString zef::InternalName(const ZEFIDruParm_var& parameter) {
    const ZEFUnicodeString identifier = ZEFDruParmServices::GetDiezele(FeatureOf(parameter));
    if (identifier.IsNull()) return {};
    return identifier + ZEFVutKeyString(ZEFDru_GetObjKey(parameter));
}

ZEFUnicodeString zef::PathOf(const ZEFIDruParm_var& parameter, const ZEFDocument& document) {
    const ZEFIObjectToContainer_var feature = FeatureOf(parameter);
    const ZEFUnicodeString name = InternalName(parameter);
    if (!feature || name.IsNull()) return {};
    const ZEFUnicodeString prefix = PrefixOf(feature->GetContainer(), document);
    return prefix.IsNull() ? prefix : prefix + name;
}

ZEFIDruParm_var zef::ResolvePath(const ZEFUnicodeString& path, const ZEFDocument& document,
                                 const ZEFIParmPublisher_var& context) {
    const ZEFInit_var init = &document;
    if (!init) return nullptr;
    const std::vector<ZEFUnicodeString> tokens = Tokenize(path);

    ZEFListValZEFBaseUnknown_var tops = init->GetRootObjects();
    tops.Append(ZEFBaseUnknown_var(document.GetCompoundContainer()));
    for (const ZEFBaseUnknown_var& top : tops)
        if (const ZEFIDruParm_var found = FindFrom(top, tokens, context)) return found;
    for (const ZEFIJurCluster_var& cluster : Clusters::ListAttachedClusters(document))
        if (const ZEFIDruParm_var found = FindInCluster(cluster, tokens, context)) return found;
    return nullptr;
}

ZEFIDruParm_var zef::FindByIdentifier(const ZEFUnicodeString& text,
                                      const ZEFBaseUnknown_var& container) {
    int identifier = 0;
    const bool isNumber = ZEFReadLeadingInteger(text.View(), identifier) == text.View().size();
    if (!container || !isNumber || identifier <= 0) return nullptr;
    return ZEFSpecGetFeatureFromID(container, static_cast<std::uint32_t>(identifier));
}
