#pragma once

#include "components/LayoutOwner.h"
#include "engine/scene/Node.h"

namespace engine {
class MenuItem;
}

// One place of an editor page: its index on the page, whether it is locked or empty, and its touch, which tells the
// page the index. A subclass draws the place for its kind of entry.
class ChangeFormationSlot : public engine::Node, public LayoutOwner {
public:
    // Takes the index of the touched place.
    void setOnTouch(Callback<unsigned> onTouch) { m_onTouch = std::move(onTouch); }
    void setIndex(unsigned index);
    virtual void updateView() = 0;
    unsigned getIndex() const { return m_index; }
    bool getEmpty() const { return m_empty; }
    bool getLock() const { return m_lock; }
    bool isHaveWarrior() const { return !m_empty && !m_lock; }
    void setSelected(bool selected) { m_pSelected->setVisible(selected); }
    virtual void setChangeState(bool on) = 0;

protected:
    // The touch menu, the chosen mark and the touch; a subclass adds its own members.
    void bind(LayoutBinder& layout) override;
    // A locked place takes no touch and shows no mark.
    virtual void setLock(bool locked);

    unsigned m_index = 0;
    bool m_empty = true, m_lock = true;
    RefPtr<engine::Node> m_pSelected;
    RefPtr<engine::MenuItem> m_pTouchMenu;

private:
    void touchFormationItem();

    Callback<unsigned> m_onTouch;
};
