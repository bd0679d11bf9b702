#pragma once

#include "tools/pack/Output.h"
#include "tools/pack/Recipe.h"

namespace pack {

// Renders recipes in parallel, through a cache folder that every checkout of a user shares.
class Renderer {
public:
    Renderer(std::string cacheFolder, unsigned jobs) : m_cacheFolder(std::move(cacheFolder)), m_jobs(jobs) {}

    void render(std::vector<Recipe>& recipes, Output& output, Problems& problems) const;

private:
    std::string cacheFile(const Recipe& recipe) const;
    std::optional<Recipe::Files> cached(const Recipe& recipe) const;
    Recipe::Files obtain(Recipe& recipe) const;
    void fillCache(const std::vector<Recipe*>& recipes) const;
    void dropOldEntries() const;

    std::string m_cacheFolder;
    unsigned m_jobs;
};

}  // namespace pack
