// A view inside a screen whose layout or picture is damaged is refused where it is opened: the refusal names the view,
// nothing is shown in its place, and the screen goes on answering taps and the back key.
#include "tests/game/GameTest.h"
#include "tests/support/CapturedLog.h"

namespace {

// One trial, kept as data: the test empties `file`, plays `opening` as a script and looks for
// `view` in the logged errors. The opening must start from HomeView, where the trial before it
// ends, and lead to the view that needs the file.
struct Refusal {
    const char* file;     // emptied
    const char* opening;  // the taps that would show the view
    const char* view;     // its class, named by the refusal
};

// Run in this order in one game, and the loop does not put an emptied file back, so an opening may
// not pass through a view that an earlier entry has broken. Where an opening is split over several
// literals, the space at the end of a piece keeps the commands apart.
constexpr Refusal kRefusals[] = {
    {"ui/ccb/equip/equipListSelect.ccbi.varne",
     "navigate(NAV.Formation) waitFor('FormationWarriorInfoView') tap{'m_pTouchEvent', within = 'm_pEquipBox1'} "
     "tap{'Change', within = 'EquipInfoView'}",
     "EquipSelectView"},
    {"ui/ccb/equip/equipEnhance.ccbi.varne",
     "navigate(NAV.Equip) tap{'viewCallBack', index = 1} waitFor('EquipInfoView') tap('m_pEnhanceButton0')",
     "EquipEnhance"},
    {"ui/ccb/warrior/promotion.ccbi.varne",
     "navigate(NAV.Warrior) tap{'m_pAvatarButton', near = 'Kael Emberblade'} tap('m_pPromotionButton')",
     "PromotionView"},
    {"ui/ccb/alchemy/alchemyEnhance.ccbi.varne",
     "navigate(NAV.Alchemy) require('gear').tab(2) tap{'m_pSelectButton', near = 'Radiant Sky Pill'} "
     "tap('m_pEnhanceButton')",
     "AlchemyEnhance"},
    {"ui/ccb/pvp/pvpFight.ccbi.varne", "navigate(NAV.Ladder) wait(1)", "PvpView"},
    {"ui/ccb/tower/TowerInteralRank.ccbi.varne", "navigate(NAV.Tower) waitFor('TowerHome') tap('onTouchTowerInteral')",
     "TowerInteral"},
    {"ui/ccb/dress/dressInfo.ccbi.varne",
     "navigate(NAV.Mall) require('gear').tab(3) tap{'viewCallBack', near = 'Beacon Regalia'}", "DressInfo"},
    {"ui/ccb/account/VipView.ccbi.varne", "post('show recharge') tap('m_pViewVipButton')", "VipView"},
    {"ui/ccb/settings/soundSetting.ccbi.varne", "navigate(NAV.Setting) tap('Sound')", "SoundSetting"},
    {"ui/ccb/strategy/strategyInput.ccbi.varne", "navigate(NAV.Strategy) tap('Gift Code')", "StrategyExchange"},
    {"ui/ccb/inventory/itemInfo.ccbi.varne",
     "navigate(NAV.Inventory) require('gear').tab(2) tap{'viewCallBack', near = 'Beacon Crystal'}", "ItemInfoView"},
    {"ui/ccb/gundam/gundamInfo.ccbi.varne", "navigate(50) tap{'onAvatarClick', near = 'Timber Strider'}",
     "GundamInfoView"},
    {"ui/ccb/destiny/destinyInfoViewAny.ccbi.varne",
     "navigate(NAV.Destiny) require('tabs').tap(2) tap{'touchItem', index = 1}", "DestinyInfoViewAny"},
    {"ui/ccb/guildBoss/guildKits.ccbi.varne",
     "server.control('guildExplore', { join = 'Order of the Vale' }) request('Guild', 'get') navigate(31) "
     "tap('kitsCallBack')",
     "GuildBossKits"},
};

class RefusedViews : public test::GameTest {
protected:
    // Both texts are errors the refusals log, allowed before the first trial starts.
    RefusedViews() { play("allowError('missing or damaged') allowError('could not be built')"); }
};

TEST_F(RefusedViews, AreNamedAndTheScreenStaysUsable) {
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.file);
        // Emptied before the opening is played, so that the view meets the damaged file when it is
        // built.
        test::provideFile(refusal.file, "");
        {
            // Capturing starts before the taps, and the block ends it with the trial, so one
            // view's refusal cannot count for the next.
            test::CapturedLog errors;
            play(refusal.opening);
            // Leaves time for the view to be tried before the log is read.
            play("wait(0.5)");
            EXPECT_THAT(errors.stop(), testing::HasSubstr(fmt::format("view {} could not be built", refusal.view)));
            play(fmt::format("assert(not shows('{}'))", refusal.view));
            // Openings go several levels deep, hence three steps back. Reaching HomeView shows
            // that the back key still works and sets the start for the next entry.
            play("back() back() back() waitUntil(function() return screen() == 'HomeView' end)");
        }
    }
}

}  // namespace
