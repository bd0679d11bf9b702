/*
 * Declares a passive item box: `create` makes it, `bind` fills its members from the layout, and
 * the getters hand those nodes out. It keeps no item, so whoever fills the box must also refresh
 * it.
 */
#pragma once

#include "components/LayoutOwner.h"
#include "engine/scene/Node.h"

// An item's icon; the screens fill it through its getters.
class ItemBox : public engine::Node, public LayoutOwner {
public:
    static ItemBox* create() { return engine::make<ItemBox>(); }

    Node* getGrade() const { return m_pGrade; }
    Node* getContainer() const { return m_pContainer; }
    engine::MenuItem* getTouchEvent() const { return m_pTouchEvent; }
    engine::Label* getName() const { return m_pName; }
    engine::Label* getCount() const { return m_pCount; }
    Node* getNameBg() const { return m_pNameBg; }

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<Node> m_pGrade, m_pContainer, m_pNameBg;
    RefPtr<engine::MenuItem> m_pTouchEvent;
    RefPtr<engine::Label> m_pName, m_pCount;
};
