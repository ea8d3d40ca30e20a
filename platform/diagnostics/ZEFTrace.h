// A named channel of lines for developers. It writes to standard error while the environment
// variable of its name is set.
#pragma once

#include <platform/Export.h>

#include <string_view>

class PLATFORM_EXPORT ZEFTrace {
public:
    constexpr explicit ZEFTrace(const char* name) : _name(name) {}

    bool IsActive() const;

    // Writes the text as it stands, then a line feed.
    void PrintLine(std::string_view text) const;

private:
    const char* _name;
};
