/*
 * Sorts sources into shared definitions and layouts, parses them on arrival, and compiles the
 * layouts later in one pass. add() cuts the extension off by its length, so it relies on accepts()
 * having passed the path.
 */
#include "tools/pack/layout/Layouts.h"

#include "tools/pack/layout/Compiler.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"

namespace pack {
namespace {

constexpr std::string_view kStylesFile = "styles.xml";
constexpr std::string_view kSourceExtension = ".xml";

}  // namespace

bool Layouts::accepts(const Source& source) {
    // Compares the whole path, so "ui/ccb/styles.xml" is a layout like its neighbours.
    return source.path == kStylesFile ||
           (source.path.ends_with(kSourceExtension) &&
            (source.path.find("ui/ccb/") != std::string::npos || source.path.starts_with("common/")));
}

void Layouts::add(const Source& source) {
    if (source.path == kStylesFile) {
        for (Tag& definition : parseMarkup(source).children) m_styles.define(std::move(definition));
        return;
    }
    std::string name = source.path.substr(0, source.path.size() - kSourceExtension.size());
    m_names.insert(name);
    m_layouts.emplace_back(name, parseMarkup(source));
}

void Layouts::write(const Tables& tables, Output& output, Problems& problems) const {
    Catalogue catalogue{tables, output, m_names};
    for (const auto& layout : m_layouts) {
        // Each layout gets a fresh Compiler, so neither its own definitions nor its document carry
        // over to the next one.
        problems.attempt([&] {
            const auto& [name, root] = layout;
            std::string bytes = Compiler(m_styles, catalogue, problems).compile(root).encode();
            output.add(root.place, name + ".ccbi" + kEncryptedExtension, EncodeAES(build::kLayoutKey, bytes));
        });
    }
}

}  // namespace pack
