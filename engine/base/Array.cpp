/*
 * Edits and searches a vector of owning references. Null objects are ignored, and indices are
 * checked or clamped before use.
 */
#include "engine/base/Array.h"

namespace engine {

int Array::indexOfObject(const Object* object) const {
    auto found = std::find_if(m_items.begin(), m_items.end(), [&](Object* item) { return item == object; });
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

void Array::addObject(Object* object) {
    if (object) m_items.emplace_back(object);
}

void Array::addObjectsFromArray(const Array* other) {
    // The size is read once, so adding an array to itself doubles it instead of looping forever.
    for (unsigned i = 0, size = other ? other->count() : 0; i < size; ++i) addObject(other->objectAtIndex(i));
}

void Array::insertObject(Object* object, unsigned index) {
    if (object) m_items.emplace(m_items.begin() + std::min(index, count()), object);
}

void Array::replaceObjectAtIndex(unsigned index, Object* object) {
    if (object && index < count()) m_items[index] = object;
}

// Removes the first match only. An absent object's -1 becomes 4294967295 as unsigned, which
// removeObjectAtIndex rejects as past the end.
void Array::removeObject(const Object* object) { removeObjectAtIndex(static_cast<unsigned>(indexOfObject(object))); }

// Removed objects die only once the list is consistent again, since a destructor may look at it.
void Array::removeObjectAtIndex(unsigned index) {
    if (index >= count()) return;
    RefPtr<Object> removed = std::move(m_items[index]);
    m_items.erase(m_items.begin() + index);
}

// The swap empties the list first; the temporary then releases the objects and the storage.
void Array::removeAllObjects() { std::vector<RefPtr<Object>>().swap(m_items); }

}  // namespace engine
