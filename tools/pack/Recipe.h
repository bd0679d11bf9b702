#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "tools/pack/Source.h"

namespace pack {

// One line of a recipe file, as its template sees it. An argument read without a fallback must be given; one that is
// malformed, or that the template never reads, refuses the line.
class Recipe {
public:
    using Arguments = std::map<std::string, std::string>;
    using Files = std::map<std::string, std::string>;  // bytes by path

    Recipe(Place place, std::string path, std::string templateName, Arguments arguments);

    const Place& place() const { return m_place; }
    const std::string& path() const { return m_path; }

    bool has(const std::string& key) const;
    std::string text(const std::string& key, std::optional<std::string> fallback = {}) const;
    float number(const std::string& key, std::optional<float> fallback = {}) const;
    int integer(const std::string& key, std::optional<int> fallback = {}) const;
    // True for a bare `key` and for `key=true`.
    bool flag(const std::string& key, bool fallback = false) const;
    // "64,32", "64x32", or one number for both.
    engine::Size size(const std::string& key, std::optional<engine::Size> fallback = {}) const;
    // RRGGBB or RRGGBBAA, with or without "#".
    engine::Color4B color(const std::string& key, std::optional<engine::Color4B> fallback = {}) const;
    // Split at commas; empty when not given.
    std::vector<std::string> list(const std::string& key) const;

    [[noreturn]] void fail(const std::string& message) const { m_place.fail("{}", message); }

    // The file at the recipe's own path, and any other.
    void write(std::string bytes) { write(m_path, std::move(bytes)); }
    void write(const std::string& path, std::string bytes) { m_files[path] = std::move(bytes); }

    // Runs the template.
    Files render();
    // Equal for recipes that render the same files.
    std::string digest() const;

private:
    float parseNumber(const std::string& key, const std::string& value) const;

    Place m_place;
    std::string m_path, m_templateName;
    Arguments m_arguments;
    mutable std::set<std::string> m_read;
    Files m_files;
};

// A template registers itself from its own source file, in a folder below this one:
//     const pack::Template kChime{"chime", [](pack::Recipe& recipe) { recipe.write(...); }};
// What it writes must depend on the recipe alone, as results are cached. Templates run in parallel processes, each with
// one thread.
struct Template {
    using Render = void (*)(Recipe&);
    Template(const std::string& name, Render render);
};

}  // namespace pack
