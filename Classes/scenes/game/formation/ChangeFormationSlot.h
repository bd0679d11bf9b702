#pragma once

#include "components/LayoutOwner.h"
#include "engine/scene/Node.h"

namespace engine {
class MenuItem;
}
namespace warrior {
class WarriorCurInfo;
}

// One place of an editor page: its index on the page, whether it is locked or empty, and its touch, which tells the
// page the index. A subclass finds the place's hero and draws it, the empty place and the locked one.
class ChangeFormationSlot : public engine::Node, public LayoutOwner {
public:
    // Takes the index of the touched place.
    void setOnTouch(Callback<unsigned> onTouch) { m_onTouch = std::move(onTouch); }
    void setIndex(unsigned index);
    void updateView();
    unsigned getIndex() const { return m_index; }
    bool getEmpty() const { return m_empty; }
    bool getLock() const { return m_lock; }
    bool isHaveWarrior() const { return !m_empty && !m_lock; }
    void setSelected(bool selected) { m_pSelected->setVisible(selected); }
    virtual void setChangeState(bool on) = 0;

protected:
    struct Place {
        bool open = false;
        const warrior::WarriorCurInfo* hero = nullptr;  // null for none
    };

    // The touch menu, the chosen mark and the touch; a subclass adds its own members.
    void bind(LayoutBinder& layout) override;
    // The place at the index.
    virtual Place find() const = 0;
    // An open place, with its hero or empty.
    virtual void draw(const warrior::WarriorCurInfo* hero) = 0;
    virtual void drawLocked() = 0;

    unsigned m_index = 0;
    RefPtr<engine::Node> m_pSelected;
    RefPtr<engine::MenuItem> m_pTouchMenu;

private:
    // A locked place takes no touch and shows no mark.
    void setLock(bool locked);
    void touchFormationItem();

    bool m_empty = true, m_lock = true;

    Callback<unsigned> m_onTouch;
};
