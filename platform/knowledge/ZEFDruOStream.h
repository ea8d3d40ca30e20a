// Where the knowledge language writes its traces: standard output, in UTF-8.
#pragma once

#include <platform/Export.h>
#include <platform/text/ZEFUnicodeString.h>

class PLATFORM_EXPORT ZEFDruOStream {
public:
    static ZEFDruOStream out;

    ZEFDruOStream& operator<<(const ZEFUnicodeString& text);
    ZEFDruOStream& operator<<(ZEFDruOStream& (*manipulator)(ZEFDruOStream&)) {
        return manipulator(*this);
    }
};

// Ends the line and flushes it.
PLATFORM_EXPORT ZEFDruOStream& myendl(ZEFDruOStream& stream);
