/*
 * Converts UTF-8 paths to and from the system's form, and finds, lists, reads and replaces files.
 * What touches the file system goes through ZEFNativePath and takes errors as codes, which end as
 * empty results or E_FAIL. Saving follows links to the real target, writes a draft in the same
 * directory, flushes and closes it, and only then moves it over the target, so a save that fails
 * earlier has changed nothing but its draft.
 */
#include <platform/component/ScopeExit.h>
#include <platform/resources/Environment.h>
#include <platform/resources/Files.h>
#include <platform/text/Pieces.h>

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>

namespace fs = std::filesystem;

namespace {

constexpr int kNoFile = -1;
constexpr int kMaxDrafts = 1000;
// Bounds the chain, so that links leading to each other in a circle cannot hold FollowLinks
// forever.
constexpr int kMaxLinks = 40;
// One call moves at most 1 MiB, so the casts to unsigned below cannot cut a larger size.
constexpr std::size_t kMaxTransfer = 1 << 20;

#ifdef _WIN32

// Without O_BINARY the runtime would turn CR LF into LF, and the bytes would not be those of the
// file.
int OpenToRead(const fs::path& path) {
    return _wopen(path.c_str(), O_RDONLY | O_BINARY);
}

int OpenNew(const fs::path& path) {
    return _wopen(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_BINARY, S_IREAD | S_IWRITE);
}

bool FlushToDisk(int file) {
    return _commit(file) == 0;
}

bool MoveOver(const fs::path& source, const fs::path& target) {
    return MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

#else

int OpenToRead(const fs::path& path) {
    return open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

// O_EXCL makes this fail with EEXIST when the name is taken, which OpenDraft relies on to try the
// next one.
int OpenNew(const fs::path& path) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

bool FlushToDisk(int file) {
    return fsync(file) == 0;
}

// The rename is one step: whoever opens the target gets the old file or the new one, whole. Both
// paths must be on one file system, hence a draft beside the target.
bool MoveOver(const fs::path& source, const fs::path& target) {
    return rename(source.c_str(), target.c_str()) == 0;
}

#endif

// Creates a file beside the target, under a name that no other has.
int OpenDraft(const fs::path& target, fs::path& draft) {
    for (int number = 0; number < kMaxDrafts; ++number) {
        draft = target.parent_path() / (".saving-" + std::to_string(number));
        const int file = OpenNew(draft);
        // Only a taken name is worth another number; other failures end the search. If an
        // interrupted save left .saving-0 behind, this one uses .saving-1.
        if (file != kNoFile || errno != EEXIST) return file;
    }
    return kNoFile;
}

// The size is only a guess: the file may be changing.
std::optional<std::string> ReadAll(int file, std::size_t size) {
    std::string bytes(size + 1, '\0');  // One more, to meet the end without growing.
    for (std::size_t filled = 0;;) {
        // For a size of 10 the buffer has 11 bytes: after 10 are read, the next call has room for
        // 1 and gets 0, the end. If the file grew and filled all 11, the buffer doubles to 22. It
        // is never empty, so doubling always makes room.
        if (filled == bytes.size()) bytes.resize(2 * filled);
        const auto room = static_cast<unsigned>(std::min(bytes.size() - filled, kMaxTransfer));
        const auto count = read(file, bytes.data() + filled, room);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        if (count == 0) {
            bytes.resize(filled);
            return bytes;
        }
        filled += static_cast<std::size_t>(count);
    }
}

bool WriteAll(int file, std::string_view bytes) {
    // A write may take fewer bytes than offered, so the view shrinks by what was taken until
    // nothing is left.
    while (!bytes.empty()) {
        const auto size = static_cast<unsigned>(std::min(bytes.size(), kMaxTransfer));
        const auto written = write(file, bytes.data(), size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // Flushed before the caller moves the draft; otherwise a crash could leave the target's name
    // on a file whose bytes never reached the disk.
    return FlushToDisk(file);
}

// A link stays a link: the file that it leads to is the one to replace.
fs::path FollowLinks(fs::path path) {
    std::error_code error;
    // A relative link counts from its own directory: /a/b leading to c gives /a/c. An absolute one
    // replaces the whole path. After 40 links the result may still be a link, which ZEFSaveFile
    // refuses because it is not a regular file.
    for (int links = 0; links < kMaxLinks && fs::is_symlink(path, error); ++links)
        path = path.parent_path() / fs::read_symlink(path, error);
    return path;
}

// A rename needs rights to the directory, not to the file, so a write-protected file has to be
// refused here.
bool MayReplace(const fs::file_status& old) {
    return fs::is_regular_file(old) &&
           (old.permissions() & fs::perms::owner_write) != fs::perms::none;
}

}  // namespace

fs::path ZEFNativePath(std::string_view path) {
    // The system would stop at a NUL, and so open another file than the one named.
    if (path.find('\0') != std::string::npos) return {};
#ifdef _WIN32
    const std::u16string wide = ZEFUnicodeString(path).ToWide();
    return std::wstring(wide.begin(), wide.end());
#else
    return path;
#endif
}

std::string ZEFPathText(const fs::path& path) {
#ifdef _WIN32
    const std::u16string wide(path.native().begin(), path.native().end());
    return std::string(ZEFUnicodeString(wide).View());
#else
    return path.native();
#endif
}

std::string ZEFMakePath(std::string_view directory, std::string_view name) {
    std::string path(directory);
    if (!path.empty()) path += static_cast<char>(fs::path::preferred_separator);
    return path.append(name);
}

std::optional<std::string> ZEFFindPath(std::string_view name, std::string_view searchPath) {
    if (name.find_first_of("/\\") != std::string::npos) return std::nullopt;
    std::optional<std::string> found;
    ZEFForEachPiece(searchPath, ';', [&](std::string_view directory) {
        std::string path = ZEFMakePath(directory, name);
        std::error_code error;
        // The callback cannot stop the walk, so later directories are skipped by testing `found`
        // first.
        if (!found && fs::is_regular_file(ZEFNativePath(path), error)) found = std::move(path);
    });
    return found;
}

std::vector<std::string> ZEFReadDirectory(std::string_view directory) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(ZEFNativePath(directory), error), end; !error && entry != end;
         entry.increment(error))
        names.push_back(ZEFPathText(entry->path().filename()));
    // The system lists entries in no particular order.
    std::sort(names.begin(), names.end());
    return names;
}

HRESULT ZEFExpandString(ZEFUnicodeString& text) {
    std::string expanded;
    std::string_view rest = text.View();
    // In "a${X}b" the name is the 1 character from offset 3. The value goes to `expanded`, not
    // back into `rest`, so a "${" within a value is not expanded.
    for (std::size_t start = rest.find("${"); start != std::string::npos; start = rest.find("${")) {
        const std::size_t end = rest.find('}', start);
        if (end == std::string::npos) return E_FAIL;
        const std::string name(rest.substr(start + 2, end - start - 2));
        const std::optional<std::string> value = ZEFGetEnv(name.c_str());
        if (!value) return E_FAIL;
        expanded.append(rest.substr(0, start)).append(*value);
        rest.remove_prefix(end + 1);
    }
    // `rest` looks into `text`, which therefore may change only here, after the last piece is
    // copied.
    text = expanded.append(rest);
    return S_OK;
}

std::optional<std::string> ZEFGetRealPath(std::string_view path) {
    ZEFUnicodeString expanded = path;
    if (FAILED(ZEFExpandString(expanded)) || expanded.IsNull()) return std::nullopt;
    std::error_code error;
    const fs::path real = fs::canonical(ZEFNativePath(expanded.View()), error);
    if (error) return std::nullopt;
    return ZEFPathText(real);
}

std::optional<std::string> ZEFReadFile(std::string_view path) {
    const fs::path native = ZEFNativePath(path);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(native, error);  // Fails unless it is a regular file.
    const int file = error ? kNoFile : OpenToRead(native);
    if (file == kNoFile) return std::nullopt;
    const ZEFScopeExit closeFile([file] { close(file); });
    return ReadAll(file, size);
}

HRESULT ZEFSaveFile(std::string_view path, std::string_view bytes) {
    const fs::path target = FollowLinks(ZEFNativePath(path));
    std::error_code error;
    const fs::file_status old = fs::symlink_status(target, error);
    // A path with a NUL has become empty by now, so it has no file name and fails here.
    if (!target.has_filename() || (fs::exists(old) && !MayReplace(old))) return E_FAIL;

    fs::path draft;
    const int file = OpenDraft(target, draft);
    if (file == kNoFile) return E_FAIL;
    // The draft was created with default permissions; it takes over those of the file it replaces.
    if (fs::exists(old)) fs::permissions(draft, old.permissions(), error);
    const bool written = WriteAll(file, bytes);
    // The order matters: the file is closed even when writing failed, and the move happens only
    // after both succeeded.
    if (close(file) == 0 && written && MoveOver(draft, target)) return S_OK;
    fs::remove(draft, error);
    return E_FAIL;
}
