/*
 * Turns a file's name into a full path by trying the search folders in order, and remembers each
 * hit. `isFileExist` and `getFileData` build on `fullPathForFilename` and read a leading slash in
 * its result as "found". One mutex guards the folders and the cache, and the getters return copies
 * so that nothing is read outside it. The content root has to be set before relative folders can
 * give such a path.
 */
#include "engine/base/FileUtils.h"

#include <sys/stat.h>

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Empty stays empty: a lone "/" would turn the content root's own entry into the root of the file
// system.
std::string asFolder(std::string path) { return path.empty() || path.ends_with('/') ? path : path + '/'; }

// Resolves against the working directory and tidies the path: "/data/./game" becomes
// "/data/game/".
std::string asAbsoluteFolder(const std::string& path) { return asFolder(fs::absolute(path).lexically_normal()); }

// A stat of its own: a filesystem path splits the name into its parts first, which took longer than the stat.
bool isFile(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

FileUtils& FileUtils::shared() {
    // Never destroyed, so code that runs during the program's exit can still use it.
    static auto& instance = *new FileUtils;
    return instance;
}

void FileUtils::setContentRoot(std::string folder) {
    std::lock_guard lock(m_mutex);
    m_contentRoot = asAbsoluteFolder(folder);
    // Cached paths were built from the old root.
    m_found.clear();
}

std::string FileUtils::getContentRoot() const {
    std::lock_guard lock(m_mutex);
    return m_contentRoot;
}

void FileUtils::setWritablePath(std::string folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) logError("cannot create the writable folder {}: {}", folder, error.message());
    // Taken only after the disk work, so that other threads' lookups do not wait for it.
    std::lock_guard lock(m_mutex);
    m_writablePath = asAbsoluteFolder(folder);
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard lock(m_mutex);
    return m_writablePath;
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard lock(m_mutex);
    return m_searchPaths;
}

void FileUtils::setSearchPaths(std::vector<std::string> folders) {
    std::lock_guard lock(m_mutex);
    m_searchPaths.clear();
    for (std::string& folder : folders) m_searchPaths.push_back(asFolder(std::move(folder)));
    m_found.clear();
}

void FileUtils::addSearchPath(std::string folder) {
    std::lock_guard lock(m_mutex);
    // The cache can stay: the new folder is searched last, so it cannot override an earlier hit,
    // and misses are not cached.
    m_searchPaths.push_back(asFolder(std::move(folder)));
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty() || name.starts_with('/')) return name;
    std::lock_guard lock(m_mutex);
    if (auto cached = m_found.find(name); cached != m_found.end()) return cached->second;
    for (const std::string& folder : m_searchPaths) {
        // With the root "/data/", the folder "ui/" and the name "a.png" give "/data/ui/a.png"; an
        // absolute folder leaves the root out.
        std::string path = (folder.starts_with('/') ? "" : m_contentRoot) + folder + name;
        if (isFile(path)) return m_found[name] = path;
    }
    return name;
}

void FileUtils::purgeCachedEntries() {
    std::lock_guard lock(m_mutex);
    m_found.clear();
}

bool FileUtils::isFileExist(const std::string& name) const {
    // An absolute name comes back from the lookup unchecked, so the disk is asked here.
    if (name.starts_with('/')) return isFile(name);
    // A name found along the search paths is remembered until the entries are purged.
    return fullPathForFilename(name).starts_with('/');
}

std::optional<std::string> FileUtils::getFileData(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    return path.starts_with('/') ? readFile(path) : std::nullopt;
}

}  // namespace engine
