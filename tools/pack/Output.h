#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/pack/Source.h"

namespace pack {

// Replaces a file in one step, without waiting for the disk: everything written here can be made again.
[[nodiscard]] bool replaceFile(const std::string& path, const std::string& bytes);

// The packed folder. Nothing in it changes before `commit`. A manifest there keeps each file's stamp, which tells what
// it was made from.
class Output {
public:
    struct Changes {
        int written = 0, removed = 0;
    };

    explicit Output(std::string folder);

    // Stamped with a digest of the bytes, unless a stamp is given. A path may be added once.
    void add(const Place& origin, const std::string& path, std::string bytes, std::string stamp = {});
    // Whether an earlier run wrote files with that stamp, and they are all still there.
    bool holds(const std::string& stamp) const;
    // Adds those files as they are.
    void keep(const Place& origin, const std::string& stamp);
    bool contains(const std::string& path) const { return m_files.contains(path); }
    // Every path added so far, in order, and what each will hold.
    std::vector<std::string> paths() const;
    std::string bytesOf(const std::string& path) const;

    // Writes what changed, and removes what an earlier run wrote and this one did not add.
    Changes commit() const;

private:
    struct File {
        Place origin;
        std::string stamp;
        std::optional<std::string> bytes;  // nothing when the folder has it already
    };

    void insert(const std::string& path, File file);
    bool isOnDisk(const std::string& path) const;
    void write(const std::string& path, const std::string& bytes) const;

    std::string m_folder;
    std::map<std::string, std::string> m_earlierStamps;
    std::map<std::string, std::vector<std::string>> m_earlierPaths;
    std::map<std::string, File> m_files;
};

}  // namespace pack
