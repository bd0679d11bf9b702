/*
 * Loads the whole file into a map, answers reads from that map, and rewrites the whole file when a
 * value changes. Values are kept as text: the typed setters format theirs and go through
 * setStringForKey, and the typed getters parse on each read.
 */
#include "engine/base/Settings.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

// The file has one "key=value" to a line.
std::string escape(const std::string& text) {
    // The percent sign goes first, or those added for the others would be escaped again: "a=50%"
    // becomes "a%3D50%25".
    return replaceAll(replaceAll(replaceAll(text, "%", "%25"), "\n", "%0A"), "=", "%3D");
}

std::string unescape(const std::string& text) {
    // The percent sign comes last here: a stored "%253D" must give "%3D", not "=".
    return replaceAll(replaceAll(replaceAll(text, "%3D", "="), "%0A", "\n"), "%25", "%");
}

}  // namespace

Settings& Settings::shared() {
    std::string path = FileUtils::shared().getWritablePath() + "settings";
    static auto& instance = *new Settings(path);
    // Assigned in place, so references handed out earlier then read the new folder's values.
    if (instance.m_path != path) instance = Settings(path);
    return instance;
}

Settings::Settings(std::string path) : m_path(std::move(path)) {
    removeTemporaryCopies(m_path);
    for (const std::string& line : split(readFile(m_path).value_or(""), '\n')) {
        // The empty piece after the last line break has no fields and is skipped; "key=" has two
        // and loads an empty value.
        if (auto fields = split(line, '='); fields.size() == 2) m_values[unescape(fields[0])] = unescape(fields[1]);
    }
}

std::string Settings::getStringForKey(const std::string& key, const std::string& fallback) const {
    auto found = m_values.find(key);
    return found == m_values.end() ? fallback : found->second;
}

int Settings::getIntegerForKey(const std::string& key, int fallback) const {
    // A stored text that is no number gives 0, not the fallback.
    return m_values.contains(key) ? toInt(m_values.at(key)) : fallback;
}

bool Settings::getBoolForKey(const std::string& key, bool fallback) const {
    return m_values.contains(key) ? toBool(m_values.at(key)) : fallback;
}

float Settings::getFloatForKey(const std::string& key, float fallback) const {
    return m_values.contains(key) ? static_cast<float>(toDouble(m_values.at(key))) : fallback;
}

void Settings::setStringForKey(const std::string& key, const std::string& value) {
    if (auto found = m_values.find(key); found != m_values.end() && found->second == value) return;
    // Set before the write, so the new value is in effect even when writing fails.
    m_values[key] = value;
    std::string text;
    for (const auto& [name, stored] : m_values) text += escape(name) + '=' + escape(stored) + '\n';
    if (!writeFileAtomically(m_path, text, FileAccess::kOwnerOnly)) logError("cannot write the settings to {}", m_path);
}

void Settings::setIntegerForKey(const std::string& key, int value) { setStringForKey(key, std::to_string(value)); }

void Settings::setBoolForKey(const std::string& key, bool value) { setStringForKey(key, value ? "true" : "false"); }

void Settings::setFloatForKey(const std::string& key, float value) { setStringForKey(key, fmt::format("{}", value)); }

}  // namespace engine
