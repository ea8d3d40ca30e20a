// The release for which documents are being saved.
#pragma once

#include <platform/text/ZEFUnicodeString.h>

class PLATFORM_EXPORT VersionManagement {
public:
    // Whether saves target an older release.
    static bool IsZefback();

    // The name of that release, such as "MORVAQ2R17"; empty for the current one.
    static ZEFUnicodeString GetTargetedVersion();
    static void SetTargetedVersion(const ZEFUnicodeString& release);

    // -1, 0 or 1. Releases are ordered by the numbers in their names, so R9 comes before R11.
    static int Compare(const ZEFUnicodeString& a, const ZEFUnicodeString& b);
};
