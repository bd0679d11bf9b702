#pragma once

#include "engine/widget/Menu.h"
#include "utils/Core.h"

// What a picker by grade has chosen among the records of its current tab, and its select-all toggle.
template <class Record>
class GradeChoice {
public:
    bool isSelected(const Record* record) const { return m_chosen.contains(record); }
    bool isEmpty() const { return m_chosen.empty(); }
    void select(Record* record) {
        if (record && !isSelected(record)) m_chosen.add(record);
    }
    void unselect(Record* record) {
        if (record) m_chosen.remove(record);
    }
    void toggle(Record* record) { isSelected(record) ? unselect(record) : select(record); }
    void clear() { m_chosen.clear(); }
    // True when a non-empty tab has all of its records chosen.
    bool isAll(const ArrayOf<Record>* tab) const { return tab && !tab->empty() && m_chosen.size() == tab->size(); }
    // Everything, or nothing when everything was chosen.
    void toggleAll(const ArrayOf<Record>* tab) {
        const bool all = isAll(tab);
        clear();
        if (tab && !all) m_chosen.addAll(*tab);
    }
    // The select-all toggle shows whether all of the tab is chosen.
    void showOn(engine::MenuItem* toggle, const ArrayOf<Record>* tab) const {
        isAll(tab) ? toggle->selected() : toggle->unselected();
    }
    engine::Array* chosen() const { return m_chosen; }

private:
    ArrayOf<Record> m_chosen;
};
