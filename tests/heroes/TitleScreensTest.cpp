#include "components/gui/DProgressBar.h"
#include "engine/widget/TtfLabel.h"
#include "model/title/TitleModel.h"
#include "scenes/game/title/Title.h"
#include "scenes/game/title/TitleLists.h"
#include "tests/game/GameTest.h"
#include "tests/support/Models.h"

// The title screens with tables that the sample content does not have.
namespace {

class TitleScreens : public test::GameTest {
protected:
    // Reads the tables anew, with the player at that title.
    static TitleModel* titlesWith(unsigned level) {
        TitleModel* titles = models()->getTitleModel();
        titles->init();
        test::receive(fmt::format("'title':{{'title':{},'honor':0}}", level));
        return titles;
    }

    static std::vector<std::string> textsIn(const engine::Node* node) {
        std::vector<std::string> texts;
        if (const auto* label = dynamic_cast<const engine::Label*>(node); label && !label->getString().empty()) {
            texts.push_back(label->getString());
        }
        for (const engine::Node* child : node->getChildren()) std::ranges::copy(textsIn(child), back_inserter(texts));
        return texts;
    }
};

// Two levels at the same honour: the lower spans none, and reads as full rather than as no number at all.
TEST_F(TitleScreens, ALevelThatSpansNoHonourIsFull) {
    test::provideRows("titles", {"1 First 1 0", "2 Second 1 0", "3 Third 1 100"});
    titlesWith(1);
    RefPtr<engine::Label> name = engine::TtfLabel::create("", "Arial", 20),
                          text = engine::TtfLabel::create("", "Arial", 20);
    RefPtr<DProgressBar> bar = DProgressBar::create();
    showTitleProgress(name, bar, text);
    EXPECT_EQ(bar->getPercent(), 1.f);
    EXPECT_EQ(text->getString(), "0/0");
    EXPECT_EQ(name->getString(), "First");
}

// A level whose salary has no row shows empty boxes, on the screen and in the level-up popup.
TEST_F(TitleScreens, ASalaryWithoutItsRowLeavesItsBoxesEmpty) {
    test::provideRows("titles", {"1 First 99 0", "2 Second 99 100"});
    test::provideRows("title_reward", {});
    titlesWith(1);
    play("navigate(NAV.Title) equal(screen(), 'Title') assert(not shows('m_pItembox1'))");
    play("post('title up') waitFor('TitleUp') assert(not shows{'m_pReward', within = 'TitleUp'})");
}

// A reused cell that comes to a reward without a look must not keep the award of the row before.
TEST_F(TitleScreens, ARecycledRewardCellForgetsTheAwardBefore) {
    test::provideRows("title_reward", {"2 1 3013 5 Gold", "3 4 101 1 Souls"});
    TitleModel* titles = titlesWith(1);
    RefPtr<TitleRewardCell> cell = engine::make<TitleRewardCell>();
    ASSERT_TRUE(cell->addLayout("ui/ccb/title/titleRewardCell"));
    ArrayOf<title::TitleRewardInfo> rewards(titles->getTitleRewardList());
    cell->setData(rewards.at(0));
    ASSERT_TRUE(std::ranges::count(textsIn(cell), "x5"));
    cell->setData(rewards.at(1));
    const std::vector<std::string> texts = textsIn(cell);
    EXPECT_EQ(std::ranges::count(texts, "x5"), 0);
    EXPECT_EQ(std::ranges::count(texts, "Gold Key"), 0);
    EXPECT_EQ(std::ranges::count(texts, "Souls"), 1);
}

}  // namespace
