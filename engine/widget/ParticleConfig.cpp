#include "engine/widget/ParticleConfig.h"

#include <tinyxml2.h>

#include <map>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

using Properties = std::map<std::string, std::string>;

Properties parseProperties(const std::string& xml) {
    Properties properties;
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return properties;
    auto* key = tinyxml2::XMLHandle(document)
                    .FirstChildElement("plist")
                    .FirstChildElement("dict")
                    .FirstChildElement("key")
                    .ToElement();
    for (; key; key = key->NextSiblingElement("key")) {
        auto* value = key->NextSiblingElement();
        if (key->GetText() && value && value->GetText()) properties[key->GetText()] = value->GetText();
    }
    return properties;
}

ParticleConfig configOf(Properties properties) {
    auto number = [&](const std::string& key) { return static_cast<float>(toDouble(properties[key])); };
    auto point = [&](const std::string& key) { return Point(number(key + "x"), number(key + "y")); };
    auto color = [&](const std::string& key) {
        return Color4F{number(key + "Red"), number(key + "Green"), number(key + "Blue"), number(key + "Alpha")};
    };
    auto varied = [&](const std::string& key) {
        return ParticleConfig::Varied<float>{number(key), number(key + "Variance")};
    };

    ParticleConfig config;
    config.totalParticles = toInt(properties["maxParticles"]);
    config.duration = number("duration");
    config.mode = number("emitterType") == 1 ? ParticleConfig::Mode::kRadius : ParticleConfig::Mode::kGravity;
    config.sourcePosition = {point("sourcePosition"), point("sourcePositionVariance")};
    config.life = varied("particleLifespan");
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
    config.radialAccel = {number("radialAcceleration"), number("radialAccelVariance")};
    config.tangentialAccel = {number("tangentialAcceleration"), number("tangentialAccelVariance")};
    config.startRadius = varied("maxRadius");
    config.endRadius = varied("minRadius");
    config.rotatePerSecond = varied("rotatePerSecond");
    config.textureFile = properties["textureFileName"];
    // Colours are premultiplied, so only the destination factor matters.
    if (number("blendFuncDestination") == static_cast<int>(BlendFactor::kOne)) config.blend = kBlendAdditive;
    return config;
}

}  // namespace

std::optional<ParticleConfig> ParticleConfig::load(const std::string& file) {
    auto xml = FileUtils::shared().getFileData(file);
    ParticleConfig config = configOf(parseProperties(xml.value_or("")));
    if (config.totalParticles <= 0) {
        logError("particle file {} is {}", file, xml ? "damaged" : "missing");
        return {};
    }
    if (!config.textureFile.empty()) config.textureFile.insert(0, file, 0, file.rfind('/') + 1);
    return config;
}

}  // namespace engine
