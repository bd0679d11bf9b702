#include "components/gui/DProgressBar.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/destiny/DestinyEvents.h"
#include "model/destiny/DestinyModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/destiny/Destiny.h"
#include "scenes/game/destiny/DestinyInfoViews.h"
#include "tests/game/GameTest.h"

// The destiny screens with settings that the sample content does not have.
namespace {

template <class Wanted>
Wanted* find(engine::Node* node) {
    if (auto* wanted = dynamic_cast<Wanted*>(node)) return wanted;
    for (engine::Node* child : node->getChildren()) {
        if (Wanted* found = find<Wanted>(child)) return found;
    }
    return nullptr;
}

class DestinyScreens : public test::GameTest {};

// With no souls asked for a level, the preview of a destiny of any hero reads as full rather than as no number.
TEST_F(DestinyScreens, ALevelThatNeedsNothingIsFull) {
    models()->getConfigModel()->setConfigByKey("destiny_upgrade_rate", "0");
    play("navigate(NAV.Destiny) equal(screen(), 'Destiny')");
    Destiny* screen = find<Destiny>(game());
    ASSERT_TRUE(screen);
    screen->showDestinyInfoView(models()->getDestinyModel()->getDestinyInfoByID(1));
    play("waitFor('DestinyInfoViewAny')");
    auto* view = find<DestinyInfoViewAny>(screen);
    ASSERT_TRUE(view);
    DProgressBar* bar = find<DProgressBar>(view);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getPercent(), 1.f);
}

// A level whose award has no display shows none, rather than the name and count of the award shown before.
TEST_F(DestinyScreens, AnAwardWithoutADisplayShowsNone) {
    play(
        "navigate(NAV.Destiny) tap{'touchItem', index = 1} waitFor('DestinyInfoViewAward')"
        "assert(shows{'m_pAwardCount', within = 'DestinyInfoViewAward'})");
    auto* view = find<DestinyInfoViewAward>(game());
    ASSERT_TRUE(view && view->getDestinyInfo());
    destiny::DestinyUpgradeInfo* level = view->getDestinyInfo()->getCurrentDestinyUpgradeInfo();
    ASSERT_TRUE(level);
    const destiny::DestinyRewardItemType kind = level->getRewardItemType();
    level->setRewardItemType(destiny::kDestinyRewardItemOutSideProperty);
    view->getDestinyInfo()->postNotification(kDestinyUpdated);
    play(
        "assert(not shows{'m_pAwardCount', within = 'DestinyInfoViewAward'})"
        "equal(text{'m_pAwardName', within = 'DestinyInfoViewAward'}, '')");
    level->setRewardItemType(kind);
}

}  // namespace
