// Reads a text file line by line.
#pragma once

#include <platform/Export.h>
#include <platform/component/Result.h>

#include <optional>
#include <string>
#include <string_view>

class PLATFORM_EXPORT ZEFVutTextFileReader {
public:
    // E_FAIL when the file cannot be read.
    HRESULT Open(std::string_view path);

    // The next line, without its line feed and carriage returns; the last needs no line feed.
    // S_FALSE at the end of the file and E_FAIL when none is open, both with an empty line.
    HRESULT ReadLine(std::string& line);

private:
    std::optional<std::string> _content;
    std::size_t _position = 0;
};
