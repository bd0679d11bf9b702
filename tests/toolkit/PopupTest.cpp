/*
 * Checks how popups queue, open, close and block touches, and how effects take turns in their own
 * layer. The fixture puts a button named "screen" under the popup layer, so its name in notes
 * shows that a tap got through. Openings and the "popup cleared" event go into the same list,
 * which makes notes one timeline of all that happened.
 */
#include "components/DEffectLayer.h"
#include "components/DPopupLayer.h"
#include "tests/toolkit/Toolkit.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct RankedPopup : DPopup {
    int getPriority() override { return priority; }
    int priority = 0;
};

struct Popups : Toolkit, DPopupDelegate {
    Popups() {
        add(button("screen", {100, 100}));
        add(layer);
        root->observe(globalEvents(), "popup cleared", [this] { notes.push_back("cleared"); });
    }
    DPopup* open(const char* name, int priority = 0) {
        // The pool drops the temporary references on return, so the popup lives on through the
        // layer and can go away when it closes.
        AutoreleasePool pool;
        auto* popup = make<RankedPopup>(true);
        popup->setName(name);
        // Name, priority and delegate are set before opening, because a popup may be shown and
        // reported within openPopup().
        popup->priority = priority;
        popup->setPopupDelegate(this);
        layer->openPopup(popup);
        return popup;
    }
    void onPopupOpen(DPopup* popup) override { notes.push_back(popup->getName()); }
    void onPopupClose(DPopup*) override { ++closed; }

    DPopupLayer* layer = DPopupLayer::create();
    int closed = 0;
};

// "shown" opens at once because nothing else is up, whatever its 500. The others wait by rising
// number, -200, 0, 0, 100, and the two with 0 keep their order of arrival.
TEST_F(Popups, QueueByPriorityThenArrival) {
    open("shown", 500);
    open("first");
    open("late", 100);
    open("urgent", -200);
    open("second");
    EXPECT_EQ(layer->getPopupCount(), 5u);
    // Closing must bring up the next popup at once, or the loop would end early. Even turns close
    // directly and odd ones use the back key, so both ways have to advance the queue.
    for (int i = 0; DPopup* popup = layer->getPopingUp(); ++i) i % 2 ? popup->onBackKey() : popup->closePopup();
    EXPECT_THAT(notes, ElementsAre("shown", "urgent", "first", "second", "late", "cleared"));
    EXPECT_EQ(closed, 5);
}

TEST_F(Popups, WaitWhileTheirLayerIsHidden) {
    layer->setVisible(false);
    open("popup");
    stage.run(1);
    EXPECT_TRUE(notes.empty());
    layer->setVisible(true);
    // No frame runs in between: showing the layer opens the waiting popup by itself.
    EXPECT_THAT(notes, ElementsAre("popup"));
}

TEST_F(Popups, SwallowTouchesUntilTheirOwnButtonClosesThem) {
    DPopup* popup = open("popup");
    popup->addChild(button("inside", {300, 500}));
    popup->createCloseMenu();
    stage.run(0.4);
    stage.tap({100, 100});
    stage.tap({300, 500});
    // This hits the close button. The same tap at 100,100 is swallowed before it and reaches
    // "screen" after it.
    stage.tap({560, 915});
    stage.tap({100, 100});
    EXPECT_THAT(notes, ElementsAre("popup", "inside", "cleared", "screen"));
}

TEST_F(Popups, EffectsPlayInTurnAndOnlyAShownOneBlocks) {
    auto* effects = add(DEffectLayer::create());
    DEffectNode *first = DEffectNode::create(), *waiting = DEffectNode::create(), *forced = DEffectNode::create();
    // A hidden effect still holds its turn, so the next one waits, but touches pass through it.
    first->setVisible(false);
    effects->addNode(first);
    effects->addNode(waiting);
    stage.tap({100, 100});
    // A forced effect skips the queue and plays beside the first. It is visible, so the second tap
    // does not arrive.
    effects->addNode(forced, true);
    stage.tap({100, 100});
    EXPECT_THAT(notes, ElementsAre("screen"));

    first->removeFromParent();
    // The queue moves on once no effect plays, and the forced one counts as well.
    EXPECT_FALSE(waiting->isRunning());
    forced->removeFromParent();
    EXPECT_TRUE(waiting->isRunning());
}

TEST_F(Popups, AnEffectTakenOffForGoodLetsGoOfItsCallbacksTarget) {
    // A battle that holds its effect layer, whose effect calls the battle back, taken off while the effect plays.
    struct Owner : Node {
        ~Owner() override { *gone = true; }
        void done(DEffectNode*) {}
        bool* gone = nullptr;
    };
    bool gone = false;
    {
        AutoreleasePool pool;
        auto* owner = make<Owner>();
        owner->gone = &gone;
        auto* effects = DEffectLayer::create();
        owner->addChild(effects);
        auto* effect = DEffectNode::create();
        // This closes a ring: the owner holds the layer, the layer the effect, and the effect's
        // callback the owner. Taking the owner off the stage has to break it.
        effect->setCallBack({owner, &Owner::done});
        effects->addNode(effect);
        add(owner);
        owner->removeFromParent();
    }
    // The check comes after the pool has gone, so that no temporary reference keeps the owner
    // alive.
    EXPECT_TRUE(gone) << "the effect and its target hold each other";
}

}  // namespace
