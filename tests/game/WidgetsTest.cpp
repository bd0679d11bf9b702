/*
 * Checks the shared widgets and popups in the running game: equipment, skill and hero icons, award
 * popups, message box, story box, effects and the share badge. Most tests read a widget from its
 * layout with make(), feed it model records and ask which parts are visible and what they say.
 * Others open a popup in the game and go on with scenario code. Two tests put damaged layouts into
 * the download folder to see how the popups cope, and read the errors from the session.
 */
#include <filesystem>

#include "components/DMessageBox.h"
#include "components/DPopupLayer.h"
#include "components/ResourceManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Files.h"
#include "engine/widget/RichLabel.h"
#include "engine/widget/TtfLabel.h"
#include "model/battle/BattleDialogInfo.h"
#include "model/drop/AwardModels.h"
#include "model/drop/Drop.h"
#include "model/friends/FriendRecords.h"
#include "model/share/ShareModel.h"
#include "model/skill/SkillModel.h"
#include "model/stars/StarInfo.h"
#include "model/version/VersionModel.h"
#include "model/warrior/WarriorCurInfo.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/AwardItemView.h"
#include "scenes/game/common/AwardListView.h"
#include "scenes/game/common/AwardViewFactory.h"
#include "scenes/game/common/BoxPreviewView.h"
#include "scenes/game/common/CommonEffectNode.h"
#include "scenes/game/common/gui/AwardItemSmall.h"
#include "scenes/game/common/gui/DShareButton.h"
#include "scenes/game/common/gui/EquipBox.h"
#include "scenes/game/common/gui/SkillBox.h"
#include "scenes/game/common/gui/StoryTalk.h"
#include "scenes/game/common/gui/WarriorHeadMid.h"
#include "scenes/game/common/gui/WarriorHeadSmall.h"
#include "scenes/game/common/gui/WarriorTypeMark.h"
#include "tests/game/GameTest.h"

namespace drive {
// Declared by hand here, so the type and the namespace must match the definition. The popup test
// below copies the content from this folder.
extern const char* const kSourceFolder;
}

namespace {

using drop::Drop;

class Widgets : public test::GameTest {
protected:
    // Reads a widget from its layout in the common folder. `held` takes a reference, since most of
    // these widgets never join a scene that would keep them alive until the test ends.
    template <class Widget>
    Widget* make(const std::string& layout) {
        Widget* widget = readLayout<Widget>("ui/ccb/common/" + layout);
        EXPECT_TRUE(widget) << layout;
        held.add(widget);
        return widget;
    }

    ArrayOf<engine::Node> held;
};

TEST_F(Widgets, AnEmptyEquipmentSlotShowsOnlyTheMarkOfItsType) {
    EquipBox* box = make<EquipBox>("equipBox");
    // Each row names the mark that a slot type should show. kEquipTypeALL and the bare number 7
    // show none, so a type without a mark leaves the slot empty.
    const struct {
        equip::EquipType type;
        bool weapon, armour, ornament, treasure;
    } cases[] = {
        {equip::kEquipTypeALL, false, false, false, false},     {equip::kEquipTypeWeapon, true, false, false, false},
        {equip::kEquipTypeArmor, false, true, false, false},    {equip::kEquipTypeOrnament, false, false, true, false},
        {equip::kEquipTypeTreasure, false, false, false, true}, {equip::EquipType(7), false, false, false, false},
    };
    // One box serves all the rows, so a mark left over from the row before would show up as a
    // failure.
    for (const auto& slot : cases) {
        box->setEquipType(slot.type);
        box->reset();
        EXPECT_EQ(box->getEquipTypeWeapon()->isVisible(), slot.weapon) << slot.type;
        EXPECT_EQ(box->getEquipTypeEquip()->isVisible(), slot.armour) << slot.type;
        EXPECT_EQ(box->getEquipTypeJewelry()->isVisible(), slot.ornament) << slot.type;
        EXPECT_EQ(box->getEquipTypeBook()->isVisible(), slot.treasure) << slot.type;
        EXPECT_FALSE(box->getTip()->isVisible());
    }
}

TEST_F(Widgets, AnEquipmentRowCentresItsNameBelowTheAdvanceLevel) {
    EquipBox* box = make<EquipBox>("equipBox");
    equip::EquipBaseInfo* sabre = models()->getEquipModel()->getEquipBaseInfoByID(10201);
    // 29 and 30 lie on either side of the limit: below it the centred name stands alone, from it
    // on the usual name appears together with the advance level.
    for (unsigned level : {29u, 30u}) {
        box->setUserLevel(level);
        box->setEquipInfo(sabre);
        EXPECT_EQ(box->getNameCenter()->isVisible(), level < 30) << level;
        EXPECT_EQ(box->getName()->isVisible(), level >= 30) << level;
        EXPECT_EQ(box->getCurUpLevel()->isVisible(), level >= 30) << level;
        // The record is the sabre's base data, not a piece that the player owns, so its level
        // reads 0.
        EXPECT_EQ(box->getLevel()->getString(), "0");
    }
}

TEST_F(Widgets, TheSmallHeadBordersAndStarsFollowTheColourGrade) {
    WarriorHeadSmall* head = make<WarriorHeadSmall>("warriorHeadSmall");
    // The three heroes climb in grade: 201 has the plain border, 301 the highlighted one, and 401
    // the highlighted one with stars.
    const struct {
        unsigned wid;
        bool border, highlight, stars;
    } cases[] = {{201, true, false, false}, {301, false, true, false}, {401, false, true, true}};
    for (const auto& hero : cases) {
        head->setWarriorInfo(models()->getWarriorModel()->getWarriorBaseByWID(hero.wid));
        EXPECT_EQ(head->getBorder()->isVisible(), hero.border) << hero.wid;
        EXPECT_EQ(head->getBorderHighLight()->isVisible(), hero.highlight) << hero.wid;
        EXPECT_EQ(head->getStars()->isVisible(), hero.stars) << hero.wid;
        // The same head takes each hero in turn, so a count of one shows that the new picture
        // replaces the old.
        EXPECT_EQ(head->getHeadContainer()->getChildrenCount(), 1u);
        EXPECT_FALSE(head->getLevel()->isVisible()) << "no level, no badge";
    }
    // The badge depends on the label's text at the time the hero is set, so the text has to come
    // first.
    head->getTfLevel()->setString("12");
    head->setWarriorInfo(models()->getWarriorModel()->getWarriorBaseByWID(201));
    EXPECT_TRUE(head->getLevel()->isVisible()) << "a level given shows its badge";
    // The cast names the overload meant, as a bare nullptr fits every pointer type. Without a hero
    // the head falls back to its default picture and drops the last portrait.
    head->setWarriorInfo(static_cast<warrior::WarriorCurInfo*>(nullptr));
    EXPECT_TRUE(head->getDefault()->isVisible());
    EXPECT_FALSE(head->getHead()->isVisible());
    EXPECT_EQ(head->getHeadContainer()->getChildrenCount(), 0u);
}

// Icons stand side by side in rows and strips: a name wider than its icon would run into the next one.
TEST_F(Widgets, EveryIconKeepsItsNameWithinItsOwnWidth) {
    for (std::string name :
         {"common/equipBox", "common/itemBox", "common/skillBox", "common/alchemyBox", "common/awardItemSmall",
          "common/warriorHeadMid", "common/warriorHeadSmall", "skill/warriorHeadUpLevel", "destiny/destinyWarriorIcon",
          "formation/formationHeadSmallView", "formation/formationHeadSmallSelect"}) {
        engine::Node* icon = readLayout("ui/ccb/" + name);
        ASSERT_TRUE(icon) << name;
        held.add(icon);
        // Both boxes are taken in world coordinates, so the scales and offsets of the nodes
        // between icon and label are counted in.
        engine::Rect own = icon->worldBoundingBox();
        // Walks the whole tree with a stack of nodes still to visit, since a label may sit at any
        // depth.
        std::vector<engine::Node*> nodes{icon};
        while (!nodes.empty()) {
            engine::Node* node = nodes.back();
            nodes.pop_back();
            for (engine::Node* child : node->getChildren()) nodes.push_back(child);
            auto* label = dynamic_cast<engine::TtfLabel*>(node);
            // A label without a set width grows with its text and has no fixed box to compare, so
            // it is passed over.
            if (!label || label->getDimensions().width <= 0) continue;
            engine::Rect box = label->worldBoundingBox();
            // Only the horizontal edges count: a name may stand above or below its icon.
            EXPECT_TRUE(box.minX() >= own.minX() && box.maxX() <= own.maxX())
                << name << ": " << label->getName() << " spans " << box.minX() << " to " << box.maxX() << " in "
                << own.minX() << " to " << own.maxX();
        }
    }
}

TEST_F(Widgets, TheTypeMarkShowsATankADamageDealerOrNeither) {
    WarriorTypeMark* mark = make<WarriorTypeMark>("warriorTypeMark");
    // 1 is the tank and 2 the damage dealer. 3 has no mark, so it must also clear the one that 2
    // has left.
    for (int type : {1, 2, 3}) {
        mark->setStarInfo(stars::StarPType(type));
        EXPECT_EQ(mark->getTypeT()->isVisible(), type == 1);
        EXPECT_EQ(mark->getTypeDPS()->isVisible(), type == 2);
    }
    mark->setWarriorInfo(nullptr);
    EXPECT_FALSE(mark->getTypeT()->isVisible() || mark->getTypeDPS()->isVisible());
}

TEST_F(Widgets, TheMidHeadCountsUpAddedExperienceAndFlashesOnce) {
    WarriorHeadMid* head = make<WarriorHeadMid>("warriorHeadMid");
    // The count of the experience runs over time, so the head has to be in the running game.
    game()->addChild(head);
    // Without a hero the place shows as unlocked but empty.
    head->updateView(nullptr, 0, false, 0);
    EXPECT_TRUE(head->getUnlock()->isVisible());
    EXPECT_FALSE(head->getLock()->isVisible() || head->getWarriorContainer()->isVisible());

    RefPtr<warrior::WarriorCurInfo> hero = warrior::WarriorCurInfo::create(101u);
    head->updateView(hero, 0, false, -1);
    // With nothing added the text is still set, but the node around it stays hidden.
    EXPECT_EQ(head->getExpAdd()->getString(), "+0");
    EXPECT_FALSE(head->getExpAddNode()->isVisible());
    // The number climbs to its value, so the text is read only after the wait.
    head->updateView(hero, 35, true, -1);
    play("wait(1.2)");
    EXPECT_EQ(head->getExpAdd()->getString(), "+35");
    EXPECT_TRUE(head->getExpAddNode()->isVisible());
    // The hero has been set twice by now, and still there is only one effect.
    EXPECT_EQ(head->getLevelupEffect()->getChildrenCount(), 1u);

    RefPtr<friends::FriendWarrior> friendly = friends::FriendWarrior::create(hero);
    head->updateView(friendly.get(), 42);
    EXPECT_EQ(head->getLevel()->getString(), "42");
    // The friend's portrait has replaced that of the player's own hero.
    EXPECT_EQ(head->getWarriorHead()->getChildrenCount(), 1u);
    // A missing friend hides the unlocked sign as well, unlike the missing hero above. The cast
    // picks the overload for friends.
    head->updateView(static_cast<friends::FriendWarrior*>(nullptr), 0);
    EXPECT_FALSE(head->getLock()->isVisible() || head->getUnlock()->isVisible() ||
                 head->getWarriorContainer()->isVisible());

    EXPECT_FALSE(head->getIsFlash());
    head->setFlash(true);
    // The second call must leave the flash as the first has set it.
    head->setFlash(true);
    EXPECT_TRUE(head->getIsFlash());
    EXPECT_TRUE(head->getCanChange()->isVisible());
    head->removeFromParent();
}

TEST_F(Widgets, TheSmallAwardIconShowsCountsFramesAndMarksByKind) {
    // One icon takes each award in turn, so every update has to undo what the last one showed.
    AwardItemSmall* icon = make<AwardItemSmall>("awardItemSmall");
    icon->updateView(nullptr);
    EXPECT_FALSE(icon->isVisible());

    // Five billion does not fit into 32 bits, where it would wrap to 705032704, so the count must
    // stay wide all the way to the text.
    icon->updateView(Drop::createCoin(5000000000ull));
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->getItemNum()->getString(), "x5000000000");
    EXPECT_FALSE(icon->getGrade()->isVisible());

    // A VIP award has no count to show, although its level is 2.
    icon->updateView(Drop::createVip(2));
    EXPECT_FALSE(icon->getItemNum()->isVisible());

    icon->updateView(Drop::create(drop::kDropTypeItem, 1001, 5));  // grade 0
    EXPECT_FALSE(icon->getGrade()->isVisible());
    // Grade 0 has no frame. From grade 1 on the frame appears, in the colour that the item model
    // gives for the grade.
    icon->updateView(Drop::create(drop::kDropTypeItem, 2001, 5));  // grade 1
    EXPECT_TRUE(icon->getGrade()->isVisible());
    EXPECT_EQ(icon->getGrade()->getColor(), models()->getItemModel()->getItemColorByGrade(1));

    icon->updateView(Drop::create(drop::kDropTypeSoul, 102, 4));
    EXPECT_TRUE(icon->getSoulMark()->isVisible());
    EXPECT_EQ(icon->getItemNum()->getString(), "x4");
    // Only the soul's picture is left: those of the earlier awards have gone.
    EXPECT_EQ(icon->getIconSprite()->getChildrenCount(), 1u);
}

TEST_F(Widgets, TheFactoryPicksTheSingleOrTheListPopup) {
    // No awards, whether as an empty list or as null, give no popup, so a caller has to check for
    // null before opening one.
    ArrayOf<Drop> awards;
    EXPECT_EQ(AwardViewFactory::create(awards), nullptr);
    EXPECT_EQ(AwardViewFactory::create(nullptr), nullptr);
    awards.add(Drop::createPoint(10));
    EXPECT_TRUE(dynamic_cast<AwardItemView*>(AwardViewFactory::create(awards)));
    // The second award is what turns the single popup into the list.
    awards.add(Drop::createCoin(10));
    EXPECT_TRUE(dynamic_cast<AwardListView*>(AwardViewFactory::create(awards)));
    EXPECT_EQ(BoxPreviewView::create(nullptr), nullptr);
}

// The award popups' layouts, each without one member that the popup needs, packed with the rest of the sample and put
// where the update puts new files: each popup is refused, with the layout and the member in the log.
TEST_F(Widgets, AnAwardPopupWhoseLayoutLacksAMemberIsRefused) {
    namespace fs = std::filesystem;
    // Works on a copy in the scratch folder, as the layouts are changed before they are packed.
    const std::string sources = test::scratchFolder() + "sources/", packed = test::scratchFolder() + "packed/";
    fs::copy(std::string(drive::kSourceFolder) + "content", sources, fs::copy_options::recursive);
    const std::pair<const char*, const char*> cut[] = {{"rewardItem", "m_pDesc"}, {"rewardMulti", "m_pContainer"}};
    for (auto [layout, member] : cut) {
        const std::string path = sources + "common/ui/ccb/common/reward/" + layout + ".xml";
        std::string xml = engine::readFile(path).value();
        const std::size_t at = xml.find(fmt::format("member=\"{}\"", member));
        // Without this check a renamed member would reach erase() as npos, which throws.
        ASSERT_NE(at, std::string::npos) << layout;
        // The 9 counts the characters around the name: member=" has eight and the closing quote
        // one. For m_pDesc that removes 7 + 9 = 16.
        xml.erase(at, std::string_view(member).size() + 9);
        ASSERT_TRUE(engine::writeFileAtomically(path, xml));
    }
    // The packer is expected beside the test's own executable. The quotes keep paths with spaces
    // whole, and only its normal output is dropped, so its error messages still show.
    const std::string command =
        fmt::format("'{}tarv-pack' '{}' '{}' >/dev/null", engine::executableFolder(), sources, packed);
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (auto [layout, member] : cut) {
        const std::string file = fmt::format("ui/ccb/common/reward/{}.ccbi.varne", layout);
        // Only the two changed layouts are put in place; other files still come from where the
        // game finds them anyway.
        ASSERT_TRUE(engine::writeFileAtomically(VersionModel::getDownloadRoot() + file,
                                                engine::readFile(packed + file).value()));
    }
    // The game has run since login and may remember where it found these files. Without the purge
    // the intact layouts could still be used.
    engine::FileUtils::shared().purgeCachedEntries();

    ArrayOf<Drop> one, two;
    one.add(Drop::create(drop::kDropTypeItem, 2001, 5));
    two.add(Drop::createPoint(10));
    two.add(Drop::createCoin(10));
    // One award leads to the rewardItem layout and two to rewardMulti, so each list meets the
    // member cut from its own layout.
    for (auto [awards, member] : {std::pair{&one, "m_pDesc"}, {&two, "m_pContainer"}}) {
        EXPECT_EQ(AwardViewFactory::create(*awards), nullptr) << member;
        std::string errors;
        // Taking the errors also empties the session's list, so each pass sees only its own and
        // the scenario has none left to report.
        for (const std::string& line : session.takeErrors()) errors += line + "\n";
        EXPECT_NE(errors.find(fmt::format("lacks the member \"{}\"", member)), std::string::npos) << errors;
    }
}

// A message box whose layout cannot be read still shows its text, and a touch anywhere cancels it, so that nobody is
// left before an empty modal layer.
TEST_F(Widgets, AMessageBoxWithoutItsLayoutShowsItsTextAndCancelsOnATouch) {
    ASSERT_TRUE(engine::writeFileAtomically(VersionModel::getDownloadRoot() + "ui/ccb/common/messageBox.ccbi.varne",
                                            "not a layout"));
    // The box's layout may have been looked up already, so the remembered path has to go before
    // the box is opened.
    engine::FileUtils::shared().purgeCachedEntries();
    std::vector<MessageType> answers;
    DMessageBox::showMessageBox("Leave the battle?",
                                {game(), [&](MessageType type, DMessageBox*) { answers.push_back(type); }});
    std::string errors;
    for (const std::string& line : session.takeErrors()) errors += line + "\n";
    EXPECT_NE(errors.find("messageBox"), std::string::npos) << errors;
    // The point has no button under it: any place on the layer has to do for the cancel.
    play("assert(shows('Leave the battle?')) tap(100, 100) assert(not shows('DMessageBox'))");
    // The whole list is compared, so a second answer to the same box would fail too.
    EXPECT_EQ(answers, std::vector<MessageType>{kMessageTypeCancel});
}

TEST_F(Widgets, TheBoxPreviewListsThreeToARowWithoutItsUseButton) {
    ArrayOf<Drop> awards;
    // Counts from 1 to 7 tell the seven icons apart by their text.
    for (int i = 0; i < 7; ++i) awards.add(Drop::create(drop::kDropTypeItem, 2001, i + 1));
    BoxPreviewView* preview = BoxPreviewView::create(awards);
    ASSERT_TRUE(preview);
    preview->setAwardName("Bronze Chest");
    game()->openPopup(preview);
    // Seven awards at three to a row make three rows. Two of them are in view, which gives 6 icons
    // and leaves the seventh, x7, below.
    play("waitFor('BoxPreviewView') wait(0.5) equal(count('AwardItemSmall'), 6) assert(shows('Bronze Chest'))");
    // The drag moves the list up by as much as 300 points, which brings the third row into view.
    play("assert(not shows('Open') and not shows('x7')) drag(320, 300, 320, 600) wait(1) assert(shows('x7'))");
    play("tap('m_pButtonOK') assert(not shows('BoxPreviewView'))");
}

TEST_F(Widgets, AnEffectPlaysOnceAndThenLeavesTheScreen) {
    // Creating an effect from null logs an error. It has to be allowed beforehand, or the scenario
    // would report it.
    play("allowError('no armature to play')");
    EXPECT_EQ(CommonEffectNode::create(nullptr), nullptr);

    // The reference keeps the effect alive after it has left the scene, so that its parent can
    // still be asked for.
    RefPtr<CommonEffectNode> effect = CommonEffectNode::create(resources()->getUIAnimate("userlevelup"));
    ASSERT_TRUE(effect);
    game()->playEffect(effect);
    // After one second the effect is still playing; by the third it must have removed itself.
    play("wait(1)");
    EXPECT_TRUE(effect->getParent());
    play("wait(2)");
    EXPECT_FALSE(effect->getParent());
}

TEST_F(Widgets, TheShareBadgeFollowsTheShareCount) {
    ShareModel* sharing = models()->getShareModel();
    // With a count of 3 the share button shows without its award mark.
    sharing->setShareTimes(3);
    ArrayOf<Drop> awards;
    awards.add(Drop::createPoint(10));
    game()->openPopup(AwardViewFactory::create(awards));
    play("waitFor('AwardItemView') wait(0.5) assert(shows('m_pDBtnShare') and not shows('m_pAward'))");
    // The count changes while the popup is open, so the mark has to appear without the popup being
    // built again.
    sharing->setShareTimes(1);
    play("assert(shows('m_pAward'))");
    play("tap{'OK', within = 'AwardItemView'}");
}

TEST_F(Widgets, ASkillNotYetLearntShowsItsLock) {
    SkillBox* box = make<SkillBox>("skillBox");
    skill::Skill* skill = models()->getSkillModel()->getSkill(3601);
    ASSERT_TRUE(skill);
    // -1 stands for a skill not yet learnt: the lock takes the place of the level. The cast gives
    // the argument the exact type of the level.
    box->updateView(skill, static_cast<signed char>(-1));
    EXPECT_TRUE(box->getUnForce()->isVisible());
    EXPECT_FALSE(box->getSkillLevel()->isVisible());
    box->updateView(skill, static_cast<signed char>(3));
    EXPECT_FALSE(box->getUnForce()->isVisible());
    EXPECT_EQ(box->getSkillLevel()->getString(), "3");
}

TEST_F(Widgets, TheStoryBoxSwapsItsTemplateForRichTextOnceAndWritesAwayFromTheSpeaker) {
    StoryTalk* talk = make<StoryTalk>("storyTalk");
    engine::TtfLabel* plate = talk->getDialogLabel();
    engine::Node* box = plate->getParent();
    // Builds a line of dialogue from its table fields. Direction 1 puts the speaker on the left
    // and 2 on the right; 3 matches neither side.
    const auto line = [](const char* direction, const char* text) {
        return engine::construct<battle::BattleDialogInfo>(TableRow({"1", direction, "101", text}), "");
    };
    talk->showInfo(line("1", "Hold the gate!"));
    // The template label leaves the box on the first line, after lending its font size and
    // position to the rich text.
    EXPECT_EQ(plate->getParent(), nullptr);
    // The rich text was added last, so it is the last child of the box.
    auto* rich = dynamic_cast<engine::RichLabel*>(box->getChildren().back());
    ASSERT_TRUE(rich);
    EXPECT_EQ(rich->getFontSize(), plate->getFontSize());
    EXPECT_EQ(rich->getPosition(), plate->getPosition());
    EXPECT_EQ(rich->getString(), "Hold the gate!");
    EXPECT_EQ(talk->getContainerLeft()->getChildrenCount(), 1u);
    EXPECT_EQ(talk->getContainerRight()->getChildrenCount(), 0u);

    // A line without a valid side leaves the old text and its place as they are, but takes both
    // portraits away.
    talk->showInfo(line("3", "Nobody says this."));
    EXPECT_EQ(rich->getString(), "Hold the gate!");
    EXPECT_EQ(talk->getContainerLeft()->getChildrenCount() + talk->getContainerRight()->getChildrenCount(), 0u);
    // Still the place of the first line, beside a speaker on the left, since the line just refused
    // has not moved the text.
    const engine::Rect besideLeft = rich->boundingBox();
    talk->showInfo(line("2", "Then [b]hold[/b] it."));
    EXPECT_EQ(talk->getContainerRight()->getChildrenCount(), 1u);
    // The swap happens once: later lines reuse the same rich label.
    EXPECT_EQ(dynamic_cast<engine::RichLabel*>(box->getChildren().back()), rich);

    // The text takes the side away from the speaker, up to where a portrait on that side would stand.
    const engine::Rect besideRight = rich->boundingBox();
    EXPECT_GT(besideLeft.minX(), talk->getContainerLeft()->getPositionX());
    EXPECT_LT(besideRight.minX(), talk->getContainerLeft()->getPositionX());
    // The two places mirror each other. In a box 600 wide, text that ends at 580 beside a left
    // speaker would start at 20 beside a right one.
    EXPECT_FLOAT_EQ(besideRight.minX(), box->getContentSize().width - besideLeft.maxX());
    talk->showInfo(line("1", "Back again."));
    // Going back gives exactly the first place, so the shifts from side to side do not add up.
    EXPECT_EQ(rich->boundingBox(), besideLeft);
}

}  // namespace
