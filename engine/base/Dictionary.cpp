/*
 * Keeps three containers in step: the index finds an object by its key, while the key list and the
 * value array hold the same entries at the same positions. A change must leave all three in
 * agreement.
 */
#include "engine/base/Dictionary.h"

#include <algorithm>

#include "engine/base/Text.h"

namespace engine {

std::string Key::text() const { return isText() ? std::get<1>(m_value) : std::to_string(std::get<0>(m_value)); }

std::int64_t Key::number() const { return isText() ? toInt64(std::get<1>(m_value)) : std::get<0>(m_value); }

std::size_t Key::Hash::operator()(const Key& key) const { return std::hash<decltype(key.m_value)>()(key.m_value); }

Object* Dictionary::objectForKey(const Key& key) const {
    auto found = m_index.find(key);
    return found == m_index.end() ? nullptr : found->second;
}

void Dictionary::setObject(Object* object, const Key& key) {
    if (!object) return removeObjectForKey(key);
    if (m_index.insert_or_assign(key, object).second) {
        m_keys.push_back(key);
        m_values.addObject(object);
    } else {
        // A present key stays where it is in the key list, and its position there, found by a
        // linear search, is also the value's.
        m_values.replaceObjectAtIndex(std::find(m_keys.begin(), m_keys.end(), key) - m_keys.begin(), object);
    }
}

void Dictionary::removeObjectForKey(const Key& key) {
    if (!m_index.erase(key)) return;
    auto next = m_keys.erase(std::find(m_keys.begin(), m_keys.end(), key));
    // `erase` returns the entry after the removed one, which now stands in its place: removing the
    // second of three gives index 1.
    m_values.removeObjectAtIndex(next - m_keys.begin());
}

void Dictionary::removeAllObjects() {
    m_index.clear();
    m_keys.clear();
    m_values.removeAllObjects();
}

}  // namespace engine
