/*
 * Checks that the sound switches and the battle speed are stored, and that the speed stays within
 * what the player's level and month card allow. The tests change `model`, then read the result
 * either from it or from a newly made model, which tells a stored value from one held in memory.
 */
#include "components/BaseTips.h"
#include "engine/base/Settings.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/setting/SettingModel.h"
#include "model/user/UserModel.h"
#include "tests/toolkit/Toolkit.h"

using testing::ElementsAre;

namespace {

struct Setting : Toolkit {
    static SettingModel* fresh() { return engine::make<SettingModel>(); }
    static void setPlayer(int level, bool monthCard) {
        // Doubled braces are literal ones to the formatter, so level 5 with a card gives
        // {"lv":5,"monthcard":true}.
        models()->getUserModel()->parseUserInfo(
            JsonDocument::parse(fmt::format(R"({{"lv":{},"monthcard":{}}})", level, monthCard)));
    }
    std::vector<int> step(int times) {
        std::vector<int> speeds;
        while (times--) {
            model->speedUp();
            speeds.push_back(model->getBattleSpeedStatus());
        }
        return speeds;
    }

    SettingModel* model = fresh();
};

TEST_F(Setting, SwitchesStartOnAndAreKept) {
    EXPECT_TRUE(model->getSfxStatus() && model->getMusicStatus());
    model->setMusicStatus(false);
    EXPECT_FALSE(fresh()->getMusicStatus());
    EXPECT_TRUE(fresh()->getSfxStatus());
    EXPECT_EQ(ArrayOf<settings::GuideInfo>(model->getGuides()).front()->getTitle(), "The Warden");
}

TEST_F(Setting, SpeedCyclesThroughWhatThePlayerMayUse) {
    tips()->setParent(root);
    setPlayer(4, false);
    EXPECT_THAT(step(1), ElementsAre(0));
    setPlayer(5, false);
    EXPECT_THAT(step(2), ElementsAre(1, 0));
    // With the card the third speed joins the cycle and no tip appears, so the two texts below
    // come from the earlier refusals at level 4 and without a card.
    setPlayer(5, true);
    EXPECT_THAT(step(3), ElementsAre(1, 2, 0));
    EXPECT_THAT(textsIn(root),
                ElementsAre("Double speed unlocks at level 5.", "Triple speed needs a month card or a charter."));
}

TEST_F(Setting, SpeedIsKeptForEachServerAndLoweredOnlyInMemory) {
    setPlayer(5, true);
    step(2);
    EXPECT_FLOAT_EQ(fresh()->getBattleSpeed(), 2.4f);
    setPlayer(5, false);
    EXPECT_EQ(model->getBattleSpeedStatus(), 1);
    // The card's return does not raise the speed again in this model, but the stored 2 was never
    // overwritten, as the new model shows.
    setPlayer(5, true);
    EXPECT_EQ(model->getBattleSpeedStatus(), 1);
    EXPECT_EQ(fresh()->getBattleSpeedStatus(), 2);
    engine::Settings::shared().setIntegerForKey("KEY_SERVERID", 2);
    EXPECT_EQ(fresh()->getBattleSpeedStatus(), 0);
}

TEST_F(Setting, AnAbsentFactorDoesNotStopTheBattle) {
    models()->getConfigModel()->setConfigByKey("battle_speed_1x", "");
    EXPECT_EQ(model->getBattleSpeed(), 1);
}

}  // namespace
