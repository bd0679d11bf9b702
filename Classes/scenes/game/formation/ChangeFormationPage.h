#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/formation/FormationDelegate.h"

class ChangeFormationListView;
class ChangeFormationListViewCell;
class ChangeFormationView;

// What the three pages of the editor share: a slot is picked, then an entry of the list, or the other way round,
// and the page places the entry on the slot; the hero page also swaps two manned slots. A slot is kept by its key
// (a position's id), never by its record, which a reply may replace.
class ChangeFormationPage : public DLayer, public LayoutOwner {
public:
    void setDelegate(ChangeFormationView* editor) { m_editor = editor; }
    ChangeFormationView* getDelegate() const { return m_editor; }
    FormationChangeStatus getChangeStatus() const { return m_status; }
    unsigned getSelectedId() const { return m_chosenEntry; }
    // Takes the list under the slots, or gives it back with null.
    void setChangeFormationListView(ChangeFormationListView* list);

    void touchSlot(unsigned index);
    void touchChangeListViewCell(ChangeFormationListViewCell* cell);
    void reset();
    virtual void updateView() = 0;
    // A request's reply: a success starts over.
    void onCallBack(JsonView args, JsonView reply);

protected:
    // The key of the slot's open place; 0 for a locked one.
    virtual unsigned slotKey(unsigned index) const = 0;
    virtual bool isManned(unsigned index) const = 0;
    // Sends the request that puts the entry on the place.
    virtual void place(unsigned entry, unsigned key) = 0;
    // Two manned slots: the hero page swaps them, the engineer page does nothing.
    virtual void swap(unsigned, unsigned) {}
    // The tip for a second slot that cannot take the first one's place.
    virtual std::string refusal() const { return ""; }
    // Draws the marks of the slots for the state.
    virtual void showMarks() = 0;
    virtual engine::Node* listContainer() const = 0;
    void enter(FormationChangeType type);
    ChangeFormationView* m_editor = nullptr;
    RefPtr<ChangeFormationListView> m_list;
    FormationChangeStatus m_status = kFormationChangeNone;
    unsigned m_chosenKey = 0, m_chosenEntry = 0;
    bool m_chosenEmpty = false;

private:
    void setChangeState(FormationChangeStatus status);
};
