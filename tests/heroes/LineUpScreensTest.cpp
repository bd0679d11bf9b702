#include <json/json.h>

#include <cstdlib>
#include <sstream>

#include "components/DTabView.h"
#include "components/DTableView.h"
#include "engine/base/Files.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/formation/FormationModel.h"
#include "model/gundam/GundamModel.h"
#include "model/otherformation/OtherFormationModel.h"
#include "model/pvp/PvpRecords.h"
#include "model/skill/SkillModel.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/formation/ChangeFormationView.h"
#include "scenes/game/formation/Formation.h"
#include "scenes/game/formation/FormationPages.h"
#include "scenes/game/formation/FormationView.h"
#include "scenes/game/formation/LineUpLooks.h"
#include "scenes/game/formation/OtherFormationView.h"
#include "scenes/game/inventory/ItemInfoView.h"
#include "tests/support/Packing.h"
#include "tests/support/Support.h"
#include "tools/drive/Scenario.h"

namespace drive {
extern const char* const kSourceFolder;
}

// The line-up through what other features hand it: another player's and a robot's line-up as the arena has them,
// and the editor opened on a tab.
namespace {

template <class Wanted>
Wanted* find(engine::Node* node) {
    if (auto* wanted = dynamic_cast<Wanted*>(node)) return wanted;
    for (engine::Node* child : node->getChildren()) {
        if (Wanted* found = find<Wanted>(child)) return found;
    }
    return nullptr;
}

// Each test logs in as the player it needs.
class LineUpScreens : public testing::Test {
protected:
    void play(const std::string& code) { scenario.play(code); }

    // The shots of the next play of one test, held to the fingerprints in the test's own file.
    void holdShots(const std::string& name) {
        scenario.fingerprintShots(fmt::format("{}tests/heroes/{}.shots", drive::kSourceFolder, name),
                                  drive::Shots::asked());
    }
    // As the arena opens a rival's line-up: the snapshot of its player, or of its robot at its level.
    OtherFormationView* openRival(pvp::ChTargetInfo* rival) {
        OtherFormationModel* others = models()->getOtherFormationModel();
        otherFormation::FormationInfo* snapshot =
            rival->getRobotFormation()
                ? others->getRobotFormationInfoByFid(rival->getRobotFormation()->fid, rival->getLevel())
                : others->getForamtionInfoByUid(rival->getUserId());
        OtherFormationView* view = OtherFormationView::create();
        view->setFormationInfo(snapshot);
        game()->openPopup(view);
        play("wait(0.5)");
        return view;
    }
    pvp::ChTargetInfo* playerRival() {
        const Json::Value state = session.server().control("player", [] {
            Json::Value args;
            args["account"] = "WardenRival";
            return args;
        }());
        Json::Value record;
        record["uid"] = state["uid"];
        record["name"] = "Rival";
        record["lv"] = 60;
        auto* rival = pvp::ChTargetInfo::create();
        rival->loadData(record);
        return rival;
    }

    drive::Session session;
    drive::Scenario scenario{session};
};

// Another player's line-up is fetched once an hour, shown page by page with what its heroes wear, and its engineer
// page follows a second reply without adding its view twice.
TEST_F(LineUpScreens, AnotherPlayersLineUpFromTheArena) {
    play("login()");
    RefPtr<pvp::ChTargetInfo> rival = playerRival();
    openRival(rival);
    holdShots("lineup_other");
    play(fmt::format(R"(
        local helpers = require("login")
        waitFor{{ "Thorne Oakheart", within = "OtherFormationWarriorInfoView" }}
        equal(lastRequest("Formation_getOtherFormation").uid, {0})
        assert(text("m_pAttack") ~= "0" and shows{{ "Emberbrand", within = "OtherFormationView" }})
        assert(shows{{ "Shield Brothers", within = "OtherFormationView" }})
        wait(1)
        shot("lineup-other")
        tap("equipAlchemyCallBack")
        wait(1.5)
        assert(shows("m_pAlchemyBox1"))
        tap{{ "Vorrak Drakelord", within = "FormationListView" }}
        waitFor{{ "Vorrak Drakelord", within = "OtherFormationWarriorInfoView" }}
        local strip = bounds("FormationListView")
        for _ = 1, 2 do
            drag(strip.x + strip.width - 20, strip.y + strip.height / 2, strip.x + 20, strip.y + strip.height / 2)
            wait(0.5)
        end
        tap{{ "Lead golem", within = "FormationListView" }}
        waitFor{{ "Grum Boulderfist", within = "GundamEngineerFView" }}
        assert(shows{{ "Thunder Colossus", within = "OtherFormationGundamInfoView" }})
        request("Formation", "getOtherFormation", {{ uid = {0} }})
        wait(0.5)
        assert(shows{{ "Grum Boulderfist", within = "GundamEngineerFView" }})
        shot("lineup-other-gundam")
        tap{{ "Stars", within = "FormationListView" }}
        waitFor("OtherStarsFormation")
        assert(shows("FormationListView"), "the heads stay over the stars")
        local heads = bounds("FormationListView")
        for k = 1, 12 do
            local slot = bounds{{ "m_pStar" .. k, within = "OtherStarsFormation" }}
            assert(slot.y + slot.height <= heads.y, "slot " .. k .. " stays below the heads")
        end
        local close = {{ "closeCallBack", within = "OtherStarsFormation" }}
        assert(not require("gear").overlap(close, "FormationListView"), "the close button keeps off the heads")
        wait(1)
        shot("lineup-other-stars")
        drag(200, 600, 460, 600)
        waitFor("GundamEngineerFView")
        assert(not shows("OtherStarsFormation"), "a swipe across the constellation turns back to the engineers")
        tap{{ "Sylva Everbloom", within = "FormationListView" }}
        waitFor{{ "Sylva Everbloom", within = "OtherFormationWarriorInfoView" }}
        assert(not shows("OtherStarsFormation"))
        tap("closeCallBack")
        assert(not shows("OtherFormationView"))
        rivalFetches = helpers.sent("Formation_getOtherFormation"))",
                     rival->getUserId()));
    openRival(rival);
    play(R"(
        local helpers = require("login")
        waitFor("OtherFormationWarriorInfoView")
        equal(helpers.sent("Formation_getOtherFormation"), rivalFetches)
        tap("closeCallBack")
        server.advance(3601))");
    openRival(rival);
    play(R"(
        local helpers = require("login")
        waitFor("OtherFormationWarriorInfoView")
        equal(helpers.sent("Formation_getOtherFormation"), rivalFetches + 1))");
}

// A robot's line-up is made here, at the rival's level, and asks the server nothing.
TEST_F(LineUpScreens, ARobotsLineUpSendsNothing) {
    play("login()");
    RefPtr<pvp::ChTargetInfo> robot = pvp::ChTargetInfo::createRobot(15);
    ASSERT_TRUE(robot->getRobotFormation());
    RefPtr<OtherFormationView> view = openRival(robot);
    holdShots("lineup_robot");
    EXPECT_TRUE(view->getFormationInfo()->getIsRobot());
    EXPECT_EQ(view->getFormationInfo()->getID(), robot->getRobotFormation()->fid);
    play(R"(
        local helpers = require("login")
        assert(shows("OtherFormationWarriorInfoView"))
        equal(helpers.sent("Formation_getOtherFormation"), 0)
        assert(text("m_pAttack") ~= "0")
        wait(1)
        shot("lineup-robot")
        tap{ "Lead golem", within = "FormationListView" }
        waitFor("GundamEngineerFView")
        assert(not shows{ "m_pAbility", within = "GundamEngineerFView" }, "robots bring no gundam")
        tap{ "Stars", within = "FormationListView" }
        waitFor("OtherStarsFormation")
        tap("closeCallBack")
        assert(not shows("OtherFormationView")))");
}

// The head strip lights the gundam's own head on the gundam page while a position is still locked.
TEST_F(LineUpScreens, TheGundamPageLightsItsOwnHead) {
    play(R"(
        login()
        server.control("player", { user = { lv = 45 } })
        request("User", "get")
        navigate(NAV.Formation)
        waitFor("FormationView")
        local info = bounds("m_pWarriorInfoContainer")
        for _ = 1, 10 do
            if shows("GundamEngineerFView") then break end
            drag(info.x + info.width - 20, info.y + info.height / 2, info.x + 20, info.y + info.height / 2)
            wait(0.4)
        end
        waitFor("GundamEngineerFView")
        assert(shows{ "m_pUnlockLevel", within = "FormationListView" }, "the ninth place is locked")
        local lit = bounds{ "m_pHighLight", within = "FormationListView" }
        local head = bounds{ "Lead golem", within = "FormationListView" }
        assert(math.abs((lit.x + lit.width / 2) - (head.x + head.width / 2)) < 2, "the gundam head is lit"))");
}

// Without a stars placeholder that can be read, the line-up has no stars page: the pages end on the gundam's, the
// stars head does nothing, and the rest shows as ever.
TEST_F(LineUpScreens, WithoutTheStarsPlaceholderThePagesEndOnTheGundam) {
    test::provideContent({{"t/ui/ccb/constellation/constellation.xml", R"(<Node size="640,960"/>)"}});
    play(R"(
        login()
        allowError("m_pImg")
        navigate(NAV.Formation)
        waitFor("FormationView")
        assert(text("m_pAttack") ~= "0" and shows("m_pEquipBox1"), "the first hero's details show")
        local info = bounds("m_pWarriorInfoContainer")
        for _ = 1, 12 do
            drag(info.x + info.width - 20, info.y + info.height / 2, info.x + 20, info.y + info.height / 2)
            wait(0.4)
        end
        waitFor("GundamEngineerFView")
        assert(shows{ "Thunder Colossus", within = "FormationGundamInfoView" }, "the last page is the gundam's")
        tap{ "Stars", within = "FormationListView" }
        assert(not shows("StarsView") and shows("GundamEngineerFView"), "the stars head turns no page")
        tap{ "Lead golem", within = "FormationListView" }
        waitFor("GundamEngineerFView"))");
}

// A position that opens while the line-up shows gets a page of its own, before the one gundam page.
TEST_F(LineUpScreens, APositionOpenedOnShowGetsItsPage) {
    play(R"(
        login()
        server.control("player", { user = { lv = 45 } })
        request("User", "get")
        navigate(NAV.Formation)
        waitFor("FormationView"))");
    auto* view = find<FormationView>(game());
    ASSERT_TRUE(view);
    const auto kinds = [view] {
        std::vector<std::string> names;
        for (engine::Node* page : view->getPages())
            names.push_back(dynamic_cast<FormationWarriorInfoView*>(page) ? "hero" : "other");
        return names;
    };
    const std::vector<std::string> before = kinds();
    play(R"(server.control("player", { user = { lv = 60 } }) request("User", "get") wait(0.5))");
    std::vector<std::string> after = kinds();
    ASSERT_EQ(after.size(), before.size() + 1);
    after.erase(after.begin());
    EXPECT_EQ(after, before);
}

// Without a navigation row for the golems, their two tabs of the editor are grey, as when locked.
TEST_F(LineUpScreens, WithoutTheGolemsRowTheirTabsAreGrey) {
    std::string rows, line;
    std::istringstream table(
        *engine::readFile(fmt::format("{}content/navigation/data/navigation.tsv", drive::kSourceFolder)));
    while (std::getline(table, line)) {
        if (line.rfind("64\t", 0) != 0) rows += line + "\n";
    }
    test::provideContent({{"navigation/data/navigation.tsv", rows}});
    play(R"(login() navigate(21) waitFor("ChangeFormationView"))");
    auto* editor = find<ChangeFormationView>(game());
    ASSERT_TRUE(editor);
    std::vector<bool> grey;
    for (engine::Node* cell : editor->getTabs()->getTabMenuScrollView()->getContainer()->getChildren()) {
        auto* item = find<engine::MenuItemSprite>(cell);
        if (item && item->getNormalImage()) grey.push_back(item->getNormalImage()->getShaderProgram() != nullptr);
    }
    EXPECT_EQ(grey, (std::vector<bool>{false, true, true}));
}

// Turned to a tab that the golems' lock refuses, the editor keeps the hero tab and its bench.
TEST_F(LineUpScreens, ARefusedTabKeepsTheBench) {
    play(R"(login("Novice") require("tutorial").finish() navigate(NAV.Formation) waitFor("FormationView"))");
    game()->NavigateTo(navigation::kNavChangeFormation, false, engine::Integer::create(kFormationChangeEngineers));
    play(R"(
        waitFor{ containing = "Reach level" }
        assert(shows{ "ChangeFormationListView", within = "WarriorChangeFormationView" }))");
    auto* editor = find<ChangeFormationView>(game());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->getChangeType(), kFormationChangeHeroes);
}

// Sent back to the kept pages with a hero's id, the line-up turns to that hero's page, and the id is not left behind
// for a later opening to act on.
TEST_F(LineUpScreens, AHeroNamedOnTheWayBackIsShownAtOnce) {
    play(R"(login("Warden") navigate(NAV.Formation) waitFor("FormationView"))");
    const ArrayOf<formation::PositionInfo> positions(models()->getFormationModel()->getPositionsArray());
    ASSERT_GE(positions.size(), 3u);
    const unsigned third = positions.at(2)->wid;
    game()->NavigateTo(navigation::kNavChangeFormation);
    play("waitFor('ChangeFormationView')");
    game()->NavigateTo(navigation::kNavFormation, false, engine::Integer::create(int(third)));
    play("waitFor('FormationView') wait(0.5)");
    auto* screen = find<Formation>(game());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->getUserObject(), nullptr);
    const std::string name =
        models()->getWarriorModel()->getWarriorCurInfoByWID(third)->getBaseInfo()->getWarriorName();
    play(fmt::format("assert(shows{{'{}', within = 'FormationWarriorInfoView'}})", name));
}

// The item details of an advance material close onto the advance view alone.
TEST_F(LineUpScreens, ItemDetailsCloseOntoTheAdvanceView) {
    play(R"(
        login()
        navigate(NAV.Formation)
        waitFor("FormationView")
        tap{ "m_pTouchEvent", within = "m_pEquipBox1" }
        waitFor("EquipInfoView")
        tap("SmritiCallBack")
        waitFor("EquipAdvance")
        tap{ "m_pItemBox", index = 1 }
        waitFor("ItemInfoView")
        tap{ "closeCallBack", within = "ItemInfoView" }
        waitFor("EquipAdvance"))");
    auto* screen = find<Formation>(game());
    ASSERT_TRUE(screen);
    EXPECT_FALSE(find<ItemInfoView>(screen->getPopupLayer()));
}

// A gundam whose skill names a zone without a row keeps the zone's text, and a level without experience to gain
// reads as full.
TEST_F(LineUpScreens, WhatHasNoRowIsPassedOver) {
    EXPECT_EQ(experienceShare(0, 0), 1.f);
    EXPECT_EQ(experienceShare(30, 120), 0.25f);
    play("login()");
    gundam::GundamInfo* fighting = models()->getGundamModel()->getGundamInformation();
    ASSERT_TRUE(fighting && fighting->getSkill());
    skill::Skill* skill = fighting->getSkill();
    const unsigned zone = std::exchange(skill->zone, 9999);
    play(R"(
        navigate(NAV.ChangeFormation)
        require("tabs").tap(3)
        waitFor("GundamChangeFormationView")
        equal(text{ "m_pSkillZone", within = "GundamChangeFormationView" }, ""))");
    skill->zone = zone;
}

}  // namespace
