#pragma once

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/DPageView.h"
#include "components/LayoutOwner.h"
#include "components/SubView.h"
#include "model/destiny/DestinyInfo.h"
#include "scenes/game/destiny/DestinyDelegate.h"

class AwardInfoLayer;
class DPageDot;
class DTabView;
class DestinyInfoViewAny;
class DestinyInfoViewAward;
class DestinyInfoViewNoAward;
class DestinyWarriorView;

// One destiny's icon: its level, grade, bonus, what can be fed or collected, and the daily countdown.
class DestinyViewItem : public OnStage<engine::Node>, public LayoutOwner {
public:
    static DestinyViewItem* create(DestinyDelegate* delegate) { return engine::make<DestinyViewItem>(delegate); }
    bool init(DestinyDelegate* delegate);

    destiny::DestinyInfo* getDestinyInfo() const { return m_destiny; }
    void setDestinyInfo(destiny::DestinyInfo* destiny);
    void updateView();

private:
    void bind(LayoutBinder& layout) override;
    void touchItem();
    void reward();

    WeakRef<DestinyDelegate> m_delegate;
    Watched<destiny::DestinyInfo> m_destiny{this};
    RefPtr<Node> m_pHighLight, m_pCanBeCollected, m_pContainer, m_pRewardEffect;
    RefPtr<engine::Sprite> m_pRewarded, m_pGrade;
    RefPtr<engine::MenuItem> m_pRewardMenuItem;
    RefPtr<engine::Label> m_pProperty, m_pLevel, m_pInterval;
};

// One tab: the destinies of one kind, four to a page.
class DestinyView : public DLayer, public DPageViewDataSource {
public:
    static DestinyView* create(destiny::DestinyRequireType type, DestinyDelegate* delegate) {
        return engine::make<DestinyView>(type, delegate);
    }
    bool init(destiny::DestinyRequireType type, DestinyDelegate* delegate);
    void onEnter() override;

    void showDestiny();
    void setCurrentPage(int page);

    engine::Size cellSizeForTable(DPageView*) override;
    engine::Node* cellAtIndex(DPageView*, unsigned index) override { return m_pages.at(index); }
    unsigned numberOfCellsInTableView(DPageView*) override { return m_pages.size(); }

private:
    void followPage(float);

    destiny::DestinyRequireType m_type = destiny::kDestinyRequireAssign;
    WeakRef<DestinyDelegate> m_delegate;
    RefPtr<DPageView> m_pageView;
    RefPtr<DPageDot> m_dots;
    ArrayOf<Node> m_pages;
};

// The destinies: the assigned ones and the ones that take any hero, each opening its detail and feeding views.
class Destiny : public DLayer, public LayoutOwner, public DestinyDelegate, public BackKeyInterface {
public:
    static Destiny* create() { return engine::make<Destiny>(); }
    // Starts reading the effects that its destinies show as it enters.
    static void readAhead();
    bool init();
    void onEnter() override;
    std::vector<std::string> layoutsAhead() const override;

    void showInfoView(InventoryType type, item::ItemInfo* item, engine::Object* sender) override;
    void showInfoView(EquipViewType type, equip::EquipCurInfo* piece, engine::Object* sender) override;
    void closeInfoView(InventoryType type) override;
    void closeInfoView(EquipViewType type) override;
    void showDestinyInfoView(destiny::DestinyInfo* destiny) override;
    void showDestinyWarriorView(destiny::DestinyInfo* destiny, unsigned char slot) override;
    void reward(unsigned destinyId) override;
    void improveDestinys(unsigned destinyId, const Json::Value& warriors, const Json::Value& souls,
                         ReplyCallback callback) override;

    // Every destiny posts its update, since what can be fed hangs on the heroes, souls and line-ups.
    void updateCanCollectStatus();

private:
    void updateSoulList();

    WeakRef<Node> m_destinyView;  // the destiny's or its heroes' view, a child
    RefPtr<AwardInfoLayer> m_infoLayer;
    RefPtr<DTabView> m_tabs;
    SubView<DestinyInfoViewNoAward> m_noAwardView;
    SubView<DestinyInfoViewAward> m_awardView;
    SubView<DestinyInfoViewAny> m_anyView;
    RefPtr<DestinyWarriorView> m_warriorView;
};
