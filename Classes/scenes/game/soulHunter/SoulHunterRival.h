#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "scenes/game/soulHunter/SoulHunterDelegate.h"

class AwardListViewCell;
class DButton;
class SoulHunterModel;
class SoulHunterWarriorView;
namespace engine {
class MenuItemImage;
}
namespace soulhunter {
class SoulHunterRivalInfo;
}

// A rival who holds souls of the chosen hero, with the button that attacks him.
class SoulHunterRivalCell : public ListCell {
public:
    void setData(soulhunter::SoulHunterRivalInfo* rival);
    soulhunter::SoulHunterRivalInfo* getRivalInfo() const { return m_rival; }
    engine::MenuItemImage* getButtonSnatch() const { return m_pSnatchButton; }

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<soulhunter::SoulHunterRivalInfo> m_rival;
    RefPtr<engine::Node> m_pContainer;
    RefPtr<engine::Label> m_pLevel, m_pName;
    RefPtr<engine::MenuItemImage> m_pSnatchButton;
};

// The rivals that the server offers for one hero; attacking one spends a hunt time.
class SoulHunterRivalView : public DLayer, public LayoutOwner {
public:
    static SoulHunterRivalView* create() { return engine::make<SoulHunterRivalView>(); }
    bool init();
    void onEnter() override;

    void setData(warrior::WarriorCurInfo* hero);
    void setCurWid(unsigned wid) { m_wid = wid; }
    SoulHunterDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(SoulHunterDelegate* delegate) { m_delegate = delegate; }

private:
    void bind(LayoutBinder& layout) override;
    void updateRivals();
    void refreshRivals();
    void closeCallBack();
    void onSnatchClick(engine::MenuItem* sender);
    void fillCell(SoulHunterRivalCell* cell, unsigned index);

    SoulHunterModel* m_model = nullptr;
    unsigned m_wid = 0;
    WeakRef<SoulHunterDelegate> m_delegate;
    RefPtr<ListView<SoulHunterRivalCell>> m_table;
    RefPtr<SoulHunterWarriorView> m_pTargetWarrior;
    RefPtr<engine::Node> m_pNoRivalSprite, m_pRivalListContainer;
    RefPtr<engine::MenuItemImage> m_pRefreshRivalMenuItem, m_pCloseRivalMenuItem;
};

// What an attack ended in: its drops three to a row (when the layout lists them) and the way back, or again.
class SoulHunterResult : public DLayer, public LayoutOwner {
protected:
    bool initResult(const std::string& layout, bool listsDrops, bool offersAgain);
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void closeCallBack();
    void againCallBack();
    void fillRow(AwardListViewCell* row, unsigned index);

    SoulHunterModel* m_model = nullptr;
    bool m_offersAgain = false, m_listsDrops = false;
    ArrayOf<engine::Object> m_drops{nullptr};
    RefPtr<ListView<AwardListViewCell>> m_table;
    RefPtr<engine::Node> m_pContainer;
    RefPtr<DButton> m_pBackButton, m_pAgainButton;
};

// The souls were taken.
class SoulHunterSuccess : public SoulHunterResult {
public:
    static SoulHunterSuccess* create() { return engine::make<SoulHunterSuccess>(); }
    bool init() { return initResult("ui/ccb/soulHunter/soulHunterSuccess", true, false); }
};

// The rival was beaten but kept his souls; the same attack can be made again.
class SoulHunterFail : public SoulHunterResult {
public:
    static SoulHunterFail* create() { return engine::make<SoulHunterFail>(); }
    bool init() { return initResult("ui/ccb/soulHunter/soulHunterFail", true, true); }
};

// The rival won; the same attack can be made again.
class SoulHunterDefeate : public SoulHunterResult {
public:
    static SoulHunterDefeate* create() { return engine::make<SoulHunterDefeate>(); }
    bool init() { return initResult("ui/ccb/soulHunter/soulHunterDefeat", false, true); }
};
