#pragma once

#include <array>

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "scenes/game/wish/WishCell.h"

class DButton;
class NavigationDelegate;
class WarriorSelectPopup;
namespace drop {
class Drop;
}
namespace item {
class ItemInfo;
}

// Keeps the heroes that are not wished yet and that are no experience carriers.
class WishWarriorFilter : public WarriorFilterDelegate {
public:
    static WishWarriorFilter* create() { return engine::make<WishWarriorFilter>(); }
    bool init() { return true; }
    bool operator()(warrior::WarriorCurInfo* hero) override;
};

// The wishing well: a ring of ten cells, five showing the wished heroes and five a grade, the sky lanterns held and one
// wish's cost, and one, ten or a hundred wishes. A single wish's light runs round the ring and stops on the cell of
// the hero won; several open the awards at once.
class Wish : public DLayer, public LayoutOwner, public WishDelegate, public BackKeyInterface {
public:
    static constexpr const char* kLayout = "ui/ccb/wish/wish";
    static constexpr unsigned kCells = 10;

    static Wish* create(NavigationDelegate* delegate) { return engine::make<Wish>(delegate); }
    bool init(NavigationDelegate* delegate);
    void onEnter() override;
    void onExit() override;

    // The grade that a plain cell stands for.
    static warrior::WarriorGrade getGrade(unsigned cell);
    void updateView();
    void showWarriorSelectList(WarriorSelectDelegate* cell) override;
    void onBackKey() override;
    std::vector<std::string> layoutsAhead() const override;

private:
    void bind(LayoutBinder& layout) override;
    void onWishClick();
    void onWishTenClick();
    void onWishHundredClick();
    void setButtonsReady(bool ready);
    void setButtonsEnabled(bool enabled);
    void showWishRes();
    void showSingleRes();
    bool matches(unsigned cell) const;
    std::vector<WishCellVip*> vipCells() const;
    void showAnimation(WishCell* cell);
    void animateEnd();
    void showDrop();
    void closeCallBack();

    WeakRef<NavigationDelegate> m_delegate;
    RefPtr<engine::Label> m_pLaternNum, m_pLightCost;
    RefPtr<DButton> m_pWishButton, m_pWishTenButton, m_pWishHundredButton;
    RefPtr<engine::Node> m_pAnimation, m_runner;
    std::array<RefPtr<WishCell>, kCells> m_cells;
    std::array<RefPtr<wish::WishItem>, kCells> m_slots;  // by cell, for the wish cells
    Watched<item::ItemInfo> m_skyLights{this};
    ArrayOf<::drop::Drop> m_awards;
    RefPtr<warrior::SoulInfo> m_single;
    unsigned m_light = 6, m_stepsLeft = 0, m_searched = 0;
    RefPtr<WarriorSelectPopup> m_picker;
};
