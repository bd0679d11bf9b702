#pragma once

#include <set>

#include "tools/pack/Tables.h"
#include "tools/pack/layout/Styles.h"

namespace pack {

// Gathers styles and layouts, to compile them once every file and text that they may name is known.
class Layouts {
public:
    static bool accepts(const Source& source);
    void add(const Source& source);
    void write(const Tables& tables, Output& output, Problems& problems) const;

private:
    Styles m_styles;
    std::set<std::string> m_names;
    std::vector<std::pair<std::string, Tag>> m_layouts;
};

}  // namespace pack
