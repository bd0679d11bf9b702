/*
 * Keeps a stack of binders, one for each target being read, and settles which of them a name
 * belongs to. Searches for members and callbacks both start at the back, the innermost scope; a
 * seal stops the first kind but not the second. Assigning a member marks it as met, and closing
 * its scope reports those still awaited. Closing, sealing and setting a property use the back of
 * the stack, so a scope must be open.
 */
#include "engine/layout/LayoutScopes.h"

namespace engine {

bool LayoutScopes::isSealed() const { return std::ranges::any_of(m_scopes, &Scope::sealed); }

std::vector<std::string> LayoutScopes::close() {
    std::vector<std::string> missing;
    for (const auto& member : m_scopes.back().binder.m_members) {
        if (member.awaited) missing.push_back(member.name);
    }
    m_scopes.pop_back();
    return missing;
}

LayoutScopes::Outcome LayoutScopes::assignMember(const std::string& name, Node* node) {
    for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
        Outcome outcome = Outcome::kUnknown;
        for (auto& member : scope->binder.m_members) {
            if (member.name != name) continue;
            member.awaited = false;
            // One node can fill several members of the same name. A wrong type sticks and ends the
            // assigning in this scope; `awaited` is cleared before, so close() does not list the
            // member as missing too.
            if (outcome != Outcome::kWrongType) outcome = member.assign(node) ? Outcome::kBound : Outcome::kWrongType;
        }
        // A sealed scope without the name ends the search as kUnknown.
        if (outcome != Outcome::kUnknown || scope->sealed) return outcome;
    }
    return Outcome::kUnknown;
}

template <class Entry>
const Entry* LayoutScopes::findCallback(std::vector<Entry> LayoutBinder::*list, const std::string& name) const {
    for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
        for (const Entry& entry : scope->binder.*list) {
            if (entry.name == name) return &entry;
        }
    }
    return nullptr;
}

bool LayoutScopes::connect(const std::string& name, MenuItem* item) const {
    auto* entry = findCallback(&LayoutBinder::m_menus, name);
    if (entry) item->setCallback(entry->value);
    return entry;
}

bool LayoutScopes::connect(const std::string& name, Control* control) const {
    auto* entry = findCallback(&LayoutBinder::m_controls, name);
    if (entry) control->addTarget(entry->value);
    return entry;
}

bool LayoutScopes::setProperty(std::string_view name, const std::string& value) const {
    for (const auto& property : m_scopes.back().binder.m_properties) {
        if (property.name != name) continue;
        *property.value = value;
        return true;
    }
    return false;
}

}  // namespace engine
