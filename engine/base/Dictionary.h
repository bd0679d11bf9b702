#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/base/Array.h"

namespace engine {

// A dictionary's key: a text or an integer. The two kinds never equal each other.
class Key {
public:
    Key(std::string text) : m_value(std::move(text)) {}
    Key(std::string_view text) : m_value(std::string(text)) {}
    Key(const char* text) : m_value(std::string(text)) {}
    template <class Number>
    requires std::is_integral_v<Number> || std::is_enum_v<Number> Key(Number number)
        : m_value(static_cast<std::int64_t>(number)) {}

    bool isText() const { return m_value.index() == 1; }
    // Either kind converts to the other.
    std::string text() const;
    std::int64_t number() const;

    bool operator==(const Key&) const = default;
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

private:
    std::variant<std::int64_t, std::string> m_value;
};

// Holds objects by key and walks them in the order of insertion.
class Dictionary : public Object {
public:
    static Dictionary* create() { return construct<Dictionary>(); }

    unsigned count() const { return m_values.count(); }
    Object* objectForKey(const Key& key) const;
    const std::vector<Key>& keys() const { return m_keys; }
    Object* objectAtIndex(unsigned index) const { return m_values.objectAtIndex(index); }
    // A new array.
    Array* allValues() const { return m_values.copy(); }

    // A key that is present keeps its place. Null removes the key.
    void setObject(Object* object, const Key& key);
    void removeObjectForKey(const Key& key);
    void removeAllObjects();

private:
    template <class T>
    friend class DictionaryOf;

    std::vector<Key> m_keys;
    Array m_values;
    std::unordered_map<Key, Object*, Key::Hash> m_index;
};

// A typed handle on a Dictionary, as ArrayOf is on an Array. Range-for gives the values.
template <class T>
class DictionaryOf {
public:
    DictionaryOf() : m_dictionary(RefPtr<Dictionary>::adopt(new Dictionary)) {}
    // Null reads as empty.
    DictionaryOf(Dictionary* dictionary) : m_dictionary(dictionary) {
        if (!dictionary) *this = DictionaryOf();
    }

    Dictionary* get() const { return m_dictionary; }
    operator Dictionary*() const { return m_dictionary; }

    typename ArrayOf<T>::Iterator begin() const { return {&m_dictionary->m_values, 0}; }
    std::nullptr_t end() const { return nullptr; }
    unsigned size() const { return m_dictionary->count(); }
    bool empty() const { return size() == 0; }
    // Null when absent.
    T* at(const Key& key) const { return static_cast<T*>(m_dictionary->objectForKey(key)); }
    bool contains(const Key& key) const { return m_dictionary->objectForKey(key) != nullptr; }
    const std::vector<Key>& keys() const { return m_dictionary->keys(); }
    // A copy, in order.
    ArrayOf<T> values() const { return m_dictionary->allValues(); }

    void set(const Key& key, T* object) const { m_dictionary->setObject(object, key); }
    void remove(const Key& key) const { m_dictionary->removeObjectForKey(key); }
    void clear() const { m_dictionary->removeAllObjects(); }

    // The first match, or null.
    template <class Predicate>
    T* find(Predicate matches) const {
        for (T* object : *this) {
            if (matches(object)) return object;
        }
        return nullptr;
    }

private:
    RefPtr<Dictionary> m_dictionary;
};

}  // namespace engine
