/*
 * Draws sprites and a progress bar through the game's shaders and reads the resulting pixels back
 * from the stage. The pictures and masks are made in memory, so the expected colours and pixel
 * counts follow from the numbers in each test.
 */
#include "app/GameApp.h"
#include "components/DSprite.h"
#include "components/gui/DProgressBar.h"
#include "tests/toolkit/Layouts.h"

using namespace engine;
using test::looksLike;

namespace {

struct Shaders : Layouts {
    Shaders() {
        GameApp::loadShaders();
        test::providePicture("red.png", 100, 100, {255, 0, 0, 255});
    }

    // Opaque inside the rectangle, which is in pixels from the top left.
    static std::string mask(int width, int height, Rect opaque) {
        Image image(width, height);
        for (int index = 0; index < width * height; ++index) {
            // Tests pixel centres, which never fall on the edge of a rectangle with whole
            // coordinates. A start of 10 and a size of 20 thus cover columns 10 to 29.
            if (opaque.containsPoint({index % width + 0.5f, index / width + 0.5f}))
                image.pixels[index] = {255, 255, 255, 255};
        }
        return image.encodePng();
    }
};

TEST_F(Shaders, AMaskShowsItsPartOfTheSpriteAndCanBeMoved) {
    test::provideFile("mask.png", mask(100, 100, {10, 10, 20, 20}));
    auto* sprite = stage.add(DMaskedSprite::create("red.png", "mask.png"), {50, 50});
    // Masks count from the top and the stage from the bottom: rows 10 to 29 of the mask lie at
    // heights 70 to 90. The move by (30, -40) takes the middle of the window from (20, 80) to (50,
    // 40).
    EXPECT_EQ(stage.pixel(20, 80), kRed);
    EXPECT_EQ(stage.pixel(50, 40), kBlack);
    sprite->setMaskPosition({30, -40});
    EXPECT_EQ(stage.pixel(20, 80), kBlack);
    EXPECT_EQ(stage.pixel(50, 40), kRed);

    sprite->setShader("shader_mask_gray");
    EXPECT_THAT(stage.pixel(50, 40), looksLike({76, 76, 76}));
    EXPECT_EQ(stage.pixel(20, 80), kBlack);
}

TEST_F(Shaders, GreyAndHsvChangeEachSpriteByItself) {
    stage.add(Sprite::create("red.png"), {50, 50})->setShader("shader_gray");
    auto* turned = stage.add(DSprite::create("red.png"), {150, 50});
    turned->setHsvColorModify({85, 255, 255});
    stage.add(DSprite::create("red.png"), {250, 50})->setHsvColorModify({0, 0, 128});
    EXPECT_THAT(stage.pixel(50, 50), looksLike({76, 76, 76}));
    EXPECT_THAT(stage.pixel(150, 50), looksLike(kGreen));
    EXPECT_THAT(stage.pixel(250, 50), looksLike({128, 128, 128}));
    turned->setEnableHsvColor(false);
    EXPECT_EQ(stage.pixel(150, 50), kRed);
}

TEST_F(Shaders, AProgressBarShowsItsShareInItsThresholdsColour) {
    show(R"(<DProgressBar member="bar" left="200" bottom="0" background="track.png" bar="bar.png" mask="mask.png"/>)",
         {{"t/track.png", mask(102, 10, {})},
          {"t/bar.png", mask(102, 10, {0, 0, 102, 10})},
          {"t/mask.png", mask(102, 10, {2, 0, 100, 10})}});
    auto& bar = member<DProgressBar>("bar");
    auto filled = [&] {
        Image frame = stage.capture();
        int count = 0;
        for (int x = 0; x < frame.width; ++x) count += frame.at(x, frame.height - 5).rgb() != kBlack;
        return count;
    };
    bar.setColorWithPercent(kRed, 0);
    bar.setColorWithPercent(kGreen, 30);
    // Shares beyond 0 and 1 are clamped. The green threshold includes its own value: 0.3 is green,
    // 0.29 still red.
    for (auto [percent, pixels, color] :
         {std::tuple(1.5f, 100, kGreen), {0.3f, 30, kGreen}, {0.29f, 29, kRed}, {-0.2f, 0, kBlack}}) {
        bar.setPercent(percent, 0);
        EXPECT_EQ(filled(), pixels);
        EXPECT_EQ(stage.pixel(203, 5), color);
    }
    // The getter gives the clamped target at once, while the drawn bar takes a second to get from
    // 0 to 100 columns and is near 50 halfway.
    bar.setPercent(2, 1);
    EXPECT_EQ(bar.getPercent(), 1);
    stage.run(0.5);
    EXPECT_NEAR(filled(), 50, 3);
    // A change without duration also ends the one still running, or the bar would grow past 10
    // columns in the next second.
    bar.setPercent(0.1f, 0);
    stage.run(1);
    EXPECT_EQ(filled(), 10);
}

}  // namespace
