// A path of names that leads from a feature to another object. The names are joined by backslashes.
// Each leading ".." starts one father higher; a leading "?" starts from the nearest ancestor that
// knows the first name.
#pragma once

#include <platform/features/ZEFISpecObject.h>

namespace zef {

class RelativePath {
public:
    explicit RelativePath(const ZEFUnicodeString& text);

    // What the path leads to, or else the parameter of its last name in the first parameter set of
    // the container; null when there is neither.
    ZEFBaseUnknown_var Follow(const ZEFISpecObject_var& start) const;

private:
    static constexpr int kFirstThatKnows = -1;

    ZEFISpecObject_var Climb(ZEFISpecObject_var feature) const;

    int _aggregationLevel = 0;          // How many fathers to climb, or kFirstThatKnows.
    ZEFListValZEFUnicodeString _names;  // Never empty.
};

}  // namespace zef
