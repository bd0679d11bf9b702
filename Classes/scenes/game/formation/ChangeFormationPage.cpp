/*
 * Turns taps on slots and list cells into one request by way of three states: nothing chosen, a
 * slot chosen, an entry chosen. The first tap stores a slot key or an entry id, and the second
 * calls place or swap with it. Neither call is followed by a reset here: the choice is cleared by
 * a successful reply through onCallBack, or by tapping the same slot or entry again.
 */
#include "scenes/game/formation/ChangeFormationPage.h"

#include "components/BaseTips.h"
#include "scenes/game/formation/ChangeFormationList.h"
#include "scenes/game/formation/ChangeFormationView.h"
#include "utils/JsonView.h"
#include "utils/Lang.h"

void ChangeFormationPage::setChangeFormationListView(ChangeFormationListView* list) {
    if (m_list) m_list->removeFromParent(false);
    m_list = list;
    if (!list) return;
    // The hero and engineer pages share one list, and a node has one parent, so it must leave the
    // other page before it is added here.
    list->removeFromParent(false);
    listContainer()->addChild(list);
}

void ChangeFormationPage::enter(FormationChangeType type) {
    if (m_editor) m_editor->setChangeType(type);
    reset();
}

void ChangeFormationPage::setChangeState(FormationChangeStatus status) {
    m_status = status;
    showMarks();
}

void ChangeFormationPage::reset() {
    m_status = kFormationChangeNone;
    m_chosenEntry = m_chosenKey = 0;
    showMarks();
    if (m_list) m_list->resetChangeState();
}

void ChangeFormationPage::touchSlot(unsigned index) {
    const unsigned key = slotKey(index);
    switch (m_status) {
    case kFormationChangeNone:
        if (!key) return;
        m_chosenKey = key;
        m_chosenEmpty = !isManned(index);
        setChangeState(kFormationChangeSlot);
        if (m_list) m_list->setChangeState(true);
        return;
    case kFormationChangeSlot: {
        if (!key) return;
        if (key == m_chosenKey) return reset();
        // Both slots must be manned: with the manned key 3 chosen, tapping the manned key 5 calls
        // swap(5, 3).
        if (isManned(index) && !m_chosenEmpty) return swap(key, m_chosenKey);
        // How a chosen place is filled: a hint to the next tap, which the places on show cannot offer by their look.
        if (!refusal().empty()) tips()->inform(localText(refusal()));
        return;
    }
    case kFormationChangeEntry:
        if (key) place(m_chosenEntry, key);
        return;
    }
}

void ChangeFormationPage::touchChangeListViewCell(ChangeFormationListViewCell* cell) {
    const unsigned entry = cell->getEntryId();
    switch (m_status) {
    case kFormationChangeNone:
        m_chosenEntry = entry;
        setChangeState(kFormationChangeEntry);
        cell->setSelected(true);
        return;
    case kFormationChangeSlot: return place(entry, m_chosenKey);
    case kFormationChangeEntry:
        if (entry == m_chosenEntry) {
            m_chosenEntry = 0;
            setChangeState(kFormationChangeNone);
            cell->setSelected(false);
            return;
        }
        // The list is reset before the new cell is marked, so that the reset cannot undo the mark.
        if (m_list) m_list->resetChangeState();
        m_chosenEntry = entry;
        cell->setSelected(true);
        return;
    }
}

void ChangeFormationPage::onCallBack(JsonView, JsonView reply) {
    // A reply that arrives after the page has left the stage changes nothing.
    if (succeeded(reply) && isRunning()) reset();
}
