// Files for tests. Paths are in UTF-8 and use forward slashes.
#pragma once

#include <string>
#include <string_view>

// The project's data/, with catalogs/ and messages/ in it.
std::string DataDirectory();

// The bytes of a file; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// A new, empty directory that goes with all it holds.
class ScratchDirectory {
public:
    ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory();

    const std::string& Path() const { return _path; }
    std::string Path(std::string_view name) const { return _path + '/' + std::string(name); }

    // Writes the bytes as they are, making the folders on the way, and answers the file's path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const { return ReadWholeFile(Path(name)); }

private:
    std::string _path;
};
