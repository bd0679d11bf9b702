#pragma once

#include <deque>

#include "engine/layout/LayoutBinder.h"

namespace engine {

// The targets around the element being read. A name goes to the innermost one that binds it.
class LayoutScopes {
public:
    enum class Outcome { kBound, kUnknown, kWrongType };

    LayoutBinder& open(LayoutTarget* target) { return m_scopes.emplace_back(LayoutBinder(target)).binder; }
    // While sealed, the innermost scope keeps member names from those around it.
    void seal(bool sealed) { m_scopes.back().sealed = sealed; }
    bool isSealed() const;
    // Gives the members that the innermost target still lacks.
    std::vector<std::string> close();

    Outcome assignMember(const std::string& name, Node* node);
    // False when no target has the name.
    bool connect(const std::string& name, MenuItem* item) const;
    bool connect(const std::string& name, Control* control) const;
    // Of the innermost target only.
    bool setProperty(std::string_view name, const std::string& value) const;

private:
    struct Scope {
        explicit Scope(LayoutBinder binder) : binder(std::move(binder)) {}

        LayoutBinder binder;
        bool sealed = false;
    };

    template <class Entry>
    const Entry* findCallback(std::vector<Entry> LayoutBinder::*list, const std::string& name) const;

    std::deque<Scope> m_scopes;
};

}  // namespace engine
