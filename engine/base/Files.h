#pragma once

#include <optional>
#include <string>
#include <string_view>

// Plain files by their full paths; safe on any thread. A folder's path ends in "/".
namespace engine {

enum class FileAccess { kDefault, kOwnerOnly };

// Nothing when it is no readable regular file.
std::optional<std::string> readFile(const std::string& path);

// Creates missing folders, then replaces the file in one step: a failure or a crash leaves the old one whole.
[[nodiscard]] bool writeFileAtomically(const std::string& path, std::string_view bytes,
                                       FileAccess access = FileAccess::kDefault);

// Removes the copies that `writeFileAtomically` left when a process ended while writing: those of that file, or of
// every file in the folder for a folder's path. For a writer's start, before it writes there.
void removeTemporaryCopies(const std::string& path);

// `root` + `name`, or nothing when the name is empty, absolute, or holds "..", a backslash or a zero byte.
std::optional<std::string> joinInside(std::string_view root, std::string_view name);

std::string executableFolder();

// A new empty folder, removed with everything in it when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace engine
