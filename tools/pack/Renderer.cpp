/*
 * Renders recipes in two passes that meet in the cache folder. The first finds recipes that
 * neither the packed folder nor the cache has, and forked workers render those into cache files.
 * The second takes all recipes in order and adds their files to the output, rendering in this
 * process whatever is still lacking. Workers hand their results over through the cache files
 * alone.
 */
#include "tools/pack/Renderer.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/base/ByteReader.h"
#include "engine/base/Files.h"

namespace pack {
namespace fs = std::filesystem;
namespace {

constexpr std::chrono::days kCacheLife{14};

}  // namespace

void Renderer::render(std::vector<Recipe>& recipes, Output& output, Problems& problems) const {
    std::vector<Recipe*> uncached;
    for (Recipe& recipe : recipes) {
        std::error_code ignored;
        if (!output.holds(recipe.digest()) && !fs::exists(cacheFile(recipe), ignored)) uncached.push_back(&recipe);
    }
    if (!uncached.empty()) {
        // An entry counted as present above may go here; obtain then renders that recipe again.
        dropOldEntries();
        fillCache(uncached);
    }
    for (Recipe& recipe : recipes) {
        problems.attempt([&] {
            std::string stamp = recipe.digest();
            if (output.holds(stamp)) return output.keep(recipe.place(), stamp);
            // Files of one recipe share its digest as their stamp, which lets the next run keep
            // them together.
            for (auto& [path, bytes] : obtain(recipe)) output.add(recipe.place(), path, std::move(bytes), stamp);
        });
    }
}

// Processes rather than threads, as the font and picture libraries are not thread-safe. A recipe that fails here is
// rendered again by the parent, which reports it.
void Renderer::fillCache(const std::vector<Recipe*>& recipes) const {
    std::size_t workers = std::min<std::size_t>(m_jobs, recipes.size());
    fmt::print("rendering {} recipes in {} processes\n", recipes.size(), workers);
    std::fflush(stdout);
    for (std::size_t worker = 0; worker < workers; ++worker) {
        // The parent goes on, also when fork fails; that worker's share is then left to the second
        // pass.
        if (fork() != 0) continue;
        Problems ignored;
        // The recipes are dealt out in turn: of 8 recipes and 3 workers, worker 1 takes indices 1,
        // 4 and 7.
        for (std::size_t index = worker; index < recipes.size(); index += workers) {
            ignored.attempt([&] { obtain(*recipes[index]); });
        }
        // Leaves without running the parent's destructors or flushing buffers inherited from it.
        _exit(0);
    }
    while (wait(nullptr) > 0) continue;
}

std::string Renderer::cacheFile(const Recipe& recipe) const { return m_cacheFolder + "/" + recipe.digest() + ".pack"; }

std::optional<Recipe::Files> Renderer::cached(const Recipe& recipe) const {
    std::string entry = engine::readFile(cacheFile(recipe)).value_or("");
    engine::ByteReader reader(entry);
    Recipe::Files files;
    for (auto count = reader.read<std::uint32_t>(); count > 0 && reader.ok(); --count) {
        std::string path(reader.readBytes(reader.read<std::uint32_t>()));
        files[path] = reader.readBytes(reader.read<std::uint32_t>());
    }
    // An entry that is empty or breaks off early is a miss, and obtain replaces it.
    return reader.ok() && !files.empty() ? std::optional(std::move(files)) : std::nullopt;
}

Recipe::Files Renderer::obtain(Recipe& recipe) const {
    if (auto files = cached(recipe)) return std::move(*files);
    Recipe::Files files = recipe.render();
    std::string entry;
    // The layout that cached reads back: the number of files, then for each its path and its
    // bytes, both with their length in front.
    engine::appendBytes<std::uint32_t>(entry, files.size());
    for (const auto& [path, bytes] : files) {
        for (const std::string* text : {&path, &bytes}) {
            engine::appendBytes<std::uint32_t>(entry, text->size());
            entry += *text;
        }
    }
    // A cache that cannot be written only costs time.
    std::ignore = replaceFile(cacheFile(recipe), entry);
    return files;
}

void Renderer::dropOldEntries() const {
    std::error_code error;
    auto limit = fs::file_time_type::clock::now() - kCacheLife;
    for (const auto& entry : fs::directory_iterator(m_cacheFolder, error)) {
        if (entry.path().extension() == ".pack" && entry.last_write_time(error) < limit) fs::remove(entry, error);
    }
}

}  // namespace pack
