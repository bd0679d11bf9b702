#include "model/DataManager.h"
#include "model/alchemy/AlchemyModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/alchemy/AlchemySelectView.h"
#include "tests/game/GameTest.h"
#include "tests/support/Models.h"

using namespace alchemy;

namespace {

constexpr int kOnTop = 1000;

struct Chooser : AlchemySelecteDelegate {
    void selectedAlchemy(AlchemyCurInfo* pill) override {
        chosen = pill;
        answered = true;
    }
    AlchemyCurInfo* chosen = nullptr;
    bool answered = false;
};

class AlchemyViews : public test::GameTest {
protected:
    AlchemyModel* pills() { return models()->getAlchemyModel(); }
    ArrayOf<AlchemyCurInfo> owned(bool worn) {
        return ArrayOf<AlchemyCurInfo>(pills()->getAlchemyList()).filter([worn](AlchemyCurInfo* pill) {
            return pill->isEquiped() == worn;
        });
    }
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
    play("tap{'onSelectClick', within = 'AlchemySelectView', index = 2} tap('m_pConfirmButton')");
    EXPECT_EQ(owner.chosen, loose.at(1));
    play("tap{'onSelectClick', within = 'AlchemySelectView', index = 2} tap('m_pConfirmButton')");
    EXPECT_EQ(owner.chosen, nullptr);

    play("tap{'onSelectClick', within = 'AlchemySelectView', index = 1}");
    picker->setAlchemyList(second, 0);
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
    play("assert(text{'m_pEquipedOn', within = 'AlchemySelectView'} ~= '')");
    RefPtr<AlchemyCurInfo> stray = AlchemyCurInfo::create(711, 1);
    stray->parse(test::json("{'id':9999,'aid':711,'pid':999,'pos':1}"));
    second.add(stray);
    picker->setAlchemyList(second, 0);
    play(
        "assert(shows{'m_pEquiped', within = 'AlchemySelectView'}) "
        "equal(text{'m_pEquipedOn', within = 'AlchemySelectView'}, '')");
    picker->removeFromParent();
}

}  // namespace
