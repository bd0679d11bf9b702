/*
 * Checks how text is broken into lines, laid out, painted and drawn, mostly by looking at the
 * finished frame. The fixture's stage is small and black, so a test can add a label, capture a
 * frame and measure the box of lit pixels or count those of one colour. Several tests put a new
 * glyph atlas into the shared slot first, so that no glyph painted earlier can hide what they
 * measure. Those about painting ahead compare the atlas's counters before and after a draw, and
 * wait for its threads with an upper limit so that a stall fails instead of hanging.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/base/Text.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/LineBreaker.h"
#include "engine/widget/RichLabel.h"
#include "engine/widget/RichText.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Labels : testing::Test {
    // How many pixels of the frame are of about that colour.
    int count(Color3B color) const {
        // Each channel may be off by up to 39, which lets in slightly blended pixels but keeps out
        // the half-covered edges of a glyph on black.
        auto near = [](int a, int b) { return std::abs(a - b) < 40; };
        return std::ranges::count_if(stage.capture().pixels, [&](Color4B pixel) {
            return near(pixel.r, color.r) && near(pixel.g, color.g) && near(pixel.b, color.b);
        });
    }

    // The box around what is not black, in world points.
    Rect ink() const {
        Image frame = stage.capture();
        std::optional<Rect> box;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                // Image rows run down from the top while world y runs up, so in a frame 200 high
                // row 0 becomes y 199. One pixel is taken as one point.
                Rect pixel(x, frame.height - 1 - y, 1, 1);
                if (frame.at(x, y).rgb() != kBlack) box = box.value_or(pixel).unionWith(pixel);
            }
        }
        // A frame that is black throughout gives an empty box, which tests use to tell that
        // nothing was drawn.
        return box.value_or(Rect());
    }

    test::Stage stage{200, 200};
};

TEST(LineBreaker, BreaksWhereAReaderWould) {
    // Each character is given the advance 1, so a width is simply a number of characters, and 0
    // means no limit. Every line is closed by a bar, which makes empty lines visible. At width 4
    // the fourth Chinese character would fit, but it moves down so that the comma does not begin a
    // line. At 0.5 nothing fits, yet each line still takes one character.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"", 5, ""},
        {"one two three", 0, "one two three|"},
        {"one two   three", 7, "one two|three|"},
        {"a\n\nb\n", 0, "a||b||"},
        {"to unbreakable", 5, "to|unbre|akabl|e|"},
        {"well-known x-5", 7, "well-|known|x-5|"},
        {"你好世界，朋友", 4, "你好世|界，朋友|"},
        {"hi你好", 3, "hi你|好|"},
        {"ab", 0.5f, "a|b|"},
    };
    for (const auto& [source, width, expected] : cases) {
        std::u32string text = decodeUtf8(source);
        std::string lines;
        for (const TextLine& line : breakLines(text, std::vector<float>(text.size(), 1), width)) {
            lines += encodeUtf8(text.substr(line.begin, line.end - line.begin)) + '|';
            // Spaces dropped at a break count neither in the range nor in the width: "one two"
            // measures 7 although three spaces follow it.
            EXPECT_EQ(line.width, line.end - line.begin);
        }
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(Labels, WrapAndAlignInsideTheirDimensions) {
    TtfLabel* label = stage.add(TtfLabel::create("HHH HHH", "Arial", 20), {100, 100});
    Size oneLine = label->getContentSize();
    EXPECT_TRUE(ink().center().isNear({100, 100}, 1.5f));

    // A box exactly as wide as the text must not wrap it, so rounding may not make the line seem
    // too long. Two points less forces the second line. A height of 0 lets the label grow.
    label->setDimensions({oneLine.width, 0});
    EXPECT_EQ(label->getContentSize(), oneLine);
    label->setDimensions({oneLine.width - 2, 0});
    EXPECT_EQ(label->getContentSize().height, 2 * oneLine.height);

    label->setDimensions({200, 200});
    // The origin is the lower left corner of the ink; finding it in the top 25 points of the left
    // half shows that text starts at the top left unless told otherwise.
    EXPECT_TRUE(Rect(0, 175, 100, 25).containsPoint(ink().origin));
    label->setHorizontalAlignment(TextAlignment::kRight);
    label->setVerticalAlignment(VerticalAlignment::kBottom);
    EXPECT_NEAR(ink().maxX(), 200, 3);
    EXPECT_LT(ink().maxY(), 25);
}

TEST_F(Labels, NeverSpillOutOfAFixedBox) {
    TtfLabel* label = stage.add(TtfLabel::create("", "", 24, {120, 30}), {100, 100});
    for (std::string text : {std::string("A little too long"), std::string(300, 'W')}) {
        label->setString(text);
        // Guards the next check, which a label that draws nothing would pass as well.
        EXPECT_GT(ink().size.width, 90);
        // The box of 120 x 30 around (100, 100) covers x 40 to 160 and y 85 to 115. The union
        // stays equal to the allowed rectangle only if no ink lies outside it, with one point to
        // spare at the sides and two above and below.
        EXPECT_EQ(ink().unionWith({39, 83, 122, 34}), Rect(39, 83, 122, 34));
    }
}

TEST_F(Labels, EndWhereABoxCutsThemInAnEllipsis) {
    // The expected letters come without spaces. A box with a height cuts the text, even inside a
    // word, while a height of 0 lets the same text wrap in full. In the last case the width is
    // free and it is the second line that finds no room.
    const std::tuple<const char*, Size, const char*> cases[] = {
        {"Sword of the First Fire", {300, 30}, "SwordoftheFirstFire"},
        {"Sword of the First Fire", {90, 20}, "Swordofth…"},
        {"Sword of the First Fire", {90, 0}, "SwordoftheFirstFire"},
        {"Unbreakable", {40, 20}, "Unb…"},
        {"One\nTwo", {0, 20}, "One…"},
    };
    for (const auto& [text, box, shown] : cases) {
        TtfLabel* label = stage.add(TtfLabel::create(text, "", 24, box), {100, 100});
        EXPECT_EQ(label->getShownLetters(), shown) << text << " in " << box.width << " x " << box.height;
        label->removeFromParent();
    }
}

TEST_F(Labels, FallBackToTheChineseAndEmojiFonts) {
    TtfLabel* label = stage.add(TtfLabel::create("一", "", 40), {100, 100});
    EXPECT_EQ(label->getContentSize().width, 40);
    EXPECT_LT(ink().size.height, 8);  // a stroke, not the box of an unknown character

    label->setString("🟥");
    label->setColor(kGreen);
    // The emoji keeps its own red although the label is tinted green.
    EXPECT_GT(count({244, 67, 54}), 500);
}

TEST_F(Labels, StrokeAndShadowSurroundTheFillInOneDrawCall) {
    TtfLabel* label = stage.add(TtfLabel::create("H", "fonts/bold.ttf", 60), {100, 100});
    Rect plain = ink();
    label->setColor(kRed);
    label->enableStroke(kGreen, 4);
    // The stroke of 4 adds 4 on each side, hence 8 in both directions.
    EXPECT_NEAR(ink().size.height, plain.size.height + 8, 1);
    EXPECT_NEAR(ink().size.width, plain.size.width + 8, 1);
    label->enableShadow({0, -10}, {255, 255, 0, 255});
    // The shadow lies 10 lower and carries the stroke's 4 as well, so the ink reaches 14 below the
    // plain letter.
    EXPECT_NEAR(ink().minY(), plain.minY() - 14, 1);
    for (Color3B color : {kRed, kGreen, kYellow}) EXPECT_GT(count(color), 100);

    stage.add(TtfLabel::create("other 字", "", 14));
    stage.runFrames();
    // The second label differs in font, size and script and still shares the draw call of the
    // first.
    EXPECT_EQ(Director::shared()->getStats().drawCalls, 1u);
}

TEST_F(Labels, AreAsSharpScaledUpAsAtThatFontSize) {
    TtfLabel* label = stage.add(TtfLabel::create("Hill", "", 60), {100, 100});
    int solid = count(kWhite);
    label->setFontSize(12);
    // 12 times 5 is the 60 counted above, so about as many solid pixels are due. Glyphs merely
    // stretched from size 12 would have wide soft edges and fewer of them.
    label->setScale(5);
    stage.runFrames(2);
    EXPECT_NEAR(count(kWhite), solid, solid / 10);
}

// A popup opens with an overshoot: the two frames about its turn show one scale, which the text is not painted at.
TEST_F(Labels, PaintNothingAtTheTurnOfAnOvershoot) {
    TtfLabel* label = stage.add(TtfLabel::create("Overshoot", "", 24), {100, 100});
    // Has the glyphs painted at scale 1 before the count is read, so that the last step of the
    // loop needs no new ones.
    stage.runFrames(3);
    const std::uint64_t before = GlyphAtlas::shared()->paintedAtOnce();
    for (float scale : {0.6f, 0.95f, 1.1f, 1.1f, 1.04f, 1.0f}) {
        label->setScale(scale);
        stage.runFrames();
    }
    EXPECT_EQ(GlyphAtlas::shared()->paintedAtOnce(), before);
}

TEST_F(Labels, SurviveTheAtlasStartingAfresh) {
    stage.add(TtfLabel::create("Stays", "", 30), {100, 100});
    Image before = stage.capture();
    unsigned generation = GlyphAtlas::shared()->generation();
    TtfLabel* flood = stage.add(TtfLabel::create("", "", 190));
    // Every turn asks for another large character, which fills the atlas until it begins a new
    // generation. The limit of 500 ends the test if that never happens.
    for (char32_t character = U'一'; GlyphAtlas::shared()->generation() == generation; ++character) {
        ASSERT_LT(character, U'一' + 500);
        flood->setString(encodeUtf8({&character, 1}));
        stage.runFrames();
    }
    flood->removeFromParent();
    // The first label's glyphs were lost with the old generation, so an equal frame shows that
    // they were painted again in the same way.
    EXPECT_TRUE(stage.capture().pixels == before.pixels);
}

// A new label has its glyphs painted ahead on a thread as it is laid out; one that is drawn at once takes what the
// thread has painted and paints the rest itself.
TEST_F(Labels, LookAlikeWhetherTheirGlyphsWerePaintedAheadOrAtOnce) {
    auto show = [&](bool visibleAtLayout, bool waitForThread) -> Image {
        singletonSlot<GlyphAtlas>() = RefPtr<GlyphAtlas>::adopt(new GlyphAtlas);
        TtfLabel* label = TtfLabel::create("Ag 字🐉 Wy", "fonts/bold.ttf", 27);
        label->enableStroke(kRed, 2);
        label->enableShadow({3, -3}, {0, 0, 255, 255}, 2);
        label->setPosition(100, 100);
        label->setVisible(visibleAtLayout);  // an invisible label is not painted ahead
        // Asking for the size lays the label out, which is what sends its glyphs to the threads.
        label->getContentSize();
        EXPECT_EQ(GlyphAtlas::shared()->paintingAhead() > 0, visibleAtLayout);
        for (int frame = 0; waitForThread && GlyphAtlas::shared()->paintingAhead() > 0; ++frame) {
            // After 5000 waits the image returned is empty, so the comparison with the reference
            // fails.
            if (frame == 5000) return {};
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            stage.runFrames();
        }
        label->setVisible(true);
        stage.add(label);
        Image shown = stage.capture();
        label->removeFromParent();
        return shown;
    };
    Image atOnce = show(false, false);
    // Makes sure the reference really shows the stroke, since two blank frames would be equal too.
    EXPECT_GT(std::ranges::count(atOnce.pixels, Color4B{255, 0, 0, 255}), 100);
    EXPECT_TRUE(show(true, true).pixels == atOnce.pixels);
    // How much the threads have finished by the first draw varies with timing, so the mixed case
    // is tried five times.
    for (int run = 0; run < 5; ++run) EXPECT_TRUE(show(true, false).pixels == atOnce.pixels);
}

// A label already on show that is given a new text asks the threads for its new glyphs when it is laid out, at the
// scale it is drawn at, so that the threads paint them.
TEST_F(Labels, ANewTextOfALabelOnShowIsPaintedAhead) {
    singletonSlot<GlyphAtlas>() = RefPtr<GlyphAtlas>::adopt(new GlyphAtlas);
    GlyphAtlas& atlas = *GlyphAtlas::shared();
    TtfLabel* label = stage.add(TtfLabel::create("Ab", "fonts/bold.ttf", 27), {100, 100});
    label->enableStroke(kRed, 2);
    stage.capture();
    label->setString("Wyrm 字");
    label->refreshLayouts();
    EXPECT_GT(atlas.paintingAhead(), 0u);
    for (int wait = 0; atlas.unpaintedAhead() > 0 && wait < 5000; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Read only after the threads are done, so that any rise during the next draw means a glyph
    // they had missed.
    const std::uint64_t before = atlas.paintedAtOnce();
    EXPECT_GT(count(kRed), 30);
    EXPECT_EQ(atlas.paintedAtOnce(), before);
    label->removeFromParent();
}

// A new label on the stage under a scaled parent is drawn first at the window's scale and, once that scale has
// lasted, at its own: laid out before its first draw, it has the threads paint its glyphs for both.
TEST_F(Labels, ANewLabelUnderAScaledParentIsPaintedAheadForBothItsScales) {
    singletonSlot<GlyphAtlas>() = RefPtr<GlyphAtlas>::adopt(new GlyphAtlas);
    GlyphAtlas& atlas = *GlyphAtlas::shared();
    engine::Node* parent = stage.add(engine::Node::create(), {100, 100});
    parent->setScale(0.7f);
    TtfLabel* label = TtfLabel::create("Wyrm 字", "fonts/bold.ttf", 27);
    label->enableStroke(kRed, 2);
    parent->addChild(label);
    label->refreshLayouts();
    for (int wait = 0; atlas.unpaintedAhead() > 0 && wait < 5000; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::uint64_t before = atlas.paintedAtOnce();
    // Each count captures another frame, so the three cover the change from the first scale to the
    // second.
    for (int frame = 0; frame < 3; ++frame) EXPECT_GT(count(kRed), 20);
    EXPECT_EQ(atlas.paintedAtOnce(), before);
    parent->removeFromParent();
}

// The font library tears itself down as the process ends, so the threads that paint ahead stop before: the glyphs being
// painted are finished and the rest are painted when asked for.
TEST_F(Labels, ThePaintingThreadsEndWhenToldToStop) {
    // On Linux this directory holds one entry for each thread of the process.
    auto threads = [] { return std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()); };
    // A joined thread may be listed a moment longer.
    auto settled = [&] {
        // Returns a number only when two readings 20 milliseconds apart agree.
        for (auto last = threads();; last = threads()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (threads() == last) return last;
        }
    };
    singletonSlot<GlyphAtlas>() = RefPtr<GlyphAtlas>::adopt(new GlyphAtlas);
    GlyphAtlas& atlas = *GlyphAtlas::shared();
    const auto before = settled();
    std::vector<GlyphAtlas::Request> requests;
    for (char32_t character = U'一'; character < U'一' + 600; ++character) {
        requests.push_back({Font::named(Font::kRegular)[character].face, character, 60});
    }
    atlas.paintAhead(requests);
    EXPECT_EQ(threads(), before + 3);
    atlas.stopPainting();
    EXPECT_EQ(settled(), before);
    EXPECT_EQ(atlas.paintingAhead(), 0u);

    TtfLabel* label = stage.add(TtfLabel::create("一丁", "", 60), {100, 100});
    EXPECT_GT(count(kWhite), 100);
    // Stopping is not final: a later label starts the threads anew.
    EXPECT_GT(threads(), before) << "painting ahead again";
    label->removeFromParent();
}

TEST_F(Labels, MarkupIsReadTolerantly) {
    // Known tags vanish, and so do closing tags that nothing opened. "[3]", a colour that cannot
    // be read and a tag without its bracket stay as text. In the last case the escaped text ends
    // in a backslash, which must not turn the real closing tag after it into text.
    const std::pair<std::string, const char*> cases[] = {
        {"a[color=ff00ff00][b]b[/b][/color]c", "abc"},
        {"[3] [color=zz]x[/color][/b] [b", "[3] [color=zz]x [b"},
        {escapeMarkup("[b]me\\") + "[/b]", "[b]me\\"},
    };
    for (const auto& [markup, shown] : cases) EXPECT_EQ(RichLabel::create(markup, "", 20)->getPlainText(), shown);
}

TEST_F(Labels, MarkupColoursNestAndIgnoreTheTint) {
    // Not a full blue, so that a tint applied twice would show: 160 x 160 / 255 is about 100, too
    // far from 160 for count to accept.
    constexpr Color3B kDim{0, 0, 160};
    auto* label =
        stage.add(RichLabel::create("[color=ffff0000][color=ff00ff00]H[/color]H[/color]H", "", 60), {100, 100});
    label->setColor(kDim);
    label->setFontFillColor(kDim);
    for (Color3B color : {kRed, kGreen, kDim}) EXPECT_GT(count(color), 300);

    float regular = label->getContentSize().width;
    label->setString("[b]HHH[/b]");
    EXPECT_GT(label->getContentSize().width, regular);
}

TEST_F(Labels, BitmapFontsPlaceGlyphsByTheirMetrics) {
    test::providePicture("fonts/test.png", 20, 10);
    test::provideFile("fonts/test.fnt",
                      "info face=\"test\" size=20\r\ncommon lineHeight=20 base=16 pages=1\r\n"
                      "page id=0 file=\"test.png\"\r\nchars count=2\r\n"
                      "char id=65 x=0 y=0 width=8 height=10 xoffset=1 yoffset=4 xadvance=10 page=0\r\n"
                      "char id=20013 x=10 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=12 page=0\r\n"
                      "kerning first=65 second=20013 amount=-2\r\n");
    BitmapLabel* label = stage.add(BitmapLabel::create("A中", "fonts/test.fnt"), {100, 100});
    // The width is 10 for A, less 2 of kerning, plus 12 for the second character. The height is
    // the font's line height.
    EXPECT_EQ(label->getContentSize(), Size(20, 20));
    // The label spans x 90 to 110 with its top at 110. A covers x 91 to 99 and y 96 to 106, its
    // neighbour x 98 to 108 and y 100 to 110; together they make 17 x 14 from (91, 96).
    EXPECT_EQ(ink(), Rect(91, 96, 17, 14));
    label->setColor(kRed);
    // The glyphs are 8 x 10 and 10 x 10, and the kerning makes them overlap by 1 x 6, which is
    // counted once.
    EXPECT_EQ(count(kRed), 80 + 100 - 6);

    test::LoggedErrors errors;
    label->setString("AZ");
    // The font has no Z, so it adds no width, and the error names the font file.
    EXPECT_EQ(label->getContentSize().width, 10);
    EXPECT_TRUE(errors.mention("fonts/test.fnt"));
}

TEST_F(Labels, AtlasLabelsCutCellsInOrder) {
    Image digits(20, 20, {255, 0, 0, 255});
    // Cells are numbered along the rows from the top, starting at '0'. This paints cell 2 green,
    // and cells 0, 1 and 3 stay red.
    for (int y = 10; y < 20; ++y) std::fill_n(&digits.at(0, y), 10, Color4B{0, 255, 0, 255});
    test::provideFile("digits.png", digits.encodePng());
    stage.add(AtlasLabel::create("129", "digits.png", {10, 10}, '0'));
    EXPECT_EQ(stage.pixel(5, 5), kRed);
    EXPECT_EQ(stage.pixel(15, 5), kGreen);
    // '9' would be the tenth cell of a picture that holds four, so its place stays empty.
    EXPECT_EQ(stage.pixel(25, 5), kBlack);
}

TEST_F(Labels, DamagedFontsAreReportedByName) {
    test::provideFile("fonts/bad.fnt", "common lineHeight=");
    test::provideFile("fonts/bad.ttf", "not a font");
    test::LoggedErrors errors;
    // A damaged bitmap font yields no label at all, whereas a damaged outline font below still
    // gives one that shows its text.
    EXPECT_EQ(BitmapLabel::create("1", "fonts/bad.fnt"), nullptr);
    stage.add(TtfLabel::create("Still shown", "fonts/bad.ttf", 20), {100, 100});
    EXPECT_FALSE(ink().isEmpty());
    EXPECT_TRUE(errors.mention("fonts/bad.fnt") && errors.mention("fonts/bad.ttf"));
}

TEST_F(Labels, RichTextFlowsTextsPicturesAndNodes) {
    test::providePicture("face.png", 40, 40, {255, 0, 0, 255});
    RichText* text = stage.add(RichText::create());
    Node* icon = Node::create();
    icon->setContentSize({23, 34});
    // With the anchor at the lower left corner, and the text at the stage's origin, its own
    // coordinates are also those of the pixels read below.
    text->setAnchorPoint({});
    text->addText("[b]hi ", 20, kGreen);
    text->addImage("face.png");
    text->addNode(icon);
    float words = TtfLabel::create("[b]hi ", "", 20)->getContentSize().width;
    // The picture's 40 and the node's 23 follow the words, and the tallest piece sets the height.
    // The words are measured with their brackets, as this text takes no markup.
    EXPECT_EQ(text->getContentSize(), Size(words + 63, 40));
    EXPECT_TRUE(icon->getPosition().isNear({words + 40, 3}, 1));
    EXPECT_EQ(stage.pixel(words + 20, 20), kRed);

    // The words and the picture fit, but the node would need 63, so it goes to a second line. The
    // height becomes 40 + 34, and the picture now stands above y 34.
    text->setWrapWidth(words + 50);
    EXPECT_EQ(text->getContentSize(), Size(words + 50, 74));
    EXPECT_EQ(icon->getPosition(), Point(0, 0));
    EXPECT_EQ(stage.pixel(words + 20, 70), kRed);
    EXPECT_EQ(text->getChildrenCount(), 3u);

    text->removeAllElements();
    EXPECT_EQ(text->getContentSize().height, 0);
    EXPECT_TRUE(ink().isEmpty());
}

TEST_F(Labels, RichTextOffTheStageMeasuresAsOnItWithoutMakingLabels) {
    for (float wrap : {0.f, 90.f}) {
        SCOPED_TRACE(wrap);
        RichText* shown = stage.add(RichText::create());
        RichText* measured = RichText::create();
        for (RichText* text : {shown, measured}) {
            Node* icon = Node::create();
            icon->setContentSize({23, 34});
            text->addText("Need one more for the team", 20, kGreen);
            text->addNode(icon);
            text->addText("\nbring healers", 12);
            text->setWrapWidth(wrap);
        }
        EXPECT_EQ(measured->getContentSize(), shown->getContentSize());
        // Off the stage the pieces of text are measured without becoming children; they join the
        // node once the text is shown.
        EXPECT_EQ(measured->getChildrenCount(), 1u) << "its node alone";
        stage.add(measured);
        stage.runFrames();
        EXPECT_EQ(measured->getContentSize(), shown->getContentSize());
        EXPECT_EQ(measured->getChildrenCount(), shown->getChildrenCount());
    }
}

}  // namespace
}  // namespace engine
