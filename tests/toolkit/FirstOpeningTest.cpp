#include "components/LayoutOwner.h"
#include "engine/render/TextureCache.h"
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

}  // namespace
