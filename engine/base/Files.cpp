/*
 * Reads and writes whole files through POSIX descriptors, and handles the paths around them. A
 * write goes to a copy beside the target, which is renamed over it once complete; the name of that
 * copy is a format shared by `writeFileAtomically` and `copiedFile`, so the two must change
 * together. Failures come back as an empty optional or false, except in `executableFolder` and the
 * constructor of `TemporaryFolder`, which throw.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Text.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

bool writeAll(int file, std::string_view bytes) {
    // One call may write only part, so the rest is tried again. An interrupted call is repeated,
    // and a call that writes nothing counts as failure, which keeps the loop from spinning.
    while (!bytes.empty()) {
        ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool readAll(int file, std::string& bytes) {
    struct stat status;
    // Checked on the open descriptor, so the type and the size belong to the very file that is
    // read.
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return false;
    bytes.resize(status.st_size);
    for (std::size_t done = 0; done < bytes.size();) {
        ssize_t count = read(file, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        // Zero means that the file shrank after its size was taken. Bytes added since then are not
        // read.
        if (count <= 0) return false;
        done += count;
    }
    return true;
}

// The name of the file whose copy, as `writeFileAtomically` names them, this is, or nothing.
std::optional<std::string> copiedFile(std::string_view name) {
    if (!name.ends_with(".tmp")) return {};
    name.remove_suffix(4);
    const std::size_t dot = name.rfind('.');
    // "a.json.123.tmp" is by now "a.json.123" and gives "a.json". A name with nothing before the
    // last dot, or nothing after it, is no such copy.
    if (dot == 0 || dot == name.npos || dot + 1 == name.size()) return {};
    const std::string_view thread = name.substr(dot + 1);
    if (!std::ranges::all_of(thread, [](char c) { return c >= '0' && c <= '9'; })) return {};
    return std::string(name.substr(0, dot));
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    // Without O_NONBLOCK, opening a pipe that has no writer would hang here before `readAll` could
    // refuse it.
    int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) return std::nullopt;
    std::string bytes;
    bool complete = readAll(file, bytes);
    close(file);
    return complete ? std::optional(std::move(bytes)) : std::nullopt;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, FileAccess access) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    // In the same folder, because a rename cannot cross file systems. The thread's id keeps
    // threads that write the same path at once off each other's copy.
    std::string temporary = fmt::format("{}.{}.tmp", path, gettid());
    // A leftover under the same name would make the exclusive open below fail.
    unlink(temporary.c_str());
    mode_t mode = access == FileAccess::kOwnerOnly ? 0600 : 0666;
    int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0) return false;
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    bool written = writeAll(file, bytes) && fdatasync(file) == 0;
    // `close` comes first in the condition so that the descriptor is released even when the write
    // failed.
    if (close(file) == 0 && written && rename(temporary.c_str(), path.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

void removeTemporaryCopies(const std::string& path) {
    const fs::path given(path);
    const std::string file = given.filename().string();  // none for a folder
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(given.parent_path(), error)) {
        // With a folder's path `file` is empty, and copies of any file match.
        if (auto original = copiedFile(entry.path().filename().string());
            original && (file.empty() || *original == file))
            fs::remove(entry.path(), error);
    }
}

std::optional<std::string> joinInside(std::string_view root, std::string_view name) {
    // The explicit length of 2 keeps the zero byte in the set; a plain literal would end before
    // it.
    if (name.empty() || name.front() == '/' || name.find_first_of(std::string_view("\\\0", 2)) != name.npos) return {};
    for (const std::string& step : split(name, '/')) {
        // Only a whole step counts, so "a..b/c" passes.
        if (step == "..") return {};
    }
    return fmt::format("{}{}{}", root, root.empty() || root.ends_with('/') ? "" : "/", name);
}

std::string executableFolder() { return fs::read_symlink("/proc/self/exe").parent_path().string() + "/"; }

TemporaryFolder::TemporaryFolder() : m_path(fs::temp_directory_path() / "tarv-XXXXXX") {
    // `mkdtemp` replaces the X's in place, so `m_path` then holds the real name. The slash is
    // added afterwards because the X's must come last.
    if (!mkdtemp(m_path.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + m_path);
    m_path += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

}  // namespace engine
