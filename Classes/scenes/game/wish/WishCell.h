#pragma once

#include "components/LayoutOwner.h"
#include "components/Observing.h"
#include "model/warrior/WarriorCurInfo.h"
#include "model/wish/WishModel.h"
#include "scenes/game/warrior/WarriorList.h"

// How a wish cell opens the hero picker.
class WishDelegate {
public:
    virtual ~WishDelegate() = default;
    virtual void showWarriorSelectList(WarriorSelectDelegate* cell) = 0;
};

// A cell of the wish ring, tinted with the grade that it stands for; the running light stops on one, and a tap says
// what it brings.
class WishCell : public OnStage<engine::Node>, public LayoutOwner {
public:
    static WishCell* create() { return engine::make<WishCell>(); }
    bool init() { return engine::Node::init(); }

    virtual void showLight();
    virtual void hideLight();
    virtual void setColorGrade(warrior::WarriorGrade grade);
    virtual warrior::WarriorGrade getColorGrade() const { return m_colorGrade; }
    virtual bool isUnlocked() const { return true; }

protected:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Node> m_pGrade, m_pLight;

private:
    void onGradeClick();

    warrior::WarriorGrade m_colorGrade = warrior::WarriorGrade(1);
};

// A cell that shows one of the wished heroes, with its souls; a tap changes the hero, or asks for the VIP level that
// opens the place.
class WishCellVip : public WishCell, public WarriorSelectDelegate {
public:
    static WishCellVip* create() { return engine::make<WishCellVip>(); }

    bool isUnlocked() const override { return m_slot && m_slot->isUnlocked(); }
    void setSelectedWarrior(warrior::WarriorCurInfo* hero) override;
    wish::WishItem* getWishItem() const { return m_slot; }
    void setWishItem(wish::WishItem* slot) { m_slot = slot; }
    void setDelegate(WishDelegate* delegate) { m_delegate = delegate; }
    void updateView();
    // Shows that many fewer souls of its hero, while the light runs to the ones just won.
    void holdBack(unsigned souls);

private:
    void bind(LayoutBinder& layout) override;
    void onSelectWarriorClick();
    void unlockWarrior();
    void showPrompt();

    RefPtr<wish::WishItem> m_slot;
    WishDelegate* m_delegate = nullptr;  // the screen, which holds this cell
    Watched<warrior::SoulInfo> m_soul{this};
    RefPtr<engine::Node> m_pHead, m_pLock, m_pSelectWarrior, m_pVipContainer, m_pEffectNode, m_pSoulNumNode;
    RefPtr<engine::Label> m_pVipLevel, m_pSoulNum;
    RefPtr<engine::MenuItem> m_pButton;
    unsigned m_heldBack = 0;
};
