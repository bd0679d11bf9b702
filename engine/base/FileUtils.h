#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Finds the game's files by name along the search paths. Safe on any thread.
class FileUtils {
public:
    static FileUtils& shared();

    // Where the packed content lies; relative search paths start here.
    void setContentRoot(std::string folder);
    std::string getContentRoot() const;
    // Creates the folder.
    void setWritablePath(std::string folder);
    std::string getWritablePath() const;

    // At first only "", the content root itself.
    std::vector<std::string> getSearchPaths() const;
    void setSearchPaths(std::vector<std::string> folders);
    void addSearchPath(std::string folder);

    // An absolute name, or one that is not found, comes back unchanged. Found names are cached.
    std::string fullPathForFilename(const std::string& name) const;
    void purgeCachedEntries();

    bool isFileExist(const std::string& name) const;
    std::optional<std::string> getFileData(const std::string& name) const;

private:
    mutable std::mutex m_mutex;
    std::string m_contentRoot, m_writablePath;
    std::vector<std::string> m_searchPaths{""};
    mutable std::unordered_map<std::string, std::string> m_found;
};

}  // namespace engine
