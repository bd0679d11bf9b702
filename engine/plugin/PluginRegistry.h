#pragma once

#include <functional>

#include "engine/plugin/Plugin.h"

namespace engine {

// The plug-ins that the app carries, by kind and name. The app adds its own before the game starts.
class PluginRegistry : public Object {
public:
    static PluginRegistry* shared() { return singleton<PluginRegistry>(); }

    // `create` gives a new autoreleased plug-in, or null when its service cannot start.
    void add(PluginKind kind, const std::string& name, std::function<Plugin*()> create);
    template <class T>
    void add(const std::string& name) {
        add(T::kKind, name, [] { return construct<T>(); });
    }

    // The same plug-in until it is unloaded; null when the app has none of that kind and name.
    template <class Kind>
    Kind* load(const std::string& name) {
        return dynamic_cast<Kind*>(load(Kind::kKind, name));
    }
    // Null is ignored.
    void unload(const Plugin* plugin);

private:
    struct Entry {
        std::function<Plugin*()> create;
        RefPtr<Plugin> loaded;
    };
    Plugin* load(PluginKind kind, const std::string& name);

    std::map<std::pair<PluginKind, std::string>, Entry> m_entries;
};

}  // namespace engine
