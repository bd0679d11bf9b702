#pragma once

#include <unistd.h>

#include <string>

// File system calls by full path; true means success. Safe on any thread.
class FileUtil {
public:
    static bool access(const std::string& path, int mode = F_OK);
    // Also true when the folder exists.
    static bool mkdir(const std::string& path);
    // Creates every folder that ends before a slash or backslash: given a file's path, its parents.
    static bool builddir(std::string path);
    static bool rename(const std::string& from, const std::string& to);
    static bool remove(const std::string& path);
    // Removes a file, or a folder with all that is in it, up to the first failure. A link is removed, never followed.
    static bool removeDirectory(std::string path);
};
