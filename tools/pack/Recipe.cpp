/*
 * Holds the templates by name and gives them typed access to a recipe's arguments. The getters
 * fetch a given key through text, which notes it as read; render runs the template and afterwards
 * refuses arguments that were not read. Malformed arguments end in a SourceError that names the
 * recipe's line. digest identifies the result, both in the cache and as the stamp in the packed
 * folder.
 */
#include "tools/pack/Recipe.h"

#include <charconv>

#include "engine/base/Text.h"
#include "utils/Crypto.h"

namespace pack {

// Part of each digest: a new value makes every recipe count as not yet rendered.
extern const char* const kTemplateDigest;

namespace {

// Made on first use, because templates register while static objects of other source files are set
// up, in no fixed order.
std::map<std::string, Template::Render>& templates() {
    static std::map<std::string, Template::Render> byName;
    return byName;
}

}  // namespace

Template::Template(const std::string& name, Render render) {
    if (!templates().emplace(name, render).second) throw std::logic_error("two templates are named " + name);
}

Recipe::Recipe(Place place, std::string path, std::string templateName, Arguments arguments)
    : m_place(std::move(place)),
      m_path(std::move(path)),
      m_templateName(std::move(templateName)),
      m_arguments(std::move(arguments)) {}

bool Recipe::has(const std::string& key) const { return m_arguments.contains(key); }

std::string Recipe::text(const std::string& key, std::optional<std::string> fallback) const {
    m_read.insert(key);
    if (has(key)) return m_arguments.at(key);
    if (!fallback) m_place.fail("{} needs {}=", m_templateName, key);
    return *fallback;
}

float Recipe::parseNumber(const std::string& key, const std::string& value) const {
    float number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Parsing stops at the first character that does not fit, so "12px" leaves end at the p, while
    // a full match leaves it at the string's closing null. from_chars also takes inf and nan,
    // hence the last test.
    if (error != std::errc() || *end || !std::isfinite(number)) m_place.fail("{}: \"{}\" is no number", key, value);
    return number;
}

float Recipe::number(const std::string& key, std::optional<float> fallback) const {
    return fallback && !has(key) ? *fallback : parseNumber(key, text(key));
}

int Recipe::integer(const std::string& key, std::optional<int> fallback) const {
    if (fallback && !has(key)) return *fallback;
    std::string value = text(key);
    int number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || *end) m_place.fail("{}: \"{}\" is no whole number", key, value);
    return number;
}

bool Recipe::flag(const std::string& key, bool fallback) const {
    return has(key) ? engine::toBool(text(key)) : fallback;
}

engine::Size Recipe::size(const std::string& key, std::optional<engine::Size> fallback) const {
    if (fallback && !has(key)) return *fallback;
    auto sides = engine::split(engine::replaceAll(text(key), "x", ","), ',');
    if (sides.empty() || sides.size() > 2) m_place.fail("{}: expected width,height", key);
    return {parseNumber(key, sides.front()), parseNumber(key, sides.back())};
}

engine::Color4B Recipe::color(const std::string& key, std::optional<engine::Color4B> fallback) const {
    if (fallback && !has(key)) return *fallback;
    std::string digits = text(key);
    if (digits.starts_with('#')) digits.erase(0, 1);
    if (digits.size() == 6) digits += "ff";
    std::uint32_t rgba = 0;
    // The pointer stops short of the closing null at the first character that is no hex digit.
    // ff8000 has become ff8000ff by now and gives 255, 128, 0, 255.
    if (digits.size() != 8 || *std::from_chars(digits.data(), digits.data() + 8, rgba, 16).ptr) {
        m_place.fail("{}: \"{}\" is no colour", key, text(key));
    }
    return {std::uint8_t(rgba >> 24), std::uint8_t(rgba >> 16), std::uint8_t(rgba >> 8), std::uint8_t(rgba)};
}

std::vector<std::string> Recipe::list(const std::string& key) const { return engine::split(text(key, ""), ','); }

Recipe::Files Recipe::render() {
    auto found = templates().find(m_templateName);
    if (found == templates().end()) m_place.fail("there is no template \"{}\"", m_templateName);
    try {
        found->second(*this);
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        fail(error.what());
    }
    for (const auto& [key, value] : m_arguments) {
        // Keys are noted while the template runs, so this has to follow it. A template that reads
        // an argument on just some of its branches refuses it on the others.
        if (!m_read.contains(key)) m_place.fail("{} takes no {}=", m_templateName, key);
    }
    if (m_files.empty()) m_place.fail("{} wrote nothing", m_templateName);
    return std::move(m_files);
}

std::string Recipe::digest() const {
    std::string all = fmt::format("{}\n{}\n{}", kTemplateDigest, m_path, m_templateName);
    // The map is sorted, so the order of arguments on the line does not change the digest.
    for (const auto& [key, value] : m_arguments) all += fmt::format("\n{}={}", key, value);
    return md5(all);
}

}  // namespace pack
