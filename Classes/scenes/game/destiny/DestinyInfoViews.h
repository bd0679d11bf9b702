#pragma once

#include <array>

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "components/ListView.h"
#include "model/destiny/DestinyInfo.h"
#include "scenes/game/destiny/DestinyDelegate.h"

class DProgressBar;
class DestinyWarriorData;
class DestinyWarriorIconItem;
class DestinyWarriorListCell;

// The detail page of one destiny: its name, icon, grade, level, progress and bonus. Its kinds add the rest.
class DestinyInfoView : public DLayer, public LayoutOwner {
public:
    void setDelegate(DestinyDelegate* delegate) { m_delegate = delegate; }
    destiny::DestinyInfo* getDestinyInfo() const { return m_destiny; }
    // The view follows the destiny from its next entrance.
    void setDestinyInfo(destiny::DestinyInfo* destiny) { m_pending = destiny; }
    void onEnter() override;

protected:
    void bind(LayoutBinder& layout) override;
    virtual void updateDestinyInfo();
    virtual void updateWarrior() {}
    void closeCallBack();

    WeakRef<DestinyDelegate> m_delegate;
    RefPtr<destiny::DestinyInfo> m_pending;
    Watched<destiny::DestinyInfo> m_destiny{this};
    RefPtr<engine::Label> m_pProperty, m_pLevel, m_pName;
    RefPtr<Node> m_pHighLight, m_pFullEffect, m_pContainer;
    RefPtr<engine::Sprite> m_pGrade;
    RefPtr<DProgressBar> m_pProgressBar;
};

// A destiny of named heroes: its six slots, each leading to its feeding view.
class DestinyInfoViewNoAward : public DestinyInfoView {
public:
    static DestinyInfoViewNoAward* create() { return engine::make<DestinyInfoViewNoAward>(); }
    bool init() { return init("ui/ccb/destiny/destinyInfoViewNoAward"); }

protected:
    bool init(const std::string& layout);
    void bind(LayoutBinder& layout) override;
    void updateDestinyInfo() override;
    void updateWarrior() override { updateSlots(); }
    void updateSlots();
    void touchSlot(engine::Object* sender);

    std::array<RefPtr<DestinyWarriorIconItem>, destiny::MAX_SLOTS> m_slots;
};

// The same, with the level's award and its collect button.
class DestinyInfoViewAward : public DestinyInfoViewNoAward {
public:
    static DestinyInfoViewAward* create() { return engine::make<DestinyInfoViewAward>(); }
    bool init();
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void updateDestinyInfo() override;
    void updateAward();
    void reward();
    void viewInfo();

    RefPtr<engine::MenuItem> m_pRewardMenuItem, m_pViewInfoMenuItem;
    RefPtr<engine::Label> m_pAwardName, m_pAwardCount;
    RefPtr<Node> m_pAwardContainer, m_pRewardEffect, m_pAwardGrade;
    RefPtr<engine::Sprite> m_pRewardDaily;
};

// A destiny that takes any hero or soul: the list to choose from, and a preview of the level the choice reaches.
class DestinyInfoViewAny : public DestinyInfoView {
public:
    static DestinyInfoViewAny* create() { return engine::make<DestinyInfoViewAny>(); }
    bool init();
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void updateDestinyInfo() override;
    void updateView(DestinyWarriorData* added);
    void fillCell(DestinyWarriorListCell* cell, unsigned index);
    void resetCallBack();
    void submitCallBack();
    void improveCallBack(JsonView, JsonView reply);

    RefPtr<ListView<DestinyWarriorListCell>> m_table;
    ArrayOf<DestinyWarriorData> m_feed;
    RefPtr<destiny::DestinyInfo> m_preview;
    RefPtr<Node> m_pListContainer;
    RefPtr<engine::MenuItem> m_pGiveup, m_pSubmit;
    unsigned m_lastLevel = 0;
};
