/*
 * Collects the files of a run in memory and brings the folder into line with them in commit. The
 * constructor reads what the last run left in the manifest; add compares against that and holds on
 * to bytes just for files that have to be written, while keep takes files over without bytes. Both
 * go through insert, which refuses a path made twice. Callers ask holds before keep, and commit
 * comes after the last add.
 */
#include "tools/pack/Output.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "utils/Crypto.h"

namespace pack {
namespace fs = std::filesystem;
namespace {

constexpr const char* kManifest = ".manifest";

}  // namespace

bool replaceFile(const std::string& path, const std::string& bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    // The process id keeps processes that write the same path at once from sharing a temporary
    // file.
    std::string temporary = fmt::format("{}.{}.tmp", path, getpid());
    std::ofstream stream(temporary, std::ios::binary);
    stream << bytes;
    stream.close();
    // Closing first flushes the stream, so a full disk shows here and the old file stays as it
    // was.
    if (stream && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    fs::remove(temporary, error);
    return false;
}

Output::Output(std::string folder) : m_folder(std::move(folder) + "/") {
    for (const std::string& line : engine::split(engine::readFile(m_folder + kManifest).value_or(""), '\n')) {
        auto fields = engine::split(line, '\t');
        // A line whose path leaves the folder is dropped, since commit removes earlier paths that
        // were not added again.
        if (fields.size() != 2 || !engine::joinInside(m_folder, fields[1])) continue;
        m_earlierStamps[fields[1]] = fields[0];
        m_earlierPaths[fields[0]].push_back(fields[1]);
    }
}

void Output::add(const Place& origin, const std::string& path, std::string bytes, std::string stamp) {
    if (!engine::joinInside(m_folder, path)) origin.fail("{} lies outside the packed folder", path);
    if (stamp.empty()) stamp = md5(bytes);
    auto earlier = m_earlierStamps.find(path);
    // Equal stamps alone are not enough, as the file may have been deleted since.
    bool unchanged = earlier != m_earlierStamps.end() && earlier->second == stamp && isOnDisk(path);
    insert(path, {origin, stamp, unchanged ? std::nullopt : std::optional(std::move(bytes))});
}

bool Output::holds(const std::string& stamp) const {
    auto paths = m_earlierPaths.find(stamp);
    return paths != m_earlierPaths.end() &&
           std::ranges::all_of(paths->second, [this](const std::string& path) { return isOnDisk(path); });
}

void Output::keep(const Place& origin, const std::string& stamp) {
    for (const std::string& path : m_earlierPaths.at(stamp)) insert(path, {origin, stamp, std::nullopt});
}

void Output::insert(const std::string& path, File file) {
    if (contains(path)) file.origin.fail("{} is also made by {}", path, m_files.at(path).origin.text());
    m_files.emplace(path, std::move(file));
}

std::vector<std::string> Output::paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, file] : m_files) paths.push_back(path);
    return paths;
}

std::string Output::bytesOf(const std::string& path) const {
    const File& file = m_files.at(path);
    if (file.bytes) return *file.bytes;
    if (auto bytes = engine::readFile(m_folder + path)) return *bytes;
    throw std::runtime_error("cannot read " + m_folder + path);
}

bool Output::isOnDisk(const std::string& path) const { return fs::is_regular_file(m_folder + path); }

void Output::write(const std::string& path, const std::string& bytes) const {
    if (!replaceFile(m_folder + path, bytes)) throw std::runtime_error("cannot write " + m_folder + path);
}

Output::Changes Output::commit() const {
    Changes changes;
    for (const auto& [path, stamp] : m_earlierStamps) {
        if (!contains(path)) changes.removed += fs::remove(m_folder + path);
    }
    // The old stamps go first, so that none can vouch for a new file after an interrupted run.
    std::string manifest, unstamped;
    for (const auto& [path, file] : m_files) {
        manifest += fmt::format("{}\t{}\n", file.stamp, path);
        // The dash matches no digest, yet the paths stay listed, so the next run can still remove
        // files that it no longer makes.
        unstamped += fmt::format("-\t{}\n", path);
    }
    for (const auto& [path, file] : m_files) {
        if (!file.bytes) continue;
        // Happens just before the first file is written; a run that writes none goes straight to
        // the final manifest.
        if (changes.written++ == 0) write(kManifest, unstamped);
        write(path, *file.bytes);
    }
    write(kManifest, manifest);
    return changes;
}

}  // namespace pack
