/*
 * Decides which files scripts may read or write by comparing resolved paths, component by
 * component, with allowed folders that are resolved in the same way. Whatever may be written may
 * also be read.
 */
#include "engine/script/ScriptPaths.h"

#include <algorithm>

#include "engine/base/FileUtils.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Whole components must match, so /a/bc is not within /a/b. A folder written /a/b/ ends in an
// empty component, which the second test lets differ from the path.
bool isWithin(const fs::path& path, const fs::path& folder) {
    auto [end, at] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end() || (end->empty() && std::next(end) == folder.end());
}

bool isOnSearchPath(const fs::path& path) {
    const FileUtils& files = FileUtils::shared();
    const std::string root = files.getContentRoot();
    for (const std::string& folder : files.getSearchPaths()) {
        fs::path base = resolvedScriptPath(folder.starts_with('/') ? folder : root + folder);
        // An empty base would match every path.
        if (!base.empty() && isWithin(path, base)) return true;
    }
    return false;
}

}  // namespace

fs::path resolvedScriptPath(const std::string& name) {
    std::error_code error;
    fs::path full = fs::weakly_canonical(name, error);
    return error ? fs::path() : full;
}

bool mayScriptWrite(const fs::path& resolved) {
    const std::string folder = FileUtils::shared().getWritablePath();
    return !resolved.empty() && !folder.empty() && isWithin(resolved, resolvedScriptPath(folder));
}

bool mayScriptRead(const fs::path& resolved) {
    return !resolved.empty() && (mayScriptWrite(resolved) || isOnSearchPath(resolved));
}

}  // namespace engine
