#include <chrono>
#include <thread>

#include "components/LayoutOwner.h"
#include "components/ScreenEntrance.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "tests/toolkit/Layouts.h"

// A screen's first opening: what it takes on the main thread in the frame that builds it, and what that frame shows.
using namespace engine;

namespace {

constexpr Color4B kColors[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};

// A made-up screen of four pictures that nothing has read ahead, and one that proves damaged once decoded.
struct Gallery : DLayer, LayoutOwner {
    bool init() { return DLayer::init() && addLayout("ui/ccb/main"); }
    void bind(LayoutBinder& binder) override { binder.members("m_picture{}", pictures); }

    std::array<RefPtr<Sprite>, 4> pictures;
};

// A made-up screen of outlined texts.
struct Notice : DLayer, LayoutOwner {
    bool init() { return DLayer::init() && addLayout("ui/ccb/main"); }
};

// A made-up screen of many pictures that nothing has read ahead, and outlined texts, one of them filled as it enters.
struct Mosaic : DLayer, LayoutOwner {
    bool init() { return DLayer::init() && addLayout("ui/ccb/main"); }
    void bind(LayoutBinder& binder) override { binder.member("m_title", title); }
    void onEnter() override {
        DLayer::onEnter();
        title->setString("Seven quiet zebras");
    }

    RefPtr<Label> title;
};

// Noise, so that it takes a while to decode.
std::string noisyPicture(int seed) {
    Image image(256, 256);
    std::uint32_t state = seed * 2654435761u + 1;
    for (Color4B& pixel : image.pixels) {
        state = state * 1664525u + 1013904223u;
        pixel = {std::uint8_t(state >> 24), 255, std::uint8_t(state >> 16), 255};
    }
    return image.encodePng();
}

std::uint64_t decodedAtOnce() { return TextureCache::shared()->decodedAtOnce(); }

using FirstOpening = Layouts;

TEST_F(FirstOpening, ItsPicturesDecodeOnTheThreadsAndAreAllInTheFrameThatShowsIt) {
    test::Sources sources;
    for (int i = 0; i < 4; ++i) sources[fmt::format("t/ui/g{}.png", i)] = Image(64, 32, kColors[i]).encodePng();
    const std::string whole = Image(64, 32, kColors[0]).encodePng();
    sources["t/ui/cut.png"] = whole.substr(0, whole.size() / 2);
    provide(R"(<Node size="100%">
                 <Sprite repeat="0..3" member="m_picture{n}" image="ui/g{n}.png" x="{100,200,300,400}" y="300"/>
                 <Sprite image="ui/cut.png" x="500" y="300"/>
               </Node>)",
            sources);
    test::LoggedErrors errors;
    const std::uint64_t before = decodedAtOnce();
    auto* gallery = add(make<Gallery>());
    // Built, sized and bound with no picture decoded here.
    ASSERT_TRUE(gallery);
    EXPECT_EQ(decodedAtOnce(), before);
    for (const RefPtr<Sprite>& picture : gallery->pictures) EXPECT_EQ(picture->getContentSize(), Size(64, 32));

    // The first frame that draws it has every picture.
    for (int i = 0; i < 4; ++i) {
        const Color4B color = kColors[i];
        EXPECT_THAT(stage.pixel(100 + 100 * i, 300), test::looksLike({color.r, color.g, color.b})) << i;
    }
    EXPECT_TRUE(errors.mention("ui/cut.png"));
    EXPECT_THAT(stage.pixel(500, 300), test::looksLike({0, 0, 0}));
}

TEST_F(FirstOpening, ItsGlyphsArePaintedOnThreeThreadsWhileItIsBuiltAndNoneInTheFrameThatShowsIt) {
    // Sizes that no other text paints.
    provide(R"(<Node size="100%">
                 <Label text="Quick brown foxes" fontSize="31.25" stroke="#000000,2" at="50%,20%"/>
                 <Label text="jump over lazy dogs" fontSize="33.25" stroke="#000000,3" at="50%,50%"/>
                 <Label text="1234567890" fontSize="35.25" at="50%,80%"/>
               </Node>)");
    GlyphAtlas& atlas = *GlyphAtlas::shared();
    const std::vector<std::uint64_t> aheadBefore = atlas.paintedAhead();
    const std::uint64_t atOnceBefore = atlas.paintedAtOnce();
    RefPtr<Notice> notice = make<Notice>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(atlas.paintedAtOnce(), atOnceBefore);
    EXPECT_GT(atlas.paintingAhead(), 0u);

    // Built off stage, as a screen is built before the frame that draws it.
    for (int frame = 0; atlas.paintingAhead() > 0 && frame < 5000; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stage.runFrames();
    }
    ASSERT_EQ(atlas.paintedAhead().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_GT(atlas.paintedAhead()[i], aheadBefore[i]) << "thread " << i;
    add(notice.get());
    stage.runFrames();
    EXPECT_EQ(atlas.paintedAtOnce(), atOnceBefore);
}

TEST_F(FirstOpening, ItsFrameIsHeldWhileTheThreadsPrepareItsPicturesAndGlyphsAndTheNextDrawsItWhole) {
    test::Sources sources;
    for (int i = 0; i < 24; ++i) sources[fmt::format("t/ui/m{}.png", i)] = noisyPicture(i);
    // Sizes that no other text paints.
    provide(R"(<Node size="100%">
                 <Sprite repeat="0..23" image="ui/m{n}.png" x="{60,80,100,120,140,160,180,200,220,240,260,280,300,320,340,360,380,400,420,440,460,480,500,520}" y="700"/>
                 <Label text="Quick brown foxes" fontSize="29.25" stroke="#000000,2" at="50%,20%"/>
                 <Label text="jump over lazy dogs" fontSize="27.25" stroke="#000000,3" at="50%,40%"/>
                 <Label member="m_title" fontSize="25.25" stroke="#000000,2" at="50%,60%"/>
               </Node>)",
            sources);
    auto* layer = add(DLayer::create());
    layer->addChild(LayerColor::create({255, 0, 0, 255}));
    stage.runFrames();
    Director& director = *Director::shared();
    ASSERT_TRUE(director.wasDrawn());

    // The navigation: the screen on show goes, and the new one is built and entered.
    GlyphAtlas& atlas = *GlyphAtlas::shared();
    const std::uint64_t picturesBefore = decodedAtOnce(), glyphsBefore = atlas.paintedAtOnce();
    layer->removeAllChildren();
    RefPtr<Mosaic> screen = make<Mosaic>();
    ASSERT_TRUE(screen);
    enterScreen(layer, screen);
    EXPECT_GT(atlas.paintingAhead(), 0u) << "its texts are laid out, their glyphs asked for";

    // Its frame, run at once, is not drawn: the display keeps the last, and the pictures are left to their threads.
    {
        AutoreleasePool pool;
        director.update(1.0f / 60);
        director.drawScene();
    }
    EXPECT_FALSE(director.wasDrawn());
    EXPECT_EQ(decodedAtOnce(), picturesBefore);

    // The next frame draws it whole, with nothing decoded or painted for it on the main thread.
    for (int wait = 0; atlas.unpaintedAhead() > 0 && wait < 5000; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    director.holdFrame();  // a frame after one held is drawn
    stage.runFrames();
    EXPECT_TRUE(director.wasDrawn());
    EXPECT_EQ(decodedAtOnce(), picturesBefore);
    EXPECT_EQ(atlas.paintedAtOnce(), glyphsBefore);
    EXPECT_EQ(stage.pixel(60, 700).g, 255) << "its pictures are drawn";
}

TEST_F(FirstOpening, AListMeasuresItsRowsLayoutWithoutBuildingIt) {
    struct Case {
        const char* xml;
        Size size;
        bool built;
    };
    const Case cases[] = {
        {R"(<Node size="640,120"><Sprite image="p.png" at="50%"/><Label text="Hi" at="20,20"/></Node>)",
         {640, 120},
         false},
        {R"(<Node size="50%,120"><Sprite image="p.png"/></Node>)",
         {Director::shared()->getWinSize().width / 2, 120},
         false},
        // A picture's root has the picture's size, which only building it gives.
        {R"(<Sprite image="p.png" size="80,40"/>)", {40, 20}, true},
    };
    for (const Case& each : cases) {
        provide(each.xml);
        layoutSize("ui/ccb/main");  // reads the layout into the cache
        const std::size_t before = Object::liveCount();
        EXPECT_EQ(layoutSize("ui/ccb/main"), each.size) << each.xml;
        // What was built for it waits for the end of the frame to be freed.
        EXPECT_EQ(Object::liveCount() > before, each.built) << each.xml;
    }
    provide("<Node/>");
    test::LoggedErrors errors;
    EXPECT_EQ(layoutSize("ui/ccb/missing"), Size());
    EXPECT_TRUE(errors.mention("ui/ccb/missing"));
}

}  // namespace
