// The calls that led to the construction of this object.
#pragma once

#include <platform/Export.h>

#include <vector>

class PLATFORM_EXPORT ZEFStackTrace {
public:
    ZEFStackTrace();

    // Writes one line for each call to standard error, innermost first.
    void Print() const;

private:
    std::vector<void*> _frames;
};
