/*
 * Checks display widgets and sprites by where their labels stand and which colours they draw. The
 * tests let time pass or drag on the stage, then read labels gathered from the node tree or sample
 * single pixels. Pictures made in code have bands or halves of known colours, so one pixel tells
 * which part of the picture is on show. Where a widget has a limit, the inputs often lie on both
 * sides of it.
 */
#include "components/DClippingNode.h"
#include "components/DSprite.h"
#include "components/gui/DMarqueeView.h"
#include "components/gui/DNumberBandit.h"
#include "components/gui/DScrollLabel.h"
#include "components/gui/DTipsComponets.h"
#include "engine/scene/LayerColor.h"
#include "tests/toolkit/Toolkit.h"

using namespace engine;
using test::looksLike;
using testing::ElementsAre;

namespace {

using Display = Toolkit;

// Collects a node's own label before those of its children, in child order, and the tests rely on
// that order for their indexes. The pointers own nothing and last only as long as the tree keeps
// the labels.
std::vector<Label*> labelsIn(Node* node) {
    std::vector<Label*> labels;
    if (auto* label = dynamic_cast<Label*>(node)) labels.push_back(label);
    for (Node* child : node->getChildren()) std::ranges::copy(labelsIn(child), std::back_inserter(labels));
    return labels;
}

struct News : Object, DMarqueeViewDataSouce {
    // Hands out "1" to "12" and then null, which tells the marquee that there is nothing new.
    String* getMarqueeText() override { return count < limit ? String::create(std::to_string(++count)) : nullptr; }
    int count = 0, limit = 12;
};

TEST_F(Display, AMarqueeRepeatsItsTextsAtAFixedDistance) {
    DMarqueeView* marquee = add(DMarqueeView::create(300));
    marquee->addString("dropped");
    marquee->setStack(0);
    marquee->addString("news");
    stage.run(1);
    auto labels = labelsIn(marquee);
    EXPECT_NEAR(labels[0]->getPositionX(), 260, 1);
    // The gap runs from the end of one text to the start of the next, so it stays 320 whatever the
    // length of the text.
    EXPECT_NEAR(labels[1]->getPositionX(), labels[0]->boundingBox().maxX() + 320, 0.01);
    EXPECT_EQ(labels[0]->getString() + labels[1]->getString(), "newsnews");

    float stopped = labels[0]->getPositionX();
    // A hidden marquee stands still instead of running on unseen.
    marquee->setVisible(false);
    stage.run(1);
    EXPECT_EQ(labels[0]->getPositionX(), stopped);
}

TEST_F(Display, AMarqueeKeepsTheLastTenTextsOfItsSource) {
    DMarqueeView* marquee = add(DMarqueeView::create(300));
    marquee->setDataSource(construct<News>());
    marquee->setSpeed(100'000);  // a text passes in every frame
    // Gives the source time to hand out all twelve texts, so that the first two have been dropped
    // before anything is recorded.
    stage.runFrames(12);
    // A set of numbers sorts 10 after 9 and swallows repeats, so the check sees which texts appear
    // and not how often.
    std::set<int> shown;
    for (int frame = 0; frame < 30; ++frame) {
        stage.runFrames();
        for (Label* label : labelsIn(marquee)) shown.insert(toInt(label->getString()));
    }
    EXPECT_THAT(shown, ElementsAre(3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
}

TEST_F(Display, AScrollLabelStartsAtItsTopAndScrollsOnlyALongText) {
    auto* view =
        add(DScrollLabel::create(replaceAll(std::string(30, '|'), "|", "line\n"), "Arial", 20, {}, {200, 100}));
    // Keeps the pointer to the first label, so it also requires that setText changes that label
    // and does not replace it.
    auto top = [label = labelsIn(view).front()] { return label->worldBoundingBox().maxY(); };
    EXPECT_EQ(top(), 100);
    stage.drag({100, 10}, {100, 90});
    EXPECT_GT(top(), 140);
    view->setText("short");
    // The same drag as before must now come to nothing, since the short text fits the view. The
    // second that follows lets any movement settle.
    stage.drag({100, 10}, {100, 90});
    stage.run(1);
    EXPECT_EQ(top(), 100);
}

TEST_F(Display, TipsStackUpwardsDropTheOldestAndFade) {
    auto* tips = add(DTipsComponets::create(3, 2, "Arial", 24, kRed));
    // Five texts for three lines: the empty one is skipped and "one" is pushed out, leaving "two"
    // and the two long ones. 130 and 131 characters lie on either side of the length at which the
    // margin shrinks from 100 to 50.
    for (std::string text :
         {std::string("one"), std::string("two"), std::string(), std::string(130, 'i'), std::string(131, 'i')}) {
        tips->append(text);
    }
    auto labels = labelsIn(tips);
    ASSERT_EQ(labels.size(), 3u);
    auto margin = [](Label* label) {
        return label->getParent()->getContentSize().width - label->getContentSize().width;
    };
    EXPECT_EQ(labels[0]->getString(), "two");
    EXPECT_FLOAT_EQ(margin(labels[1]), 100);
    EXPECT_FLOAT_EQ(margin(labels[2]), 50);
    // The newest tip takes the fixed place and the older ones move up above it.
    EXPECT_EQ(labels[2]->getParent()->getPosition(), Point(320, 480));
    EXPECT_GT(labels[0]->getParent()->getPositionY(), labels[1]->getParent()->getPositionY());
    stage.run(2.3);
    EXPECT_LT(labels[0]->getOpacity(), 200) << "a short line fades after the show time";
    EXPECT_EQ(labels[1]->getOpacity(), 255) << "a long one stays until it could be read";
    stage.run(7.5);
    EXPECT_EQ(tips->getChildrenCount(), 0u);
}

TEST_F(Display, ATouchTakesOnlyTheTipsThatCouldBeRead) {
    auto* tips = add(DTipsComponets::create(3, 2, "Arial", 24, kRed));
    tips->append("Double speed unlocks at level 5.");
    stage.run(1.6);
    tips->clearRead();
    EXPECT_EQ(labelsIn(tips).size(), 1u) << "a touch leaves a tip for its show time at least";
    tips->append("Double speed unlocks at level 5.");
    tips->append("Double speed unlocks at level 5.");
    ASSERT_EQ(labelsIn(tips).size(), 1u) << "a line said again is one line";
    // Counted from the repeat, 2.1 seconds are too short and the 3.1 reached below are enough.
    // Without the new start, the line would already be 3.7 seconds old here.
    stage.run(2.1);
    tips->clearRead();
    EXPECT_EQ(labelsIn(tips).size(), 1u) << "said again, it starts its time anew";
    stage.run(1.0);
    tips->clearRead();
    EXPECT_EQ(tips->getChildrenCount(), 0u);
    tips->append(std::string(200, 'i'));
    stage.run(2.9);
    tips->clearRead();
    EXPECT_EQ(labelsIn(tips).size(), 1u);
    stage.run(0.2);
    tips->clearRead();
    EXPECT_EQ(tips->getChildrenCount(), 0u) << "a long one goes at a touch after a few seconds";
}

TEST_F(Display, AReelRollsToItsDigitAndShowsOnlyThat) {
    Image strip(10, 40);  // four digits, each redder than the one above
    // 100 pixels make one digit of 10 by 10, so the reds are 50, 100, 150 and 200 from the top.
    for (int index = 0; index < 400; ++index) strip.pixels[index] = {std::uint8_t(50 + index / 100 * 50), 0, 0, 255};
    test::provideFile("strip.png", strip.encodePng());
    auto* reel = stage.add(DNumberBandit::create(3, 10, 4, "strip.png"), {100, 100});
    EXPECT_THAT(stage.pixel(105, 105), looksLike({50, 0, 0}));
    reel->start(0.5, 2);
    // About 1.33 seconds, so the run of 2 seconds below ends with the reel at rest on digit 2,
    // whose red is 150.
    EXPECT_FLOAT_EQ(reel->getDur(), 80 / 600.f + 1.2f);
    stage.run(2);
    EXPECT_THAT(stage.pixel(105, 105), looksLike({150, 0, 0}));
    // Just above and below the window the neighbouring digits must be cut off.
    EXPECT_EQ(stage.pixel(105, 115), kBlack);
    EXPECT_EQ(stage.pixel(105, 95), kBlack);
}

TEST_F(Display, AGradientFadesWithItsSpriteAndEndsWithASingleColour) {
    test::providePicture("tall.png", 10, 200);
    DSprite* sprite = DSprite::create("tall.png");
    sprite->setColor(kRed, kGreen);
    stage.add(sprite, {100, 100});
    // The sprite is 200 high and centred at 100, so 199 is just below its top edge and 1 just
    // above its bottom.
    EXPECT_THAT(stage.pixel(100, 199), looksLike(kRed));
    EXPECT_THAT(stage.pixel(100, 1), looksLike(kGreen));
    sprite->setOpacity(128);
    EXPECT_THAT(stage.pixel(100, 199), looksLike({128, 0, 0}));
    // One colour replaces both ends of the gradient but leaves the opacity, so white shows as 128
    // over black.
    sprite->setColor(kWhite);
    EXPECT_THAT(stage.pixel(100, 199), looksLike({128, 128, 128}));
}

TEST_F(Display, OnlyTheRepeatingSpriteIsTiled) {
    Image halves(8, 8, {255, 0, 0, 255});
    for (int index = 0; index < 64; ++index) {
        if (index % 8 >= 4) halves.pixels[index] = {0, 255, 0, 255};
    }
    test::provideFile("halves.png", halves.encodePng());
    // The sprite spans 0 to 32 over a picture 8 wide. Tiled, x = 18 falls on column 2, which is
    // red; untiled, the green edge column is stretched over it. The second sprite shares the
    // picture and must not inherit the tiling.
    stage.add(DSprite::create("halves.png", {0, 0, 32, 8}), {16, 4})->setTextureRepeat(true);
    stage.add(DSprite::create("halves.png", {0, 0, 32, 8}), {16, 24});
    EXPECT_THAT(stage.pixel(18, 4), looksLike(kRed));
    EXPECT_THAT(stage.pixel(18, 24), looksLike(kGreen));
}

TEST_F(Display, NestedClippingShowsTheIntersectionOrNothing) {
    auto clip = [](Node* parent, Point position) {
        DClippingNode* node = DClippingNode::create();
        node->setContentSize({100, 100});
        node->setPosition(position);
        parent->addChild(node);
        return node;
    };
    DClippingNode* outer = clip(root, {100, 100});
    // The outer node covers 100 to 200 both ways. The first inner one covers 150 to 250, so they
    // share 150 to 200; the second starts at x = 400 and shares nothing.
    for (auto [position, color] : {std::pair(Point(50, 50), Color4B{255, 0, 0, 255}), {{300, 0}, {0, 255, 0, 255}}}) {
        LayerColor* fill = LayerColor::create(color, 2000, 2000);
        fill->setPosition(-1000, -1000);
        clip(outer, position)->addChild(fill);
    }
    EXPECT_EQ(stage.pixel(175, 175), kRed);
    // These points lie in the outer node only, in the first inner one only and in the second inner
    // one only.
    for (Point empty : {Point(125, 125), {225, 225}, {450, 150}}) EXPECT_EQ(stage.pixel(empty.x, empty.y), kBlack);
}

}  // namespace
