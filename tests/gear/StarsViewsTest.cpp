// The star views that no screen of their own hosts yet: the constellation as the line-up shows it, with a stand-in
// for the line-up that opens the star picker, another player's constellation, and the scattering.
#include <cstdlib>
#include <filesystem>

#include "model/DataManager.h"
#include "model/formation/FormationDelegate.h"
#include "model/formation/FormationModel.h"
#include "model/otherformation/FormationInfo.h"
#include "model/otherformation/OtherFormationModel.h"
#include "model/stars/StarsEvents.h"
#include "model/stars/StarsModel.h"
#include "model/warrior/WarriorCurInfo.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/stars/OtherStarsFormation.h"
#include "scenes/game/stars/StarLook.h"
#include "scenes/game/stars/StarMultiSelectView.h"
#include "scenes/game/stars/StarSelectView.h"
#include "scenes/game/stars/StarsView.h"
#include "tests/game/GameTest.h"

using namespace stars;

namespace {

// Over the home screen and under the navigation bar, as the line-up lies.
constexpr int kLineUpZ = 15;

// What the line-up does for its stars page.
struct LineUp : FormationDelegate {
    void showFormationView() override {}
    void showChangeFormationView(engine::Object*) override {}
    void showEquipSelectView(engine::Array*, formation::PositionInfo*) override {}
    void showEquipInfoView(unsigned, formation::PositionInfo*) override {}
    void showEquipEnhanceView(unsigned) override {}
    void showEquipAdvance(unsigned) override {}
    void showEquipRefineView(unsigned) override {}
    void showAlchemySelectView(engine::Array*, formation::PositionInfo*) override {}
    void showAlchemyInfoView(unsigned, formation::PositionInfo*) override {}
    void showAlchemyEnhanceView(unsigned) override {}
    engine::Node* getPopupLayer() override { return nullptr; }
    void setFormationPage(std::uint8_t) override {}
    void selectedEquip(equip::EquipCurInfo*) override {}
    void selectedAlchemy(alchemy::AlchemyCurInfo*) override {}
    void showStarsSelectView(StarPType side, int need, StarSelecteDelegate* owner) override {
        if (!picker) {
            picker = StarSelectView::create();
            picker->setDelegate(owner);
        }
        picker->setPType(side);
        picker->setNeed(unsigned(need));
        game()->openPopup(picker);
    }
    RefPtr<StarSelectView> picker;
};

class Constellation : public test::GameTest {
protected:
    Constellation() {
        view = StarsView::create();
        view->setDelegate(&lineUp);
        game()->addChild(view, kLineUpZ);
        play("wait(0.5)");
    }
    ~Constellation() override { view->removeFromParent(); }

    // Held to the fingerprints in the test's own file beside this one.
    void shot(const std::string& name) {
        // The programs lie in build/<preset>/bin.
        const auto sources = std::filesystem::canonical("/proc/self/exe").parent_path() / "../../..";
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        scenario.fingerprintShots(sources / ("tests/gear/stars_" + test + ".shots"), drive::Shots::asked());
        play("shot('" + name + "')");
    }

    StarsModel* model() { return models()->getStarsModel(); }
    // The final attack, defence and hp of the first hero whose slot takes the stars of that side.
    unsigned heroStats(StarPType side) {
        FormationModel* formation = models()->getFormationModel();
        for (unsigned i = 0; i < 9; ++i) {
            formation::PositionInfo* position = formation->getPositionInfoByIndex(i);
            if (!position || !position->wid) continue;
            formation::FormationUnLockConfig* slot = formation->getUnlockConfig(position->pid);
            if (!slot || slot->starType != side) continue;
            const warrior::WarriorCurInfo* hero = models()->getWarriorModel()->getWarriorCurInfoByWID(position->wid);
            return hero->computeWarriorFinalProps(warrior::kPropTypeAttak) +
                   hero->computeWarriorFinalProps(warrior::kPropTypeDefence) +
                   hero->computeWarriorFinalProps(warrior::kPropTypeHp);
        }
        ADD_FAILURE() << "no hero takes the stars of side " << side;
        return 0;
    }

    LineUp lineUp;
    RefPtr<StarsView> view;
};

// A star goes into an empty slot of each side and comes out again; a hero of that side gains and loses its stats.
TEST_F(Constellation, StarsAreInlaidOnBothSidesAndRemoved) {
    shot("constellation-full");
    for (StarPType side : {kStarFront, kStarBack}) {
        const unsigned box = (side == kStarFront ? 100 : 200) + 5;
        const unsigned before = heroStats(side);
        ASSERT_FALSE(model()->findStarByPos(box));
        play("tap('m_pTouch5')");
        play("tap{'onSelectClick', within = 'StarSelectView'}");
        play("tap{'m_pConfirmButton', within = 'StarSelectView'}");
        StarCurInfo* star = model()->findStarByPos(box);
        ASSERT_TRUE(star) << "side " << side;
        EXPECT_NE(heroStats(side), before);
        play("tap('m_pTouch5')");
        play("tap('m_pRemoveButton')");
        EXPECT_FALSE(model()->findStarByPos(box));
        EXPECT_EQ(heroStats(side), before);
        if (side == kStarFront) {
            play("tap('m_pEquipAlchemy') wait(1.2)");
            EXPECT_EQ(view->getPType(), kStarBack);
        }
    }
}

// The back key closes the picker, the details and the enhancement, one at a time, and leaves the page as it was.
TEST_F(Constellation, TheBackKeyClosesEachPopup) {
    play("tap('m_pTouch5') waitFor('StarSelectView') back() wait(0.5) equal(shows('StarSelectView'), false)");
    play("tap('m_pTouch1') waitFor('StarsInfoView') back() wait(0.5) equal(shows('StarsInfoView'), false)");
    play("tap('m_pTouch1') tap{'m_pEnhanceButton', within = 'StarsInfoView'} waitFor('StarsEnhance')");
    play("back() wait(0.5) equal(shows('StarsEnhance'), false) equal(shows('StarsView'), true)");
}

// A choice made before the bag is refilled picks nothing from the new list.
TEST_F(Constellation, APickerForgetsItsChoiceWhenTheBagIsRefilled) {
    play("tap('m_pTouch5')");
    play("tap{'onSelectClick', within = 'StarSelectView'}");
    ASSERT_EQ(lineUp.picker->getSelected(), 0);
    model()->getStars();
    play("tap{'m_pConfirmButton', within = 'StarSelectView'}");
    EXPECT_FALSE(model()->findStarByPos(105));
}

// An empty side: every slot open and empty, and sums of 0.
TEST_F(Constellation, AnEmptySideShowsEmptySlots) {
    for (unsigned box : {101u, 102u, 103u, 104u}) model()->StarRemove(box);
    play("wait(0.5)");
    for (unsigned box = 101; box <= 112; ++box) ASSERT_FALSE(model()->findStarByPos(box));
    shot("constellation-empty");
    play("equal(text('m_pProp1'), '+0')");
}

// Another player's constellation, as the popup of their line-up shows it.
class OtherConstellation : public Constellation {
protected:
    void show(otherFormation::FormationInfo* snapshot) {
        view->removeFromParent();
        popup = DPopup::create();
        page = OtherStarsFormation::create();
        page->setDelegate(popup);
        popup->addChild(page);
        page->setFormationInfo(snapshot);
        page->upDataBox();
        game()->openPopup(popup);
        play("wait(0.5)");
    }

    RefPtr<DPopup> popup;
    RefPtr<OtherStarsFormation> page;
};

// Every slot is open; each side shows its own stars from the snapshot, and the close button closes the popup.
TEST_F(OtherConstellation, ShowsBothSidesOfAPlayersSnapshot) {
    play(R"(server.next("Formation_getOtherFormation", {body = {code = "0000", data = {otherFormation = {uid = 77,
        stars = {{id = 1, sid = 814, lv = 5, pos = 101}, {id = 2, sid = 823, lv = 2, pos = 107},
                 {id = 3, sid = 854, lv = 3, pos = 203}}}}}})
        request("Formation", "getOtherFormation", {uid = 77}))");
    show(models()->getOtherFormationModel()->getForamtionInfoByUid(77));
    shot("other-front");
    play("equal(count('m_pLockTTF'), 0)");
    // The sword on the front gives its attack at level 5.
    StarCurInfo* sword = StarCurInfo::create(814u);
    sword->setLv(5);
    play("equal(text('m_pProp1'), '+" + std::to_string(sword->getProp()) + "')");
    play("tap('m_pEquipAlchemy') wait(1.2)");
    EXPECT_EQ(page->getPType(), kStarBack);
    EXPECT_EQ(model()->curPType, kStarBack);
    play("tap('m_pEquipAlchemy') wait(1.2)");
    EXPECT_EQ(page->getPType(), kStarFront);
    play("tap('closeCallBack') wait(0.5)");
    EXPECT_FALSE(popup->isOpening());
}

// A robot's line-up has no stars: twelve empty slots and sums of 0.
TEST_F(OtherConstellation, ARobotsIsEmpty) {
    show(models()->getOtherFormationModel()->getRobotFormationInfoByFid(1, 40));
    play("equal(text('m_pProp1'), '+0') equal(text('m_pProp2'), '+0%')");
    play("back() wait(0.5)");
    EXPECT_FALSE(popup->isOpening());
}

// A star of a kind that the tables lack is left out of the bag, and its slot shows empty and offers the picker.
TEST(UnknownStars, AreLeftOut) {
    drive::Session session;
    drive::Scenario scenario{session};
    scenario.play(R"(login()
        local stars = {{id = 900, sid = 9999, lv = 1, pos = 105}, {id = 901, sid = 811, lv = 1, pos = 0}}
        server.next("Star_getStarUser", {body = {code = "0000", data = {starUser = {dvTimes = 5}, stars = stars}}})
        server.next("Star_getStars", {body = {code = "0000", data = {stars = stars}}})
        navigate(54)
        waitFor("StarsGetAndBagView")
        require("gear").tab(2)
        waitFor("StarsBagViewCell")
        equal(count("StarsBagViewCell"), 1))");
    LineUp lineUp;
    RefPtr<StarsView> view = StarsView::create();
    view->setDelegate(&lineUp);
    game()->addChild(view, kLineUpZ);
    scenario.play("wait(0.5) tap('m_pTouch5') waitFor('StarSelectView') equal(shows('StarsInfoView'), false)");
    view->removeFromParent();
}

// Select-all goes out when the list is filled again, after a scattering or a new bag.
TEST_F(Constellation, SelectAllGoesOutWithAnUpdate) {
    RefPtr<StarMultiSelectView> scatter = StarMultiSelectView::create();
    game()->addChild(scatter, kLineUpZ + 1);
    play("wait(0.5) tap('selectCallback')");
    ASSERT_TRUE(scatter->getSelectButton()->isSelected());
    model()->postNotification(kStarListUpdate);
    EXPECT_FALSE(scatter->getSelectButton()->isSelected());
    scatter->removeFromParent();
}

// Six significant digits cut two places after the point; a large sum is written whole.
TEST(StarNumbers, AreCutTwoPlacesAfterThePoint) {
    const std::pair<float, const char*> cases[] = {
        {12.5f, "12.5"}, {3.14159f, "3.14"}, {100.0f, "100"}, {0.015f, "0.01"}, {1234567.0f, "1234567"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(formatStarValue(value), text) << value;
}

}  // namespace
