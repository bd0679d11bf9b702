/*
 * Turns a property list into a ParticleConfig. Loading reads the file, converts its text values
 * one by one, rejects a result without particles and then makes the texture's path relative to the
 * property list. Failure at either check gives an empty optional. The position type is not read
 * from the file and keeps its default.
 */
#include "engine/widget/ParticleConfig.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/PropertyList.h"

namespace engine {
namespace {

ParticleConfig configOf(const Dictionary* properties) {
    auto number = [&](const std::string& key) { return static_cast<float>(toDouble(textProperty(properties, key))); };
    auto point = [&](const std::string& key) { return Point(number(key + "x"), number(key + "y")); };
    auto color = [&](const std::string& key) {
        return Color4F{number(key + "Red"), number(key + "Green"), number(key + "Blue"), number(key + "Alpha")};
    };
    // For keys whose variance has the same name plus "Variance", as in "speed" and
    // "speedVariance".
    auto varied = [&](const std::string& key) {
        return ParticleConfig::Varied<float>{number(key), number(key + "Variance")};
    };

    ParticleConfig config;
    config.totalParticles = toInt(textProperty(properties, "maxParticles"));
    config.duration = number("duration");
    // Any value other than 1 means gravity mode.
    config.mode = number("emitterType") == 1 ? ParticleConfig::Mode::kRadius : ParticleConfig::Mode::kGravity;
    config.sourcePosition = {point("sourcePosition"), point("sourcePositionVariance")};
    config.life = varied("particleLifespan");
    // The rate that keeps the full number alive: 100 particles that live 2 seconds need 50 a
    // second. A life of 0 or less gives a rate of 0 instead of a division by zero.
    config.emissionRate = config.life.value > 0 ? config.totalParticles / config.life.value : 0;
    config.angle = varied("angle");
    config.startSize = varied("startParticleSize");
    config.endSize = varied("finishParticleSize");
    config.startSpin = varied("rotationStart");
    config.endSpin = varied("rotationEnd");
    config.startColor = {color("startColor"), color("startColorVariance")};
    config.endColor = {color("finishColor"), color("finishColorVariance")};
    config.gravity = point("gravity");
    config.speed = varied("speed");
    // The variance keys of both accelerations shorten the name, so varied() would look for the
    // wrong ones.
    config.radialAccel = {number("radialAcceleration"), number("radialAccelVariance")};
    config.tangentialAccel = {number("tangentialAcceleration"), number("tangentialAccelVariance")};
    // Particles in radius mode start at the file's maximum radius and end at its minimum.
    config.startRadius = varied("maxRadius");
    config.endRadius = varied("minRadius");
    config.rotatePerSecond = varied("rotatePerSecond");
    config.textureFile = textProperty(properties, "textureFileName");
    // Colours are premultiplied, so only the destination factor matters.
    if (number("blendFuncDestination") == static_cast<int>(BlendFactor::kOne)) config.blend = kBlendAdditive;
    return config;
}

}  // namespace

std::optional<ParticleConfig> ParticleConfig::load(const std::string& file) {
    const Dictionary* properties = loadPropertyList(file);
    if (!properties) return {};
    ParticleConfig config = configOf(properties);
    // Also catches a particle count that is absent or unreadable, if it converts to 0.
    if (config.totalParticles <= 0) {
        logError("particle file {} is damaged", file);
        return {};
    }
    // Puts the property list's folder in front: "fx/fire.plist" and "fire.png" give "fx/fire.png".
    // Without a slash rfind returns npos, which plus 1 wraps to 0, so nothing is inserted. An
    // empty name stays empty and does not turn into a bare folder.
    if (!config.textureFile.empty()) config.textureFile.insert(0, file, 0, file.rfind('/') + 1);
    return config;
}

}  // namespace engine
