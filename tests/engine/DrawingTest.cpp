/*
 * Draws small scenes in a 40 x 40 window and compares them with strings of colour letters, one
 * letter for each 10 x 10 cell. The fixture holds the stage and a four-coloured picture, whose
 * uneven quarters give away any flip, turn or shift. Some tests also count draw calls, since quads
 * may be merged only where the picture stays the same. Others follow textures through the cache:
 * preloaded pictures become textures only as frames run, so those tests step frames between their
 * checks. The last two tests decode pictures without the fixture.
 */
#include <GLES2/gl2.h>

#include <algorithm>
#include <future>

#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/render/View.h"
#include "engine/widget/ClippingNode.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/RenderTexture.h"
#include "engine/widget/Sprite.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

using test::looksLike;

constexpr Color3B kBlue{0, 0, 255};

// A plain rectangle: a sprite with no texture, filled with its colour. Sprites are placed by their
// centre, so the rectangle {0, 0, 20, 40} is put at (10, 20).
Sprite* box(const Rect& rect, Color3B color = kWhite) {
    Sprite* sprite = Sprite::createWithTexture(nullptr, {{}, rect.size});
    sprite->setPosition(rect.center());
    sprite->setColor(color);
    return sprite;
}

// 20 x 20: red and green above, blue and clear below.
Image quarters() {
    Image image(20, 20);
    const Color4B colors[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {}};
    for (int y = 0; y < 20; ++y) {
        // Whole-number division picks the quarter: x = 15, y = 5 gives 0 * 2 + 1, green, and x =
        // 5, y = 15 gives 1 * 2 + 0, blue. Row 0 of an image is its top row.
        for (int x = 0; x < 20; ++x) image.at(x, y) = colors[y / 10 * 2 + x / 10];
    }
    return image;
}

struct Drawing : testing::Test {
    // Members are built before this body runs, so the stage is already there when the file is
    // provided.
    Drawing() { test::provideFile("quarters.png", quarters().encodePng()); }

    // One letter for the middle of each of 4 x 4 cells over the window, top row first.
    std::string cells() const {
        std::string letters;
        // Window y grows upwards, so counting down from 35 gives the top row first. Sampling the
        // middle of a cell keeps clear of edges, which the tests put mostly on multiples of 10.
        for (float y = 35; y > 0; y -= 10) {
            for (float x = 5; x < 40; x += 10) {
                Color3B pixel = stage.pixel(x, y);
                // Red counts 4, green 2 and blue 1 in the index, each when above half: yellow,
                // with red and green, gives 6, the letter Y. Black and an empty window both read
                // as a dot.
                letters += ".BGCRMYW"[(pixel.r > 127) * 4 + (pixel.g > 127) * 2 + (pixel.b > 127)];
            }
            if (y > 10) letters += ' ';
        }
        return letters;
    }

    unsigned drawCalls() {
        // The count belongs to a drawn frame, so one has to run after the scene was changed.
        stage.runFrames();
        return Director::shared()->getStats().drawCalls;
    }

    test::Stage stage{40, 40};
};

TEST_F(Drawing, SpritesFollowTheirTransforms) {
    // Each case pairs one change with the four rows expected, top row first. Unchanged, the 20 x
    // 20 picture at (20, 20) covers 10 to 30 both ways, the four middle cells. With its anchor at
    // the lower left corner it covers 20 to 40 instead, the upper right four.
    const std::pair<void (*)(Sprite*), const char*> cases[] = {
        {[](Sprite*) {}, ".... .RG. .B.. ...."},
        {[](Sprite* s) { s->setFlipX(true); }, ".... .GR. ..B. ...."},
        {[](Sprite* s) { s->setFlipY(true); }, ".... .B.. .RG. ...."},
        {[](Sprite* s) { s->setRotation(90); }, ".... .BR. ..G. ...."},
        {[](Sprite* s) { s->setAnchorPoint({}); }, "..RG ..B. .... ...."},
        {[](Sprite* s) { s->setScale(2); }, "RRGG RRGG BB.. BB.."},
        {[](Sprite* s) { s->getParent()->setPosition(-10, -10); }, ".... .... RG.. B..."},
        {[](Sprite* s) { s->getParent()->setVisible(false); }, ".... .... .... ...."},
        {[](Sprite* s) { s->setTextureRect(Rect(0, 0, 20, 10)), s->setPositionY(15); }, ".... .... .RG. ...."},
        {[](Sprite* s) {
             // Seen from behind, left and right change places, and the sprite must still be drawn
             // though its quad now faces away.
             s->setCameraEye(Vector3{0, 0, -1});
         },
         ".... .GR. ..B. ...."},
    };
    for (const auto& [change, expected] : cases) {
        stage.scene()->removeAllChildren();
        Sprite* sprite = Sprite::createWithSpriteFrameName("quarters.png");
        sprite->setPosition(20, 20);
        // The parent between scene and sprite is there for the cases that move or hide it rather
        // than the sprite.
        stage.add(Node::create())->addChild(sprite);
        change(sprite);
        EXPECT_EQ(cells(), expected);
    }
}

TEST_F(Drawing, OrdersByZThenArrivalWithNegativeChildrenBehind) {
    Sprite* red = stage.add(box({0, 0, 20, 40}, kRed));
    stage.add(box({10, 0, 20, 20}, kGreen));
    // A negative z puts the child behind its own parent: blue shows in the top row only where red
    // does not reach, from x = 20 on.
    red->addChild(box({0, 30, 40, 10}, kBlue), -1);
    EXPECT_EQ(cells(), "RRBB RR.. RGG. RGG.");
    // Setting z counts as a new arrival among siblings of equal z. Red now comes after green, and
    // the column they share turns from G to R.
    red->setZOrder(0);
    EXPECT_EQ(cells(), "RRBB RR.. RRG. RRG.");
}

TEST_F(Drawing, BlendsByOpacityPictureAlphaAndFunction) {
    test::providePicture("half.png", 40, 40, {255, 0, 0, 128});
    stage.add(box({0, 0, 40, 40}, kBlue));
    Sprite* sprite = stage.add(Sprite::create("half.png"), {20, 20});
    // An alpha of 128 is about half: red gives 128 and leaves 127 of the blue beneath.
    EXPECT_THAT(stage.pixel(5, 5), looksLike({128, 0, 127}));
    // Opacity multiplies the picture's alpha: 128 * 128 / 255 is 64, which leaves 191 of the blue.
    sprite->setOpacity(128);
    EXPECT_THAT(stage.pixel(5, 5), looksLike({64, 0, 191}));
    // Added instead of mixed, red still brings 64 but the blue beneath keeps its full 255.
    sprite->setBlendFunc(kBlendAdditive);
    EXPECT_THAT(stage.pixel(5, 5), looksLike({64, 0, 255}));
}

TEST_F(Drawing, EveryPixelFormatDrawsAndIsCounted) {
    stage.add(box({0, 0, 40, 40}));
    Sprite* sprite = stage.add(Sprite::create(), {20, 20});
    // The picture has 400 pixels, so 4, 2, 3, 2 and 1 bytes each give the sizes listed. Over the
    // white box the clear quarter shows white where the format keeps alpha and black where it
    // cannot. The alpha-only format loses the colours, so its three opaque quarters come out
    // black.
    const std::tuple<PixelFormat, std::size_t, const char*> cases[] = {
        {PixelFormat::kRGBA8888, 1600, "WWWW WRGW WBWW WWWW"}, {PixelFormat::kRGBA4444, 800, "WWWW WRGW WBWW WWWW"},
        {PixelFormat::kRGB888, 1200, "WWWW WRGW WB.W WWWW"},   {PixelFormat::kRGB565, 800, "WWWW WRGW WB.W WWWW"},
        {PixelFormat::kA8, 400, "WWWW W..W W.WW WWWW"},
    };
    for (const auto& [format, bytes, expected] : cases) {
        std::size_t before = Director::shared()->getStats().textureBytes;
        sprite->init(Texture::create(quarters(), format));
        EXPECT_EQ(Director::shared()->getStats().textureBytes - before, bytes);
        EXPECT_EQ(cells(), expected);
    }
}

// Written before it is first drawn, a texture keeps its pixels and sends the rows written since at its next drawing;
// one that was drawn first is written in GL at once.
TEST_F(Drawing, WhatIsWrittenToATextureShowsWhenItIsNextDrawn) {
    const Image red(10, 10, {255, 0, 0, 255}), green(10, 10, {0, 255, 0, 255}), blue(10, 10, {0, 0, 255, 255});
    Texture* kept = Texture::create(Image(20, 20), PixelFormat::kRGBA8888);
    kept->write(red, 0, 0);
    Sprite* sprite = stage.add(Sprite::createWithTexture(kept), {20, 20});
    EXPECT_EQ(cells(), ".... .R.. .... ....");
    // Both patches are written between two drawings and must both arrive. Texture rows count from
    // the top, so (10, 0) is the upper right quarter and (0, 10) the lower left.
    kept->write(green, 10, 0);
    kept->write(blue, 0, 10);
    EXPECT_EQ(cells(), ".... .RG. .B.. ....");

    Texture* drawnFirst = Texture::create(Image(20, 20), PixelFormat::kRGBA8888);
    sprite->init(drawnFirst);
    // This is more than a check: it draws the blank texture, so that the write below meets one
    // that was already drawn.
    EXPECT_EQ(cells(), ".... .... .... ....");
    drawnFirst->write(blue, 10, 10);
    EXPECT_EQ(cells(), ".... .... ..B. ....");
}

struct Scissored : Node {
    explicit Scissored(Rect window) : window(window) {}
    void visitContents() override {
        // The scope has to last until the children have been visited; its end gives back the
        // scissor that was in force before, which the outer node still needs.
        ScissorScope scissor(window);
        Node::visitContents();
    }
    Rect window;
};

TEST_F(Drawing, ScissorsNestAndAreRestoredAtAnyWindowScale) {
    Node* outer = stage.add(construct<Scissored>(Rect(0, 0, 30, 30)));
    // Each inner window is cut by the outer one, which ends at 30. The first keeps the square from
    // 10 to 30; the second starts at 31, so nothing is left of it and yellow must not appear.
    for (auto [window, color] : {std::pair{Rect(10, 10, 30, 30), kRed}, {Rect(31, 0, 9, 40), kYellow}}) {
        Node* inner = construct<Scissored>(window);
        inner->addChild(box({0, 0, 40, 40}, color));
        outer->addChild(inner);
    }
    // Drawn after both inner nodes, the green strip shows the outer scissor back in force: it
    // stops at x = 30. The blue box after it, in the corner beyond, shows that no scissor is left
    // on.
    outer->addChild(box({0, 0, 40, 10}, kGreen));
    stage.add(box({30, 30, 10, 10}, kBlue));
    EXPECT_EQ(cells(), "...B .RR. .RR. GGG.");

    View::shared().setDesignResolutionSize({40, 40}, FitPolicy::kFixedWidth);
    View::shared().setFrameSize({40, 20});
    EXPECT_EQ(cells(), "...B .RR. .RR. GGG.");
}

TEST_F(Drawing, StencilsClipByShapeOrAlphaAndNest) {
    Sprite* stencil = Sprite::create("quarters.png");
    stencil->setPosition(20, 20);
    // At twice its size the picture covers the whole window, with its clear quarter at the lower
    // right.
    stencil->setScale(2);
    ClippingNode* outer = stage.add(ClippingNode::create(stencil));
    ClippingNode* inner = ClippingNode::create(box({10, 10, 20, 20}));
    outer->addChild(box({0, 0, 40, 40}, kRed));
    outer->addChild(inner);
    inner->addChild(box({0, 0, 40, 40}, kGreen));
    outer->addChild(box({0, 0, 40, 10}, kBlue));
    // A later clip starts from a clean stencil.
    stage.add(ClippingNode::create(box({30, 30, 10, 10})))->addChild(box({0, 0, 40, 40}));

    // With no threshold set the stencil clips by its shape, so the clear quarter lets the children
    // through like the rest. The inner clip confines green to the middle square.
    EXPECT_EQ(cells(), "RRRW RGGR RGGR BBBB");
    // Now only stencil pixels with enough alpha count, and the clear quarter at the lower right
    // cuts away all that the outer clip holds.
    outer->setAlphaThreshold(0.5f);
    EXPECT_EQ(cells(), "RRRW RGGR RG.. BB..");
    // Turning the inner clip round moves green to the outside of the middle square, but still
    // within what the outer one lets through.
    inner->setInverted(true);
    EXPECT_EQ(cells(), "GGGW GRRG GR.. BB..");
    // With the outer clip turned round as well, only the lower right quarter remains: the corner
    // of the middle square in red, green beside it and the blue strip below.
    outer->setInverted(true);
    EXPECT_EQ(cells(), "...W .... ..RG ..BB");
    // The stencil is given to the clip and never added as a child, yet it has to be running along
    // with it.
    EXPECT_TRUE(stencil->isRunning());
}

// Draws a green triangle over the whole window with GL calls of its own.
struct OwnGl : Node {
    void draw() override {
        Renderer::shared().drawDirectly(materialWith(nullptr), [] {
            // The triangle reaches far beyond the window, so its slanted side stays out of sight
            // and only the node's own position sets its left edge.
            const float corners[] = {0, 0, 200, 0, 0, 200};
            // With no buffer bound, GL takes this as a plain memory address and reads it at
            // glDrawArrays, so the corners must still be in scope then.
            glVertexAttribPointer(ShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, 0, corners);
            glVertexAttrib4f(ShaderProgram::kColor, 0, 1, 0, 1);
            glEnableVertexAttribArray(ShaderProgram::kPosition);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            // An array left enabled would stay so for later draws and point at corners that are
            // gone.
            glDisableVertexAttribArray(ShaderProgram::kPosition);
        });
    }
};

TEST_F(Drawing, ANodeWithItsOwnGlCallsDrawsInOrder) {
    stage.add(box({0, 0, 40, 40}, kRed));
    // Placed 10 to the right, the node leaves a red column, which shows that its transform reaches
    // its own GL calls.
    stage.add(make<OwnGl>(), {10, 0});
    stage.add(box({0, 0, 40, 10}, kBlue));
    EXPECT_EQ(cells(), "RGGG RGGG RGGG BBBB");
    // The two boxes have the same material but cannot share a call, as the node's drawing has to
    // come between them.
    EXPECT_EQ(drawCalls(), 3u);
}

TEST_F(Drawing, ConsecutiveSpritesOfOneTextureAreOneDrawCall) {
    // Each sprite has a parent of its own and loads the picture by name, so sharing one call
    // depends on neither a common parent nor a common texture object passed in.
    for (int i = 0; i < 2000; ++i) stage.add(Node::create())->addChild(Sprite::create("quarters.png"));
    EXPECT_EQ(drawCalls(), 1u);
    // The box has no texture and lies over the pictures, all heaped at the origin. It can move
    // past neither those before nor those after it, so the single call becomes three.
    stage.scene()->getChildren().at(1000)->addChild(box({0, 0, 1, 1}));
    EXPECT_EQ(drawCalls(), 3u);
}

// Boxes drawn additively over black show their own colour, in a draw call apart from the plain ones.
Sprite* additive(const Rect& rect, Color3B color) {
    Sprite* sprite = box(rect, color);
    sprite->setBlendFunc(kBlendAdditive);
    return sprite;
}

TEST_F(Drawing, QuadsOfOneMaterialShareACallAcrossThoseThatTheyDoNotOverlapAndUnseenOnesNone) {
    // This makes four columns, plain and additive in turn. None overlaps another, so the two plain
    // ones can go out together and the two additive ones after them.
    for (float x : {0.f, 20.f}) {
        stage.add(box({x, 0, 10, 40}, kBlue));
        stage.add(additive({x + 10, 0, 10, 40}, kGreen));
    }
    stage.add(Sprite::create("quarters.png"), {60, 20});  // wholly off the window
    EXPECT_EQ(cells(), "BGBG BGBG BGBG BGBG");
    EXPECT_EQ(drawCalls(), 2u);

    // The blue box lies over the additive one, which lies over the red: neither may go out before the other.
    stage.scene()->removeAllChildren();
    stage.add(box({0, 0, 40, 40}, kRed));
    stage.add(additive({0, 0, 20, 40}, kGreen));
    stage.add(box({10, 0, 20, 20}, kBlue));
    EXPECT_EQ(cells(), "YYRR YYRR YBBR YBBR");
    EXPECT_EQ(drawCalls(), 3u);

    // Two buttons of their own pictures, each with a caption over it: the captions share a call.
    stage.scene()->removeAllChildren();
    stage.add(Sprite::create("quarters.png"), {10, 30});
    stage.add(additive({0, 20, 20, 20}, kGreen));
    stage.add(box({20, 20, 20, 20}, kBlue));
    stage.add(additive({20, 20, 20, 20}, kRed));
    // Added green turns the picture's red to Y, its blue to C and its clear quarter to G; red
    // added to blue gives M. The calls are the picture, the blue box, and then both captions.
    EXPECT_EQ(cells(), "YGMM CGMM .... ....");
    EXPECT_EQ(drawCalls(), 3u);
}

struct Shaded : Sprite {
    Material material() const override { return {getTexture(), getShaderProgram(), {}, mask, true}; }
    void draw() override {
        // Both sprites use one program, so a value set here has to stay with this sprite's own
        // quad. If the last one held for both, the two halves of the window would show the same
        // red.
        getShaderProgram()->setUniform("u_red", red);
        Sprite::draw();
    }
    Texture* mask = nullptr;
    float red = 0;
};

TEST_F(Drawing, EachSpriteKeepsItsOwnUniformsWithMaskAndTiling) {
    // The picture's red is replaced by the uniform and the result is multiplied by the mask's
    // alpha, which is zero in the clear quarter. The fract call repeats the mask where the
    // coordinates run past 1.
    ShaderCache::shared()->define("masked", kStandardVertexShader, R"(
        uniform sampler2D u_mask;
        uniform float u_red;
        varying vec2 v_texCoord;
        uniform sampler2D u_texture;
        void main() {
            gl_FragColor = vec4(u_red, texture2D(u_texture, v_texCoord).gb, 1) * texture2D(u_mask, fract(v_texCoord)).a;
        })");
    Texture* mask = Texture::create(quarters(), PixelFormat::kA8);
    for (float red : {0, 1}) {
        // A rectangle 40 wide on a picture 20 wide runs past its edge, so the picture itself must
        // repeat too: two copies side by side. The sprite with red 0 goes to y = 10 and the one
        // with red 1 to y = 30.
        auto* sprite = stage.add(make<Shaded>("quarters.png", Rect(0, 0, 40, 20)), {20, 10 + 20 * red});
        sprite->setShader("masked");
        sprite->mask = mask;
        sprite->red = red;
    }
    EXPECT_EQ(cells(), "RYRY M.M. .G.G B.B.");
}

TEST_F(Drawing, ABadShaderIsReportedEvenWithoutRasterising) {
    test::LoggedErrors errors;
    // The source is not valid GLSL, and the logged error has to carry the name given to the
    // program.
    stage.add(box({0, 0, 40, 40}))->setShaderProgram(ShaderProgram::create("broken", kStandardVertexShader, "?"));
    stage.runFrames();
    EXPECT_TRUE(errors.mention("broken"));
}

TEST_F(Drawing, NineSliceKeepsItsCorners) {
    Image image(30, 30, {255, 0, 0, 255});
    for (int y = 10; y < 20; ++y) std::fill_n(&image.at(10, y), 10, Color4B{0, 255, 0, 255});
    // The first 300 pixels are the ten top rows of 30, so the picture has a blue band above, and a
    // green middle within red below it.
    std::fill_n(image.pixels.begin(), 300, Color4B{0, 0, 255, 255});
    test::provideFile("panel.png", image.encodePng());
    NineSlice* panel = stage.add(NineSlice::create("panel.png"), {20, 20});
    panel->setPreferredSize({40, 40});
    EXPECT_EQ(cells(), "BBBB RGGR RGGR RRRR");
    // The middle piece now runs from x = 22 to 28, so the left 22 keep their size: 10 red, 10
    // green, 2 red. Green stays one cell wide while the red piece stretches.
    panel->setCapInsets({22, 10, 6, 10});
    EXPECT_EQ(cells(), "BBBB RGRR RGRR RRRR");
    // The upper and lower caps need 10 each, more than the 12 there are, so they have to shrink:
    // blue and red meet and the green middle disappears.
    panel->setPreferredSize({40, 12});
    EXPECT_EQ(cells(), ".... BBBB RRRR ....");
}

TEST_F(Drawing, RenderTextureReadsBackAndShowsUpright) {
    Sprite* picture = Sprite::create("quarters.png");
    picture->setAnchorPoint({});
    // The clip covers just the area of the picture, so nothing should be lost; it is there to make
    // the canvas go through a stencil as well.
    ClippingNode* clipped = ClippingNode::create(box({0, 0, 20, 20}));
    clipped->addChild(picture);
    RenderTexture* canvas = stage.add(RenderTexture::create(20, 20), {20, 20});
    canvas->begin();
    // The node is not on the stage, so it is visited by hand; between begin and end its drawing
    // goes to the canvas.
    clipped->visit();
    canvas->end();
    // GL counts rows from the bottom and an image from the top, so equal pixels mean the rows were
    // turned round on the way back, with the clear quarter still clear.
    EXPECT_EQ(canvas->readImage().pixels, quarters().pixels);
    EXPECT_EQ(cells(), ".... .RG. .B.. ....");
}

TEST_F(Drawing, PurgingKeepsWhatIsInUse) {
    test::providePicture("unused.png", 4, 4);
    {
        // The pool drains before the purge, so temporary holds are gone: the sprite on the stage
        // still uses quarters.png, while unused.png is left to the caches alone.
        AutoreleasePool pool;
        stage.add(Sprite::create("quarters.png"));
        SpriteFrameCache::shared()->addSpriteFrame(SpriteFrame::create("unused.png"), "frame");
    }
    Director::shared()->purgeCachedData();
    EXPECT_NE(TextureCache::shared()->textureForKey("quarters.png"), nullptr);
    EXPECT_EQ(TextureCache::shared()->textureForKey("unused.png"), nullptr);
}

TEST_F(Drawing, PreloadedPicturesArriveOnALaterFrameAndAreShared) {
    test::providePicture("early.png", 4, 4);
    Texture* early = TextureCache::shared()->addImage("early.png");
    test::LoggedErrors errors;
    TextureCache::shared()->preloadImages({"quarters.png", "early.png", "absent.png"});
    // Preloading only starts the work; the texture cannot be in the cache before a frame has run.
    EXPECT_EQ(TextureCache::shared()->textureForKey("quarters.png"), nullptr);
    stage.runFrames();

    Texture* preloaded = TextureCache::shared()->textureForKey("quarters.png");
    ASSERT_NE(preloaded, nullptr);
    EXPECT_EQ(Sprite::create("quarters.png")->getTexture(), preloaded);
    // A picture that was already loaded keeps its texture, so sprites that hold it go on sharing
    // with new ones.
    EXPECT_EQ(TextureCache::shared()->textureForKey("early.png"), early);
    EXPECT_TRUE(errors.mention("absent.png"));
    EXPECT_EQ(TextureCache::shared()->textureForKey("absent.png"), nullptr);
    stage.add(Sprite::create("quarters.png"))->setAnchorPoint({});
    EXPECT_EQ(cells(), ".... .... RG.. B...");
}

TEST_F(Drawing, PreloadedPicturesComePackedWithinABudgetOfBytesAFrame) {
    // Each fills the budget in the format asked for, so one comes in a frame.
    constexpr int kSide = 1024;
    // 1024 * 1024 pixels of 4 bytes make 4194304 bytes. Should the budget change, this stops the
    // build rather than letting the counts per frame below go wrong.
    static_assert(std::size_t(kSide) * kSide * 4 == TextureCache::kBytesPerFrame);
    const std::vector<std::string> files{"first.png", "second.png", "third.png"};
    for (const std::string& file : files) test::providePicture(file, kSide, kSide);
    TextureCache* cache = TextureCache::shared();
    cache->preloadImages(files, PixelFormat::kRGBA8888);
    cache->preloadImages({"quarters.png"}, PixelFormat::kRGB565);

    auto arrived = [&] {
        return std::ranges::count_if(files, [&](const std::string& file) { return cache->textureForKey(file); });
    };
    // Decoding may take a little while, so up to four frames are allowed for the first. The loop
    // stops at the first arrival, and two at once would fail the check after it.
    for (int frame = 0; frame < 4 && arrived() == 0; ++frame) stage.runFrames();
    ASSERT_EQ(arrived(), 1);
    stage.runFrames();
    EXPECT_EQ(arrived(), 2);
    // One still waiting for its frame is handed over when asked for, in the format it was packed in.
    ASSERT_EQ(cache->textureForKey("third.png"), nullptr);
    // The alpha-only format asked for here is passed over, because the waiting picture is already
    // packed as RGBA8888.
    EXPECT_EQ(cache->addImage("third.png", PixelFormat::kA8)->getPixelFormat(), PixelFormat::kRGBA8888);
    stage.runFrames(2);
    EXPECT_EQ(cache->textureForKey("quarters.png")->getPixelFormat(), PixelFormat::kRGB565);
    // Taken early, the third picture must not be added again when its turn comes: later requests
    // get the texture in the cache.
    EXPECT_EQ(cache->textureForKey("third.png"), cache->addImage("third.png"));
}

TEST_F(Drawing, APictureAskedForOnItsWayIsAddedOnceAndDrawn) {
    test::LoggedErrors errors;
    TextureCache* cache = TextureCache::shared();
    cache->preloadImages({"quarters.png", "absent.png"}, PixelFormat::kRGBA4444);
    // At once, whether the thread has begun it or not.
    Texture* now = cache->addImage("quarters.png");
    ASSERT_NE(now, nullptr);
    // A missing file gives null at once, even while its preload is still on the way.
    EXPECT_EQ(cache->addImage("absent.png"), nullptr);
    stage.runFrames(2);
    // The preload that finishes later must not put a second texture in the place of the one
    // already handed out.
    EXPECT_EQ(cache->textureForKey("quarters.png"), now);
    EXPECT_TRUE(errors.mention("absent.png"));
    stage.add(Sprite::create("quarters.png"))->setAnchorPoint({});
    EXPECT_EQ(cells(), ".... .... RG.. B...");
}

TEST(Image, ADamagedOrMissingPictureIsReportedByName) {
    std::string png = quarters().encodePng();
    test::provideFile("cut.png", png.substr(0, png.size() / 2));
    test::provideFile("empty.png", "");
    test::provideFile("bad.jpg", "\xff\xd8\xff\xe0 not a picture");
    for (const char* file : {"empty.png", "bad.jpg", "absent.png"}) {
        // A new recorder for each file, so a message about one cannot stand in for the next.
        test::LoggedErrors errors;
        EXPECT_EQ(Sprite::create(file), nullptr);
        EXPECT_TRUE(errors.mention(file));
    }
    // A whole header is taken at its word until the frame that draws it, which finds the rest damaged and leaves it
    // clear.
    test::Stage stage;
    test::LoggedErrors errors;
    Sprite* cut = stage.add(Sprite::create("cut.png"), {10, 10});
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->getContentSize(), Size(20, 20));
    EXPECT_EQ(errors.text(), "");
    stage.runFrames();
    EXPECT_TRUE(errors.mention("cut.png"));
    EXPECT_THAT(stage.pixel(5, 5), test::looksLike({0, 0, 0}));
}

TEST(Image, DecodesOnManyThreadsAtOnce) {
    std::string png = quarters().encodePng() + "bytes may follow the picture";
    std::vector<std::future<std::optional<Image>>> results;
    // std::async copies the string for each call, so the eight decodes share no input; what they
    // could still disturb is state inside the decoder.
    for (int i = 0; i < 8; ++i) results.push_back(std::async(std::launch::async, Image::decode, png));
    // The result is empty when decoding failed, and value() then throws, which fails the test.
    for (auto& result : results) EXPECT_EQ(result.get().value().pixels, quarters().pixels);
}

}  // namespace
}  // namespace engine
