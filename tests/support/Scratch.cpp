/*
 * Reads test data and gives each test a temporary directory that is deleted with its object. Paths
 * are kept as UTF-8 strings and pass through AsPath before they reach the file system.
 */
#include "tests/support/Scratch.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

namespace {

fs::path AsPath(const std::string& utf8) {
    // The char8_t string marks the bytes as UTF-8; a plain string would be read in the platform's
    // native encoding.
    return std::u8string(utf8.begin(), utf8.end());
}

}  // namespace

std::string DataDirectory() {
    return PELMARIX_DATA_DIR;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(AsPath(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

ScratchDirectory::ScratchDirectory() {
    std::random_device random;
    fs::path path;
    do {
        // create_directory answers false for a directory that exists, so a name already taken
        // leads to another draw.
        path = fs::temp_directory_path() / ("pelmarix-" + std::to_string(random()));
    } while (!fs::create_directory(path));
    const std::u8string utf8 = path.generic_u8string();
    _path.assign(utf8.begin(), utf8.end());
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(AsPath(_path), ignored);
}

std::string ScratchDirectory::Write(std::string_view name, std::string_view bytes) const {
    std::string path = Path(name);
    fs::create_directories(AsPath(path).parent_path());
    fs::remove(AsPath(path));  // Some file systems flush a file that is truncated and rewritten.
    std::ofstream(AsPath(path), std::ios::binary) << bytes;
    return path;
}
