#include <chrono>
#include <thread>

#include "components/LayoutOwner.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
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
