#pragma once

#include <fmt/core.h>

#include <array>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/widget/Control.h"
#include "engine/widget/MenuItem.h"

namespace engine {

class LayoutBinder;

// What a layout's names are bound to: the owner that reads it, or a node in it.
class LayoutTarget {
public:
    virtual void bind(LayoutBinder&) {}
    // For a node: its properties and children have all been read.
    virtual void onNodeLoaded() {}

protected:
    virtual ~LayoutTarget() = default;
};

// Collects the names that a target answers to, for the length of one read.
class LayoutBinder {
public:
    explicit LayoutBinder(LayoutTarget* target) : m_target(target) {}

    // A member that is still null after the read is a logged error.
    template <class T>
    void member(std::string name, RefPtr<T>& slot) {
        optionalMember(std::move(name), slot);
        m_members.back().awaited = !slot;
    }
    // For one that only some of the target's layouts have.
    template <class T>
    void optionalMember(std::string name, RefPtr<T>& slot) {
        m_members.push_back({std::move(name), [&slot](Node* node) { return bool(slot = dynamic_cast<T*>(node)); }});
    }
    // Numbered members: "m_pStar{}" counts up from `first`.
    template <class T, std::size_t kCount>
    void members(std::string_view pattern, std::array<RefPtr<T>, kCount>& slots, int first = 0) {
        for (RefPtr<T>& slot : slots) member(fmt::format(fmt::runtime(pattern), first++), slot);
    }

    // A method of the target that takes the item or nothing.
    template <class T, class Result, class... Params>
    void menu(std::string name, Result (T::*method)(Params...)) {
        menu(std::move(name), MenuCallback(dynamic_cast<T*>(m_target), method));
    }
    // An empty callback accepts the name and does nothing.
    void menu(std::string name, MenuCallback callback) { m_menus.push_back({std::move(name), std::move(callback)}); }

    template <class T, class Result, class... Params>
    void control(std::string name, Result (T::*method)(Params...)) {
        m_controls.push_back({std::move(name), ControlCallback(dynamic_cast<T*>(m_target), method)});
    }

    // The text of the element's `custom.NAME`.
    void property(std::string name, std::string& slot) { m_properties.push_back({std::move(name), &slot}); }

private:
    friend class LayoutScopes;

    struct Member {
        std::string name;
        std::function<bool(Node*)> assign;  // false for a node of another type
        bool awaited = false;
    };
    template <class Value>
    struct Named {
        std::string name;
        Value value;
    };

    LayoutTarget* m_target;
    std::vector<Member> m_members;
    std::vector<Named<MenuCallback>> m_menus;
    std::vector<Named<ControlCallback>> m_controls;
    std::vector<Named<std::string*>> m_properties;
};

}  // namespace engine
