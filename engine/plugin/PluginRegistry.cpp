/*
 * Keeps a factory for each kind and name, and creates the plug-in on its first `load`. Adding the
 * same key again replaces the factory and lets go of the loaded plug-in.
 */
#include "engine/plugin/PluginRegistry.h"

namespace engine {

void PluginRegistry::add(PluginKind kind, const std::string& name, std::function<Plugin*()> create) {
    m_entries[{kind, name}] = {std::move(create), nullptr};
}

Plugin* PluginRegistry::load(PluginKind kind, const std::string& name) {
    auto found = m_entries.find({kind, name});
    if (found == m_entries.end()) return nullptr;
    Entry& entry = found->second;
    // A null from `create` is not remembered, so the next `load` tries again.
    if (!entry.loaded) entry.loaded = entry.create();
    return entry.loaded;
}

void PluginRegistry::unload(const Plugin* plugin) {
    for (auto& [key, entry] : m_entries) {
        // The factory stays, so a later `load` creates a new plug-in.
        if (entry.loaded.get() == plugin) entry.loaded.reset();
    }
}

}  // namespace engine
