/*
 * Loads particle systems from a generated plist and judges them on a 100 by 100 stage by particle
 * count, single pixels and logged errors. sparks() merges a test's values with defaults, provides
 * the plist and its picture, then goes through ParticleSystem::create like any other caller.
 */
#include "engine/widget/ParticleSystem.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

// Green squares of 10 points that live a second, for half a second.
ParticleSystem* sparks(std::map<std::string, float> values) {
    // insert keeps the keys that the caller has given, so a test's own value wins over the
    // default.
    values.insert({{"maxParticles", 20},
                   {"particleLifespan", 1},
                   {"duration", 0.5f},
                   {"startParticleSize", 10},
                   {"finishParticleSize", -1},
                   {"startColorGreen", 1},
                   {"startColorAlpha", 1},
                   {"finishColorGreen", 1},
                   {"finishColorAlpha", 1}});
    std::string xml = "<plist><dict><key>textureFileName</key><string>spark.png</string>";
    for (const auto& [key, value] : values) xml += fmt::format("<key>{}</key><real>{}</real>", key, value);
    test::provideFile("effect/sparks.plist", xml + "</dict></plist>");
    test::providePicture("effect/spark.png", 4, 4);
    return ParticleSystem::create("effect/sparks.plist");
}

TEST(Particles, FlyAsTheirFileSaysAndTheSystemRemovesItself) {
    test::Stage stage(100, 100);
    ParticleSystem* system = stage.add(sparks({{"angle", 90}, {"speed", 100}}), {50, 10});
    system->setAutoRemoveOnFinish(true);
    stage.run(0.7);
    // 20 particles for a life of 1 s means about 20 births a second. Births end at 0.5 s, so about
    // 10 are alive at 0.7 s, and none is old enough to die.
    EXPECT_NEAR(system->getParticleCount(), 10, 1);
    // The particles are now 0.2 to 0.7 s old, so at speed 100 from y = 10 their centres lie
    // between 30 and 80. Row 70 is covered and row 12 is empty again.
    EXPECT_EQ(stage.pixel(50, 70), kGreen);
    EXPECT_EQ(stage.pixel(50, 12), kBlack);
    // The last particle, born at 0.5 s, is dead by 1.5 s, so at 1.7 s nothing keeps the system in
    // its parent.
    stage.run(1);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST(Particles, StayBehindAMovingSystemUnlessGrouped) {
    using enum ParticleConfig::PositionType;
    // The particles stand 20 to the right of where the system was at x = 0. The parent then moves
    // by 30 and the system by 20 within it: free particles stay at 20, relative ones follow the
    // parent to 50, grouped ones follow both to 70.
    for (auto [type, x] : {std::pair{kFree, 20}, {kRelative, 50}, {kGrouped, 70}}) {
        test::Stage stage(100, 100);
        ParticleSystem* system = sparks({{"emitterType", 1}, {"maxRadius", 20}, {"minRadius", -1}});
        system->config().positionType = type;
        stage.add(Node::create(), {0, 50})->addChild(system);
        stage.run(0.6);
        system->getParent()->setPositionX(30);
        system->setPositionX(20);
        EXPECT_EQ(stage.pixel(x, 50), kGreen);
    }
}

TEST(Particles, ADamagedFileIsReportedByName) {
    test::provideFile("bad.plist", "<plist><dict><key>");
    test::LoggedErrors errors;
    EXPECT_EQ(ParticleSystem::create("bad.plist"), nullptr);
    EXPECT_TRUE(errors.mention("bad.plist"));
}

}  // namespace
}  // namespace engine
