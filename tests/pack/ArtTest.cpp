#include "engine/base/Files.h"
#include "engine/render/Image.h"
#include "tests/support/Packing.h"
#include "tests/support/Support.h"

namespace {

TEST(Art, LayersBlendAndEdgesAreSmooth) {
    ASSERT_TRUE(test::pack({{"a/p.recipe", R"(p.png shapes size=20 draw="box 0,0,10.5,20 fill=ff0000; )"
                                           R"(box 0,0,20,5 fill=0000ff blend=atop; circle 5,15,3 blend=erase")"}})
                    .ok);
    auto image = engine::Image::decode(engine::readFile(test::packedFolder() + "p.png").value()).value();
    EXPECT_EQ(image.at(5, 8), (engine::Color4B{255, 0, 0, 255}));
    EXPECT_EQ(image.at(5, 2), (engine::Color4B{0, 0, 255, 255}));
    EXPECT_NEAR(image.at(10, 8).a, 128, 1);
    EXPECT_EQ(image.at(15, 2).a, 0);
    EXPECT_EQ(image.at(5, 15).a, 0);
}

// A landmark fills its picture, opaque, and its colour shows in it.
TEST(Art, LandmarksFillThePictureInTheirColour) {
    const char* line =
        "{}_{{tower,barrow,well,hall,golem,dummy}}.png icon size=120 color={} "
        "icon={{tower,barrow,well,hall,golem,dummy}}\n";
    ASSERT_TRUE(test::pack({{"a/p.recipe", fmt::format(fmt::runtime(line), "red", "ff0000") +
                                               fmt::format(fmt::runtime(line), "blue", "0000ff")}})
                    .ok);
    for (const char* name : {"tower", "barrow", "well", "hall", "golem", "dummy"}) {
        auto read = [&](const char* color) {
            std::string path = fmt::format("{}{}_{}.png", test::packedFolder(), color, name);
            return engine::Image::decode(engine::readFile(path).value()).value();
        };
        engine::Image red = read("red"), blue = read("blue");
        int opaque = 0, recoloured = 0;
        for (int y = 0; y < red.height; ++y) {
            for (int x = 0; x < red.width; ++x) {
                opaque += red.at(x, y).a > 250;
                recoloured += std::abs(int(red.at(x, y).r) - int(blue.at(x, y).r)) > 60;
            }
        }
        EXPECT_GT(opaque, red.width * red.height / 4) << name;
        EXPECT_GT(recoloured, 20) << name;
    }
}

TEST(Art, ABadRecipeIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"panel kind=wall", "wall"},
        {"button color=mauve", "mauve"},
        {"glow size=0", "0x0"},
        {"icon icon=swrod", "swrod"},
        {R"(shapes size=9 draw="box 1,2,3")", "4 numbers"},
        {R"(shapes size=9 draw="box 1,2,3,4 fil=red")", "fil"},
        {"sound notes=H4", "H4"},
        {"sound notes=:2", "nothing"},
    };
    for (auto [line, mention] : cases) {
        test::PackResult result = test::pack({{"a/p.recipe", fmt::format("\np.png {}", line)}});
        EXPECT_FALSE(result.ok) << line;
        EXPECT_THAT(result.messages, testing::AllOf(testing::HasSubstr("p.recipe:2"), testing::HasSubstr(mention)));
    }
}

}  // namespace
