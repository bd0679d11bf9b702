/*
 * Exercises screens that host a script inside a running game: when the script starts and hears of
 * the end, what the back key does, and how info views open, close and replace one another. The
 * fixture puts a host of its own beside the game's focus layer, and the tests work on that host or
 * on real screens. Lifetimes are checked with weak references and short autorelease pools, so who
 * holds an object at each step matters to the result.
 */
#include "engine/script/Lua.h"
#include "engine/script/ScriptEngine.h"
#include "model/DataManager.h"
#include "model/weekly/WeeklyEvents.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/LuaContainer.h"
#include "scenes/game/home/HomeView.h"
#include "scenes/game/manor/Manor.h"
#include "scenes/game/manor/ManorEvents.h"
#include "scenes/game/navigation/Screens.h"
#include "scenes/game/stars/StarsInfoView.h"
#include "scenes/game/warrior/WarriorInfoView.h"
#include "scenes/game/weekly/Weekly.h"
#include "tests/game/GameTest.h"
#include "tools/drive/Inspect.h"

namespace {

using namespace navigation;

// A host whose script only counts its starts.
class CountingHost : public LuaContainer {
public:
    static CountingHost* create() { return engine::make<CountingHost>(); }
    void runLua() override { ++runs; }
    int runs = 0;
};

// A script view that takes the back key itself.
class BackTaker : public engine::Node, public BackKeyInterface {
public:
    static BackTaker* create() { return engine::make<BackTaker>(); }
    void onBackKey() override { ++keys; }
    int keys = 0;
};

class ScreenHost : public test::GameTest {
protected:
    // The pool ends with the constructor, so from then on the stage and `host` keep the object. A
    // test that removes it and clears `host` can then expect it to be gone at once.
    ScreenHost() {
        engine::AutoreleasePool pool;
        host = CountingHost::create();
        stage()->addChild(host);
    }
    static engine::Node* stage() { return game()->getFocusLayer()->getParent(); }
    ~ScreenHost() override {
        // A test may have taken the host off the stage already, or put in one that was never
        // added.
        if (host->getParent()) host->removeFromParent();
    }
    unsigned infoViews() const { return host->getInfoLayer()->getChildren().size(); }
    // A global script function's id.
    static int scriptFunction(const std::string& name) {
        engine::ScriptEngine* scripts = engine::ScriptEngine::current();
        lua_getglobal(scripts->state(), name.c_str());
        int id = engine::ScriptEngine::addHandler(scripts->state(), -1);
        scripts->clean();
        return id;
    }
    // Gives "nil" for whatever is neither a string nor a number, booleans and tables included. The
    // text is copied before the pop, as Lua's pointer is good just while the value is on the
    // stack.
    static std::string scriptGlobal(const std::string& name) {
        lua_State* state = engine::ScriptEngine::current()->state();
        lua_getglobal(state, name.c_str());
        std::string value = lua_isstring(state, -1) ? lua_tostring(state, -1) : "nil";
        lua_pop(state, 1);
        return value;
    }

    RefPtr<CountingHost> host;
};

TEST_F(ScreenHost, TheScriptStartsOnceAndHearsTheHostGo) {
    EXPECT_EQ(host->runs, 1);
    host->removeFromParent(false);
    stage()->addChild(host);
    EXPECT_EQ(host->runs, 1) << "entering again runs nothing";

    engine::ScriptEngine::current()->executeString("heard = 'nothing'; function onHost(event) heard = event end");
    host->registerScriptHandler(scriptFunction("onHost"));
    WeakRef<engine::Object> kept;
    {
        // Once this pool ends, the host's cache is all that holds the node, so `kept` tells
        // whether the cache does its work.
        engine::AutoreleasePool pool;
        kept = engine::Node::create();
        host->cacheMember(kept);
    }
    host->removeFromParent();
    EXPECT_TRUE(kept) << "a cached object lives as long as its host";
    // This drops the last reference: removal alone left the host alive, and with it the node in
    // its cache.
    host = nullptr;
    EXPECT_EQ(scriptGlobal("heard"), "dealloc");
    EXPECT_FALSE(kept);
    engine::AutoreleasePool pool;
    // The fixture's destructor calls through `host`, so it needs an object again.
    host = CountingHost::create();
}

TEST_F(ScreenHost, TheBackKeyClosesWhatIsOpenBeforeItLeaves) {
    // An info view first.
    host->showInfoView(kWarriorInfo, warrior::WarriorCurInfo::create(101u), nullptr);
    EXPECT_EQ(infoViews(), 1u);
    pressBackKey(host);
    EXPECT_EQ(infoViews(), 0u);
    EXPECT_EQ(host->getParent(), stage()) << "the screen stays";

    // A script view that takes the key, then a plain one, which the key takes away.
    RefPtr<BackTaker> taker = BackTaker::create();
    host->showInfoView(taker, true);
    pressBackKey(host);
    EXPECT_EQ(taker->keys, 1);
    // The taker got the key and stays open, since closing is left to a view that handles the key
    // itself.
    EXPECT_EQ(taker->getParent(), host->getViewLayer());
    host->showInfoView(engine::Node::create(), true);
    EXPECT_FALSE(taker->getParent()) << "a second view replaces the first";
    EXPECT_EQ(host->getViewLayer()->getChildren().size(), 1u);
    pressBackKey(host);
    EXPECT_TRUE(host->getViewLayer()->getChildren().empty());

    // With nothing open the key leads home.
    game()->NavigateTo(kNavPve);
    // The navigation before this makes the arrival at home a visible change, and the wait gives
    // the switch time to finish.
    pressBackKey(host);
    play("wait(0.2)");
    EXPECT_TRUE(isHomeScreen(game()->getFocusLayer()));
}

// What a script opens is a child of its screen: the back key closes it, and the screen's leaving takes it along.
TEST_F(ScreenHost, AScriptsInfoViewLeavesNothingBehind) {
    game()->NavigateTo(kNavWeeklyAward);
    // Held weakly, so that the checks after the second navigation can see the screen really go.
    WeakRef<LuaContainer> screen = dynamic_cast<LuaContainer*>(game()->getFocusLayer());
    ASSERT_TRUE(screen);
    // Opens the view from script code, as the screen's own script would, and gives the child now
    // on top, also held weakly.
    const auto openDetails = [&] {
        engine::ScriptEngine::current()->executeString("this:showInfoView(kWarriorInfo, WarriorCurInfo:create(101))");
        return WeakRef<engine::Node>(screen->topChild());
    };
    WeakRef<engine::Node> details = openDetails();
    ASSERT_TRUE(dynamic_cast<WarriorInfoView*>(details.get()));
    ASSERT_EQ(details->getParent(), screen->getInfoLayer());
    EXPECT_TRUE(pressBackKey(screen));
    EXPECT_FALSE(details->getParent());
    EXPECT_FALSE(screen->hasChildren());
    EXPECT_EQ(game()->getFocusLayer(), screen.get()) << "the key closed the view and left the screen be";

    details = openDetails();
    ASSERT_TRUE(details && details->getParent());
    game()->NavigateTo(kNavPve);
    play("wait(0.2)");
    EXPECT_FALSE(screen);
    EXPECT_FALSE(details) << "the view went with its screen";
}

TEST_F(ScreenHost, ClosingASkillGoesBackToItsHeroAndEveryNumberedCloseCloses) {
    RefPtr<warrior::WarriorCurInfo> hero = warrior::WarriorCurInfo::create(101u);
    host->showInfoView(kWarriorInfo, hero, nullptr);
    // The skill view takes the hero view's place, so the count stays at 1. Closing it by its own
    // number brings the hero view back, and closing that one empties the layer.
    host->showInfoView(kSkillInfoView, hero, engine::Integer::create(1101));
    ASSERT_EQ(infoViews(), 1u);
    EXPECT_FALSE(dynamic_cast<WarriorInfoView*>(host->getInfoLayer()->getChildren().at(0)));
    host->closeInfoView(kSkillInfoView);
    ASSERT_EQ(infoViews(), 1u);
    EXPECT_TRUE(dynamic_cast<WarriorInfoView*>(host->getInfoLayer()->getChildren().at(0)));
    host->closeInfoView(kWarriorInfo);
    EXPECT_EQ(infoViews(), 0u);

    // Scripts reach every close with a number through the stars' form: it closes what is open.
    host->showInfoView(kWarriorInfo, hero, nullptr);
    host->closeInfoView(kStarsInfo);
    EXPECT_EQ(infoViews(), 0u);

    host->showInfoView(kStarsInfo, stars::StarCurInfo::create(1u), nullptr);
    ASSERT_EQ(infoViews(), 1u);
    auto* star = dynamic_cast<StarsInfoView*>(host->getInfoLayer()->getChildren().at(0));
    ASSERT_TRUE(star);
    play("assert(shows('m_pCloseOnly') and not shows('m_pEhanceAndChange') and not shows('m_pDecomposition'))");
}

TEST_F(ScreenHost, TheManorAndWeeklyScreensHandTheBackKeyToTheirScripts) {
    int heard = 0;
    RefPtr<engine::Object> listener = engine::Node::create();
    // Both events feed one counter, which is set back to 0 for each screen. The handlers refer to
    // this local, so they are taken off before the test returns.
    for (const EventName* event : {&kManorOnback, &kWeeklyOnback}) {
        globalEvents()->addObserver(Observer::handlerFor(listener.get(), [&heard] { ++heard; }), *event);
    }
    for (RefPtr<LuaContainer> screen :
         {RefPtr<LuaContainer>(Manor::create()), RefPtr<LuaContainer>(Weekly::create())}) {
        screen->setUserObject(engine::Integer::create(kNavWeeklyAward));  // as a navigation gives the weekly screen
        stage()->addChild(screen);
        heard = 0;
        screen->showInfoView(kWarriorInfo, warrior::WarriorCurInfo::create(101u), nullptr);
        pressBackKey(screen);
        EXPECT_EQ(heard, 0) << "the info view took the key";
        // With the info view gone, the second press reaches the screen, which sends its event and
        // stays where it is.
        pressBackKey(screen);
        EXPECT_EQ(heard, 1);
        EXPECT_EQ(screen->getParent(), stage()) << "the script decides whether to leave";
        screen->removeFromParent();
    }
    globalEvents()->removeAllObservers(listener);
}

TEST_F(ScreenHost, TheScriptRunScreensHaveTheirNavigationTypes) {
    const struct {
        NavigationType type;
        const char* screen;
    } cases[] = {{kNavActivity, "Activity"}, {kNavWonder, "Wonder"}, {kNavManor, "Manor"}};
    for (const auto& row : cases) {
        RefPtr<engine::Node> made = createScreen(row.type, game());
        // A type that makes no screen compares as "none", so the failure message shows which one
        // is missing.
        EXPECT_EQ(made ? drive::className(made) : "none", row.screen);
    }
    // The weekly screen is reached by a real navigation, which also gives it its user object.
    game()->NavigateTo(kNavWeeklyAward);
    EXPECT_TRUE(dynamic_cast<Weekly*>(game()->getFocusLayer()));
}

}  // namespace
