/*
 * Loads small layouts written as XML and checks how the names in them reach members, callbacks and
 * custom values in C++. An owner lists the names that it takes in its bind method, and loading a
 * layout matches them against the file. Badge is a widget with a layout of its own and Screen an
 * owner that uses it, which shows whose names belong to whom. Faulty, damaged and missing files
 * must give nothing and be logged, so a test stores its file first and then loads it.
 */
#include <filesystem>

#include "components/LayoutWidget.h"
#include "components/gui/DButton.h"
#include "engine/base/EventCenter.h"
#include "engine/base/FileUtils.h"
#include "engine/render/View.h"
#include "tests/toolkit/Layouts.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Badge : Node, LayoutOwner {
    void bind(LayoutBinder& layout) override {
        layout.member("m_pName", m_pName);
        layout.property("kind", kind);
    }
    // Copies the value at the moment of loading, which proves that custom values are set before
    // this hook runs.
    void onNodeLoaded() override { kindWhenLoaded = kind; }

    RefPtr<Label> m_pName;
    std::string kind, kindWhenLoaded;
};

const LayoutWidget<Badge> kBadge{"Badge", "ui/ccb/badge"};
// The menu item has no callback of its own, so the one given where the badge is used can go to it.
// Nothing in Badge takes m_pStar1, and the name must not leak to the owner outside.
const test::Sources kBadgeSources{{"t/ui/ccb/badge.xml", R"(<Badge size="40" at="999" custom.kind="plain">
        <Label member="m_pName" text="badge"/> <MenuItem size="100%"/> <Node member="m_pStar1"/> </Badge>)"}};

struct Screen : DLayer, LayoutOwner {
    void bind(LayoutBinder& layout) override {
        layout.member("m_pName", m_pName);
        // An optional member may be absent from the file and then stays null; without m_pName,
        // loading fails.
        layout.optionalMember("m_pBadge", m_pBadge);
        layout.optionalMember("m_pStar1", m_pStar);
        layout.menu("onOk", &Screen::onOk);
        layout.control("onPress", &Screen::onPress);
    }
    void onOk(MenuItem* item) { calls.push_back("ok " + std::to_string(item->getTag())); }
    void onPress() { calls.push_back("press"); }

    RefPtr<Label> m_pName;
    RefPtr<Badge> m_pBadge;
    RefPtr<Node> m_pStar;
    std::vector<std::string> calls;
};

TEST_F(Layouts, WidgetsKeepTheirOwnMembersAndLendTheirButton) {
    // The name m_pName occurs twice: this label belongs to the screen, the one in the badge's file
    // to the badge.
    provide(R"(<Node size="100%">
                 <Badge member="m_pBadge" menu="onOk" size="100" at="200" custom.kind="gold">
                   <Label member="m_pName" text="screen"/>
                 </Badge>
                 <ControlButton control="onPress" image="p.png" size="80" at="400"/>
               </Node>)",
            kBadgeSources);
    Screen* screen = add(make<Screen>());
    ASSERT_TRUE(screen->addLayout("ui/ccb/main.ccbi"));
    EXPECT_EQ(screen->m_pName->getString(), "screen");
    EXPECT_EQ(screen->m_pBadge->m_pName->getString(), "badge");
    EXPECT_EQ(screen->m_pBadge->kindWhenLoaded, "gold");
    EXPECT_EQ(screen->m_pBadge->getName(), "m_pBadge");
    EXPECT_FALSE(screen->m_pStar);
    // The badge is 100 wide around 200, so 245 hits and 255 misses. With the size 40 of its own
    // file it would end at 220, and the first tap would miss too.
    for (float place : {245, 255, 400}) stage.tap({place, place});
    EXPECT_THAT(screen->calls, ElementsAre("ok -1", "press"));
    // Read by itself, the badge has the value of its own file; "gold" held only for that one use.
    EXPECT_EQ(readLayout<Badge>("ui/ccb/badge")->kind, "plain");
}

TEST_F(Layouts, ATapSoundsThenClicksUnlessDisabled) {
    provide(R"(<Node size="100%"><Label member="m_pName"/>
                 <DButton menu="onOk" at="100" size="80"><Button member="m_pButton" size="100%" sound="coin" tag="7"/></DButton>
                 <Button menu="onOk" at="300" image="p.png" enabled="false"/>
               </Node>)");
    Screen* screen = add(make<Screen>());
    ASSERT_TRUE(screen->addLayout("ui/ccb/main"));
    // Sounds go into the same list as the calls, so the check also proves that the sound comes
    // first. The disabled button adds neither.
    auto hear = [&](Object* sound) { screen->calls.push_back(dynamic_cast<String&>(*sound).getValue()); };
    EventCenter::shared()->addObserver({screen, hear}, "play sfx");
    stage.tap({100, 100});
    stage.tap({300, 300});
    EXPECT_THAT(screen->calls, ElementsAre("coin", "ok 7"));
}

TEST_F(Layouts, ASelectButtonShowsItsMarkAndIsTappedThroughIt) {
    show(R"(<DButtonSelect member="box" size="40"><Button member="m_pButton" size="100%"/>
              <MenuItem member="m_pMark" image="off.png" selected="p.png"/></DButtonSelect>)",
         {{"t/off.png", Image(40, 20, {255, 0, 0, 255}).encodePng()}});
    auto* box = &member<DButtonSelect>("box");
    // The mark lies over the button, so this callback runs only if the mark lets the tap through.
    // The mark's pixel then turns from the red picture to the selected one.
    box->getButton()->setCallback({box, [box] { box->setSelected(true); }});
    EXPECT_EQ(stage.pixel(20, 20), kRed);
    stage.tap({20, 20});
    EXPECT_EQ(stage.pixel(20, 20), kWhite);
    box->setSelected(false);
    EXPECT_EQ(stage.pixel(20, 20), kRed);
}

TEST_F(Layouts, BindingFaultsAreLoggedWithTheLayoutsNameAndNothingThatTheFileHolds) {
    // The callback and custom value cases hold a proper m_pName, so that its absence is not the
    // fault reported. The last two lack it and still name another fault, since they are refused
    // before members are matched.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Sprite member="m_pName"/>)", "the member \"m_pName\" has the wrong type"},
        {R"(<Label member="m_pNmae"/>)", "it lacks the member \"m_pName\""},
        {R"(<Label member="m_pName"><Button menu="onNo"/></Label>)", "nothing has a callback that it names"},
        {R"(<Label member="m_pName" menu="onOk"/>)", "it gives a callback to no button"},
        {R"(<Label member="m_pName" custom.a="1"/>)", "nothing takes one of its custom values"},
        {R"(<Node><SecretLayer/></Node>)", "it holds an element of no known type"},
        {R"(<Layout file="ui/ccb/main"/>)", "it contains itself"},
    };
    for (auto [xml, message] : cases) {
        provide(xml);
        test::LoggedErrors errors;
        Screen* screen = make<Screen>();
        EXPECT_FALSE(screen->addLayout("ui/ccb/main"));
        EXPECT_THAT(errors.text(), testing::HasSubstr(std::string("layout ui/ccb/main: ") + message));
        // What the file holds, but for the names that the code binds, never reaches the log.
        for (const char* held : {"onNo", "onOk", "custom.a", "SecretLayer"})
            EXPECT_THAT(errors.text(), testing::Not(testing::HasSubstr(held)));
        // A layout that fails is not left half attached to its owner.
        EXPECT_EQ(screen->getChildrenCount(), 0u);
        // An owner that places the root itself is not handed one either.
        EXPECT_EQ(make<Screen>()->loadLayout("ui/ccb/main"), nullptr) << message;
    }
}

// Every screen stands in the design area, in the middle of a window of any shape; so does what its layout places.
TEST_F(Layouts, AScreensLayoutIsPlacedInTheDesignAreaOfATallWindow) {
    View::shared().setFrameSize({720, 1280});
    View::shared().setDesignResolutionSize({640, 960}, FitPolicy::kFixedWidth);
    // The width sets the scale: 720 / 640 = 1.125, and 1280 / 1.125 is 1137.8, rounded to 1138.
    ASSERT_EQ(Director::shared()->getWinSize(), Size(640, 1138));
    provide(R"(<Panel size="200,100" at="center"><Label member="m_pName" text="Hi" top="10"/></Panel>)");
    Screen* screen = add(make<Screen>());
    ASSERT_TRUE(screen->addLayout("ui/ccb/main"));
    // Half of the design height of 960 is 480; centring in the window's 1138 would give 569.
    EXPECT_EQ(screen->getChildren().back()->worldBoundingBox().center(), Point(320, 480));
    // The panel is 100 high around 480, so its top is at 530, and the label hangs 10 below that.
    EXPECT_EQ(screen->m_pName->worldBoundingBox().maxY(), 520);
}

TEST_F(Layouts, AMissingOrDamagedLayoutIsLoggedAndGivesNull) {
    provide(R"(<Row><Timeline name="a"/><Label text="@Hi"><Keys in="a" scale="0:1 1:2"/></Label></Row>)");
    std::string bytes = loadLayoutData("ui/ccb/main")->getBytes();
    // The whole data must be readable first, or the failures of the cut data below would prove
    // nothing.
    EXPECT_TRUE(DCCBReader().readNodeGraphFromData(bytes));
    EXPECT_FALSE(readLayout(""));

    test::LoggedErrors errors;
    test::provideFile("ui/ccb/noise.ccbi.varne", std::string(64, 'x'));
    for (std::string name : {"ui/ccb/noise", "ui/ccb/absent"}) {
        EXPECT_FALSE(readLayout(name));
        EXPECT_TRUE(errors.mention(name + ": it is missing or damaged"));
    }
    // Each shorter piece, the empty one included, must be refused. A changed byte may still leave
    // a readable layout, so there the result is ignored and the reader only has to get through it.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        EXPECT_FALSE(DCCBReader().readNodeGraphFromData(bytes.substr(0, at)));
        std::string flipped = bytes;
        flipped[at] ^= 0x7f;
        DCCBReader().readNodeGraphFromData(flipped);
    }
}

TEST_F(Layouts, ScriptsGetTheNamesThatNothingBinds) {
    show(R"(<Node member="top"><Badge member="badge" menu="onTap"/><Button menu="onTap"/></Node>)", kBadgeSources);
    for (const auto& outlet : reader.getOwnerOutlets()) notes.push_back(outlet.name);
    for (const auto& callback : reader.getOwnerCallbacks()) notes.push_back(callback.node->getName());
    // The child's member comes before its parent's. The badge's inner names are not listed, and
    // its callback sits on the button inside it, which is why the name is "onTap" and not "badge".
    EXPECT_THAT(notes, ElementsAre("badge", "top", "onTap", "onTap"));
}

// Finds unknown elements, and widgets that lack members, in layouts that no scenario opens.
TEST_F(Layouts, EverySampleLayoutCanBeBuilt) {
    std::filesystem::path content = FileUtils::shared().getContentRoot();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        if (!entry.path().string().ends_with(".ccbi.varne")) continue;
        // Frees what one layout built before the next is read, so the nodes of all files do not
        // pile up.
        AutoreleasePool pool;
        DCCBReader each;
        each.setScriptControlled(true);
        // Only the last extension is removed, so "a.ccbi.varne" is asked for as "a.ccbi", relative
        // to the content root. A failure does not stop the loop, so one run reports every layout
        // that cannot be built.
        EXPECT_TRUE(each.readNodeGraphFromFile(entry.path().lexically_relative(content).replace_extension()));
    }
}

}  // namespace
