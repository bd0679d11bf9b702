#pragma once

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/DLayerModal.h"
#include "components/ListView.h"
#include "components/Observing.h"
#include "engine/widget/TtfLabel.h"
#include "model/warrior/WarriorDelegate.h"
#include "scenes/game/warrior/HeroViews.h"

class DButton;
class WarriorTypeMark;

// One stack of souls, with its recruit button, its not-enough mark or its recruited mark.
class SoulCell : public ListCell {
public:
    void setSoul(warrior::SoulInfo* soul);
    void updateView();

    WarriorDelegate* m_delegate = nullptr;

private:
    void bind(LayoutBinder& layout) override;
    void onRecruitClick();
    void viewCallBack();

    Watched<warrior::SoulInfo> m_soul{this};
    RefPtr<engine::Label> m_pName, m_pAmount;
    RefPtr<engine::Node> m_pAvatorContainer, m_pSpriteGrade, m_pRecruitContainer;
    RefPtr<WarriorTypeMark> m_pWarriorTypeMark;
    RefPtr<DButton> m_pRecruitButton;
    RefPtr<engine::Sprite> m_pNotEnough, m_pRecruited;
};

// The player's souls, refreshed while on stage; a recruitment opens its result.
class SoulListTable : public DLayer {
public:
    static SoulListTable* create(engine::Size size) { return engine::make<SoulListTable>(size); }
    bool init(engine::Size size);
    void updateView();
    void onWarriorRecruit(engine::Object* hero);
    // Once its delegate is set: refreshes now, on each change of the heroes or souls, and whenever it comes back.
    void listen();

    WarriorDelegate* m_delegate = nullptr;

private:
    void fillCell(SoulCell* cell, unsigned index);

    RefPtr<ListView<SoulCell>> m_table;
    RefPtr<engine::TtfLabel> m_empty;
    ArrayOf<warrior::SoulInfo> m_souls;
};

// The souls tab.
class SoulListView : public DLayer {
public:
    static SoulListView* create(engine::Size size) { return engine::make<SoulListView>(size); }
    bool init(engine::Size size);
    SoulListTable* getTable() const { return m_table; }

private:
    RefPtr<SoulListTable> m_table;
};

// The hero just recruited, with a look at its details and a way to share the news.
class RecruitSettleView : public DLayerModal, public LayoutOwner, public BackKeyInterface {
public:
    static RecruitSettleView* create() { return engine::make<RecruitSettleView>(); }
    bool init();
    void setWarrior(warrior::WarriorCurInfo* hero) { m_hero = hero; }

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

    WarriorDelegate* m_delegate = nullptr;

private:
    void bind(LayoutBinder& layout) override;
    void viewCallback();
    void shareCallback();
    void menuCallBack();

    RefPtr<warrior::WarriorCurInfo> m_hero;
    HeroShowcase m_showcase;
    RefPtr<engine::Node> m_pNode1;
    RefPtr<DButton> m_pDBtnShare, m_pDBtnView;
};
