#include "scripting/ScriptFiles.h"

#include <filesystem>
#include <fstream>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace {

bool isWithin(const fs::path& path, const fs::path& folder) {
    auto [end, at] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end() || (end->empty() && std::next(end) == folder.end());
}

fs::path resolved(const std::string& path) {
    std::error_code error;
    fs::path full = fs::weakly_canonical(path, error);
    return error ? fs::path() : full;
}

bool isWritable(const fs::path& path) {
    const std::string folder = engine::FileUtils::shared().getWritablePath();
    return !folder.empty() && isWithin(path, resolved(folder));
}

bool isOnSearchPath(const fs::path& path) {
    const engine::FileUtils& files = engine::FileUtils::shared();
    const std::string root = files.getContentRoot();
    for (const std::string& folder : files.getSearchPaths()) {
        fs::path base = resolved(folder.starts_with('/') ? folder : root + folder);
        if (!base.empty() && isWithin(path, base)) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> readScriptFile(const std::string& name) {
    const std::string found = engine::FileUtils::shared().fullPathForFilename(name);
    if (!found.starts_with('/')) return std::nullopt;  // not on the search paths
    fs::path path = resolved(found);
    if (path.empty()) return std::nullopt;
    if (!isWritable(path) && !isOnSearchPath(path)) {
        engine::logWarning("a script may not read {}", name);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> copyIntoWritable(const std::string& source, const std::string& destination) {
    std::optional<std::string> bytes = readScriptFile(source);
    if (!bytes || bytes->empty()) return std::nullopt;
    fs::path target = resolved(engine::FileUtils::shared().getWritablePath() + destination);
    if (target.empty() || !isWritable(target) || fs::is_directory(target)) {
        engine::logWarning("a script may not write {}", destination);
        return std::nullopt;
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()))) return std::nullopt;
    return target.string();
}
