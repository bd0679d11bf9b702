/*
 * Runs one packing pass from sources to folder. Each source is handed to the tables, scripts,
 * recipes, layouts or battles, or is copied as it is; then tables, rendered recipes and layouts
 * are added to the output, and the file list last. Refusals gather in m_problems along the way,
 * and commit is reached only without any.
 */
#include "tools/pack/Packer.h"

#include "tools/pack/Battles.h"
#include "tools/pack/FileList.h"
#include "tools/pack/RecipeLine.h"
#include "tools/pack/Renderer.h"
#include "tools/pack/Scripts.h"
#include "tools/pack/Tables.h"
#include "tools/pack/layout/Layouts.h"

namespace pack {
namespace {

class Packer {
public:
    explicit Packer(const Options& options) : m_options(options), m_output(options.outputFolder) {}

    bool run() {
        std::vector<Source> sources = readSources(m_options.contentFolder);
        // One attempt for each source, so a refused one does not hide the faults of the next.
        for (const Source& source : sources) m_problems.attempt([&] { add(source); });
        m_problems.attempt([&] { m_tables.write(m_output); });
        Renderer(m_options.cacheFolder, m_options.jobs).render(m_recipes, m_output, m_problems);
        // Layouts are given the tables, which are complete only once the loop above has seen every
        // source.
        m_layouts.write(m_tables, m_output, m_problems);
        if (m_problems.messages().empty()) m_problems.attempt([&] { addFileList(m_output); });

        for (const std::string& message : m_problems.messages()) fmt::print(stderr, "error: {}\n", message);
        // Asked again, as the file list may itself have added a refusal.
        if (!m_problems.messages().empty()) return false;
        auto [written, removed] = m_output.commit();
        if (written || removed) fmt::print("{} written, {} removed\n", written, removed);
        return true;
    }

private:
    void add(const Source& source) {
        if (source.path.ends_with(".tsv")) return m_tables.add(source, m_problems);
        if (source.path.ends_with(".lua")) return packScript(source, m_output);
        if (source.path.ends_with(".recipe")) return addRecipes(source);
        if (Layouts::accepts(source)) return m_layouts.add(source);
        if (isBattle(source)) return packBattle(source, m_options.serverScripts, m_output);
        m_output.add(source.at(1), source.path, source.bytes);
    }

    void addRecipes(const Source& source) {
        for (const Source::Line& line : source.lines()) {
            // The line is parsed whole before anything is moved, so a refused line leaves no
            // recipes behind.
            m_problems.attempt([&] { std::ranges::move(parseRecipeLine(line), std::back_inserter(m_recipes)); });
        }
    }

    const Options& m_options;
    Output m_output;
    Problems m_problems;
    Tables m_tables;
    Layouts m_layouts;
    std::vector<Recipe> m_recipes;
};

}  // namespace

bool packContent(const Options& options) { return Packer(options).run(); }

}  // namespace pack
