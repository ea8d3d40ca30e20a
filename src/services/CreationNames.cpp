/*
 * Keeps a feature's name distinct from those of its siblings under the same father by raising the
 * number behind the last point. One entry point renumbers a feature until its shown name is free,
 * and the other gives a pasted object the next free form of a wanted name. Both stop when there is
 * no father to name under. They collect the siblings' names once, without back quotes, and compare
 * against that list, so no sibling may be renamed in the meantime.
 */
#include <pelmarix/parameters/ZEFWParmPublisher.h>
#include <pelmarix/services/CreationNames.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/documents/ZEFIContainer.h>
#include <platform/features/FeatureNames.h>
#include <platform/features/ZEFIAlias.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/features/ZEFSpecObjServices.h>
#include <platform/knowledge/ZEFIDruNaming.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIParmPublisher.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <vector>

namespace {

// "Optim.3" has the base "Optim" and the number 3. Any other name is its own base, with 0.
struct NumberedName {
    ZEFUnicodeString base;
    int number = 0;

    // "Optim.3" gives "Optim.4", and a plain "Optim" gives "Optim.1". Split keeps the number below
    // the largest int, so the addition cannot overflow.
    ZEFUnicodeString Next() const { return base + "." + std::to_string(number + 1); }
};

NumberedName Split(const ZEFUnicodeString& name) {
    const std::string_view text = name.View();
    // Finds the last character that is not a digit. In "Optim.3" that is the point. In "Optim3" it
    // is the "m", and in "123" there is none, so both names are their own base.
    const std::size_t point = text.find_last_not_of("0123456789");
    if (point == std::string_view::npos || text[point] != '.') return {name};

    int number = 0;
    const auto read = std::from_chars(text.data() + point + 1, text.data() + text.size(), number);
    // Also catches "Optim.", which has no digits to read, and numbers too large for an int. The
    // largest int is refused because Next adds one to it.
    if (read.ec != std::errc() || number == std::numeric_limits<int>::max()) return {name};
    return {text.substr(0, point), number};
}

ZEFUnicodeString Unquoted(const ZEFUnicodeString& name) {
    return ZEFDruValueServices::RemoveBackQuotes(name);
}

ZEFUnicodeString ShownName(const ZEFISpecObject_var& feature) {
    const ZEFIAlias_var alias = feature;
    return Unquoted(alias ? alias->GetAlias() : feature->GetDisplayName());
}

// Empty for a feature that is never renamed.
ZEFIParmPublisher_var FatherToNameUnder(const ZEFISpecObject_var& feature) {
    if (!feature || ZEFSpecIsClipSource(feature->GetFeatContainer())) return nullptr;
    return feature->GetFather();
}

template <class Interface>
std::vector<ZEFHandle<Interface>> Siblings(const ZEFISpecObject_var& feature,
                                           const ZEFIParmPublisher_var& father) {
    ZEFListValZEFISpecObject_var children;
    ZEFWParmPublisher::GetChildren(father.Get(), false, Interface::ClassName(), children);
    std::vector<ZEFHandle<Interface>> siblings;
    // The children can include the feature itself. It must be left out, or its own name would
    // count as taken.
    for (const ZEFISpecObject_var& child : children)
        if (const ZEFHandle<Interface> sibling = child; sibling && sibling != feature)
            siblings.push_back(sibling);
    return siblings;
}

ZEFListValZEFUnicodeString ShownNamesOfSiblings(const ZEFISpecObject_var& feature,
                                                const ZEFIParmPublisher_var& father) {
    ZEFListValZEFUnicodeString names;
    for (const ZEFISpecObject_var& sibling : Siblings<ZEFISpecObject>(feature, father))
        names.Append(ShownName(sibling));
    return names;
}

// The names of the siblings that are of the feature's own kind.
ZEFListValZEFUnicodeString TakenNames(const ZEFISpecObject_var& feature,
                                      const ZEFIParmPublisher_var& father) {
    ZEFListValZEFUnicodeString names;
    // The order of these tests matches that in Rename. A feature that answers several interfaces
    // is thus compared by the same kind of name that it is later given.
    if (ZEFAnswers<ZEFIDruParm>(feature)) {
        for (const ZEFIDruParm_var& sibling : Siblings<ZEFIDruParm>(feature, father)) {
            // Each sibling contributes two names, since Rename may set either a parameter's name
            // or its role.
            names.Append(Unquoted(sibling->RelativeName(father)));
            names.Append(Unquoted(sibling->Role()));
        }
    } else if (ZEFAnswers<ZEFIDruNaming>(feature)) {
        for (const ZEFIDruNaming_var& sibling : Siblings<ZEFIDruNaming>(feature, father))
            names.Append(Unquoted(sibling->GetName()));
    } else {
        names = ShownNamesOfSiblings(feature, father);
    }
    return names;
}

// Goes one above the highest number in use and does not fill gaps: with "Optim", "Optim.2" and
// "Optim.7" taken, the base "Optim" gives "Optim.8".
ZEFUnicodeString NextFreeName(const ZEFUnicodeString& base,
                              const ZEFListValZEFUnicodeString& taken) {
    NumberedName highest = {base};
    for (const ZEFUnicodeString& name : taken)
        if (const NumberedName other = Split(name); other.base == base)
            highest.number = std::max(highest.number, other.number);
    return highest.Next();
}

void Rename(const ZEFISpecObject_var& feature, const ZEFUnicodeString& name) {
    if (const ZEFIDruParm_var parameter = feature) {
        if (parameter->IsNamed())
            parameter->Rename(name);
        else
            parameter->SetInternalRole(name);
    } else if (const ZEFIDruNaming_var naming = feature) {
        naming->SetName(name);
    } else if (const ZEFIAlias_var alias = feature) {
        alias->SetAlias(name);
    }
}

}  // namespace

void UpdateOptimCreationName(const ZEFISpecObject_var& feature) {
    const ZEFIParmPublisher_var father = FatherToNameUnder(feature);
    if (!father || !ZEFAnswers<ZEFIAlias>(feature)) return;

    const ZEFListValZEFUnicodeString taken = ShownNamesOfSiblings(feature, father);
    for (ZEFUnicodeString alias = ShownName(feature); taken.Contains(alias);) {
        // The number is raised in the feature's name, but the test is on its shown name, which is
        // read again each time. With "Optim.1" and "Optim.2" taken, a feature called "Optim.1"
        // passes through "Optim.2" and ends as "Optim.3".
        ZEFFelSetName(feature, Split(feature->GetName()).Next());
        // An alias that was set by hand does not follow the name.
        const ZEFUnicodeString before = std::exchange(alias, ShownName(feature));
        // Without this exit the loop would never end for a fixed alias that is taken.
        if (alias == before) return;
    }
}

void UpdatePastedObjectName(const ZEFISpecObject_var& feature, const ZEFUnicodeString& name) {
    const ZEFIParmPublisher_var father = FatherToNameUnder(feature);
    if (!father || name.IsNull()) return;

    const ZEFListValZEFUnicodeString taken = TakenNames(feature, father);
    ZEFUnicodeString freeName = Unquoted(name);
    if (!taken.Contains(freeName)) return;
    while (taken.Contains(freeName)) freeName = NextFreeName(Split(freeName).base, taken);
    // One pass of the loop is normally enough. If "Optim.2147483646" and "Optim.2147483647" are
    // both taken, the first pass yields the latter, which Split treats as its own base, and the
    // second yields "Optim.2147483647.1".
    Rename(feature, freeName);
}
