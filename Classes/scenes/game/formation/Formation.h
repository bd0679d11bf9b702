#pragma once

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/SubView.h"
#include "model/equip/EquipDelegate.h"
#include "model/formation/FormationDelegate.h"
#include "model/item/InventoryDelegate.h"
#include "scenes/game/equip/EquipAdvance.h"
#include "scenes/game/warrior/HeroViewSet.h"

class AlchemyEnhance;
class AlchemyInfoView;
class AlchemySelectView;
class ChangeFormationView;
class EquipEnhance;
class EquipInfoView;
class EquipRefine;
class EquipSelectView;
class EquipTreasureRefine;
class FormationView;
class ItemInfoView;
class StarSelectView;

// The line-up screen of navigation types 2 and 21: the pages or the editor in its content layer, and above them the
// one view that a page, the editor or another view opened, each a child of the screen, which the back key closes. It
// puts the picked piece or pill on the position.
class Formation : public DLayer,
                  public FormationDelegate,
                  public BackKeyInterface,
                  public EquipAdvanceDelegate,
                  public InventoryDelegate,
                  public EquipDelegate {
public:
    static Formation* create() { return engine::make<Formation>(); }
    // The line-up is the screen of every battle's eve: its pictures, those of the player's heroes, gear and gundams
    // with them, are decoded once the player's data is in.
    static void preloadPictures();
    bool init();
    void onEnter() override;

    void showFormationView() override;
    void showChangeFormationView(engine::Object* tab) override;
    void showInfoView(WarriorViewType type, warrior::WarriorCurInfo* hero, engine::Object* sender) override;
    void closeInfoView(WarriorViewType type) override;
    void showDevSettleView(warrior::WarriorCurInfo* hero) { m_heroViews.openDevelopResult(hero); }
    void showEquipSelectView(engine::Array* pieces, formation::PositionInfo* position) override;
    void showEquipInfoView(unsigned equipId, formation::PositionInfo* position) override;
    void showEquipEnhanceView(unsigned equipId) override;
    void showEquipAdvance(unsigned equipId) override;
    void showEquipRefineView(unsigned equipId) override;
    void showAlchemySelectView(engine::Array* pills, formation::PositionInfo* position) override;
    void showAlchemyInfoView(unsigned pillId, formation::PositionInfo* position) override;
    void showAlchemyEnhanceView(unsigned pillId) override;
    engine::Node* getPopupLayer() override { return m_overlay; }
    void setFormationPage(std::uint8_t page) override;
    void showStarsSelectView(stars::StarPType side, int box, StarSelecteDelegate* owner) override;
    void selectedEquip(equip::EquipCurInfo* piece) override;
    void selectedAlchemy(alchemy::AlchemyCurInfo* pill) override;
    void showAdvancItem(unsigned itemId) override;
    void showAdvancEquip(unsigned equipId) override;
    void closeAdvancEquip() override;
    void closeInfoView(InventoryType type) override;
    void closeInfoView(EquipViewType type) override;

    FormationView* getFormationView() const { return m_pages; }
    ChangeFormationView* getChangeFormationView() const { return m_editor; }
    engine::Node* getContentLayer() const { return m_content; }

private:
    // Opens a view over the pages, dimming them; none brings the pages back. `back` is what the key does on it.
    void showOver(engine::Node* view, std::function<void()> back = {});
    void openOver(engine::Node* view, std::function<void()> back = {});
    // Every view over the pages, the gundam views of the pages too, with the shade.
    void closeOverlay();
    // Takes the position of a box for the views and pickers that follow; null keeps the one taken before.
    void takePosition(formation::PositionInfo* position);
    formation::PositionInfo* currentPosition() const;
    unsigned currentHeroId() const;
    // After a pick, the page view comes back on the page of the position's hero.
    void backToPosition();

    RefPtr<engine::Node> m_content, m_overlay, m_shade;
    bool m_showPageOnEntry = true;
    // The position by its id, which outlives the line-up's records; the box as touched.
    unsigned m_positionId = 0, m_chosenBox = 0;
    RefPtr<FormationView> m_pages;
    RefPtr<ChangeFormationView> m_editor;
    HeroViewSet m_heroViews{this};
    SubView<EquipSelectView> m_equipPicker;
    SubView<EquipInfoView> m_equipInfo, m_advancePreview;
    SubView<EquipEnhance> m_equipEnhance;
    SubView<EquipAdvance> m_equipAdvance;
    SubView<EquipRefine> m_equipRefine;
    SubView<EquipTreasureRefine> m_treasureRefine;
    SubView<ItemInfoView> m_itemInfo;
    SubView<AlchemySelectView> m_pillPicker;
    SubView<AlchemyInfoView> m_pillInfo;
    SubView<AlchemyEnhance> m_pillEnhance;
    SubView<StarSelectView> m_starPicker;
};
