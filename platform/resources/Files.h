// Paths, directories and whole files. Paths are UTF-8, and the directories of a search path are
// separated by ";" on every system. Nothing here throws for a failure of the file system.
#pragma once

#include <platform/component/Result.h>
#include <platform/text/ZEFUnicodeString.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// To and from the form that the standard library opens.
PLATFORM_EXPORT std::filesystem::path ZEFNativePath(std::string_view path);
PLATFORM_EXPORT std::string ZEFPathText(const std::filesystem::path& path);

// The path of an entry of a directory.
PLATFORM_EXPORT std::string ZEFMakePath(std::string_view directory, std::string_view name);

// The path of the first file of that name along a search path. A name that holds a path separator
// finds nothing, so it cannot lead out of those directories.
PLATFORM_EXPORT std::optional<std::string> ZEFFindPath(std::string_view name,
                                                       std::string_view searchPath);

// The names in a directory, sorted; none when it cannot be read.
PLATFORM_EXPORT std::vector<std::string> ZEFReadDirectory(std::string_view directory);

// Replaces each ${NAME} by the value of that environment variable. E_FAIL, with the text unchanged,
// when one is not set or a brace is not closed.
PLATFORM_EXPORT HRESULT ZEFExpandString(ZEFUnicodeString& text);

// The absolute path, with variables expanded and links followed; nothing when it does not exist.
PLATFORM_EXPORT std::optional<std::string> ZEFGetRealPath(std::string_view path);

// The bytes of a regular file; nothing when it cannot be read to its end.
PLATFORM_EXPORT std::optional<std::string> ZEFReadFile(std::string_view path);

// Replaces a file's content as a whole, or answers E_FAIL and leaves the old file as it was.
PLATFORM_EXPORT HRESULT ZEFSaveFile(std::string_view path, std::string_view bytes);
