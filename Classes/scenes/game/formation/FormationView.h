#pragma once

#include <array>

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "components/SubView.h"
#include "scenes/game/common/gui/GundamBox.h"
#include "scenes/game/formation/HeroDetails.h"
#include "scenes/game/formation/LineUpPager.h"
#include "scenes/game/gundam/GundamDelegate.h"
#include "scenes/game/gundam/GundamSelectDelegate.h"

class FormationDelegate;
class FormationGundamInfoView;
class GundamEngineerFView;
class GundamSelectListView;
class StarsFormation;
class StarsView;
namespace formation {
struct PositionInfo;
}

// The line-up as the player sees it before a battle: a page for each open position, the gundam page with the
// engineers and the stars page, the strip of heads, and under the pages the current hero's stats, skills, fates and
// gear. Every view that a box or button opens goes through the line-up screen.
class FormationView : public DLayer,
                      public LayoutOwner,
                      public LineUpPager,
                      public GundamBoxDelegate,
                      public GundamSelectDelegate,
                      public GundamDelegate {
public:
    // False puts the pill boxes in front.
    static FormationView* create(bool equipFront) { return engine::make<FormationView>(equipFront); }
    // The page view's, its pages' and its heads'.
    static constexpr std::array<const char*, 5> kLayouts{
        "ui/ccb/formation/formationView", "ui/ccb/formation/warriorShow", "ui/ccb/formation/formationHeadSmallView",
        "ui/ccb/gundam/gundamShow", "ui/ccb/constellation/constellation"};
    // Starts decoding what the first opening shows of the player's line-up: the heads, the pages and the details of
    // the first.
    static void preloadPictures();
    bool init(bool equipFront);
    void onEnter() override;

    void setDelegate(FormationDelegate* delegate) { m_delegate = delegate; }
    FormationDelegate* getDelegate() const { return m_delegate; }
    void updateFormation();
    void updateInfo();
    void showEngineerChangeFormation();
    void showGundam(GundamBox* box, gundam::GundamInfo* gundam) override;
    // Also the change button of the gundam's details: the picker of the current position.
    void changeGundam(GundamInfoView* details, gundam::GundamInfo* gundam) override;
    void gundamSelected(GundamSelectListView* picker, gundam::GundamInfo* gundam) override;
    bool isEquipFront() const { return m_details.boxes.isEquipFront(); }

    std::vector<std::string> layoutsAhead() const override;

private:
    // The gundam views and the gundam picker are children of the line-up screen, whose back key closes them.
    Observing* viewHost() override;
    void bind(LayoutBinder& layout) override;
    void showFormations();
    void updateView() override;
    void prepareAhead(float);
    void readNextViewAhead(unsigned page);
    void buildNextViewAhead(float);
    void buildNextView();
    // The stats, skills, gear and fates of that position under the pages; without the gear, and with the line-up's
    // power as last reckoned, for a drag's turn.
    void showDetails(const formation::PositionInfo* position, bool turning = false);
    void showGearAfterTurn(float);
    void showGear(const formation::PositionInfo& position);
    unsigned heroOfPage(engine::Node* page) const override;
    unsigned heroCount() const;
    unsigned headCount() const;
    unsigned litHead() const;
    void fillHead(FormationListViewCell* cell, unsigned index);
    void touchHead(FormationListViewCell* cell, unsigned index);
    // The open position of the current page; null on the gundam and stars pages.
    formation::PositionInfo* currentPosition() const;
    warrior::WarriorCurInfo* currentHero() const;

    void touchEquipCallBack(engine::MenuItem* sender);
    void touchAlchemyCallBack(engine::MenuItem* sender);
    void touchSkillCallBack(engine::MenuItem* sender);
    void dressCallBack();
    void equipAlchemyCallBack();
    void touchWarrior();
    void touchWarriorIcon(warrior::WarriorCurInfo* hero);
    void touchGundamPage(gundam::GundamInfo* gundam);
    void gundamEquiped(JsonView args, JsonView reply);

    FormationDelegate* m_delegate = nullptr;
    RefPtr<engine::Node> m_layoutRoot;
    SubView<GundamEngineerFView> m_engineers;
    RefPtr<FormationGundamInfoView> m_gundamPage;
    RefPtr<GundamSelectListView> m_gundamPicker;
    RefPtr<StarsFormation> m_starsPage;
    SubView<StarsView> m_stars;
    HeroDetails m_details;
    RefPtr<engine::Node> m_pWarriorListContainer, m_pWarriorInfoContainer;
    RefPtr<engine::MenuItem> m_pDress1, m_pDress2, m_pViewWarrior;
    unsigned m_aheadStep = 0;
    std::uint64_t m_totalPower = 0;
    std::uint64_t m_gearFrame = 0;  // the frame in which a drag's turn shows the gear
    bool m_engineersAhead = false, m_starsAhead = false, m_headsAhead = false;
};
