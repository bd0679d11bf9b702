#include <functional>

#include "components/DTabView.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/widget/Sprite.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/dress/DressChange.h"
#include "scenes/game/dress/DressInfo.h"
#include "scenes/game/mall/MallDelegate.h"
#include "scenes/game/skill/SkillInfoView.h"
#include "scenes/game/skill/SkillUpgradeView.h"
#include "scenes/game/warrior/TransForceView.h"
#include "scenes/game/warrior/Warrior.h"
#include "scenes/game/warrior/WarriorDevelopView.h"
#include "scenes/game/warrior/WarriorFateView.h"
#include "tests/game/GameTest.h"
#include "tests/support/Models.h"

// The hero views against the model and against records that lack what they name.
using warrior::WarriorCurInfo;

namespace {

constexpr int kOnTop = 1000;

class HeroScreens : public test::GameTest {
protected:
    WarriorCurInfo* hero(unsigned wid) const { return models()->getWarriorModel()->getWarriorCurInfoByWID(wid); }
    template <class View>
    View* show(View* view) {
        game()->addChild(view, kOnTop);
        play("wait(0.2)");
        return view;
    }
    // What a member of a view shows.
    void expectText(const std::string& member, const std::string& view, const std::string& text) {
        play(fmt::format("equal(text{{'{}', within = '{}'}}, '{}')", member, view, text));
    }
};

template <class T>
T* find(engine::Node* node) {
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (engine::Node* child : node->getChildren()) {
        if (T* found = find<T>(child)) return found;
    }
    return nullptr;
}

TEST_F(HeroScreens, TheDetailsShowTheModelsFinalStats) {
    play("navigate(NAV.Warrior) tap{'m_pAvatarButton', near = 'Kael Emberblade'} waitFor('WarriorInfoView')");
    const WarriorCurInfo* kael = hero(301);
    ASSERT_TRUE(kael);
    const std::pair<const char*, warrior::WarriorPropType> stats[] = {{"m_pAttack", warrior::kPropTypeAttak},
                                                                      {"m_pDefence", warrior::kPropTypeDefence},
                                                                      {"m_pHp", warrior::kPropTypeHp},
                                                                      {"m_pSpeed", warrior::kPropTypeSpeed}};
    for (auto [member, type] : stats)
        expectText(member, "WarriorInfoView", std::to_string(kael->computeWarriorFinalProps(type)));
    expectText("m_pLevel", "WarriorInfoView", std::to_string(kael->getWarriorLv()));
}

// Partners and equipment without a row read as nothing.
TEST_F(HeroScreens, AFateNamesOnlyWhatExists) {
    auto* partners = warrior::FateInfo::create();
    partners->fateName = "Lost friends";
    partners->partnerIds.add(engine::Integer::create(9999));
    partners->partnerIds.add(engine::Integer::create(102));
    partners->attackPercent = 5;
    auto* piece = warrior::FateInfo::create();
    piece->fateName = "Lost blade";
    piece->fateType = warrior::kFateTypeEquip;
    piece->equipResId = 99999;
    piece->hpPercent = 7;
    const ArrayOf<warrior::FateInfo> fates;
    fates.add(partners);
    fates.add(piece);
    WarriorFateView* view = show(WarriorFateView::create());
    view->setFateArray(fates, hero(101));
    play("wait(0.2)");
    play("assert(shows{'Fielded with Bruna Ironpot'} and shows{'+5%'} and shows{'+7%'})");
    play("assert(shows{'Lost blade'} and shows{'Wearing '})");
}

// A hero whose combination skill has no row shows an empty skill rather than failing.
TEST_F(HeroScreens, ASkillWithoutARowShowsNothing) {
    SkillInfoView* view = show(SkillInfoView::create());
    view->setSkillInfo(hero(101), 0);
    play("wait(0.2) assert(shows('SkillInfoSP') and not shows{'m_pSkillName', within = 'SkillInfoSP'})");
}

// Skill experience above the next level's needs no scrolls, and does not wrap round to billions.
TEST_F(HeroScreens, ScrollsNeededNeverWrap) {
    RefPtr<WarriorCurInfo> preview = WarriorCurInfo::create(104);
    EXPECT_EQ(SkillUpgradeView::scrollsNeeded(preview), 10u);
    preview->setSexp(5000);
    EXPECT_EQ(SkillUpgradeView::scrollsNeeded(preview), 0u);
    preview->setSlv(10);
    EXPECT_EQ(SkillUpgradeView::scrollsNeeded(preview), 0u);
}

// A target already past the player's limit gains nothing: its preview caps below what it has.
TEST_F(HeroScreens, ATransferPreviewNeverWraps) {
    RefPtr<WarriorCurInfo> target = WarriorCurInfo::create(104);
    target->parse(test::json("{'lv':200,'exp':99999999}").view());
    TransForceView* view = TransForceView::create();
    view->setWarrior(target);
    show(view);
    expectText("m_pLabelExpNormal", "TransForceView", "0");
    expectText("m_pLabelExpGreat", "TransForceView", "0");
}

// A training result that never came in whole, or no longer exists, has nothing to keep or give up: it closes.
TEST_F(HeroScreens, ATrainingResultThatIsGoneCloses) {
    auto* popup = WarriorDevelopSettleView::create();
    popup->m_hero = hero(401);
    game()->openPopup(popup);
    play("wait(0.5) assert(not shows('WarriorDevelopSettleView'))");
}

// The training page draws the pill it spends with the pill's own picture, as the bag and the prizes do.
TEST_F(HeroScreens, TrainingShowsThePillsOwnPicture) {
    WarriorDevelopView* view = WarriorDevelopView::create();
    view->setWarrior(hero(401));
    show(view);
    RefPtr<engine::Sprite> pill = resources()->getItemIcon(configUInt("ITEM_PEIYANGDAN"));
    ASSERT_TRUE(pill && pill->getTexture());
    std::function<bool(engine::Node*)> shows = [&](engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        if (sprite && sprite->isVisible() && sprite->getTexture() == pill->getTexture()) return true;
        for (engine::Node* child : node->getChildren()) {
            if (shows(child)) return true;
        }
        return false;
    };
    EXPECT_TRUE(shows(view));
}

// A hero with dresses only for sale is never dressed in one by the wear button.
TEST_F(HeroScreens, TheWearButtonWearsOnlyAnOwnedDress) {
    DressChange* view = DressChange::create();
    view->setWarriorInfo(hero(304));
    show(view);
    play("equal(count('DressViewCell'), 1) assert(not shows('m_pShowDress'))");
    auto* wear = find<DButtonSelect>(view);
    ASSERT_TRUE(wear);
    wear->getButton()->activate();
    play("wait(0.5) equal(require('login').sent('Warrior_setDress'), 0)");
}

// A hero at the top promotion closes the promotion as it is given; the screen shows its lists instead.
TEST_F(HeroScreens, APromotionThatClosesAtOnceIsNotShown) {
    play("navigate(NAV.Warrior)");
    auto* screen = find<Warrior>(game());
    ASSERT_TRUE(screen);
    RefPtr<WarriorCurInfo> top = hero(301)->clone();
    top->setWarriorUpLv(WarriorCurInfo::kMaxPromotion);
    screen->showInfoView(kPromotionView, top, nullptr);
    play("wait(0.2) assert(not shows('PromotionView') and shows('UserInfoView'))");
    EXPECT_EQ(screen->getShownType(), kWarriorNone);
}

// Of a dress's bonuses, the first two show: attack before speed; the shop closes the detail.
TEST_F(HeroScreens, ADressDetailShowsItsFirstTwoBonuses) {
    struct Shop : engine::Object, MallDelegate {
        void closeDressInfoView() override { ++closed; }
        int closed = 0;
    };
    RefPtr<Shop> shop = engine::construct<Shop>();
    DressInfo* detail = DressInfo::create();
    detail->m_mall = shop.get();
    detail->setDressId(503);
    show(detail);
    expectText("m_pName1", "DressInfo", "Silver Huntress");
    expectText("m_pName", "DressInfo", "Seris Moonveil");
    expectText("m_pProperty", "DressInfo", "+10%");
    expectText("m_pProperty1", "DressInfo", "+15");
    play("tap{'m_pButton', within = 'DressInfo'}");
    EXPECT_EQ(shop->closed, 1);
}

TEST_F(HeroScreens, AnIntegerOpensThatTab) {
    game()->NavigateTo(navigation::kNavWarrior, false, engine::Integer::create(1));
    play("wait(0.5) equal(screen(), 'Warrior') assert(shows('SoulCell'))");
    auto* tabs = find<DTabView>(game());
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->getSelectedIndex(), 1u);
    game()->NavigateTo(navigation::kNavHome);
    game()->NavigateTo(navigation::kNavWarrior, false, engine::Integer::create(7));
    play("wait(0.5) assert(shows('WarriorListCell'))");
}

}  // namespace
