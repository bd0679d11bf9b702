/*
 * Packs small recipes, decodes the pictures that come out and judges them by their pixels. As the
 * drawing may change in detail, the icon tests count pixels against loose limits instead of
 * comparing with stored pictures. The last test feeds faulty recipes and checks that the message
 * leads to the line and the word at fault.
 */
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/render/Image.h"
#include "tests/support/Packing.h"
#include "tests/support/Support.h"

namespace {

TEST(Art, LayersBlendAndEdgesAreSmooth) {
    // The two literals join into one recipe line. The red box ends at x = 10.5, so pixel column 10
    // is half covered and its alpha is about 128. The blue box is drawn atop, which keeps it to
    // where red already lies: it shows at (5, 2) but leaves (15, 2) empty. The circle then cuts a
    // hole around (5, 15).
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
    // Doubled braces come out of the formatting as single ones, so the packer sees two lists that
    // step together, and each icon lands in the file of its name.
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
                // Both pictures have the same shape, so a large difference in the red channel
                // marks a pixel that took the recipe's colour.
                recoloured += std::abs(int(red.at(x, y).r) - int(blue.at(x, y).r)) > 60;
            }
        }
        // A quarter of the picture must be opaque, 3600 of 14400 pixels at size 120, while 20
        // tinted pixels are enough for the colour.
        EXPECT_GT(opaque, red.width * red.height / 4) << name;
        EXPECT_GT(recoloured, 20) << name;
    }
}

// Each painted thing draws a picture of its own under its name.
TEST(Art, PaintedThingsAreDrawnAndDifferFromEachOther) {
    const char* list =
        "chest,potion,tunic,armour,sword,spear,staff,ring,amulet,book,ingot,crystal,coins,orb,wisp,quill,tree,satchel,"
        "bandage,chart,banner,pouch,shard,grin,laugh,smitten,sad,angry,masked,sleepy";
    // Three braces in a row are one literal brace and the start of the argument, so the same list
    // names both the files and the icons.
    ASSERT_TRUE(test::pack({{"a/p.recipe", fmt::format("{{{0}}}.png icon size=48 icon={{{0}}}", list)}}).ok);
    const std::vector<std::string> names = engine::split(list, ',');
    std::vector<engine::Image> images;
    for (const std::string& name : names) {
        images.push_back(engine::Image::decode(engine::readFile(test::packedFolder() + name + ".png").value()).value());
        int opaque = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) opaque += images.back().at(x, y).a > 250;
        }
        EXPECT_GT(opaque, 48 * 48 / 8) << name;
    }
    // Starting b below a compares each pair once and no picture with itself: 30 names make 435
    // pairs.
    for (std::size_t a = 0; a < names.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) {
            int differing = 0;
            for (int y = 0; y < 48; ++y) {
                for (int x = 0; x < 48; ++x) {
                    engine::Color4B p = images[a].at(x, y), q = images[b].at(x, y);
                    // A pixel counts as different when its four channels together are more than 80
                    // apart. More than 230 of the 2304 pixels must be, so a slight change of shade
                    // does not pass for another picture.
                    differing +=
                        std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a) > 80;
                }
            }
            EXPECT_GT(differing, 48 * 48 / 10) << names[a] << " looks like " << names[b];
        }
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
