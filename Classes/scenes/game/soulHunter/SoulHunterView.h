/*
 * Lays out a paged hero list in three levels: a view that owns a stepping table, page cells with a
 * fixed row of slots, and one slot view per hero. Data goes down through setData at each level,
 * while the choice of a hero goes up through SoulHunterDelegate, which the view itself implements.
 * The view also keeps state between calls: the hero in m_chosen and the flag m_isShowing, which
 * changeRinalViewClosed clears.
 */
#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "scenes/game/soulHunter/SoulHunterDelegate.h"

class DPageDot;
class SoulHunter;
class SoulHunterModel;
namespace engine {
class MenuItemImage;
}

// One of the player's heroes: its head, its souls and the protection left, with the snatch button.
class SoulHunterWarriorView : public OnStage<engine::Node>, public LayoutOwner {
public:
    void setData(warrior::WarriorCurInfo* hero);
    void onEnter() override;
    void onExit() override;

    engine::Sprite* getBgGrade() const { return m_pBgGrade; }
    engine::Sprite* getSoulNumBg() const { return m_pSoulNumBg; }
    engine::Node* getAvatorContainer() const { return m_pAvatorContainer; }
    engine::Label* getName() const { return m_pName; }
    engine::Label* getSoulNum() const { return m_pSoulNum; }
    engine::Label* getProtectLeftTime() const { return m_pProtectLeftTime; }
    engine::Node* getProtectOn() const { return m_pProtectOn; }
    engine::MenuItemImage* getSnatchMenuItem() const { return m_pSnatchMenuItem; }

private:
    void bind(LayoutBinder& layout) override;
    void updateView();

    Watched<warrior::WarriorCurInfo> m_hero{this};
    RefPtr<engine::Sprite> m_pBgGrade, m_pSoulNumBg;
    RefPtr<engine::Node> m_pAvatorContainer, m_pProtectOn, m_pEffectNode;
    RefPtr<engine::Label> m_pName, m_pSoulNum, m_pProtectLeftTime;
    RefPtr<engine::MenuItemImage> m_pSnatchMenuItem;
};

// A page of up to six heroes.
class SoulHunterPageView : public ListCell {
public:
    // Sizes m_slots, so it must agree with the number of hero slots that the page layout provides.
    static constexpr unsigned kPerPage = 6;

    void setData(engine::Array* page);
    SoulHunterDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(SoulHunterDelegate* delegate) { m_delegate = delegate; }

private:
    void bind(LayoutBinder& layout) override;
    void SnatchCallBack(engine::Object* sender);

    std::array<RefPtr<SoulHunterWarriorView>, kPerPage> m_slots;
    RefPtr<engine::Array> m_page;
    // Weak because the view owns the table and its cells; a strong reference back to the view
    // would form a cycle and keep both alive.
    WeakRef<SoulHunterDelegate> m_delegate;
};

// The soul-hunting tab: the player's heroes on pages of six, best grade first, with dots under them. Choosing one
// asks for its rivals; their list and the attack's result open in the screen's popups.
class SoulHunterView : public DLayer, public LayoutOwner, public SoulHunterDelegate {
public:
    static SoulHunterView* create(SoulHunter* owner) { return engine::make<SoulHunterView>(owner); }
    bool init(SoulHunter* owner);
    void onEnter() override;
    void onExit() override;

    void sendRivalRequst(warrior::WarriorCurInfo* hero) override;
    // Whoever closes the rival list has to call this, since it is the call that lowers m_isShowing
    // from outside the view.
    void changeRinalViewClosed() override { m_isShowing = false; }
    SoulHunter* getSoulHunterDelegate() const { return m_owner; }

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void soulUpdate();
    void followPage(float);
    void fillPage(SoulHunterPageView* cell, unsigned index);
    void showChooseRivalView();
    void showHunterFinish();

    // A plain pointer: the view does not own the model, which has to outlive it.
    SoulHunterModel* m_model = nullptr;
    WeakRef<SoulHunter> m_owner;
    RefPtr<ListView<SoulHunterPageView, DStepTableView>> m_table;
    RefPtr<DPageDot> m_dots;
    ArrayOf<engine::Array> m_pages;
    RefPtr<engine::Node> m_pContainer, m_pDotContainer;
    // A strong reference, so the chosen hero stays alive for as long as the view remembers it.
    RefPtr<warrior::WarriorCurInfo> m_chosen;
    engine::Point m_offset{9999999, -9999999};
    bool m_isShowing = false;
};
