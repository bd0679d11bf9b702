/*
 * Reads the content folder into memory and cuts sources into numbered lines. Paths are kept
 * relative to the feature's folder, so two features can bring the same path; tables join such
 * files, while Output refuses plain copies.
 */
#include "tools/pack/Source.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Text.h"

namespace pack {
namespace fs = std::filesystem;

std::vector<Source::Line> Source::lines() const {
    std::vector<Line> result;
    int number = 0;
    for (std::string& text : engine::split(bytes, '\n')) {
        // Counted before lines are skipped, so places match the file.
        ++number;
        if (text.ends_with('\r')) text.pop_back();
        // The untrimmed text is kept, as tabs at the end may stand for empty table fields.
        if (!engine::trim(text).empty() && !text.starts_with('#')) result.push_back({at(number), std::move(text)});
    }
    return result;
}

std::vector<Source> readSources(const std::string& contentFolder) {
    std::vector<Source> sources;
    for (const auto& feature : fs::directory_iterator(contentFolder)) {
        if (!feature.is_directory()) continue;
        for (const auto& entry : fs::recursive_directory_iterator(feature)) {
            if (entry.is_directory() || entry.path().filename().string().starts_with('.')) continue;
            auto bytes = engine::readFile(entry.path());
            if (!bytes) Place{entry.path()}.fail("cannot be read");
            sources.push_back({entry.path(), entry.path().lexically_relative(feature), std::move(*bytes)});
        }
    }
    // Directories are listed in no fixed order; sorting makes table rows and messages come out the
    // same each time.
    std::ranges::sort(sources, {}, &Source::file);
    return sources;
}

void Problems::add(const std::string& message) {
    // Recipes of one range share a place and can fail with the same message.
    if (std::ranges::find(m_messages, message) == m_messages.end()) m_messages.push_back(message);
}

}  // namespace pack
