/*
 * Holds one targeted release for the whole process and orders release names by the runs of digits
 * in them. Setting an empty name ends the targeting.
 */
#include <platform/structure/VersionManagement.h>

#include <charconv>
#include <limits>
#include <vector>

namespace {

ZEFUnicodeString& TargetedVersion() {
    // Never deleted, so the name can still be read while other static objects are destroyed.
    static auto* const release = new ZEFUnicodeString();
    return *release;
}

// "MORVAQ2R17" gives {2, 17}; letters only separate the numbers.
std::vector<unsigned> NumbersIn(std::string_view name) {
    std::vector<unsigned> numbers;
    const char* const end = name.data() + name.size();
    for (const char* at = name.data(); at != end;) {
        // A number that does not fit is skipped whole and leaves the largest value.
        unsigned number = std::numeric_limits<unsigned>::max();
        const char* const after = std::from_chars(at, end, number).ptr;
        if (after != at) numbers.push_back(number);
        at = after != at ? after : at + 1;
    }
    return numbers;
}

}  // namespace

bool VersionManagement::IsZefback() {
    return !TargetedVersion().IsNull();
}

ZEFUnicodeString VersionManagement::GetTargetedVersion() {
    return TargetedVersion();
}

void VersionManagement::SetTargetedVersion(const ZEFUnicodeString& release) {
    TargetedVersion() = release;
}

int VersionManagement::Compare(const ZEFUnicodeString& a, const ZEFUnicodeString& b) {
    const std::vector<unsigned> first = NumbersIn(a.View());
    const std::vector<unsigned> second = NumbersIn(b.View());
    // Vectors compare element by element, and a shorter one comes before its own extension. Names
    // without digits are equal.
    return first < second ? -1 : second < first ? 1 : 0;
}
