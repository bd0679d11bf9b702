/*
 * Checks how displays reach the screen: nested armatures, batch layers, the export scale, shaders
 * and particles. Most tests build an armature from a short skeleton, put it on a stage, run frames
 * and read pixels or node properties. The layer manager is shared by the whole process, so tests
 * register their layers by name before the armature needs one.
 */
#include "armature/BatchNode.h"
#include "armature/DisplayData.h"
#include "engine/widget/ParticleSystem.h"
#include "tests/armature/Skeletons.h"

namespace {

using namespace test;
using engine::kBlack;
using engine::kGreen;
using engine::kRed;

// "host" shows the armature "inner" between two red squares for two frames, asks it for "away", then shows a sprite.
const std::string kNested = skeletonXml(
    R"(<armature name="a"><b name="over"><d name="red"/></b><b name="under"><d name="red"/></b>
         <b name="host"><d name="inner" isArmature="1"/><d name="red"/></b></armature>
       <armature name="inner"><b name="dot"><d name="green"/></b></armature>)",
    R"(<animation name="a"><mov name="m" dr="4" lp="0">
         <b name="over"><f x="47" z="2"/></b><b name="under"><f x="33" z="0"/></b>
         <b name="host"><f x="20" cX="2" z="1"/><f x="20" cX="2" z="1" mov="away"/><f y="-30" dI="1" z="1"/></b></mov></animation>
       <animation name="inner">
         <mov name="near" dr="9"><b name="dot"><f x="10"/></b></mov>
         <mov name="away" dr="9"><b name="dot"><f x="10" y="-30"/></b></mov></animation>)");

// The parameter is the render type handed to armatureOf, so one set of expected pixels holds for
// each way of ordering.
class RenderTypes : public testing::TestWithParam<sp::RENDER_TYPE> {};

TEST_P(RenderTypes, ANestedArmatureIsDrawnBetweenItsNeighbours) {
    Stage stage(200, 200);
    // The layer stands at an offset from the scene's origin, yet the pixels below are reckoned
    // from the armature alone. A layer that added its own position would shift them by 3 and 9.
    sp::BatchNodeManager::sharedBatchNodeManager()->initWithLayer(stage.add(engine::Node::create(), {3, 9}), "test");
    sp::Armature* armature = stage.add(armatureOf(kNested, GetParam()), {100, 100});
    armature->getAnimation()->playByIndex(0);

    // Three frames are 0.05 seconds, inside the first frame of 0.1. The host at 120 doubles the
    // inner x of 10, which centres green on 140. The lower red spans 128 to 138 and the upper one
    // 142 to 152, so 129 is red, 135 green and 145 red.
    stage.runFrames(3);  // the green square spans 130 to 150
    EXPECT_THAT(stage.pixel(129, 100), looksLike(kRed));
    EXPECT_THAT(stage.pixel(135, 100), looksLike(kGreen));
    EXPECT_THAT(stage.pixel(145, 100), looksLike(kRed));

    // At 0.15 seconds the second frame has switched the inner armature to "away", which lifts its
    // dot by 30.
    stage.runFrames(6);
    EXPECT_THAT(stage.pixel(140, 130), looksLike(kGreen));
    // The box includes the nested dot: the red squares start at -5 and the dot ends at 35, which
    // makes 40.
    EXPECT_EQ(armature->getBoundingBox().maxY() - armature->getBoundingBox().minY(), 40);

    // At 0.25 seconds the slot shows its second display, a red square 30 up, and the nested
    // armature must leave nothing behind.
    stage.runFrames(6);
    EXPECT_THAT(stage.pixel(140, 130), looksLike(kBlack));
    EXPECT_THAT(stage.pixel(100, 130), looksLike(kRed));
    // Only over, under and host count; the bone of the nested armature stays in its own list.
    EXPECT_EQ(armature->getBoneList()->count(), 3u);

    // The last argument forces a restart of the movement that is already current. Green back at
    // height 100 shows that the inner armature has left "away" too.
    armature->getAnimation()->playByIndex(0, -1, -1, true);
    stage.runFrames(3);
    EXPECT_THAT(stage.pixel(140, 100), looksLike(kGreen));
    armature->setVisible(false);
    EXPECT_THAT(stage.pixel(140, 100), looksLike(kBlack));
}

TEST(Displays, ALayerThatHasGoneIsReplacedUnderItsName) {
    sp::BatchNodeManager* layers = sp::BatchNodeManager::sharedBatchNodeManager();
    {
        engine::AutoreleasePool pool;
        engine::Node* first = engine::Node::create();
        EXPECT_TRUE(layers->initWithLayer(first, "gone"));
        // A name whose layer is still alive is refused, and the current layer stays as it was.
        EXPECT_FALSE(layers->initWithLayer(engine::Node::create(), "gone"));
        EXPECT_EQ(layers->getCurrentLayer(), first);
    }
    // The first layer died with the pool, so its name is free again. The RefPtr keeps this one
    // alive until the checks are done.
    engine::RefPtr<engine::Node> second = engine::Node::create();
    EXPECT_TRUE(layers->initWithLayer(second, "gone"));
    EXPECT_EQ(layers->getCurrentLayer(), second.get());
    // The manager outlives the test, so the name is given back here.
    layers->removeBatchNodes("gone");
}

INSTANTIATE_TEST_SUITE_P(All, RenderTypes, testing::Values(sp::ZORDER, sp::BATCHNODE_ZORDER, sp::BATCHNODE_VERTEXZ));

TEST(Displays, TheExportScaleIsUndoneOnRequest) {
    // A scale of 0.5 is undone by doubling: 5 + 10 * 2 = 25. Passing false as the last argument of
    // create leaves the point at 10.
    sp::Armature* restored = armatureOf(squareXml(R"(exportScale="0.5")"));
    restored->setPosition(5, 0);
    EXPECT_EQ(restored->convertToWorldSpace({10, 0}).x, 25);
    EXPECT_EQ(sp::Armature::create("s", "a", sp::ZORDER, false)->convertToWorldSpace({10, 0}).x, 10);
}

TEST(Displays, ShadersAndParticlesGoIntoTheCurrentLayer) {
    Stage stage(300, 300);
    sp::BatchNodeManager::sharedBatchNodeManager()->initWithLayer(stage.scene(), "test");
    sp::Armature* armature = stage.add(armatureOf(squareXml()));
    sp::Bone* bone = armature->getBone("b");
    armature->getAnimation()->playByIndex(0);

    auto* shader = sp::ShaderDisplayData::create();
    // The assignment inside the call gives the data and the provided file the same name. Both
    // shader files must exist before addDisplay.
    provideFile(shader->vertexFile = "v.vsh",
                "attribute vec4 aVertex; uniform mat4 u_mvp; void main() { gl_Position = u_mvp * aVertex; }");
    provideFile(shader->fragmentFile = "f.fsh",
                "uniform vec2 resolution; void main() { gl_FragColor = vec4(0., resolution.x / 128., 0., 1.); }");
    bone->addDisplay(shader, 0);
    stage.runFrames(2);
    // A quad 128 wide centred on the bone at x 10 ends at x 74, between these two pixels. The
    // fragment shader reaches full green at a resolution of 128.
    EXPECT_THAT(stage.pixel(72, 60), looksLike(kGreen));
    EXPECT_THAT(stage.pixel(76, 60), looksLike(kBlack));

    auto* particles = sp::ParticleDisplayData::create();
    provideFile(particles->particleFile = "p.plist", R"(<plist><dict><key>maxParticles</key><integer>3</integer>
        <key>textureFileName</key><string>s.png</string></dict></plist>)");
    // Index 0 again, so the particles take the slot over from the shader.
    bone->addDisplay(particles, 0);
    ASSERT_NE(dynamic_cast<engine::ParticleSystem*>(shownBy(armature, "b")), nullptr);
    // The particles hang in the current layer, not under the armature, and still take the bone's x
    // of 10.
    EXPECT_EQ(shownBy(armature, "b")->getParent(), stage.scene());
    EXPECT_EQ(shownBy(armature, "b")->getPositionX(), 10);
}

}  // namespace
