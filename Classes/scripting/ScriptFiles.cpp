/*
 * Reads whole files for scripts and copies them into the writable folder. Both functions resolve a
 * name to a path first and then ask the engine about that resolved path, which is also the one
 * opened. The copy gets its bytes through the read function, so its source passes the same read
 * test before its target is tested for writing.
 */
#include "scripting/ScriptFiles.h"

#include <filesystem>
#include <fstream>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/script/ScriptPaths.h"

namespace fs = std::filesystem;

std::optional<std::string> readScriptFile(const std::string& name) {
    const std::string found = engine::FileUtils::shared().fullPathForFilename(name);
    if (!found.starts_with('/')) return std::nullopt;  // not on the search paths
    fs::path path = engine::resolvedScriptPath(found);
    if (path.empty()) return std::nullopt;
    if (!engine::mayScriptRead(path)) {
        engine::logWarning("a script may not read {}", name);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> copyIntoWritable(const std::string& source, const std::string& destination) {
    std::optional<std::string> bytes = readScriptFile(source);
    // An empty source counts as a failure here, before the target is opened, since opening it with
    // `trunc` would already empty an existing copy.
    if (!bytes || bytes->empty()) return std::nullopt;
    fs::path target = engine::resolvedScriptPath(engine::FileUtils::shared().getWritablePath() + destination);
    if (!engine::mayScriptWrite(target) || fs::is_directory(target)) {
        engine::logWarning("a script may not write {}", destination);
        return std::nullopt;
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()))) return std::nullopt;
    return target.string();
}
