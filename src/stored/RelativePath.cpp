/*
 * Turns a textual path into a number of fathers to climb and a list of names, then follows it from
 * a feature. The walk first climbs, then goes down one name at a time, by attribute or by child. A
 * null at any point is carried through to the end, where the last name is looked up in a parameter
 * set of the starting feature's container instead.
 */
#include "src/stored/RelativePath.h"

#include <pelmarix/parameters/ZEFWParmPublisher.h>
#include <platform/features/ZEFIAlias.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/knowledge/Sets.h>
#include <platform/knowledge/ZEFIDruParm.h>

#include <algorithm>
#include <string_view>

namespace {

constexpr char kSeparator = '\\';
constexpr std::string_view kParent = "..";

bool IsFeatureNamed(const ZEFISpecObject_var& feature, const ZEFUnicodeString& name) {
    if (!feature) return false;
    if (feature->GetName() == name) return true;
    const ZEFIAlias_var alias = feature;
    return alias && alias->GetAlias() == name;
}

bool IsParameterNamed(const ZEFIDruParm_var& parameter, const ZEFUnicodeString& name) {
    // The role stands in only for a missing name: a named parameter is not found by its role.
    return parameter &&
           (parameter->Name() == name || (!parameter->IsNamed() && parameter->Role() == name));
}

bool HoldsComponents(const ZEFISpecAttrKey& key) {
    return key.GetKind() == TCKind::Component ||
           (key.GetKind() == TCKind::List && key.GetElementKind() == TCKind::Component);
}

ZEFListValZEFISpecAttrKey_var KeysOf(const ZEFISpecAttrAccess& access) {
    ZEFListValZEFISpecAttrKey_var keys;
    access.ListAttrKeys(keys);
    return keys;
}

// The first object of an attribute that passes a test, or null.
template <class Test>
ZEFBaseUnknown_var FindHeld(const ZEFISpecAttrAccess& access, const ZEFISpecAttrKey_var& key,
                            Test test) {
    const auto held = access.ListSpecObjects(key, ZEFBaseUnknown::ClassId());
    const auto found = std::find_if(held.begin(), held.end(), test);
    return found == held.end() ? nullptr : *found;
}

// Whether the feature has an attribute or a component of that name.
bool Knows(const ZEFISpecAttrAccess_var& access, const ZEFUnicodeString& name) {
    if (!access) return false;
    // An attribute of any kind is enough here, although StepDown can only go through a reference.
    // The climb therefore stops at a feature whose attribute of that name may lead nowhere.
    if (access->GetAttrKey(name)) return true;
    const auto isNamed = [&](const ZEFBaseUnknown_var& held) { return IsFeatureNamed(held, name); };
    for (const ZEFISpecAttrKey_var& key : KeysOf(*access))
        if (HoldsComponents(*key) && FindHeld(*access, key, isNamed)) return true;
    return false;
}

ZEFBaseUnknown_var Referenced(const ZEFISpecAttrAccess& access, const ZEFISpecAttrKey_var& key) {
    return key->GetKind() == TCKind::Reference ? access.GetSpecObject(key) : nullptr;
}

// An attribute of that name hides a child.
ZEFBaseUnknown_var StepDown(const ZEFISpecAttrAccess_var& access, const ZEFUnicodeString& name) {
    if (!access) return nullptr;
    // The search ends here even when the attribute is not a reference. The step then gives null,
    // and Follow turns to the parameter set.
    if (const ZEFISpecAttrKey_var key = access->GetAttrKey(name)) return Referenced(*access, key);

    ZEFListValZEFISpecObject_var children;
    ZEFWParmPublisher::GetChildren(access.Get(), /*all=*/false, ZEFISpecObject::ClassName(),
                                   children);
    for (const ZEFISpecObject_var& child : children)
        if (IsFeatureNamed(child, name)) return child;
    return nullptr;
}

ZEFBaseUnknown_var FindInParameterSet(const ZEFIContainer_var& container,
                                      const ZEFUnicodeString& name) {
    const auto sets = ZEFKezBaseListMembers(container, ZEFIDruParameterSet::ClassName());
    // Lists count from 1, so this is the first set.
    const ZEFISpecAttrAccess_var set = sets.IsEmpty() ? nullptr : sets[1];
    if (!set) return nullptr;
    if (const ZEFISpecAttrKey_var key = set->GetAttrKey(name)) return Referenced(*set, key);

    // The lists do not end the search: a later attribute overrides them.
    const auto isNamed = [&](const ZEFBaseUnknown_var& held) {
        return IsParameterNamed(held, name);
    };
    ZEFBaseUnknown_var found;
    for (const ZEFISpecAttrKey_var& key : KeysOf(*set)) {
        if (!HoldsComponents(*key) && key->GetKind() != TCKind::Reference) continue;
        if (const ZEFBaseUnknown_var match = FindHeld(*set, key, isNamed)) found = match;
        // A match found in a list is kept while the loop goes on, and a match in the next
        // attribute examined replaces it. The first examined attribute that is not a list ends the
        // loop once there is a match, be it its own or an earlier one.
        if (found && key->GetKind() != TCKind::List) break;
    }
    return found;
}

}  // namespace

namespace zef {

RelativePath::RelativePath(const ZEFUnicodeString& text) {
    std::string_view rest = text.View();
    if (rest.starts_with('?')) {
        _aggregationLevel = kFirstThatKnows;
        rest.remove_prefix(1);
    }
    for (bool last = false; !last;) {
        // Without a further separator the position is npos, so the name is all that remains and
        // this pass is the last. An empty text still makes one pass and gives one empty name.
        const std::size_t end = rest.find(kSeparator);
        const std::string_view name = rest.substr(0, end);
        last = end == std::string_view::npos;
        if (!last) rest.remove_prefix(end + 1);

        // Only leading ".." count as climbs: "..\..\A\B" gives level 2 with the names A and B,
        // while in "A\..\B" the ".." is kept as a name. After "?" nothing is counted, since adding
        // 1 to kFirstThatKnows, which is -1, would turn it into level 0.
        if (name == kParent && _names.IsEmpty() && _aggregationLevel != kFirstThatKnows)
            ++_aggregationLevel;
        else
            _names.Append(name);
    }
    // A path that ends by going up names no parameter, not even one called "..".
    if (_names.IsEmpty() || _names.Last() == kParent) _names.Append(ZEFUnicodeString());
}

ZEFBaseUnknown_var RelativePath::Follow(const ZEFISpecObject_var& start) const {
    // An empty last name, as left by "A\" or "..", gives null at once, without a search of the
    // parameter set.
    if (!start || _names.Last().IsNull()) return nullptr;
    ZEFBaseUnknown_var current = Climb(start);
    for (const ZEFUnicodeString& name : _names) current = StepDown(current, name);
    return current ? current : FindInParameterSet(start->GetFeatContainer(), _names.Last());
}

ZEFISpecObject_var RelativePath::Climb(ZEFISpecObject_var feature) const {
    // The starting feature is tested first, then its fathers in turn; null results if none knows
    // the first name. The loop below does not run in this case, because 0 is not less than -1.
    if (_aggregationLevel == kFirstThatKnows)
        while (feature && !Knows(feature, _names[1])) feature = feature->GetFather();
    for (int level = 0; feature && level < _aggregationLevel; ++level)
        feature = feature->GetFather();
    return feature;
}

}  // namespace zef
