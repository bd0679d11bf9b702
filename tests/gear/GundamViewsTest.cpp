#include "components/gui/DButton.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/gundam/GundamModel.h"
#include "model/item/ItemModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/gundam/GundamMaterialComposeView.h"
#include "scenes/game/gundam/GundamSelectListView.h"
#include "tests/game/GameTest.h"

using namespace gundam;

namespace {

constexpr int kOnTop = 1000;

struct Owner : GundamSelectDelegate {
    void gundamSelected(GundamSelectListView* picker, GundamInfo* gundam) override {
        chosen = gundam;
        from = picker;
    }
    GundamInfo* chosen = nullptr;
    GundamSelectListView* from = nullptr;
};

class GundamViews : public test::GameTest {
protected:
    GundamModel* gundams() { return models()->getGundamModel(); }
};

// The picker of the fighting gundam's position: a row is marked and unmarked by taps on it, nothing marked just
// closes, and replacing the fighting gundam asks first.
TEST_F(GundamViews, ThePickerMarksUnmarksAndAsksBeforeReplacingTheFightingGundam) {
    const GundamInfo* fighting = gundams()->getGundamInformation();
    ASSERT_TRUE(fighting && fighting->getFid());
    RefPtr<GundamSelectListView> picker = GundamSelectListView::create();
    ASSERT_TRUE(picker);
    Owner owner;
    picker->setDelegate(&owner);
    picker->setFormationID(fighting->getFid());
    game()->addChild(picker, kOnTop);
    play("equal(count('GundamSelectCell'), 5)");
    play("assert(not shows('Thunder Colossus'), 'the gundam of the position is not offered')");

    play("tap{'onSelectClick', index = 2}");
    play("equal(enabled{'m_pButton', within = 'm_pDBtnSelect', index = 2}, false)");
    play("tap{'onSelectClick', index = 2}");
    play("equal(enabled{'m_pButton', within = 'm_pDBtnSelect', index = 2}, true)");
    play("tap('m_pDBtnConfirm')");
    EXPECT_EQ(owner.chosen, nullptr);
    EXPECT_EQ(picker->getParent(), nullptr);

    game()->addChild(picker, kOnTop);
    play("tap{'onSelectClick', near = 'Lantern Bearer'}");
    play("tap('m_pDBtnConfirm') waitFor{containing = 'is fighting'}");
    EXPECT_EQ(owner.chosen, nullptr);
    play("tap{'OK', within = 'DMessageBox'}");
    ASSERT_TRUE(owner.chosen && owner.chosen->getBaseInfo());
    EXPECT_EQ(owner.chosen->getBaseInfo()->getGName(), "Lantern Bearer");
    EXPECT_EQ(owner.from, picker);
    EXPECT_TRUE(picker->getParent()) << "the owner decides whether the picker closes";
    picker->removeFromParent();
}

// A gundam of a kind that the tables do not know shows an empty row.
TEST_F(GundamViews, AGundamOfAnUnknownKindShowsAnEmptyRow) {
    auto* cell = engine::make<GundamSelectCell>();
    ASSERT_TRUE(cell->addLayout("ui/ccb/gundam/gundamListSelectCell"));
    cell->setData(GundamInfo::create());
    EXPECT_FALSE(cell->isVisible());
}

// The compose view holds the stack that it shows, so that a reset of the bag leaves it nothing dangling.
TEST_F(GundamViews, TheComposeViewOutlivesAResetOfTheBag) {
    GundamMaterialComposeView* view = GundamMaterialComposeView::create();
    ASSERT_TRUE(view);
    game()->addChild(view, kOnTop);
    view->setMaterialInfo(gundams()->getMaterialInfoById(8011));
    play("equal(text{'m_pNum', within = 'GundamMaterialComposeView'}, '200')");
    models()->getItemModel()->reset();
    view->updateView();
    play("equal(text{'m_pNum', within = 'GundamMaterialComposeView'}, '200')");
    view->removeFromParent();
}

}  // namespace
