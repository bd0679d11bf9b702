/*
 * Packs small XML layouts, builds nodes from them and checks the boxes, texts, timelines and
 * effects that result. A test hands its XML to show(), which packs it as the main layout, reads it
 * and puts the root on the stage; nodes with a member attribute are then found through member()
 * and measured by box(). Tests that call provide() pack the sources without building nodes, and
 * ask the reader what a layout names or will draw. One test skips the XML and encodes a
 * LayoutDocument by hand. The expected boxes follow from a stage of 640 x 960 with its origin at
 * the bottom left.
 */
#include "components/DSprite.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/widget/RichLabel.h"
#include "engine/widget/ScrollView.h"
#include "tests/toolkit/Layouts.h"

using namespace engine;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

TEST_F(Layouts, PlacesByCentreEdgesAndPercentages) {
    show(R"(<Node member="root" size="50%,200" at="center">
              <Sprite member="centred" image="p.png"/>
              <Sprite member="at" image="p.png" at="25%,100%-10"/>
              <Sprite member="corner" image="p.png" right="5" top="5" width="80"/>
              <Sprite member="anchored" image="p.png" left="5" bottom="5" anchor="top-right"/>
              <Panel member="stretched" image="p.png" left="10" right="30" bottom="0" height="25%"/>
            </Node>)");
    // Half of 640 is 320 wide, so centring leaves (640 - 320) / 2 = 160 on the left and (960 -
    // 200) / 2 = 380 below. The boxes that follow are in world coordinates and so include this
    // offset.
    EXPECT_THAT(box("root"), ElementsAre(160, 380, 320, 200));
    EXPECT_THAT(box("centred"), ElementsAre(300, 470, 40, 20));
    // A position names the centre of the picture: 25% of 320 is 80 and 100%-10 is 190, so the
    // centre lies at 240,570 and the 40 x 20 box starts at 220,560.
    EXPECT_THAT(box("at"), ElementsAre(220, 560, 40, 20));
    // A width alone scales the picture in proportion, 40 x 20 to 80 x 40. Its right edge is 480 -
    // 5 = 475, hence 395.
    EXPECT_THAT(box("corner"), ElementsAre(395, 535, 80, 40));
    // Edges are kept whatever the anchor is: the top-right anchor does not shift the box from 5,5
    // inside the root.
    EXPECT_THAT(box("anchored"), ElementsAre(165, 385, 40, 20));
    // Two opposite edges set the width, 320 - 10 - 30 = 280, and 25% of 200 gives the height.
    EXPECT_THAT(box("stretched"), ElementsAre(170, 380, 280, 50));
}

TEST_F(Layouts, StacksArrangeTheirItemsAndFollowChanges) {
    show(R"(<Node size="100%">
              <Row member="row" at="300,100" gap="10" collapse="true">
                <Button member="a" image="p.png"/> <Node member="b" size="20,40"/> <Label member="text"/>
              </Row>
              <Column member="column" left="0" top="0" gap="5" align="right">
                <Node size="50,10"/> <Node member="second" size="20,10"/>
              </Column>
              <Grid left="0" bottom="0" width="100" columns="2" spread="true">
                <Node repeat="1..3" member="cell{n}" size="10"/>
              </Grid>
            </Node>)");
    // The empty label still takes its gap: 40 + 10 + 20 + 10 + 0 = 80, centred on 300, so the row
    // starts at 260. Items of different heights share the centre line at 100.
    EXPECT_THAT(box("a"), ElementsAre(260, 90, 40, 20));
    EXPECT_THAT(box("b"), ElementsAre(310, 80, 20, 40));
    // The column is as wide as its widest item, so the second item starts at 50 - 20 = 30. From
    // the top, 960 - 10 - 5 - 10 = 935.
    EXPECT_THAT(box("second"), ElementsAre(30, 935, 20, 10));
    // Spreading pushes the two columns to the ends of the width, 100 - 10 = 90. The third cell
    // wraps to a second row below.
    EXPECT_THAT(box("cell2"), ElementsAre(90, 10, 10, 10));
    EXPECT_THAT(box("cell3"), ElementsAre(0, 0, 10, 10));

    member<Label>("text").setString("wider");
    member("b").setVisible(false);
    stage.runFrames();
    // The hidden node gives up its place and its gap because the row collapses, which leaves 40 +
    // 10 and the label. The label's width depends on the font, so it is measured, and the checks
    // allow 1 for the rounding in box().
    float width = 50 + member("text").getContentSize().width;
    EXPECT_NEAR(box("a")[0], 300 - width / 2, 1);
    EXPECT_NEAR(box("text")[0], box("a")[0] + 50, 1);
}

TEST_F(Layouts, StylesLayerTheirAttributesAndFillInTheirChildren) {
    show(R"(<Node size="100%">
              <Style name="local" left="7"/>
              <Title member="title" style="local" text="@Hi"/>
              <Label member="plain" style="big" color="#010203" text="@@home\nnow"/>
              <Node member="full" style="card" caption="x" name="inner"><Node/></Node>
              <Node member="bare" style="card big"/>
            </Node>)",
         {{"s/styles.xml",
           R"(<Styles><Color name="gold" value="#ffcc0080"/><Style name="Label" fontSize="11"/></Styles>)"},
          {"t/styles.xml", R"(<Styles>
              <Style name="big" fontSize="30" color="gold" x="100"/>
              <Style name="Title" type="Label" extends="big"/>
              <Style name="card" size="50"><Label if="$caption" member="$name" text="$caption"/></Style>
            </Styles>)"}});
    auto& title = member<TtfLabel>("title");
    // The leading @ looks the text up by its key in the table that provide() writes.
    EXPECT_EQ(title.getString(), "Hello");
    // The size comes through two steps: Title extends "big", and that beats the 11 that the style
    // named Label gives to labels.
    EXPECT_EQ(title.getFontSize(), 30);
    EXPECT_EQ(title.getColor(), Color3B::fromHex(0xffcc00));
    // The last byte of the named colour, 0x80, becomes the opacity 128.
    EXPECT_EQ(title.getOpacity(), 128);
    // The left edge from the style "local" decides, although "big" also brings an x of 100.
    EXPECT_EQ(box("title")[0], 7);
    // An attribute on the element itself beats the same one from its style.
    EXPECT_EQ(member("plain").getColor(), Color3B::fromHex(0x010203));
    // A doubled @ stands for a plain one and is not looked up. The raw string holds a backslash
    // and an n, which the format turns into a line break.
    EXPECT_EQ(member<Label>("plain").getString(), "@home\nnow");
    EXPECT_EQ(member<TtfLabel>("inner").getFontSize(), 11);
    // The label from the style is added to the child that the element has itself. Without a
    // caption, as in "bare", the condition drops the label.
    EXPECT_EQ(member("full").getChildrenCount(), 2u);
    EXPECT_EQ(member("bare").getChildrenCount(), 0u);
}

TEST_F(Layouts, ScrollViewsStartAtTheTopWithEngineTouchOff) {
    show(
        R"(<Node><ScrollView member="view" left="0" bottom="0" size="100"><Node member="inline" size="100%,300"/></ScrollView>
                  <ScrollView left="0" bottom="0" size="100" container="ui/ccb/long"/></Node>)",
        {{"t/ui/ccb/long.xml", R"(<Node member="nested" size="100%,250"/>)"}});
    EXPECT_FALSE(member<ScrollView>("view").isTouchEnabled());
    // Content taller than its view hangs below it: 100 - 300 = -200 puts the top edges level. The
    // layout named as container is placed the same way, 100 - 250 = -150.
    EXPECT_THAT(box("inline"), ElementsAre(0, -200, 100, 300));
    EXPECT_THAT(box("nested"), ElementsAre(0, -150, 100, 250));
}

struct Listener : Object, TimelineDelegate {
    void completedAnimationSequenceNamed(const std::string& name) override { ended.push_back(name); }
    std::vector<std::string> ended;
};

TEST_F(Layouts, TimelinesStartChainAndReport) {
    Node* screen = show(R"(<Node>
              <Timeline name="in" auto="true" next="idle"/> <Timeline name="idle"/> <Timeline name="out" duration="1"/>
              <Node member="a" at="100,0" opacity="200">
                <Keys in="in" move="0:-100,0 1:0,0" opacity="0:0 1:100"/> <Keys in="idle" scale="0:1 0.5:2"/>
              </Node>
              <Layout file="ui/ccb/inner"/>
            </Node>)",
                        {{"t/ui/ccb/inner.xml", R"(<Node member="inner"><Timeline name="spin" auto="true"/>
                                                     <Keys in="spin" rotation="0:10 1:110"/></Node>)"}});
    TimelinePlayer* player = TimelinePlayer::pickFromNode(screen);
    auto* listener = construct<Listener>();
    player->setDelegate(listener);
    // Moves are offsets from the node's own place, so the first key puts it at 100 - 100 = 0.
    // Automatic timelines have applied their first keys before any time runs.
    EXPECT_EQ(member("a").getPositionX(), 0);
    EXPECT_EQ(member("inner").getRotation(), 10);
    stage.run(0.5);
    EXPECT_NEAR(member("a").getPositionX(), 50, 3);
    EXPECT_NEAR(member("inner").getRotation(), 60, 3);
    stage.run(1.2);
    // "in" ends with its last key at 1 s and "idle" at 1.5 s, both within the 1.7 s run so far.
    // "spin" has ended too, but it belongs to the inner layout and is not reported to this
    // listener.
    EXPECT_THAT(listener->ended, ElementsAre("in", "idle"));
    // Opacity keys are shares of the node's own opacity, so 100% gives back 200 and not 255.
    EXPECT_EQ(member("a").getOpacity(), 200);
    EXPECT_EQ(member("a").getScale(), 2);

    EXPECT_EQ(player->runAnimations("nothing"), -1);
    EXPECT_EQ(player->runAnimations("out", 1), 2);
    stage.run(0.5);
    // "out" has no scale keys, so the one second of blending leads from the 2 that "idle" left
    // back to the node's own 1, and is at 1.5 half way.
    EXPECT_NEAR(member("a").getScale(), 1.5, 0.05);
    EXPECT_EQ(player->getRunningSequenceName(), "out");
}

TEST_F(Layouts, SpriteRectanglesAndRichLabelEffects) {
    show(R"(<Node>
              <DSprite member="cut" image="p.png" UV="4,2" preferedSize="10,6"/> <DSprite member="whole" image="p.png"/>
              <DSprite member="carried" image="p.png" UV="1,1"/>
              <RichLabel member="red" color="#ff0000" stroke="#0000ff,2" strokeUsingTextColor="true" shadow="#00ff00"/>
              <RichLabel member="plain"/>
            </Node>)");
    EXPECT_EQ(member<DSprite>("cut").getTextureRect(), Rect(4, 2, 10, 6));
    EXPECT_EQ(member<DSprite>("whole").getTextureRect(), Rect(0, 0, 40, 20));
    // With a UV but no size, the sprite takes the 10 x 6 of "cut"; the sprite between them, which
    // names neither, does not reset it.
    EXPECT_EQ(member<DSprite>("carried").getTextureRect(), Rect(1, 1, 10, 6));
    EXPECT_EQ(member<RichLabel>("red").getFontFillColor(), kRed);
    // The text colour replaces the blue of the stroke, while its width of 2 stays.
    EXPECT_EQ(member<RichLabel>("red").getStroke(), (TtfLabel::Stroke{kRed, 2}));
    EXPECT_EQ(member<RichLabel>("red").getShadow().color.rgb(), kGreen);
    // A label without a shadow in XML gets the default one, even right after a label that has one.
    // The reader itself carries shadows over, as the next test shows.
    EXPECT_EQ(member<RichLabel>("plain").getShadow(), TtfLabel::Shadow());
}

TEST_F(Layouts, ARichLabelThatSaysNothingInheritsTheLastShadow) {
    LayoutValues shadowed{{"enableShadow", {"", {1}}}, {"shadowColor", {"", {0, 255, 0, 255}}}};
    // The second label has no values at all, unlike one that comes from XML, so the reader falls
    // back on what the first one set.
    LayoutDocument document{{"Node", {}, {}, {{"RichLabel", shadowed, {}, {}}, {"RichLabel", {}, {}, {}}}}, {}};
    Node* second = reader.readNodeGraphFromData(document.encode())->getChildren().back();
    EXPECT_EQ(dynamic_cast<RichLabel&>(*second).getShadow().color.rgb(), kGreen);
}

TEST_F(Layouts, ListsThePicturesAndTheValuesThatItNames) {
    provide(R"(<Node size="100%">
                 <Style name="Side" type="Node"><Button image="$image" selected="$held"/></Style>
                 <Side image="p.png" held="q.jpg"/>
                 <Label text="@Hi"/>
                 <BitmapLabel font="digits.fnt"/>
                 <Node><UIAnimate animateName="embers"/><UIAnimate/></Node>
                 <Layout file="ui/ccb/box"/> <Layout file="ui/ccb/box"/>
                 <ScrollView size="10,10" container="ui/ccb/rows"/>
               </Node>)",
            {{"t/ui/ccb/box.xml", R"(<Node><Sprite image="box.png"/><Layout file="ui/ccb/mark"/></Node>)"},
             {"t/ui/ccb/mark.xml", R"(<Node><UIAnimate animateName="glow"/></Node>)"},
             {"t/ui/ccb/rows.xml", R"(<Node><Sprite image="row.png"/><Layout file="ui/ccb/mark"/></Node>)"},
             {"t/row.png", engine::Image(4, 4, {0, 0, 0, 255}).encodePng()},
             {"t/box.png", engine::Image(4, 4, {0, 0, 0, 255}).encodePng()},
             {"t/q.jpg", "bytes"},
             {"t/digits.fnt",
              "info face=\"d\"\ncommon lineHeight=10\npage id=0 file=\"digits.png\"\n"
              "char id=48 x=0 y=0 width=5 height=10 xoffset=0 yoffset=0 xadvance=6\n"}});
    // Placeholders are filled in before names are collected, which yields p.png and q.jpg from the
    // style. The font stands for its page picture, and layouts are followed through both Layout
    // files and scroll view containers. The bytes of q.jpg are no picture, yet its name is listed.
    const LayoutReader::Named named = reader.namedIn("ui/ccb/main", "UIAnimate", "animateName");
    // The widgets' layouts are read once each.
    EXPECT_THAT(named.pictures, UnorderedElementsAre("p.png", "q.jpg", "digits.png", "box.png", "row.png"));
    // "glow" is reached through two layouts but listed once, and the element without an
    // animateName adds nothing.
    EXPECT_THAT(named.values, UnorderedElementsAre("embers", "glow"));
    test::LoggedErrors errors;
    EXPECT_THAT(reader.namedIn("ui/ccb/absent").pictures, testing::IsEmpty());
    EXPECT_TRUE(errors.mention("ui/ccb/absent"));
}

TEST_F(Layouts, PaintTheGlyphsOfTheirTextsAhead) {
    provide(R"(<Node size="100%">
                 <Label text="@Hi" fontSize="20" stroke="#000000,2"/>
                 <Node><Label text="Hello" fontSize="20" stroke="#000000,2"/></Node>
                 <Label member="count" fontSize="20"/>
                 <Sprite image="p.png"/>
               </Node>)");
    // A fresh atlas keeps glyphs painted by earlier tests out of the count.
    singletonSlot<GlyphAtlas>() = RefPtr<GlyphAtlas>::adopt(new GlyphAtlas);
    // Both texts read "Hello" at one size and stroke, so their glyphs are shared. The empty label
    // has no stroke, so its digits are counted once each.
    reader.paintTextsAhead("ui/ccb/main");
    // The four letters of "Hello", filled and outlined, and the ten digits for the label that the game fills.
    EXPECT_EQ(GlyphAtlas::shared()->paintingAhead(), 4 * 2 + 10);
}

}  // namespace
