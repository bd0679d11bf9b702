/*
 * Checks that a refused tap is logged as an error only if its button looked ready. While an item
 * runs its callback, MenuItem::activating() names it, and checkRefusedTap() or a tip shown in that
 * time is charged to it. For replies, which come after the tap, readyTapName() gives the name to
 * keep and an AnsweringTap puts it in force again for its scope. Tests call activate() directly
 * and read the captured log.
 */
#include <gmock/gmock.h>

#include "components/BaseTips.h"
#include "engine/widget/MenuItem.h"
#include "scenes/game/RefusedTap.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Support.h"

namespace {

// A refusal is held against the button whose tap it answers, and only when that button looked ready to act.
TEST(RefusedTap, IsAnErrorOnlyOfAButtonThatLookedReady) {
    // Holder and button both have names, so the log gives the path "m_pBuy / m_pButton", which
    // tells apart buttons that share a name.
    engine::RefPtr<engine::Node> holder = engine::Node::create();
    holder->setName("m_pBuy");
    engine::MenuItem* item = engine::MenuItem::create({holder.get(), [] { checkRefusedTap("too few gems"); }});
    item->setName("m_pButton");
    holder->addChild(item);
    test::CapturedLog errors;
    // No item is active here, so there is no tap to hold the refusal against.
    checkRefusedTap("no tap");
    // setReady(false) only changes how the button looks to the check: activate() still runs the
    // callback.
    item->setReady(false);
    item->activate();
    // text() reads the log while the capture goes on, so the same capture serves the second half.
    EXPECT_EQ(errors.text(), "") << "a refusal outside a tap, or of a button that looked shut, is what it should be";
    item->setReady(true);
    item->activate();
    EXPECT_THAT(errors.stop(), testing::HasSubstr("\"m_pBuy / m_pButton\" looked ready, but its tap was refused: "
                                                  "too few gems"));
    EXPECT_EQ(engine::MenuItem::activating(), nullptr) << "the tap is over";
}

// A plain tip shown from a tap refuses that tap, as the standard refusals do; a tip that only tells refuses nothing.
TEST(RefusedTap, ATipShownFromATapIsARefusal) {
    // This holder has no name, so the log gives the button's name alone.
    engine::RefPtr<engine::Node> holder = engine::Node::create();
    engine::MenuItem* item =
        engine::MenuItem::create({holder.get(), [] { tips()->alert("Reach level 12 to open this."); }});
    item->setName("m_pGo");
    engine::MenuItem* telling =
        engine::MenuItem::create({holder.get(), [] { tips()->inform("A blue gem, of the third grade."); }});
    holder->addChild(item);
    holder->addChild(telling);
    test::CapturedLog errors;
    // Three cases that must stay silent, in turn: a warning outside a tap, inform() within the tap
    // of a ready button, and alert() within the tap of a button that looks shut.
    tips()->warning("no tap");
    telling->activate();
    item->setReady(false);
    item->activate();
    EXPECT_EQ(errors.text(), "") << "a tip outside a tap, one that tells, or one of a button that looked shut";
    item->setReady(true);
    item->activate();
    EXPECT_THAT(errors.stop(), testing::HasSubstr("\"m_pGo\" looked ready, but its tap was refused: Reach level 12"));
}

// The server's refusal of a request that a ready-looking tap sent refuses that tap, when its reply comes.
TEST(RefusedTap, AReplyRefusesTheTapThatSentItsRequest) {
    engine::RefPtr<engine::Node> holder = engine::Node::create();
    std::string sent;
    // Notes the name during the tap, as a request would when it is sent. The name is empty unless
    // the button looked ready.
    engine::MenuItem* item = engine::MenuItem::create({holder.get(), [&] { sent = readyTapName(); }});
    item->setName("m_pGive");
    holder->addChild(item);
    item->setReady(false);
    item->activate();
    EXPECT_EQ(sent, "") << "a shut-looking button promised nothing";
    item->setReady(true);
    item->activate();
    EXPECT_EQ(sent, "m_pGive");
    test::CapturedLog errors;
    {
        // The empty name stands for a request that no ready tap sent. The braces end the answer
        // before the next case.
        AnsweringTap answering("");
        tips()->error("You do not have enough of that item.");
    }
    EXPECT_EQ(errors.text(), "") << "a reply to a request that no ready tap sent";
    {
        // The tap itself is long over: only the name kept in `sent` ties the error to the button.
        AnsweringTap answering(sent);
        tips()->error("You do not have enough of that item.");
    }
    // The AnsweringTap has gone out of scope, so this error is no longer charged to the button.
    tips()->error("after the reply");
    EXPECT_THAT(errors.stop(), testing::AllOf(testing::HasSubstr("\"m_pGive\" looked ready, but its tap was refused: "
                                                                 "You do not have enough of that item."),
                                              testing::Not(testing::HasSubstr("after the reply"))));
}

}  // namespace
