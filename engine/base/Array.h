#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

template <class T>
class ArrayOf;

// An ordered list that holds its objects. Null is never stored, and a bad index reads null or does nothing.
class Array : public Object {
public:
    static Array* create() { return construct<Array>(); }
    Array* copy() const { return construct<Array>(*this); }

    unsigned count() const { return static_cast<unsigned>(m_items.size()); }
    bool empty() const { return m_items.empty(); }
    Object* objectAtIndex(unsigned index) const { return index < count() ? m_items[index].get() : nullptr; }
    Object* lastObject() const { return objectAtIndex(count() - 1); }
    // -1 when absent.
    int indexOfObject(const Object* object) const;
    bool containsObject(const Object* object) const { return indexOfObject(object) >= 0; }

    void addObject(Object* object);
    void addObjectsFromArray(const Array* other);
    // An index past the end appends.
    void insertObject(Object* object, unsigned index);
    void replaceObjectAtIndex(unsigned index, Object* object);
    void removeObject(const Object* object);
    void removeObjectAtIndex(unsigned index);
    void removeAllObjects();
    void reverseObjects() { std::reverse(m_items.begin(), m_items.end()); }

private:
    template <class T>
    friend class ArrayOf;

    std::vector<RefPtr<Object>> m_items;
};

// A typed handle on an Array whose objects are all T; copies share the array. As a member it starts with an empty
// array of its own; `ArrayOf<T>(array)` views an existing one, and it converts to Array* for getters and scripts.
template <class T>
class ArrayOf {
public:
    // Goes by index, so the array may change during a range-for.
    struct Iterator {
        const Array* array;
        unsigned index;
        T* operator*() const { return static_cast<T*>(array->objectAtIndex(index)); }
        void operator++() { ++index; }
        bool operator!=(std::nullptr_t) const { return index < array->count(); }
    };

    ArrayOf() : m_array(RefPtr<Array>::adopt(new Array)) {}
    // Null reads as empty.
    ArrayOf(Array* array) : m_array(array ? RefPtr<Array>(array) : RefPtr<Array>::adopt(new Array)) {}

    Array* get() const { return m_array; }
    operator Array*() const { return m_array; }
    // For returning a local list as a plain pointer.
    Array* autoreleased() const {
        m_array->retain();
        m_array->autorelease();
        return m_array;
    }

    Iterator begin() const { return {m_array, 0}; }
    std::nullptr_t end() const { return nullptr; }
    unsigned size() const { return m_array->count(); }
    bool empty() const { return m_array->empty(); }
    T* at(unsigned index) const { return static_cast<T*>(m_array->objectAtIndex(index)); }
    T* front() const { return at(0); }
    T* back() const { return at(size() - 1); }
    int indexOf(const T* object) const { return m_array->indexOfObject(object); }
    bool contains(const T* object) const { return m_array->containsObject(object); }

    void add(T* object) const { m_array->addObject(object); }
    void addAll(const Array* other) const { m_array->addObjectsFromArray(other); }
    void insert(T* object, unsigned index) const { m_array->insertObject(object, index); }
    void remove(const T* object) const { m_array->removeObject(object); }
    void removeAt(unsigned index) const { m_array->removeObjectAtIndex(index); }
    void clear() const { m_array->removeAllObjects(); }

    // The first match, or null.
    template <class Predicate>
    T* find(Predicate matches) const {
        for (T* object : *this) {
            if (matches(object)) return object;
        }
        return nullptr;
    }

    template <class Predicate>
    ArrayOf filter(Predicate matches) const {
        ArrayOf result;
        for (T* object : *this) {
            if (matches(object)) result.add(object);
        }
        return result;
    }

    template <class Predicate>
    void removeIf(Predicate matches) const {
        filter([&](T* object) { return !matches(object); }).m_array->m_items.swap(m_array->m_items);
    }

    // Equal objects keep their order.
    template <class Less>
    void sort(Less less) const {
        std::stable_sort(m_array->m_items.begin(), m_array->m_items.end(),
                         [&](Object* a, Object* b) { return less(static_cast<T*>(a), static_cast<T*>(b)); });
    }

private:
    RefPtr<Array> m_array;
};

}  // namespace engine
