/*
 * Wraps file system calls so that they answer true or false, and adds two walks: one makes a
 * path's parent folders from the top down, the other deletes a tree from the leaves up.
 */
#include "utils/FileUtil.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <set>

bool FileUtil::access(const std::string& path, int mode) { return ::access(path.c_str(), mode) == 0; }

bool FileUtil::mkdir(const std::string& path) {
    std::error_code error;
    // A plain file of that name gives EEXIST too, so the folder test decides.
    return ::mkdir(path.c_str(), 0777) == 0 || (errno == EEXIST && std::filesystem::is_directory(path, error));
}

bool FileUtil::builddir(std::string path) {
    std::ranges::replace(path, '\\', '/');
    // Starting at 1 skips the root's slash: "/a/b/c.txt" makes "/a" and "/a/b".
    for (std::size_t end = path.find('/', 1); end != std::string::npos; end = path.find('/', end + 1)) {
        if (!mkdir(path.substr(0, end))) return false;
    }
    return true;
}

bool FileUtil::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool FileUtil::remove(const std::string& path) { return std::remove(path.c_str()) == 0; }

bool FileUtil::removeDirectory(std::string path) {
    // A trailing slash would make the system follow a link.
    while (path.size() > 1 && path.back() == '/') path.pop_back();

    struct stat status;
    if (lstat(path.c_str(), &status) != 0) return false;
    if (S_ISDIR(status.st_mode)) {
        // Collected first, so that nothing is deleted while the folder is being read. If reading
        // stops early, the final remove fails on what is left.
        std::set<std::string> entries;
        std::error_code error;
        for (std::filesystem::directory_iterator entry(path, error), end; !error && entry != end;
             entry.increment(error)) {
            entries.insert(entry->path());
        }
        if (!std::ranges::all_of(entries, removeDirectory)) return false;
    }
    return remove(path);
}
