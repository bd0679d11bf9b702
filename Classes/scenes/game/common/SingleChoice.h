#pragma once

#include "utils/Core.h"

// The one row that a picker has chosen, or none. A picker forgets it with a new list, so that an old row never
// picks from another list.
class SingleChoice {
public:
    // A second tap on the chosen row unchooses it.
    void toggle(unsigned row) { m_row = m_row == int(row) ? -1 : int(row); }
    bool isChosen(unsigned row) const { return m_row == int(row); }
    void clear() { m_row = -1; }
    template <class Record>
    Record* from(engine::Array* list) const {
        return list && m_row >= 0 ? ArrayOf<Record>(list).at(unsigned(m_row)) : nullptr;
    }

private:
    int m_row = -1;
};
