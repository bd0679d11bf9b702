/*
 * Tells whether one engine object can be reached from another, by a walk through containers, nodes
 * and the notes of what objects gave to scripts. `noteScriptGiven` fills a table that
 * `holdsObject` reads for each object it visits; the notes are weak and keep nothing alive.
 * `copyGivenList` stands apart from that table and rebuilds nested containers around the same
 * objects.
 */
#include "engine/script/ScriptHolders.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// How many objects a walk looks at before it gives up and counts the target as held.
constexpr std::size_t kMostObjectsWalked = 100000;

using Given = std::unordered_map<const Object*, std::vector<WeakRef<Object>>>;

// Not destroyed at exit, so late calls still find it. The giver's address serves only as a key and
// is not followed.
Given& givenBy() {
    static auto& given = *new Given;
    return given;
}

}  // namespace

void noteScriptGiven(Object* giver, Object* given) {
    // Giving oneself needs no note, since `holdsObject` counts an object as holding itself.
    if (!giver || !given || giver == given) return;
    // What was given dies soon, a copy at the frame's end: once the notes have doubled, those of the dead go.
    static std::size_t swept = 64;
    if (givenBy().size() > swept) {
        std::erase_if(givenBy(), [](auto& entry) {
            return std::none_of(entry.second.begin(), entry.second.end(), [](const auto& each) { return each.get(); });
        });
        // If 50 givers remain, the next sweep comes past 100; if 10 remain, past 64.
        swept = std::max<std::size_t>(64, givenBy().size() * 2);
    }
    auto& list = givenBy()[giver];
    // The sweep drops only entries that are wholly dead, so dead notes beside live ones go here.
    std::erase_if(list, [](const WeakRef<Object>& each) { return !each.get(); });
    if (std::none_of(list.begin(), list.end(), [&](const WeakRef<Object>& each) { return each.get() == given; })) {
        list.emplace_back(given);
    }
}

Object* copyGivenList(const Object* list) {
    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<const Object*, Object*>> pending;
    // Anything but an array or dictionary, null included, comes back as it is.
    auto copyOf = [&](Object* object) -> Object* {
        const bool array = dynamic_cast<const Array*>(object), dictionary = dynamic_cast<const Dictionary*>(object);
        if (!array && !dictionary) return object;
        // The copy is entered before it is filled, so a list that holds itself, or one dictionary
        // twice, leads to a single copy instead of an endless walk.
        auto [at, added] = copies.try_emplace(object, nullptr);
        if (added) {
            at->second = array ? static_cast<Object*>(Array::create()) : Dictionary::create();
            pending.emplace_back(object, at->second);
        }
        return at->second;
    };
    Object* copy = copyOf(const_cast<Object*>(list));
    // A list of pending pairs rather than recursion, so deep nesting costs no native stack. The
    // order does not matter, as links go to copies that already exist.
    while (!pending.empty()) {
        auto [from, to] = pending.back();
        pending.pop_back();
        if (const auto* array = dynamic_cast<const Array*>(from)) {
            for (unsigned at = 0; at < array->count(); ++at) {
                static_cast<Array*>(to)->addObject(copyOf(array->objectAtIndex(at)));
            }
        } else {
            const auto* dictionary = static_cast<const Dictionary*>(from);
            for (unsigned at = 0; at < dictionary->count(); ++at) {
                static_cast<Dictionary*>(to)->setObject(copyOf(dictionary->objectAtIndex(at)), dictionary->keys()[at]);
            }
        }
    }
    return copy;
}

bool holdsObject(const Object* from, const Object* target) {
    std::vector<const Object*> pending{from};
    std::unordered_set<const Object*> seen{from};
    auto add = [&](const Object* object) {
        // Marked as seen when queued, so cycles end and no object is looked at twice.
        if (object && seen.insert(object).second) pending.push_back(object);
    };
    while (!pending.empty()) {
        const Object* object = pending.back();
        pending.pop_back();
        // Past the bound the answer is true: a caller then refuses a call that may be harmless
        // rather than allow a cycle.
        if (object == target || seen.size() > kMostObjectsWalked) return true;
        if (const auto* array = dynamic_cast<const Array*>(object)) {
            for (unsigned at = 0; at < array->count(); ++at) add(array->objectAtIndex(at));
        } else if (const auto* dictionary = dynamic_cast<const Dictionary*>(object)) {
            for (unsigned at = 0; at < dictionary->count(); ++at) add(dictionary->objectAtIndex(at));
        } else if (const auto* node = dynamic_cast<const Node*>(object)) {
            for (const Node* child : node->getChildren()) add(child);
            add(node->getUserObject());
            add(node->drawnBesideChildren());
        }
        // Asked for every kind of object, containers and nodes too. Notes whose object has died
        // give null, which `add` skips.
        auto given = givenBy().find(object);
        if (given == givenBy().end()) continue;
        for (const WeakRef<Object>& each : given->second) add(each.get());
    }
    return false;
}

}  // namespace engine
