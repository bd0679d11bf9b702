/*
 * Checks the battle's views and the sums behind them without running the game. Plain tests cover
 * the splitting of damage, the outcome of a skipped battle and the layout of a name; the others
 * put unit views, covers and effects on a bare stage and let time pass by hand. The play methods
 * of a unit take a start time and return the time at which the timeline may go on, so a result
 * equal to the start means that nothing is waited for. Armatures are loaded by the tests that need
 * them, before the view that uses them is made.
 */
#include <map>
#include <set>

#include "armature/Armature.h"
#include "armature/ArmatureDataManager.h"
#include "armature/DisplayManager.h"
#include "engine/render/View.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/RichLabel.h"
#include "engine/widget/Sprite.h"
#include "model/DataManager.h"
#include "model/battle/BattleFormats.h"
#include "model/battle/BattleModel.h"
#include "scenes/game/battle/BattleEffects.h"
#include "scenes/game/battle/BattleOutcome.h"
#include "scenes/game/battle/EffectNodes.h"
#include "scenes/game/battle/FieldPlaces.h"
#include "scenes/game/battle/SkillCover.h"
#include "scenes/game/battle/SkillName.h"
#include "scenes/game/battle/UnitView.h"
#include "tests/armature/Skeletons.h"
#include "tests/support/Models.h"
#include "tests/support/Support.h"

using namespace battle;

namespace {

// Wraps a list of hits into the smallest presentation that splitDamage needs; the skill id 0 plays
// no part.
battle::Skill* presentation(const std::string& hits) {
    return engine::construct<battle::Skill>(0, JsonDocument::parse(R"({"dmg_delay":)" + hits + "}"));
}

// Builds a record with a force of its own and a maximum of 100, so hp can be read as a percentage.
// With hp 0 the view starts out dead.
BattleUnit* unit(int type, unsigned hp, std::uint8_t force = kForcePlayer) {
    BattleUnit* unit = BattleUnit::create();
    unit->type = type;
    unit->sid = 701;
    unit->hp = hp;
    unit->max_hp = 100;
    unit->force = BattleForce::create();
    unit->force->id = force;
    return unit;
}

// A stage on which the views run their delayed work.
class Views : public testing::Test {
protected:
    // The stage belongs to no running scene, so it is entered by hand, and left in the destructor,
    // whose body runs before the RefPtr lets the node go.
    Views() { stage->onEnter(); }
    ~Views() override { stage->onExit(); }

    // The type has to be one that UnitView knows, as create returns null for others.
    UnitView* place(BattleUnit* record) {
        UnitView* view = UnitView::create(record);
        stage->addChild(view);
        return view;
    }

    RefPtr<engine::Node> stage = engine::Node::create();
};

}  // namespace

TEST(SplitDamage, GivesTheLastHitWhatIsLeft) {
    struct Case {
        unsigned damage;
        const char* hits;
        std::vector<unsigned> parts;
    };
    for (const Case& c : std::vector<Case>{
             {100, R"([{"percent":30},{"percent":30},{"percent":40}])", {30, 30, 40}},
             {10, R"([{"percent":33},{"percent":33},{"percent":34}])", {3, 3, 4}},
             {100, R"([{"percent":60},{"percent":60}])", {60, 40}},
             {100, R"([{"percent":70},{"percent":70},{"percent":10}])", {70, 70, 0}},
             {100, "[]", {}},
         }) {
        // A hit takes its percentage rounded down and the last one takes the rest: 33% of 10 is 3,
        // twice, and the last gets 10 - 6 = 4 where its own 34% would give 3. With 70, 70 and 10
        // percent of 100 nothing is left for the last, which gets 0 and not a value below zero;
        // the hits before it are not cut. No hits give no parts.
        EXPECT_EQ(splitDamage(c.damage, *presentation(c.hits)), c.parts) << c.hits;
    }
}

TEST(SkippedBattle, StartsEachUnitAtMostAtItsMaximum) {
    RefPtr<BattleInfo> battle = readJson(JsonDocument::parse(R"({"winner": 1,
        "forces": [{"id": 1, "units": [{"id": 1, "sid": 701, "position": 1, "max_hp": 100, "hp": 150}]},
                   {"id": 2, "units": [{"id": 2, "sid": 702, "position": 1, "max_hp": 100, "hp": 120}]}],
        "actions": [{"type": 1, "actor": 1, "results": [{"type": 1, "actor": 2, "damage": 30}]}]})"));
    std::vector<long long> hp;
    // The units come in the order of the forces. 150 is cut to 100; 120 is cut to 100 before the
    // blow of 30, which leaves 70, where an uncut start would leave 90.
    for (const UnitOutcome& unit : outcomeOf(*battle)) hp.push_back(unit.hp);
    EXPECT_THAT(hp, testing::ElementsAre(100, 70));
}

TEST_F(Views, HitPointsStayWithinTheUnitsRange) {
    UnitView* view = place(unit(kUnitHero, 50));
    // A value below zero ends at 0 and one above the maximum at 100. getHp follows at once, while
    // the shown value waits for the delay given as second argument.
    view->setHp(-5, 0);
    EXPECT_EQ(view->getHp(), 0u);
    view->setHp(500, 0.5f);
    EXPECT_EQ(view->getHp(), 100u);
    EXPECT_EQ(view->getShowHp(), 0u) << "the bar follows after its delay";
    // Just past the delay of 0.5 s.
    test::passTime(0.6);
    EXPECT_EQ(view->getShowHp(), 100u);
}

TEST_F(Views, AFallenUnitIgnoresEverything) {
    UnitView* view = place(unit(kUnitHero, 0));
    EXPECT_TRUE(view->isDead());
    // The start time comes back unchanged, so a fallen unit adds nothing to the timeline; the same
    // holds for buffs and effects below.
    EXPECT_FLOAT_EQ(view->playAction(UnitView::ATTACK, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(view->playAddBuff(1001, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(view->playBuffAction(1001, 0.3f), 0.3f);
    auto* hit = static_cast<ResultDamage*>(Result::create(kResultDamage));
    EXPECT_FLOAT_EQ(view->playUnitEffect(hit, 0.3f), 0.3f);
}

TEST_F(Views, ASettledUnitDropsItsOwnCover) {
    // The unit's cover is built from this armature, which has to be known before playSkillCover.
    sp::ArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo("battle/skill/common/skillnamelow.png",
                                                                              "skill_cover_unit");
    UnitView* view = place(unit(kUnitHero, 80));
    auto* skill = static_cast<ActionSkill*>(Action::create(kActionSkill));
    skill->actor = 1;
    // The cover starts at 0.8 s and stands for 2 s.
    EXPECT_FLOAT_EQ(view->playSkillCover(skill, 0.8f), 2.8f);
    // Counts the direct children alone, which is where a unit's own cover hangs.
    auto covers = [view] {
        int count = 0;
        for (engine::Node* child : view->getChildren()) count += dynamic_cast<SkillCover*>(child) != nullptr;
        return count;
    };
    EXPECT_EQ(covers(), 1);
    // No time passes between this call and the checks, so both the removal of the cover and the
    // new hit points have to take effect at once.
    view->settle(30, true);
    EXPECT_EQ(covers(), 0) << "a battle cut short shows no cover";
    EXPECT_EQ(view->getShowHp(), 30u);
}

TEST_F(Views, AStunHoldsUntilAnActiveMovement) {
    UnitView* view = place(unit(kUnitHero, 80));
    // The stun sets a state but takes no time of its own: the start time 0 comes back.
    EXPECT_FLOAT_EQ(view->playAddBuff(1025, 0), 0);
    EXPECT_TRUE(view->isVertigo());
    // The skill movement leaves the stun in place; the attack two lines on is what ends it.
    view->playAction(UnitView::SKILL, 0);
    EXPECT_TRUE(view->isVertigo());
    view->playAction(UnitView::ATTACK, 0);
    EXPECT_FALSE(view->isVertigo());

    view->playAddBuff(2025, 0);
    // A buff that is taken away must not leave a stun behind either, with no movement played in
    // between.
    view->playRemoveBuff(2025, 0);
    EXPECT_FALSE(view->isVertigo());
}

TEST_F(Views, GundamsAndAssistantsNeverHoldUpTheBattle) {
    for (int type : {kUnitGundam, kUnitAssistant}) {
        UnitView* view = place(unit(type, 80));
        auto* skill = static_cast<ActionSkill*>(Action::create(kActionSkill));
        // Each call returns the 0.7 it was given, so a timeline built from these times does not
        // wait for such units.
        EXPECT_FLOAT_EQ(view->playAction(UnitView::ATTACK, 0.7f), 0.7f);
        EXPECT_FLOAT_EQ(view->playAddBuff(1001, 0.7f), 0.7f);
        EXPECT_FLOAT_EQ(view->playSkillCover(skill, 0.7f), 0.7f);
        EXPECT_FLOAT_EQ(view->playShow(0.7f), 0.7f);
        EXPECT_FLOAT_EQ(view->playHide(0.7f), 0.7f);
        // They count as dead despite their 80 hit points.
        EXPECT_TRUE(view->isDead());
    }
    // A type that is not known gives no view at all.
    EXPECT_EQ(UnitView::create(unit(9, 80)), nullptr);
}

TEST_F(Views, CoversLastByTheirCasters) {
    sp::ArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo("battle/skill/common/skillcover.png",
                                                                              "skill_cover");
    auto* skill = static_cast<ActionSkill*>(Action::create(kActionSkill));
    skill->actor = 1;
    struct Case {
        std::vector<unsigned> coactors;
        float end;
    };
    // The casters are the actor and the coactors. One caster's cover lasts 2.1 s, two casters' 2.6
    // s, and from three on it stays at 3 s.
    for (const Case& c : std::vector<Case>{{{}, 2.1f}, {{2}, 2.6f}, {{2, 3}, 3.0f}, {{2, 3, 4}, 3.0f}}) {
        // The same action is used again with other coactors, though the covers made earlier are
        // still on the stage.
        skill->coactors = c.coactors;
        SkillCover* cover = SkillCover::create(skill, 0.8f);
        ASSERT_TRUE(cover);
        // The duration counts from the start of the timeline, so the start time of 0.8 s is part
        // of it.
        EXPECT_FLOAT_EQ(cover->getDuration(), 0.8f + c.end) << c.coactors.size();
        stage->addChild(cover);
    }
    // The longest cover ends at 0.8 + 3.0 = 3.8 s, so all four are over by now.
    test::passTime(4);
    EXPECT_EQ(stage->getChildrenCount(), 0u) << "every cover, with its dim layer, removes itself";
}

TEST_F(Views, ACoverWhoseArmatureIsMissingIsLoggedAndStillEnds) {
    // Collects the messages logged from here on, so it has to be made before the cover.
    test::LoggedErrors errors;
    auto* skill = static_cast<ActionSkill*>(Action::create(kActionSkill));
    skill->actor = 1;
    skill->coactors = {2};
    SkillCover* cover = SkillCover::create(skill, 0.8f);
    ASSERT_TRUE(cover);
    stage->addChild(cover);
    // A cover of two casters ends at 0.8 + 2.6 = 3.4 s. It must keep to that time with nothing to
    // show, or the stage would never be cleared.
    test::passTime(4);
    EXPECT_EQ(stage->getChildrenCount(), 0u);
    EXPECT_TRUE(errors.mention("skill_cover"));
}

TEST_F(Views, UnitEffectsTakeTheirVariantsInTurn) {
    // Three variants of 0.5, 1 and 1.5 seconds.
    std::string movements;
    for (int frames : {5, 10, 15}) {
        // Each variant is named after its frames, v5, v10 and v15, so the movement's name tells
        // below which one was played.
        movements += fmt::format(R"(<mov name="v{}" dr="{}" lp="0"><b name="b"><f x="10"/></b></mov>)", frames, frames);
    }
    test::provideFile("battle/skill/42.png", test::packedFile(test::skeletonXml(
                                                 R"(<armature name="unit_effect"><b name="b"><d name="red"/></b>
        </armature>)",
                                                 R"(<animation name="unit_effect">)" + movements + "</animation>")));
    // The look 42 belongs to the skill row 42, whose own resource, 43, names the armature.
    test::provideRows("skill", {"42 Gust 1 slash 0 - 0 0 0 0% 1 0 1 1 0 1 - 0 43 0 0"});
    sp::ArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo("battle/skill/42.png", "SKILL_43");
    // The number of variants comes from the presentation, not from the armature.
    auto* skill = engine::construct<battle::Skill>(42, JsonDocument::parse(R"({"unit_effect_num": 3})"));

    std::vector<std::pair<float, std::string>> played;
    for (int i = 0; i < 4; ++i) {
        // A new effect is made each time from the same presentation, so the turn has to carry over
        // from one effect to the next; the fourth begins again with the first variant.
        SkillUnitEffect* effect = SkillUnitEffect::create(skill, 0.5f);
        ASSERT_TRUE(effect);
        stage->addChild(effect);
        // Past the start at 0.5 s, when the movement is playing, and before the first variant ends
        // at 1 s.
        test::passTime(0.6);
        auto* armature = dynamic_cast<sp::Armature*>(effect->getChildren().at(0));
        ASSERT_TRUE(armature);
        // The duration includes the start time: 0.5 + 0.5, 0.5 + 1 and 0.5 + 1.5.
        played.emplace_back(effect->getDuration(), armature->getAnimation()->getCurrentMovementName());
    }
    EXPECT_EQ(played,
              (std::vector<std::pair<float, std::string>>{{1.0f, "v5"}, {1.5f, "v10"}, {2.0f, "v15"}, {1.0f, "v5"}}));
}

TEST_F(Views, ALongSkillNameStandsInLinesWithinItsCoversBand) {
    auto* armatures = sp::ArmatureDataManager::sharedArmatureDataManager();
    armatures->addArmatureFileInfo("battle/skill/common/skillcover.png", "skill_cover");
    armatures->addArmatureFileInfo("battle/skill/common/skillnamelow.png", "skill_cover_unit");
    armatures->addArmatureFileInfo("battle/skill/common/gundamcover.png", "skill_cover_gundam");
    // The number of coactors decides which kind of cover the name has to fit, one more caster than
    // there are entries.
    auto skill = [](unsigned id, std::vector<unsigned> coactors) {
        auto* action = static_cast<ActionSkill*>(Action::create(kActionSkill));
        action->skill_id = id;
        action->coactors = std::move(coactors);
        return action;
    };
    struct Case {
        const char* kind;
        SkillCover* cover;
        // The kinds show their band in different ways, so the place to look for it is part of the
        // case.
        const char* band;  // the bone that shows it; none for the cover's own band picture
    };
    for (const Case& c : std::vector<Case>{
             {"one caster", SkillCover::create(skill(1401, {}), 0), "bg"},       // "Rebirth Inferno"
             {"two casters", SkillCover::create(skill(2001, {2}), 0), "bgtop"},  // "Flame and Moon"
             {"three casters", SkillCover::create(skill(1401, {2, 3}), 0), "band"},
             {"four casters", SkillCover::create(skill(1401, {2, 3, 4}), 0), nullptr},
             {"the caster's own", SkillCoverUnit::create(skill(1204, {}), 0, false), "panel"},  // "Back Alley Cut"
             {"the caster's own, mirrored", SkillCoverUnit::create(skill(1204, {}), 0, true), "panel"},
             {"a gundam's", SkillCoverGundam::create(skill(3606, {}), 0), "band"},  // "Sunforge Beam"
         }) {
        ASSERT_TRUE(c.cover) << c.kind;
        stage->addChild(c.cover);
        test::passTime(1);  // the cover stands, and its letters have their places
        // Both are found among the cover's direct children: the band as the picture a bone shows
        // at this moment, or as the first sprite when no bone is named, and the letters under
        // their node's name.
        engine::Node *band = nullptr, *letters = nullptr;
        for (engine::Node* child : c.cover->getChildren()) {
            auto* armature = dynamic_cast<sp::Armature*>(child);
            if (c.band && armature) band = armature->getBone(c.band)->getDisplayManager()->getDisplayRenderNode();
            if (!c.band && !band && dynamic_cast<engine::Sprite*>(child)) band = child;
            if (child->getName() == "letters") letters = child;
        }
        ASSERT_TRUE(band && letters) << c.kind;
        const std::string kind = c.kind;
        // Band and letters hang under different parents, so both are compared in world
        // coordinates.
        const engine::Rect room = band->worldBoundingBox();
        std::set<long> lines;
        std::map<long, std::set<long>> across;  // the letters' middles on each line
        // The first letter's middle goes into firstX, and each later one overwrites lastX, which
        // so ends as that of the last letter.
        float firstX = 0, lastX = 0;
        for (engine::Node* letter : letters->getChildren()) {
            const engine::Rect box = letter->worldBoundingBox();
            EXPECT_TRUE(box.minX() >= room.minX() && box.maxX() <= room.maxX() && box.minY() >= room.minY() &&
                        box.maxY() <= room.maxY())
                << kind << ": a letter at " << box.minX() << "," << box.minY() << " " << box.size.width << "x"
                << box.size.height << " out of " << room.minX() << "," << room.minY() << " " << room.size.width << "x"
                << room.size.height;
            // Middles are rounded, so that letters whose heights differ by a fraction still count
            // as one line.
            lines.insert(std::lround(box.center().y));
            across[std::lround(box.center().y)].insert(std::lround(box.center().x));
            (letter == letters->getChildren().front() ? firstX : lastX) = box.center().x;
        }
        // More than one line shows that the name was broken. More than two different middles on
        // each line rule out letters stacked in columns, which would also give many lines.
        EXPECT_GT(lines.size(), 1u) << kind;
        for (const auto& [y, xs] : across) EXPECT_GT(xs.size(), 2u) << kind << ": a word reads across, at " << y;
        EXPECT_LT(firstX, lastX) << kind << ": the lines read from the left";
        // Clears the stage for the next kind, so covers do not pile up.
        stage->removeChild(c.cover);
    }
}

TEST_F(Views, AShortSkillNameStandsInOneLineAtItsFullSize) {
    sp::ArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo("battle/skill/common/skillcover.png",
                                                                              "skill_cover");
    auto* action = static_cast<ActionSkill*>(Action::create(kActionSkill));
    action->skill_id = 1406;  // "Eclipse"
    RefPtr<SkillCover> cover = SkillCover::create(action, 0);
    ASSERT_TRUE(cover);
    std::vector<engine::Point> places;
    // The cover never goes on the stage and no time passes: the letters have their places as soon
    // as it is made.
    for (engine::Node* child : cover->getChildren()) {
        if (child->getName() != "letters") continue;
        for (engine::Node* letter : child->getChildren()) places.push_back(letter->getPosition());
    }
    // One node for each letter of the name.
    ASSERT_EQ(places.size(), 7u);
    for (std::size_t i = 0; i < places.size(); ++i) {
        // On the first letter's line, from the left, around its place.
        EXPECT_FLOAT_EQ(places[i].y, 220) << i;
        if (i > 0) {
            EXPECT_GT(places[i].x, places[i - 1].x) << i;
        }
    }
    // The middle between the first and the last letter is compared with some room, since letters
    // of different widths do not spread evenly around the centre.
    EXPECT_NEAR((places.front().x + places.back().x) / 2, 180, 12);
}

TEST_F(Views, AnUprightNameStandsOneLetterUnderTheOtherAndBreaksIntoColumns) {
    // The first two values are the size, the third marks a blank.
    const NameLetter letter{20, 20, false, true}, blank{10, 10, true, true};
    NameColumns one = arrangeName({letter, letter, letter}, {100, 100});
    ASSERT_EQ(one.places.size(), 3u);
    // Three letters of 20 fit one column of 100, at 0, -20 and -40 under the first.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(*one.places[i], engine::Point(0, -20.f * static_cast<float>(i)));
    // Two letters and the blank take 20 + 20 + 10 = 50, all the height there is, so the rest goes
    // into a second column to the right, starting at the same height. The blank at the break gets
    // no place, and as both columns fit the width, nothing is shrunk.
    NameColumns two = arrangeName({letter, letter, blank, letter, letter}, {100, 50});
    EXPECT_FALSE(two.places[2]);
    EXPECT_EQ(two.places[0]->y, two.places[3]->y);
    EXPECT_LT(two.places[0]->x, two.places[3]->x);
    EXPECT_FLOAT_EQ(two.fit, 1);
}

// A side full of the longest names, at the window shapes of two phones and a tablet: each name stands whole on its
// plate, and the plate keeps within its column all through its pop, clear of the neighbours'.
TEST_F(Views, ALongNameStandsWholeOnAPlateWithinItsColumn) {
    // The view is shared by the whole program and its size is changed below, so a copy is kept and
    // put back at the end.
    const engine::View window = engine::View::shared();
    const std::vector<unsigned> heroes{401, 403, 306, 402, 305, 406, 405, 308, 303};
    for (engine::Size frame : {engine::Size{640, 960}, {720, 1280}, {768, 1024}}) {
        engine::View::shared().setFrameSize(frame);
        // 960/640 is 1.5 and 1280/720 about 1.78, so both phones keep the width; 1024/768 is about
        // 1.33, so the tablet keeps the height.
        engine::View::shared().setDesignResolutionSize({640, 960}, frame.height / frame.width < 1.5f
                                                                       ? engine::FitPolicy::kFixedHeight
                                                                       : engine::FitPolicy::kFixedWidth);
        RefPtr<engine::Node> side = engine::Node::create(), numbers = engine::Node::create();
        stage->addChild(side);
        FieldPlaces places;
        std::vector<UnitView*> views;
        // Positions count from 1, the heroes' list from 0.
        for (int position = 1; position < 10; ++position) {
            BattleUnit* record = unit(kUnitHero, 100);
            record->sid = heroes[position - 1];
            views.push_back(UnitView::create(record));
            places[position] = engine::Node::create();
            places[position]->addChild(views.back());
            side->addChild(places[position]);
        }
        // Comes after all nine views are in their places, as the arrangement works on the whole
        // side; the other side is left empty.
        arrangeField({places, {}}, std::make_shared<NumberRoom>(), numbers);
        // The attack is what brings up the plate with the name.
        for (UnitView* view : views) view->playAction(UnitView::ATTACK, 0);
        // 30 steps of 1/60 s make half a second, and the checks run at each step because the plate
        // changes its size while it pops.
        for (int step = 0; step < 30; ++step) {  // past the height of the pop
            test::passTime(1.0 / 60);
            std::vector<engine::Rect> plates;
            for (std::size_t i = 0; i < views.size(); ++i) {
                const std::string who = fmt::format("{}x{}, hero {}", frame.width, frame.height, heroes[i]);
                engine::Node* backdrop = nullptr;
                engine::RichLabel* name = nullptr;
                for (engine::Node* child : views[i]->getChildren()) {
                    auto* armature = dynamic_cast<sp::Armature*>(child);
                    // The view has other armatures too; the plate's is the one with a bone of that
                    // name.
                    if (!armature || !armature->getBone("plate")) continue;
                    backdrop = armature->getBone("plate")->getDisplayManager()->getDisplayRenderNode();
                    name = dynamic_cast<engine::RichLabel*>(
                        armature->getBone("name")->getDisplayManager()->getDisplayRenderNode());
                }
                ASSERT_TRUE(backdrop && name) << who;
                // A name cut short would show fewer letters than its text has; blanks are left out
                // of the count.
                EXPECT_EQ(name->getShownLetters(), engine::replaceAll(name->getPlainText(), " ", "")) << who;
                for (const std::string& word : engine::split(name->getPlainText(), ' ')) {
                    // A word set alone in the same font and size has to fit the name's width, or
                    // the label would have to break inside it.
                    engine::RichLabel* alone =
                        engine::RichLabel::create("[b]" + word + "[/b]", "Arial", name->getFontSize());
                    EXPECT_LE(alone->getContentSize().width, name->getDimensions().width)
                        << who << ": " << word << " is split";
                }
                // The backdrop's picture, stretched or not, holds a plate 190 wide in a margin for its shadow, which
                // the stretch keeps.
                auto* stretched = backdrop->getChildren().empty()
                                      ? nullptr
                                      : dynamic_cast<engine::NineSlice*>(backdrop->getChildren().front());
                if (stretched) backdrop = stretched;
                // Half of what the picture is wider than the plate: a picture of 210 would give 10
                // on each side. A stretched picture is measured at its original size, because its
                // edges keep their width while the middle shrinks.
                const float margin =
                    ((stretched ? stretched->getOriginalSize() : backdrop->getContentSize()).width - 190) / 2;
                const engine::Rect plate = backdrop->nodeToWorldTransform().apply(
                                       engine::Rect{margin, 0, backdrop->getContentSize().width - 2 * margin,
                                                    backdrop->getContentSize().height}),
                                   letters = name->worldBoundingBox();
                EXPECT_TRUE(letters.minX() >= plate.minX() && letters.maxX() <= plate.maxX() &&
                            letters.minY() >= plate.minY() && letters.maxY() <= plate.maxY())
                    << who << ": the name reaches out of its backdrop";
                // Three columns share a side 304 wide, so a plate may take about 101.3.
                EXPECT_LE(plate.size.width, 304.f / 3) << who << ": wider than its column";
                // The list is new at each step, so a plate is compared with those of the same
                // moment and not with its neighbours' earlier sizes.
                for (const engine::Rect& other : plates) {
                    EXPECT_TRUE(plate.intersection(other).isEmpty())
                        << who << ": runs into the plate at " << other.minX() << ", " << other.minY();
                }
                plates.push_back(plate);
            }
        }
        stage->removeChild(side);
    }
    engine::View::shared() = window;
}

TEST_F(Views, AFrameEffectCallsBackOnce) {
    int calls = 0;
    // Held by a reference of the test's own, since the effect takes itself off the stage and is
    // still asked for its parent afterwards.
    RefPtr<Win> win = Win::create(3);
    ASSERT_TRUE(win);
    win->setCallBack({stage.get(), [&calls] { ++calls; }});
    stage->addChild(win);
    // The tap and the end of the animation both lead to the callback. Here both come, followed by
    // enough time for anything delayed, and the count must still be 1.
    win->menuCallBack();
    win->animateEnd();
    test::passTime(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(win->getParent(), nullptr);
}
