/*
 * Loads the whole file in Open and then cuts lines from memory, with `_position` marking the start
 * of the next.
 */
#include <platform/resources/Files.h>
#include <platform/resources/ZEFVutTextFileReader.h>

#include <algorithm>

HRESULT ZEFVutTextFileReader::Open(std::string_view path) {
    _content = ZEFReadFile(path);
    _position = 0;
    return _content ? S_OK : E_FAIL;
}

HRESULT ZEFVutTextFileReader::ReadLine(std::string& line) {
    line.clear();
    if (!_content) return E_FAIL;
    if (_position >= _content->size()) return S_FALSE;

    // Without a line feed, find gives npos, the largest value, so the minimum is the content's
    // end. "a\n" gives one line, not a second empty one.
    const std::size_t end = std::min(_content->find('\n', _position), _content->size());
    line.assign(*_content, _position, end - _position);
    if (line.find('\r') != std::string::npos) std::erase(line, '\r');  // Searching is faster.
    _position = end + 1;
    return S_OK;
}
