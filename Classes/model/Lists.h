#pragma once

#include "utils/Core.h"

// Replaces the content of a caller's array; null is ignored.
inline void fillArray(engine::Array* out, const engine::Array* records) {
    if (!out) return;
    out->removeAllObjects();
    out->addObjectsFromArray(records);
}

// Inserts before the first entry that matches, or else at the end.
template <class T, class Predicate>
void insertBefore(const ArrayOf<T>& list, T* record, Predicate matches) {
    unsigned index = 0;
    while (index < list.size() && !matches(list.at(index))) ++index;
    list.insert(record, index);
}

// Takes a listed record out and has `insert` put it back. True when its index changed.
template <class T, class Insert>
bool reinsert(const ArrayOf<T>& list, T* record, Insert insert) {
    const int index = list.indexOf(record);
    if (index < 0) return false;
    RefPtr<T> held = record;
    list.removeAt(index);
    insert(record);
    return list.indexOf(record) != index;
}

template <class T>
std::vector<unsigned> idsOf(const ArrayOf<T>& records) {
    std::vector<unsigned> ids;
    for (T* record : records) ids.push_back(record->getId());
    return ids;
}
