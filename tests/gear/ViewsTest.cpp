/*
 * Drives equipment pickers, cells and whole screens inside a running game and compares what they
 * show or report with the model. Some tests build a view themselves, hang it on the game node and
 * check it through play() or its getters; others navigate to a screen by script. Both kinds work
 * on the model behind models(), so a record changed in C++ is what the script then meets on
 * screen. Delegates are locals of their test, so a picker has to leave the game before the test
 * returns.
 */
#include "components/gui/DButton.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/TtfLabel.h"
#include "model/DataManager.h"
#include "model/equip/EquipModel.h"
#include "model/formation/FormationModel.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/EquipMultiSelect.h"
#include "scenes/game/common/EquipSelectView.h"
#include "scenes/game/equip/EquipAdvance.h"
#include "scenes/game/equip/EquipLook.h"
#include "scenes/game/inventory/ChangeName.h"
#include "tests/game/GameTest.h"
#include "tests/support/Models.h"

using namespace equip;

namespace {

constexpr int kOnTop = 1000;

// Keeps a picker's last answer. Null is an answer too, so a separate flag tells a reported null
// from a delegate that was never called.
struct Chooser : EquipSelecteDelegate {
    void selectedEquip(EquipCurInfo* piece) override {
        chosen = piece;
        answered = true;
    }
    EquipCurInfo* chosen = nullptr;
    bool answered = false;
};

// Drops the reported list, because the select-all test reads the picker's own state instead.
struct Breaker : EquipMultiSelecteDelegate {
    void selectedEquips(engine::Array*) override {}
};

class GearViews : public test::GameTest {
protected:
    EquipModel* equipment() { return models()->getEquipModel(); }
    // Callers index the result without checking its size, and the picker test goes up to at(2), so
    // the content must hold at least three weapons.
    ArrayOf<EquipCurInfo> weapons() {
        ArrayOf<EquipCurInfo> list;
        equipment()->getEquipListByTypeIgnoreID(kEquipTypeWeapon, 0, list);
        return list;
    }
};

// A choice made in one list never picks from the next one.
TEST_F(GearViews, APickerForgetsItsChoiceWhenGivenANewList) {
    EquipSelectView* picker = EquipSelectView::create();
    ASSERT_TRUE(picker);
    game()->addChild(picker, kOnTop);
    Chooser owner;
    picker->setEquipSelecteDelegate(&owner);
    const ArrayOf<EquipCurInfo> all = weapons();
    ArrayOf<EquipCurInfo> first, second;
    first.add(all.at(0));
    first.add(all.at(1));
    second.add(all.at(2));
    picker->setEquipList(first, 0);
    // Script indexes start at 1, so this picks the row of all.at(0).
    play("tap{'onSelectClick', within = 'EquipSelectView', index = 1}");
    play("tap('m_pConfirmButton')");
    EXPECT_EQ(owner.chosen, all.at(0));

    // The new list's single row is all.at(2). A picker that kept the row number would report that
    // piece, and one that kept the pointer would report all.at(0); only a cleared choice gives
    // null.
    picker->setEquipList(second, 0);
    play("tap('m_pConfirmButton')");
    EXPECT_TRUE(owner.answered);
    EXPECT_EQ(owner.chosen, nullptr);
    picker->removeFromParent();
}

// The choice goes with a change of the lists, and the select-all toggle with it.
TEST_F(GearViews, SelectAllGoesOutWhenTheListsChange) {
    EquipMultiSelect* picker = EquipMultiSelect::create();
    ASSERT_TRUE(picker);
    Breaker owner;
    picker->setEquipMultiSelecteDelegate(&owner);
    game()->addChild(picker, kOnTop);
    play("tap('selectCallback')");
    // Both must be on first, or the checks after the notification would also pass for a toggle
    // that never worked.
    ASSERT_TRUE(picker->isSelectAll());
    ASSERT_TRUE(picker->getSelectButton()->isSelected());
    // No piece is added or removed here; the notification alone has to clear the choice.
    equipment()->postNotification("update equipList");
    EXPECT_FALSE(picker->isSelectAll());
    EXPECT_FALSE(picker->getSelectButton()->isSelected());
    picker->removeFromParent();
}

// Recipe rows are read whole: counts and ids above 65535 stay as written.
TEST_F(GearViews, AMaterialShowsItsWholeCount) {
    auto* cell = readLayout<EquipAdvanceCell>("ui/ccb/equip/equipAdvanceCell");
    ASSERT_TRUE(cell);
    game()->addChild(cell, kOnTop);
    // Cut to 16 bits these would be 4464 and 4465, so a narrow field would show a wrong count or
    // look up another item.
    const auto count = unsigned(std::stoul("70000")), id = unsigned(std::stoul("70001"));
    cell->setData(10401, 5009, 1, count);
    play("equal(text{'m_pNum2', within = 'EquipAdvanceCell'}, '70000')");
    EXPECT_FALSE(cell->isEnough());
    cell->setData(10401, id, 3, 1);
    play("equal(text{'m_pNum1', within = 'EquipAdvanceCell'}, '0')");
    cell->removeFromParent();
}

// A view reused for a piece without skills keeps none of the last one's.
TEST_F(GearViews, SkillRowsShowOnlyThePiecesOwnSkills) {
    SkillRows skills;
    for (SkillRows::Row& row : skills.rows) {
        row.name = engine::TtfLabel::create("", "Arial", 20);
        row.desc = engine::TtfLabel::create("", "Arial", 20);
        row.active = engine::Node::create();
        row.levelText = engine::Node::create();
        row.level = engine::Node::create();
    }
    RefPtr<EquipCurInfo> codex = EquipCurInfo::create(40301), blade = EquipCurInfo::create(10301);
    skills.show(codex, 3);
    EXPECT_NE(skills.rows[0].name->getString(), "");
    EXPECT_TRUE(skills.rows[0].active->isVisible());
    EXPECT_TRUE(skills.rows[1].levelText->isVisible());
    EXPECT_EQ(skills.rows[1].level->getChildrenCount(), 1u);
    // The same rows are filled again with no reset in between, so show() itself has to empty the
    // texts, hide the markers and remove the level's child node.
    skills.show(blade, 3);
    for (const SkillRows::Row& row : skills.rows) {
        EXPECT_EQ(row.name->getString(), "");
        EXPECT_EQ(row.desc->getString(), "");
        EXPECT_FALSE(row.active->isVisible() || row.levelText->isVisible());
        EXPECT_EQ(row.level->getChildrenCount(), 0u);
    }
}

// A piece whose line-up position has nobody on it is shown as in the bag.
TEST_F(GearViews, APieceAtAnEmptyPositionShowsAsNotWorn) {
    EquipCurInfo* sword = weapons().at(0);
    formation::PositionInfo* position = models()->getFormationModel()->getPositionInfoById(sword->getPid());
    ASSERT_TRUE(position);
    // The piece keeps its pid and only the hero leaves the position, so a view that takes a pid as
    // proof of being worn fails here.
    position->wid = 0;
    // fmt turns the doubled braces into the script's single ones and puts the name at {0}. A gap
    // under 40 in y ties the m_pUnEquip mark to this piece's row.
    play(fmt::format(R"(navigate(11) waitFor("Equip") require("gear").tab(2)
                        local row, bag = bounds{{"{0}"}}, bounds{{"m_pUnEquip", near = "{0}"}}
                        assert(math.abs(row.y - bag.y) < 40, "the piece's own row says it is in the bag"))",
                     sword->getBaseInfo()->getEquipName()));
}

// The piece of the advance view outlives a reset of the equipment while one of its materials is shown.
TEST_F(GearViews, TheAdvanceViewComesBackAfterTheEquipmentIsReset) {
    play(R"(navigate(11) waitFor("Equip") require("gear").tab(2)
            tap{"m_pSelectButton", near = "Dawnbreaker Blade"} tap{"m_pRevolutionButton", near = "Dawnbreaker Blade"}
            waitFor("EquipAdvance") tap{"m_pTouchEvent", within = "m_pEquipPromoteCell1"} waitFor("ItemInfoView"))");
    // The advance view is still waiting behind the item view, so it must keep its piece alive
    // itself once the model lets go of it.
    equipment()->reset();
    play(R"(tap("m_pUseMenuItem") waitFor("EquipAdvance")
            equal(text{"m_pName", within = "m_pEquipGradeName"}, "Dawnbreaker Blade"))");
}

// The wearer of a piece grows with it.
TEST_F(GearViews, EnhancingAWornWeaponRaisesItsWearersAttack) {
    EquipCurInfo* sword = weapons().at(0);
    ASSERT_TRUE(sword->isEquiped());
    // The piece leads to its wearer in two steps: its pid finds the position, and the position's
    // wid finds the hero.
    formation::PositionInfo* position = models()->getFormationModel()->getPositionInfoById(sword->getPid());
    ASSERT_TRUE(position);
    warrior::WarriorCurInfo* hero = models()->getWarriorModel()->getWarriorCurInfoByWID(position->wid);
    ASSERT_TRUE(hero);
    const unsigned before = hero->computeWarriorFinalProps(warrior::kPropTypeAttak);
    play(R"(navigate(11) waitFor("Equip") require("gear").tab(2)
            tap{"m_pSelectButton", index = 1} tap{"m_pEnhanceButton", index = 1} waitFor("EquipEnhance")
            tap("m_pAutoEnhanceButton1") wait(1))");
    // The script taps the first row, while sword comes from the model's list; the level read here
    // shows that both are the same piece.
    EXPECT_EQ(sword->getLevel(), 180u);
    EXPECT_GT(hero->computeWarriorFinalProps(warrior::kPropTypeAttak), before);
}

}  // namespace

// A new name keeps its first ten characters, cut at whole characters of UTF-8.
TEST_F(GearViews, ANewNameIsCutToTenWholeCharacters) {
    // Each of these characters takes three bytes in UTF-8, so a cut after ten bytes would leave
    // three characters and a broken fourth.
    const std::string twelve = "龍龍龍龍龍龍龍龍龍龍龍龍", ten = "龍龍龍龍龍龍龍龍龍龍";
    EXPECT_EQ(cutToCharacters(twelve, 10), ten);
    EXPECT_EQ(cutToCharacters(ten, 10), ten);
    EXPECT_EQ(cutToCharacters("Ember Wickford", 10), "Ember Wick");
    EXPECT_EQ(cutToCharacters("éééééééééééé", 10), "éééééééééé");
    EXPECT_EQ(cutToCharacters("", 10), "");
}
