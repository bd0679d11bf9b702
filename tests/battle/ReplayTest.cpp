/*
 * Plays whole battles in the running game and checks the stage against the record. Replay fights
 * on the local server, feeds the hex record to the battle model, starts the battle by notification
 * and compares the shown hit points with the server's outcome. Timeline feeds small JSON battles
 * instead, each built around one matter such as a dialogue, a skip, a cover or the back key. Both
 * find what is on show by searching the running scene for a class, and wait with a time limit for
 * it to come or go. The model has to hold the record before the start is posted, since the
 * notification carries just the skip type.
 */
#include <json/json.h>

#include "armature/Armature.h"
#include "components/ResourceManager.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "model/DataManager.h"
#include "model/battle/BattleModel.h"
#include "model/setting/SettingModel.h"
#include "model/settlement/SettlementModel.h"
#include "model/skill/SkillModel.h"
#include "model/tutorials/TutorialModel.h"
#include "scenes/game/battle/Battle.h"
#include "scenes/game/battle/BattleEffects.h"
#include "scenes/game/battle/BattleView.h"
#include "scenes/game/battle/SkillCover.h"
#include "scenes/game/battle/UnitView.h"
#include "scenes/game/common/gui/StoryTalk.h"
#include "tests/game/GameTest.h"
#include "utils/Format.h"
#include "utils/Notification.h"

namespace {

// The first node of that class in the running scene, or null.
template <class Kind>
Kind* find(engine::Node* node) {
    // The node itself is tried before its children, so the search goes depth first and a parent
    // wins over its descendants. The cast also accepts derived classes: asking for a base class
    // finds whichever kind comes first.
    if (auto* found = dynamic_cast<Kind*>(node)) return found;
    for (engine::Node* child : node->getChildren()) {
        if (Kind* found = find<Kind>(child)) return found;
    }
    return nullptr;
}

template <class Kind>
Kind* onShow() {
    // Searched anew at each call, so a node that has left the scene is not found again. A scene
    // has to be running, as find follows the pointer unchecked.
    return find<Kind>(engine::Director::shared()->getRunningScene());
}

std::string fromHex(const std::string& hex) {
    std::string bytes;
    // Two digits make one byte, so "65" gives 101. A single digit left at the end is dropped by
    // the i + 1 test, and a pair that does not start with a hex digit makes stoi throw.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// A long fight against strong monsters, replayed from the local server's record.
class Replay : public test::GameTest, public testing::WithParamInterface<int> {
protected:
    // Four monsters stand at 1, 2, 3 and 5, the one at 5 being the boss with an id of its own. The
    // seed is fixed, so that the server is asked for the same fight each time.
    void fight() {
        Json::Value monsters(Json::arrayValue);
        for (int position : {1, 2, 3, 5}) {
            Json::Value monster;
            monster["id"] = position == 5 ? 702 : 709;
            monster["level"] = 60;
            monster["strength"] = 120;
            monster["position"] = position;
            monster["boss"] = position == 5;
            monsters.append(monster);
        }
        Json::Value args;
        args["monsters"] = monsters;
        args["seed"] = 11;
        fight(args);
    }
    void fight(const Json::Value& args) {
        // Kept in the fixture because expectRecordHp later reads the final hit points of both
        // sides from it, while the model gets just the record. A failed ASSERT in this helper ends
        // the helper, not the test that called it.
        outcome = session.server().control("battle", args);
        models()->getBattleModel()->parseInfo(fromHex(outcome["record"].asString()));
        ASSERT_NE(models()->getBattleModel()->getBattleInfo(), nullptr);
        ASSERT_GT(models()->getBattleModel()->getBattleInfo()->actions.size(), 5u);
    }
    void setSpeed(int status) {
        SettingModel* settings = models()->getSettingModel();
        // The speed is reached by stepping, as the button does, and not set directly. Three steps
        // are the limit, so a status that never comes up ends in the assertion below and not in an
        // endless loop.
        for (int tries = 0; tries < 3 && settings->getBattleSpeedStatus() != status; ++tries) settings->speedUp();
        ASSERT_EQ(settings->getBattleSpeedStatus(), status);
    }
    void start() {
        globalEvents()->postNotification("start battle", engine::Integer::create(0));
        // The battle can be in the scene before its stage is made, so both are awaited; the order
        // of the test keeps a missing battle from being followed.
        ASSERT_TRUE(session.runUntil([] { return onShow<Battle>() && onShow<Battle>()->getBattleView(); }, 20));
    }
    // Waits for the win or lose effect, when the stage shows the battle's end.
    void playToTheEnd() {
        // The start effect is ruled out, so that the wait cannot end on the frame that opens the
        // battle.
        ASSERT_TRUE(session.runUntil([] { return onShow<BattleFrameEffect>() && !onShow<BattleStart>(); }, 300));
    }
    void expectRecordHp() {
        BattleView* stage = onShow<Battle>()->getBattleView();
        int checked = 0;
        for (const char* side : {"left", "right"}) {
            for (const Json::Value& unit : outcome[side]["units"]) {
                // Units are looked up by the id that the server's outcome gives them, the same id
                // that the record carries.
                UnitView* view = stage->getUnit(unit["id"].asUInt());
                ASSERT_NE(view, nullptr);
                EXPECT_EQ(view->getShowHp(), unit["hp"].asUInt()) << side << " unit " << unit["id"].asUInt();
                // Death is checked apart from the number, because a unit counts as dead before its
                // bar has come down.
                EXPECT_EQ(view->isDead(), unit["hp"].asUInt() == 0) << side << " unit " << unit["id"].asUInt();
                ++checked;
            }
        }
        // The four monsters of the plain fight are not enough to pass: units of the player's side
        // must have been compared as well.
        EXPECT_GT(checked, 4);
    }

    Json::Value outcome;
};

TEST_P(Replay, EndsWithTheRecordsHitPointsAtEachSpeed) {
    fight();
    // The speed is a setting and is chosen before the start. A faster timeline must not lose or
    // double a blow, which the final hit points would show.
    setSpeed(GetParam());
    start();
    playToTheEnd();
    expectRecordHp();
}

INSTANTIATE_TEST_SUITE_P(Speeds, Replay, testing::Values(0, 1, 2));

TEST_F(Replay, ASkippedBattleEndsWithTheRecordsHitPoints) {
    fight();
    start();
    // Some of the fight plays first, so the skip has to join the blows already shown with those
    // still to come.
    session.run(6);
    play("tap('skipBattle')");
    playToTheEnd();
    expectRecordHp();
    // The effect closes on a tap, and the game goes on at its own pace.
    play("tap(320, 480)");
    ASSERT_TRUE(session.runUntil([] { return !onShow<Battle>(); }, 10));
    // The scheduler is shared by the whole game, so a speed left on it would outlast the battle.
    EXPECT_EQ(engine::Scheduler::main()->getTimeScale(), 1);
}

}  // namespace

namespace {

// One unit a side; the monster's buff action speaks, then the hero strikes it down.
constexpr const char* kSpokenBattle = R"({"scene": 1, "winner": 1, "grade": 3,
    "forces": [{"id": 1, "units": [{"id": 1, "sid": 701, "position": 1, "max_hp": 100, "hp": 100, "fight_factor": 1000}]},
               {"id": 2, "units": [{"id": 2, "sid": 702, "position": 1, "max_hp": 100, "hp": 100, "fight_factor": 1000}]}],
    "actions": [{"type": 3, "actor": 2, "buff_id": 1001, "results": [{"type": 7, "actor": 2, "dialog_id": 1}]},
                {"type": 1, "actor": 1, "results": [{"type": 1, "actor": 2, "damage": 100}]}]})";

// Starts battles from JSON text, with no server involved. With framed false neither the start nor
// the result is shown, which leaves the timeline alone on the stage.
class Timeline : public test::GameTest {
protected:
    void start(const std::string& json, int skipType = 0, bool framed = true) {
        BattleModel* battles = models()->getBattleModel();
        battles->parseInfo(JsonDocument::parse(json));
        // Set after the record is read, since reading can turn the start back on, as parsePlotInfo
        // does.
        battles->setIsShowStart(framed);
        battles->setIsShowResult(framed);
        globalEvents()->postNotification("start battle", engine::Integer::create(skipType));
    }
};

}  // namespace

TEST_F(Timeline, ADialogueWaitsForItsTaps) {
    start(kSpokenBattle);
    play("waitFor('BattleStart', 20) tap(320, 480) waitFor('m_pNextDialogButton', 5)");
    // Five seconds are far more than the hero's blow would need, so full hit points afterwards
    // mean that the dialogue holds back the next action.
    session.run(5);
    UnitView* monster = onShow<Battle>()->getBattleView()->getUnit(2);
    EXPECT_EQ(monster->getShowHp(), 100u) << "the timeline waits";
    // One tap ends the only dialogue; the hero's blow of 100 then takes all of the monster's 100.
    play("tap('m_pNextDialogButton')");
    ASSERT_TRUE(session.runUntil([] { return onShow<Win>(); }, 10));
    EXPECT_EQ(monster->getShowHp(), 0u);
}

TEST_F(Timeline, TheLoadingPagesOutlastTheClearingOfTheCache) {
    // The game has to come to rest first, so that the pictures are looked up after their loading
    // is over.
    session.settle();
    resources()->clearCache();  // as a battle's start does; the screens' trims drop less
    for (const char* file : {"ui/game/bg_loading.jpg", "ui/game/bg_story.jpg", "ui/common/logo.png"})
        EXPECT_NE(engine::TextureCache::shared()->textureForKey(file), nullptr) << file;
}

TEST_F(Timeline, ABattleWithNothingToShowLeavesAtOnce) {
    start(R"({"winner": 1, "forces": [], "actions": []})", 0, false);
    // The battle must be seen to open before its leaving is awaited; otherwise the second wait
    // would pass at once, before anything had started.
    ASSERT_TRUE(session.runUntil([] { return onShow<Battle>() != nullptr; }, 5));
    ASSERT_TRUE(session.runUntil([] { return !onShow<Battle>(); }, 5));
    play("waitFor('HomeView')");
}

TEST_F(Timeline, ABattleWithoutARecordSaysSoAndLeaves) {
    // Drops any record the model still holds, so that the start finds nothing to play.
    models()->getBattleModel()->cleanup();
    globalEvents()->postNotification("start battle", engine::Integer::create(0));
    ASSERT_TRUE(session.runUntil([] { return onShow<Battle>() != nullptr; }, 5));
    ASSERT_TRUE(session.runUntil([] { return !onShow<Battle>(); }, 5));
    EXPECT_THAT(session.takeErrors(), testing::Contains(testing::HasSubstr("no battle to play")));
    // The stage refuses on its own as well: it returns null and logs a message different from the
    // battle's.
    EXPECT_EQ(BattleView::create(), nullptr) << "nor a stage to show it on";
    EXPECT_THAT(session.takeErrors(), testing::Contains(testing::HasSubstr("no battle to show")));
    play("waitFor('HomeView')");
}

TEST_F(Timeline, ACupReplayMaySkipAtOnce) {
    start(kSpokenBattle, battle::kSkipCup);
    // The dialogue is never tapped here. The skip has to pass over it and still apply the blow
    // behind it, which brings the monster from 100 to 0.
    play("waitFor('skipBattle', 20) tap('skipBattle')");
    ASSERT_TRUE(session.runUntil([] { return onShow<Win>(); }, 5));
    EXPECT_EQ(onShow<Battle>()->getBattleView()->getUnit(2)->getShowHp(), 0u);
}

TEST_F(Timeline, ASkippedBattleLaysItsFallenDownWhenEverTheBlowWasToLand) {
    // The hero strikes the monster down with one blow.
    constexpr const char* kBattle = R"({"scene": 1, "winner": 1, "grade": 3,
        "forces": [{"id": 1, "units": [{"id": 1, "sid": 701, "position": 1, "max_hp": 100, "hp": 100}]},
                   {"id": 2, "units": [{"id": 2, "sid": 702, "position": 1, "max_hp": 100, "hp": 100}]}],
        "actions": [{"type": 1, "actor": 1, "results": [{"type": 1, "actor": 2, "damage": 100}]}]})";
    // The movement that the fighter of a unit's view shows.
    auto movementOf = [](UnitView* view) {
        // The view can have several armatures as children; the fighter is told by having a death
        // movement of some length. The text returned at the end makes a missing fighter readable
        // in the failed compare.
        for (engine::Node* child : view->getChildren()) {
            auto* fighter = dynamic_cast<sp::Armature*>(child);
            if (fighter && fighter->getAnimation()->getMovementSeconds(UnitView::DEATH) > 0)
                return fighter->getAnimation()->getCurrentMovementName();
        }
        return std::string("no fighter");
    };
    // A unit is dead as soon as its deadly blow is played, while its bar falls when the blow
    // lands. The two rounds skip on either side of that gap: first dead with hit points still
    // shown, then dead with 0 shown.
    for (bool landed : {false, true}) {
        SCOPED_TRACE(landed ? "skipped after the blow landed" : "skipped with the blow still to land");
        start(kBattle, battle::kSkipCup);
        ASSERT_TRUE(session.runUntil([] { return onShow<Battle>() && onShow<Battle>()->getBattleView(); }, 20));
        UnitView* monster = onShow<Battle>()->getBattleView()->getUnit(2);
        ASSERT_TRUE(session.runUntil([&] { return monster->isDead() && (monster->getShowHp() == 0) == landed; }, 20));
        play("tap('skipBattle')");
        ASSERT_TRUE(session.runUntil([] { return onShow<Win>(); }, 5));
        // Gives a late movement the time to replace the fall, which the check on the monster would
        // then catch.
        session.run(1);
        EXPECT_EQ(monster->getShowHp(), 0u);
        EXPECT_EQ(movementOf(monster), UnitView::DEATH);
        EXPECT_EQ(movementOf(onShow<Battle>()->getBattleView()->getUnit(1)), UnitView::STAND);
        // The first round has to be gone completely, or the next would find the old battle and its
        // units in the scene.
        globalEvents()->postNotification("end battle");
        ASSERT_TRUE(session.runUntil([] { return !onShow<Battle>(); }, 5));
    }
}

TEST_F(Timeline, AFighterThatCannotBeLoadedHoldsNothingUp) {
    start(R"({"winner": 2, "forces": [{"id": 1, "units": [{"id": 1, "sid": 424242, "position": 1, "max_hp": 10,
        "hp": 10, "dress_id": 424242}]}], "actions": []})");
    ASSERT_TRUE(session.runUntil([] { return onShow<Battle>() && onShow<Battle>()->getBattleView(); }, 20));
    // Taken after the stage has come up: the missing fighter is reported by its path, yet the
    // battle opened within the limit all the same.
    std::vector<std::string> errors = session.takeErrors();
    EXPECT_TRUE(std::ranges::any_of(
        errors, [](const std::string& e) { return e.find("battle/unit/424242") != std::string::npos; }));
}

TEST_F(Timeline, ASkillIsCoveredAsTheRowOfItsLookSays) {
    // Flicker is of grade 1, but its look, 2, belongs to a row of grade 3: the whole screen is covered.
    start(R"({"scene": 1, "winner": 1,
        "forces": [{"id": 1, "units": [{"id": 1, "sid": 701, "position": 1, "max_hp": 100, "hp": 100}]},
                   {"id": 2, "units": [{"id": 2, "sid": 702, "position": 1, "max_hp": 100, "hp": 100}]}],
        "actions": [{"type": 2, "actor": 1, "skill_id": 1190, "results": [{"type": 1, "actor": 2, "damage": 10}]}]})",
          0, false);
    ASSERT_TRUE(session.runUntil([] { return onShow<SkillCover>() != nullptr; }, 20));
    // A cover of the caster's own would also satisfy the wait above, so its class is ruled out
    // here.
    EXPECT_EQ(dynamic_cast<SkillCoverUnit*>(onShow<SkillCover>()), nullptr);
    // The battle's own pictures in the formats that their loads name by number.
    engine::TextureCache* textures = engine::TextureCache::shared();
    // Asserted first, because the next check follows the pointer.
    ASSERT_NE(textures->textureForKey("battle/skill/common/skillcoverbg.png"), nullptr);
    EXPECT_EQ(textures->textureForKey("battle/skill/common/skillcoverbg.png")->getPixelFormat(),
              engine::PixelFormat{3});
    EXPECT_EQ(textures->textureForKey("fonts/gundam.png")->getPixelFormat(), engine::PixelFormat{6});
}

TEST_F(Timeline, TheEndEffectWaitsForTheLastCover) {
    // Two casters of Flicker, whose look covers the whole screen, and a monster that falls to them; the cover ends
    // 3.4 s after the skill's start.
    constexpr const char* kBattle = R"({"scene": 1, "winner": 1,
        "forces": [{"id": 1, "units": [{"id": 1, "sid": 701, "position": 1, "max_hp": 100, "hp": 100},
                                       {"id": 3, "sid": 701, "position": 2, "max_hp": 100, "hp": 100}]},
                   {"id": 2, "units": [{"id": 2, "sid": 702, "position": 1, "max_hp": 100, "hp": 100}]}],
        "actions": [{"type": 2, "actor": 1, "skill_id": 1190, "coactors": [3], "results": %s}%s]})";
    // One round of the test: the first has nothing behind the cover, the second has an action that
    // starts while the cover still stands.
    struct Case {
        const char* what;
        const char* look;  // without skill, effect or unit effect
        const char* results;
        const char* next;  // a last action after the skill
    };
    const Case cases[] = {
        {"a cover and nothing after it", R"("screen_cover": true)", "[]", ""},
        {"a skill whose next action starts at once",
         R"("screen_cover": true, "action": true, "action_delay": -10, "dmg_delay": [{"percent": 100, "delay": 0}])",
         R"([{"type": 1, "actor": 2, "damage": 50}])",
         R"(, {"type": 1, "actor": 3, "results": [{"type": 1, "actor": 2, "damage": 50}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Presentations are kept by look and not by skill id, so the sid written below is the
        // resource id of skill 1190.
        unsigned look = models()->getSkillModel()->getSkill(1190)->getResId();
        // Given before the start, so that the battle plays with this presentation; the looks of
        // the two rounds differ just in the last placeholder.
        models()->getBattleModel()->parseSkill(JsonDocument::parse(formatText(
            R"({"sid": %u, "visible": false, "skill_delay": -1000, "effect_delay": -1000, "unit_effect_delay": -1000, %s})",
            look, c.look)));
        start(formatText(kBattle, c.results, c.next), 0, false);
        // start() turned both frames off. The result is turned on again because the end effect is
        // what this test waits for.
        models()->getBattleModel()->setIsShowResult(true);
        ASSERT_TRUE(
            session.runUntil([] { return onShow<SkillCoverTwo>() && onShow<SkillCoverTwo>()->isVisible(); }, 20));
        // Fetched while the battle runs; the pointer is used just until the battle is ended below.
        UnitView* monster = onShow<Battle>()->getBattleView()->getUnit(2);
        bool struckUnderTheCover = false;
        int framesAfterTheCover = 0;
        ASSERT_TRUE(session.runUntil(
            [&] {
                // Both flags gather over the calls of the predicate: one remembers a blow shown
                // while a cover stood, the other counts the calls without a cover up to the win.
                struckUnderTheCover |= onShow<SkillCover>() && monster->getShowHp() < 100;
                framesAfterTheCover += !onShow<SkillCover>();
                return onShow<Win>() != nullptr;
            },
            10));
        EXPECT_EQ(onShow<SkillCover>(), nullptr) << "a cover on the stage with the end effect";
        // An empty string stands for no next action. With one, the two blows of 50 add up to the
        // monster's 100, and the first loss must show under the cover; without one, the end effect
        // may lag the cover by two frames at most.
        if (*c.next) {
            EXPECT_TRUE(struckUnderTheCover) << "the next action starts as the skill says";
        } else {
            EXPECT_LE(framesAfterTheCover, 2) << "the end effect follows the cover";
        }
        globalEvents()->postNotification("end battle");
        ASSERT_TRUE(session.runUntil([] { return !onShow<Battle>(); }, 5));
    }
}

TEST_F(Timeline, TheBackKeyQuitsDuringTheTutorialAndOtherwiseOnlyClosesTheResult) {
    JsonDocument gains = JsonDocument::parse(R"({"grade": 3, "battle": true, "exp": 10})");
    settlement::SettlementInfoPve* result =
        models()->getSettlementModel()->setSettlementInfoPve(gains, 1, JsonView(), 101);
    start(kSpokenBattle, battle::kSkipCup);
    models()->getBattleModel()->setSettlementInfo(result);
    play("waitFor('BattleStart', 20) back()");
    EXPECT_FALSE(session.device().hasQuit());
    // The same key at the same moment now quits, so the tutorial alone makes the difference. It is
    // switched off again below, since the key presses that follow must not quit.
    models()->getTutorialModel()->setIsRunning(true);
    play("back()");
    EXPECT_TRUE(session.device().hasQuit());
    models()->getTutorialModel()->setIsRunning(false);

    // The key is pressed once more in the middle of the battle and must do nothing there: the skip
    // button after it still works.
    play("tap(320, 480) waitFor('skipBattle') back() tap('skipBattle') waitFor('Win') tap(320, 480)");
    ASSERT_TRUE(session.runUntil([] { return onShow<SettlementView>(); }, 10));
    // With the result on show the key closes it, and the battle leaves with it.
    play("back()");
    ASSERT_TRUE(session.runUntil([] { return !onShow<Battle>(); }, 5));
    play("waitFor('HomeView')");
}

TEST_F(Replay, TheEndEffectNeverShowsOverASkillsCover) {
    // Against the casters of joint skills, a fight that ends on the skill of two casters.
    Json::Value args;
    int position = 1;
    // The monsters take positions 1 to 6 in this order. Together with the seed and the map they
    // fix a fight whose last action is a joint skill.
    for (int id : {401, 301, 302, 403, 404, 405}) {
        Json::Value& caster = args["monsters"].append(Json::objectValue);
        caster["id"] = id;
        caster["level"] = 60;
        caster["strength"] = 7;
        caster["position"] = position++;
    }
    args["seed"] = 21;
    args["map"] = 106;
    for (bool skips : {false, true}) {
        SCOPED_TRACE(skips ? "skipped while a two-caster cover shows" : "played out");
        fight(args);
        auto* last = dynamic_cast<battle::ActionSkill*>(models()->getBattleModel()->getBattleInfo()->actions.back());
        // One coactor besides the actor makes two casters. The test means nothing without such an
        // ending, so a change in the game's data that moves it stops the test here, and other
        // arguments have to be found.
        ASSERT_TRUE(last && last->coactors.size() == 1) << "the record ends on a joint skill";
        start();
        auto untilTheEnd = [&](double seconds) {
            return session.runUntil(
                [&] {
                    // Dialogues hold the timeline until they are tapped, so they are moved on
                    // here, or the wait would run out.
                    if (onShow<StoryTalk>()) onShow<Battle>()->playNextDialog();
                    SkillCoverTwo* cover = onShow<SkillCoverTwo>();
                    // Without a skip the wait ends on the result. With one it also ends as soon as
                    // a two-caster cover is visible, which is the moment to skip.
                    return onShow<Win>() || onShow<Lose>() || (skips && cover && cover->isVisible());
                },
                seconds);
        };
        ASSERT_TRUE(untilTheEnd(300));
        if (skips) {
            play("tap('skipBattle')");
            // Checked right after the tap with no further wait, as a cover that still stands must
            // not delay the end.
            ASSERT_TRUE(onShow<Win>() || onShow<Lose>()) << "a skipped battle ends at once";
        }
        EXPECT_EQ(onShow<SkillCover>(), nullptr) << "a cover on the stage with the end effect";
        expectRecordHp();
        globalEvents()->postNotification("end battle");
        ASSERT_TRUE(session.runUntil([] { return !onShow<Battle>(); }, 5));
    }
}

TEST_F(Replay, ABattleLeftMidwayLeavesTheGameAtItsOwnPace) {
    fight();
    setSpeed(2);
    start();
    session.run(3);
    // Makes sure that there is a raised speed to undo; at a scale of 1 the last check would prove
    // nothing.
    ASSERT_GT(engine::Scheduler::main()->getTimeScale(), 1);
    globalEvents()->postNotification("end battle");
    // Not awaited: the battle is gone by the time the notification returns, and the scale must be
    // back by then too.
    ASSERT_FALSE(onShow<Battle>());
    EXPECT_EQ(engine::Scheduler::main()->getTimeScale(), 1);
}
