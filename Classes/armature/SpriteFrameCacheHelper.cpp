/*
 * Puts the named rectangles of an atlas image into the shared sprite frame cache, from either of
 * two sources. An XML atlas is first read into plain records by readAtlas, which touches neither
 * texture nor cache, and addSpriteFrames later turns those records into frames. A property list
 * goes from addSpriteFrameFromFile to addSpriteFrameFromDict, where the format number in its
 * metadata decides which keys frameOf reads. Both paths fetch the texture first, add nothing
 * without it, and pass over names the cache already holds.
 */
#include "armature/SpriteFrameCacheHelper.h"

#include "armature/XmlReading.h"
#include "engine/base/Boxed.h"
#include "engine/render/PropertyList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace sp {
namespace {

using engine::Dictionary;
using engine::textProperty;

const Dictionary* dictionaryIn(const Dictionary* parent, const engine::Key& key) {
    // The cast turns an entry that is not a dictionary into null, and a null parent gives null
    // too, so lookups can be chained unchecked.
    return parent ? dynamic_cast<Dictionary*>(parent->objectForKey(key)) : nullptr;
}

// Of "1", "{1, 2}" or "{{1, 2}, {3, 4}}"; those that are missing are 0.
std::vector<float> numbersOf(const Dictionary* entry, const char* key) {
    std::vector<float> numbers;
    for (const std::string& field : engine::split(engine::replaceAll(textProperty(entry, key), "{", ""), ',')) {
        numbers.push_back(engine::toDouble(field));
    }
    // Callers index up to 3 without a check, so there must be four numbers whatever the text held.
    numbers.resize(4);
    return numbers;
}

engine::SpriteFrame* frameOf(const Dictionary* entry, int format, engine::Texture* texture) {
    auto number = [&](const char* key) { return numbersOf(entry, key)[0]; };
    auto point = [&](const char* key) { return engine::Point(number(key), numbersOf(entry, key)[1]); };
    auto size = [&](const char* key) { return engine::Size(number(key), numbersOf(entry, key)[1]); };
    auto flag = [&](const char* key) { return engine::toBool(textProperty(entry, key)); };
    auto frame = [&](engine::Rect rect, engine::Packing packing) {
        return engine::construct<engine::SpriteFrame>(texture, rect, packing);
    };

    switch (format) {
    case 0:
        // Here each number has a key of its own. The original size may carry a sign, which is
        // dropped, and nothing is rotated.
        return frame({number("x"), number("y"), number("width"), number("height")},
                     {false,
                      {std::abs(number("originalWidth")), std::abs(number("originalHeight"))},
                      {number("offsetX"), number("offsetY")}});
    case 1:
    case 2: {
        const auto rect = numbersOf(entry, "frame");
        // Formats 1 and 2 share their keys, but "rotated" counts only in format 2; a format 1
        // entry that has it is still taken as upright.
        return frame({rect[0], rect[1], rect[2], rect[3]},
                     {format == 2 && flag("rotated"), size("sourceSize"), point("offset")});
    }
    case 3:
        // The rectangle's text holds four numbers, of which point takes the first two: "{{2, 4},
        // {30, 40}}" gives the origin 2, 4. Width and height come from "spriteSize" instead.
        return frame({point("textureRect"), size("spriteSize")},
                     {flag("textureRotated"), size("spriteSourceSize"), point("spriteOffset")});
    default: return nullptr;
    }
}

}  // namespace

std::vector<SpriteFrameCacheHelper::AtlasPicture> SpriteFrameCacheHelper::readAtlas(
    const tinyxml2::XMLDocument& document) {
    const auto* root = document.RootElement();
    std::vector<AtlasPicture> atlas;
    // A document without a root or without the atlas element passes null here and so yields an
    // empty list.
    for (auto* picture : childElements(root ? root->FirstChildElement("TextureAtlas") : nullptr, "SubTexture")) {
        if (!picture->Attribute("name")) continue;
        atlas.push_back({textAttribute(*picture, "name"), picture->FloatAttribute("x"), picture->FloatAttribute("y"),
                         picture->FloatAttribute("width"), picture->FloatAttribute("height")});
    }
    return atlas;
}

void SpriteFrameCacheHelper::addSpriteFrames(const std::vector<AtlasPicture>& atlas, const std::string& imagePath) {
    engine::Texture* texture = engine::TextureCache::shared()->addImage(imagePath);
    if (!texture) return;
    auto* cache = engine::SpriteFrameCache::shared();
    for (const AtlasPicture& picture : atlas) {
        const std::string name = picture.name + ".png";
        // The suffix is part of the name looked up, so a picture "arm" is skipped if "arm.png"
        // exists, even when that came from another atlas.
        if (cache->findSpriteFrame(name)) continue;
        const engine::Size size(picture.width, picture.height);
        // One size serves as both the rectangle's and the original one, which marks the picture as
        // untrimmed.
        cache->addSpriteFrame(
            engine::construct<engine::SpriteFrame>(texture, engine::Rect({picture.x, picture.y}, size),
                                                   engine::Packing{false, size, {0, -0.f}}),
            name);
    }
}

void SpriteFrameCacheHelper::addSpriteFrameFromDict(const Dictionary* atlas, const std::string& imagePath) {
    engine::Texture* texture = engine::TextureCache::shared()->addImage(imagePath);
    const Dictionary* frames = dictionaryIn(atlas, "frames");
    if (!texture || !frames) return;

    const int format = engine::toInt(textProperty(dictionaryIn(atlas, "metadata"), "format"));
    auto* cache = engine::SpriteFrameCache::shared();
    for (const engine::Key& name : frames->keys()) {
        if (cache->findSpriteFrame(name.text())) continue;
        cache->addSpriteFrame(frameOf(dictionaryIn(frames, name), format, texture), name.text());
    }
}

void SpriteFrameCacheHelper::addSpriteFrameFromFile(const std::string& plistPath, const std::string& imagePath) {
    addSpriteFrameFromDict(engine::loadPropertyList(plistPath), imagePath);
}

}  // namespace sp
