/*
 * Opens the pill views inside a running game, taps their controls through play() scripts and
 * checks what they hand to their delegates or change in the models. Small delegate structs take
 * the place of the screens that normally answer: they record the call, send the equip request or
 * ignore it. A test gives a view its delegate and data, taps, and then reads the struct or the
 * model. The delegates are locals of the test, so a view is taken off its parent before they go
 * out of scope.
 */
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/alchemy/AlchemyModel.h"
#include "model/formation/FormationDelegate.h"
#include "model/formation/FormationModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/alchemy/AlchemyInfoView.h"
#include "scenes/game/alchemy/AlchemyMultiSelect.h"
#include "scenes/game/alchemy/AlchemySelectView.h"
#include "tests/game/GameTest.h"
#include "tests/support/Models.h"

using namespace alchemy;

namespace {

// Child order for the views under test, high enough to lie over children of the game with lower
// orders, so that the taps reach them.
constexpr int kOnTop = 1000;

struct Chooser : AlchemySelecteDelegate {
    void selectedAlchemy(AlchemyCurInfo* pill) override {
        chosen = pill;
        answered = true;
    }
    AlchemyCurInfo* chosen = nullptr;
    // Tells a call with null from no call at all, as chosen is null in both cases.
    bool answered = false;
};

// Wears the chosen pill in the first slot of the first position, as the line-up does.
struct Wearer : AlchemySelecteDelegate {
    void selectedAlchemy(AlchemyCurInfo* pill) override {
        // Null means that nothing was marked, and then no request is sent.
        if (pill) httpClient()->alchemyEquipAlchemyPill(pill->getId(), positionId, 1);
    }
    // Has to be set before the confirm tap, as the request is built from it at that moment.
    unsigned positionId = 0;
};

// Drops the choice, because its test looks at the picker's own state and not at what is handed on.
struct Dissolver : AlchemyMultiSelecteDelegate {
    void selectedAlchemys(engine::Array*) override {}
};

// The line-up as the pill details see it: it notes the pills that it is asked to offer.
struct LineUp : FormationDelegate {
    void showFormationView() override { shownLineUp = true; }
    void showChangeFormationView(engine::Object*) override {}
    void showEquipSelectView(engine::Array*, formation::PositionInfo*) override {}
    void showEquipInfoView(unsigned, formation::PositionInfo*) override {}
    void showEquipEnhanceView(unsigned) override {}
    void showEquipAdvance(unsigned) override {}
    void showEquipRefineView(unsigned) override {}
    void showAlchemySelectView(engine::Array* pills, formation::PositionInfo* position) override {
        // Takes a copy, so later changes to the caller's array do not alter what the test reads.
        offered = pills->copy();
        handed = position;
    }
    void showAlchemyInfoView(unsigned, formation::PositionInfo*) override {}
    void showAlchemyEnhanceView(unsigned) override {}
    engine::Node* getPopupLayer() override { return nullptr; }
    void setFormationPage(std::uint8_t) override {}
    void showStarsSelectView(stars::StarPType, int, StarSelecteDelegate*) override {}
    void selectedEquip(equip::EquipCurInfo*) override {}
    void selectedAlchemy(AlchemyCurInfo*) override {}

    // Stays null until a choice is offered, which lets a test see whether the tap led to an offer.
    RefPtr<engine::Array> offered;
    // Nothing here keeps the record alive, so it serves for comparing addresses and not for
    // reading.
    formation::PositionInfo* handed = nullptr;
    bool shownLineUp = false;
};

class AlchemyViews : public test::GameTest {
protected:
    AlchemyModel* pills() { return models()->getAlchemyModel(); }
    // The two answers split the whole list: owned(true) and owned(false) together hold each pill
    // once.
    ArrayOf<AlchemyCurInfo> owned(bool worn) {
        return ArrayOf<AlchemyCurInfo>(pills()->getAlchemyList()).filter([worn](AlchemyCurInfo* pill) {
            return pill->isEquiped() == worn;
        });
    }
    // The picker is given the address of the owner, so the owner must outlive it; the caller
    // removes the picker from its parent.
    AlchemySelectView* openPicker(Chooser& owner) {
        AlchemySelectView* picker = AlchemySelectView::create();
        game()->addChild(picker, kOnTop);
        picker->setAlchemySelecteDelegate(&owner);
        return picker;
    }
};

// The picker hands back the pill marked, nothing once it is tapped again, and forgets the mark with a new list.
TEST_F(AlchemyViews, ThePillPickerHandsBackWhatIsMarked) {
    Chooser owner;
    AlchemySelectView* picker = openPicker(owner);
    const ArrayOf<AlchemyCurInfo> loose = owned(false);
    ASSERT_GE(loose.size(), 3u);
    ArrayOf<AlchemyCurInfo> first, second;
    first.add(loose.at(0));
    first.add(loose.at(1));
    second.add(loose.at(2));
    picker->setAlchemyList(first, 0);
    // Rows count from 1 in the scripts, so index 2 is the second pill of the list, loose.at(1).
    play("tap{'onSelectClick', within = 'AlchemySelectView', index = 2} tap('m_pConfirmButton')");
    EXPECT_EQ(owner.chosen, loose.at(1));
    // The second tap on the same row takes the mark off. That chosen turns from a pill to null
    // also shows that the confirm button called the delegate again.
    play("tap{'onSelectClick', within = 'AlchemySelectView', index = 2} tap('m_pConfirmButton')");
    EXPECT_EQ(owner.chosen, nullptr);

    // Marks row 1 and then swaps the list under it. A mark kept by row number would now hand back
    // loose.at(2).
    play("tap{'onSelectClick', within = 'AlchemySelectView', index = 1}");
    picker->setAlchemyList(second, 0);
    // chosen is already null from the last confirm, so only this flag can show that the next tap
    // is answered.
    owner.answered = false;
    play("tap('m_pConfirmButton')");
    EXPECT_TRUE(owner.answered);
    EXPECT_EQ(owner.chosen, nullptr);
    picker->removeFromParent();
}

// A row that served a worn pill names no wearer for the next pill, whose position the line-up has lost.
TEST_F(AlchemyViews, AReusedRowNamesNoEarlierWearer) {
    Chooser owner;
    AlchemySelectView* picker = openPicker(owner);
    const ArrayOf<AlchemyCurInfo> worn = owned(true);
    ASSERT_FALSE(worn.empty());
    ArrayOf<AlchemyCurInfo> first, second;
    first.add(worn.at(0));
    picker->setAlchemyList(first, 0);
    // Makes sure that the row did show a name; without it the empty text below would prove nothing
    // about reuse.
    play("assert(text{'m_pEquipedOn', within = 'AlchemySelectView'} ~= '')");
    // This pill is not among the owned ones. Its pid 999 is not 0, so it counts as worn, but no
    // position of the line-up has that id.
    RefPtr<AlchemyCurInfo> stray = AlchemyCurInfo::create(711, 1);
    stray->parse(test::json("{'id':9999,'aid':711,'pid':999,'pos':1}"));
    second.add(stray);
    picker->setAlchemyList(second, 0);
    // The worn badge stays while the name is blank: the pill is still worn, only its wearer is
    // unknown.
    play(
        "assert(shows{'m_pEquiped', within = 'AlchemySelectView'}) "
        "equal(text{'m_pEquipedOn', within = 'AlchemySelectView'}, '')");
    picker->removeFromParent();
}

// The choice goes with a change of the lists, and the select-all toggle with it.
TEST_F(AlchemyViews, SelectAllGoesOutWhenTheListsChange) {
    AlchemyMultiSelect* picker = AlchemyMultiSelect::create();
    ASSERT_TRUE(picker);
    Dissolver owner;
    picker->setAlchemyMultiSelecteDelegate(&owner);
    game()->addChild(picker, kOnTop);
    play("tap('selectCallback')");
    ASSERT_TRUE(picker->isSelectAll());
    ASSERT_TRUE(picker->getSelectButton()->isSelected());
    // Posts the notice by hand while the lists stay as they are, so the reset has to come from the
    // picker's answer to the notice. The flag and the button are checked apart because one could
    // be cleared without the other.
    pills()->postNotification("update alchemyList");
    EXPECT_FALSE(picker->isSelectAll());
    EXPECT_FALSE(picker->getSelectButton()->isSelected());
    picker->removeFromParent();
}

// Changing a slot's pill offers the others of the slot's type, or every other pill for the last slot.
TEST_F(AlchemyViews, ChangingAPillOffersThoseThatFitTheSlot) {
    formation::PositionInfo* position = models()->getFormationModel()->getPositionInfoById(101);
    ASSERT_TRUE(position);
    for (unsigned slot = 1; slot <= 4; ++slot) {
        AlchemyCurInfo* shown = pills()->getEquipedAlchemyByIdAndType(position->id, slot);
        ASSERT_TRUE(shown);
        // A new delegate for each slot, so that an offer or a closing noted for an earlier slot
        // cannot pass for this one.
        LineUp lineUp;
        AlchemyInfoView* view = AlchemyInfoView::create(AlchemyInfoView::kEnhanceAndChange);
        view->setFormationDelegate(&lineUp);
        // The slot is carried in the position record itself, so it is set before the view receives
        // the record.
        position->chosenBox = slot;
        view->setPositionInfo(position);
        view->setAlchemy(shown);
        game()->addChild(view, kOnTop);
        play("tap('m_pChangeButton')");
        ASSERT_TRUE(lineUp.offered) << slot;
        const ArrayOf<AlchemyCurInfo> offered(lineUp.offered);
        EXPECT_FALSE(offered.contains(shown)) << slot;
        // Everything owned, worn by anyone or loose, less the pill shown: with 9 owned, the last
        // slot offers 8.
        const unsigned fitting = owned(true).size() + owned(false).size() - 1;
        if (slot == 4) {
            EXPECT_EQ(offered.size(), fitting);
        } else {
            // For slots 1 to 3 the number of the slot is also the value of the pill type. The loop
            // passes on an empty list, hence the check after it.
            for (AlchemyCurInfo* pill : offered) EXPECT_EQ(unsigned(pill->getBaseInfo()->getAlchemyType()), slot);
            EXPECT_FALSE(offered.empty()) << slot;
        }
        play("tap('closeCallBack')");
        EXPECT_TRUE(lineUp.shownLineUp) << slot;
        view->removeFromParent();
    }
}

// A reply that reads the line-up anew replaces its records: the details still change the slot they were opened for,
// and hand the line-up no record of before.
TEST_F(AlchemyViews, ChangingAPillAfterTheLineUpIsReadAgain) {
    formation::PositionInfo* position = models()->getFormationModel()->getPositionInfoById(101);
    ASSERT_TRUE(position);
    // The type constant serves as slot number here and as pill type in the check of the offer.
    position->chosenBox = kAlchemyTypeSoil;
    AlchemyCurInfo* shown = pills()->getEquipedAlchemyByIdAndType(position->id, kAlchemyTypeSoil);
    ASSERT_TRUE(shown);
    LineUp lineUp;
    AlchemyInfoView* view = AlchemyInfoView::create(AlchemyInfoView::kEnhanceAndChange);
    view->setFormationDelegate(&lineUp);
    view->setPositionInfo(position);
    view->setAlchemy(shown);
    game()->addChild(view, kOnTop);
    // From here on the old record may be gone, so position is used for its address and no longer
    // read.
    play("request('Formation', 'get')");
    formation::PositionInfo* now = models()->getFormationModel()->getPositionInfoById(101);
    ASSERT_TRUE(now);
    // Without a new record the rest of the test would pass without trying anything.
    ASSERT_NE(now, position);
    play("tap('m_pChangeButton')");
    ASSERT_TRUE(lineUp.offered);
    const ArrayOf<AlchemyCurInfo> offered(lineUp.offered);
    ASSERT_FALSE(offered.empty());
    for (AlchemyCurInfo* pill : offered) EXPECT_EQ(pill->getBaseInfo()->getAlchemyType(), kAlchemyTypeSoil);
    // Handing over no position is accepted as well; what must not arrive is a pointer to a record
    // that was replaced.
    EXPECT_TRUE(!lineUp.handed || lineUp.handed == now);
    view->removeFromParent();
}

// A pill picked for a slot goes into it, and the pill that the slot held comes off.
TEST_F(AlchemyViews, APickedPillIsWornInItsSlot) {
    Wearer owner;
    AlchemySelectView* picker = AlchemySelectView::create();
    game()->addChild(picker, kOnTop);
    picker->setAlchemySelecteDelegate(&owner);
    formation::PositionInfo* position = models()->getFormationModel()->getPositionInfoById(101);
    ASSERT_TRUE(position);
    owner.positionId = position->id;
    AlchemyCurInfo* before = pills()->getEquipedAlchemyByIdAndType(position->id, 1);
    ASSERT_TRUE(before);
    AlchemyCurInfo* loose = owned(false).find(
        [](AlchemyCurInfo* pill) { return pill->getBaseInfo()->getAlchemyType() == kAlchemyTypeGod; });
    ASSERT_TRUE(loose);
    ArrayOf<AlchemyCurInfo> candidates;
    candidates.add(loose);
    picker->setAlchemyList(candidates, position->wid);
    // Confirming sends a request through the delegate, and the wait gives the reply time to reach
    // the models before they are read.
    play("tap{'onSelectClick', within = 'AlchemySelectView'} tap('m_pConfirmButton') wait(0.5)");
    EXPECT_EQ(loose->getPid(), position->id);
    EXPECT_EQ(loose->getPos(), 1u);
    // Compares pointers: the reply has to update the pill object already owned, not put another in
    // its place.
    EXPECT_EQ(pills()->getEquipedAlchemyByIdAndType(position->id, 1), loose);
    EXPECT_FALSE(before->isEquiped());
    picker->removeFromParent();
}

}  // namespace
