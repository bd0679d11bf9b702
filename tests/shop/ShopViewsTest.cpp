#include "engine/audio/Audio.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/mall/MallModel.h"
#include "scenes/game/Game.h"
#include "tests/game/GameTest.h"

namespace {

using ShopViews = test::GameTest;

// A shop opened before the products came gets its tabs when they do.
TEST_F(ShopViews, TabsComeWithTheProducts) {
    models()->getMallModel()->reset();
    play("navigate(NAV.Mall) waitFor('Stamina Draught')");
    play("equal(lastRequest('Mall_get') ~= nil, true)");
    play("require('gear').tab(3) waitFor('Beacon Regalia') assert(shows('m_pDressNode'))");
}

// The number that the shop is opened with selects its tab; one beyond its tabs leaves the first.
TEST_F(ShopViews, ANumberSelectsTheTab) {
    game()->NavigateTo(navigation::kNavMall, false, engine::Integer::create(2));
    play("waitFor('Beacon Regalia') assert(shows('m_pDressNode'))");
    game()->NavigateTo(navigation::kNavMall, true, engine::Integer::create(5));
    play("waitFor('Stamina Draught') assert(not shows('m_pDressNode'))");
}

// A missing item brings the shop's row that sells it into view, once.
TEST_F(ShopViews, AMissingItemIsShownInTheShop) {
    models()->getMallModel()->setUnenoughItemID(5008);
    play("navigate(NAV.Mall) waitFor('Star Chart') assert(not shows('Stamina Draught'))");
    EXPECT_EQ(models()->getMallModel()->getUnenoughItemID(), 0u);
}

// A bag that the shop does not offer shows no price and cannot be bought; a level beyond the table shows the last.
TEST_F(ShopViews, AVipBagNotOfferedIsNotSold) {
    models()->getMallModel()->reset();
    play(
        R"(server.next("Mall_get", { body = { code = "0000", data = { products = { { id = 4001, unit_price = 88 } } } } })
            request("Mall", "get"))");
    play(R"(post("show vip view", 3) waitFor("VipView")
            equal(text("m_pTitle"), "VIP 3")
            assert(not shows("m_pCanBuy") and not shows("m_pHave") and not enabled("m_pBuy"))
            equal(text("m_pPriceNow"), "")
            tap("m_pVip1")
            assert(shows("m_pCanBuy") and enabled("m_pBuy"))
            equal(text("m_pPriceNow"), "88"))");
}

// A share's gift whose item the tables lack still shows its count, with neither name nor description.
TEST_F(ShopViews, AShareGiftOfAnUnknownItemShowsItsCount) {
    models()->getConfigModel()->setConfigByKey("ITEM_POINT", "987654");
    scenario.allowError("987654");
    play(R"(post("share msg", "A tale") tap("ShareAwardCell") tap("Share")
            waitFor("AwardShareItemView")
            equal(text("m_pItemNum"), "x10")
            equal(text("m_pName"), "")
            tap{"OK", within = "AwardShareItemView"})");
}

// Hidden tabs give up their places: the shown ones close ranks in their order. The sample platform hides the account
// and forum tabs; the game's own mask hides more.
TEST_F(ShopViews, HiddenSettingsTabsCloseRanks) {
    // The tab stands where the layout put the one beside the guide.
    const auto nextToTheGuide = [](const char* tab) {
        return fmt::format("local gx, gy = center('Guide') local x, y = center('{}') equal(x - gx, 104) equal(y, gy)",
                           tab);
    };
    play("navigate(NAV.Setting) waitFor('Setting') assert(not shows('Account') and not shows('Forum'))");
    play(nextToTheGuide("Sound"));
    play("navigate(NAV.Home)");
    models()->getConfigModel()->setConfigByKey("SETTING_CONFIG", "8");
    play("navigate(NAV.Setting) waitFor('Setting') assert(not shows('Sound'))");
    play(nextToTheGuide("Feedback"));
    play("tap('Feedback') waitFor('MyTextFieldTTF')");
}

// Music turned off stays off after a restart.
TEST_F(ShopViews, MusicOffStaysSilent) {
    engine::Audio* audio = engine::Audio::shared();
    ASSERT_NE(audio->audibleMusic(), "") << "the home screen plays its music";
    play("navigate(NAV.Setting) tap('Sound') tap('m_pMusicOn')");
    EXPECT_EQ(audio->audibleMusic(), "");
    play("post('logout Succeed') login() navigate(NAV.Mall) waitFor('Mall')");
    EXPECT_EQ(audio->audibleMusic(), "");
    play("navigate(NAV.Setting) tap('Sound') tap('m_pMusicOff')");
    EXPECT_NE(audio->audibleMusic(), "");
}

}  // namespace
