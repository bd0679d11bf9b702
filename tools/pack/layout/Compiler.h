/*
 * Holds what is needed to compile a layout: a style set that can take the layout's own
 * definitions, the names it may refer to, and the document under construction. The catalogue and
 * the problem list are kept by reference, so both must outlive the compiler.
 */
#pragma once

#include <set>

#include "engine/layout/LayoutDocument.h"
#include "tools/pack/Tables.h"
#include "tools/pack/layout/Schema.h"
#include "tools/pack/layout/Styles.h"

namespace pack {

// What a layout may refer to.
struct Catalogue {
    const Tables& tables;
    const Output& files;
    const std::set<std::string>& layouts;
};

// Turns one layout's markup into its document, checking every attribute.
class Compiler {
public:
    Compiler(const Styles& shared, const Catalogue& catalogue, Problems& problems)
        : m_styles(&shared), m_catalogue(catalogue), m_problems(problems) {}

    engine::LayoutDocument compile(Tag root);

private:
    void takeDefinitions(Tag& tag);
    engine::LayoutElement compileElement(const Tag& tag, bool parentHasSize);
    void setProperty(const Tag& tag, const Attribute& attribute, engine::LayoutValues& values) const;
    engine::LayoutValue parse(const Rule& rule, const Attribute& attribute) const;
    void setStroke(const Attribute& attribute, engine::LayoutValues& values) const;
    void setShadow(const Attribute& attribute, engine::LayoutValues& values) const;

    // Built from the address of the shared styles, not from a copy, so definitions added here hide
    // shared ones without changing them.
    Styles m_styles;
    const Catalogue& m_catalogue;
    Problems& m_problems;
    engine::LayoutDocument m_document;
};

}  // namespace pack
