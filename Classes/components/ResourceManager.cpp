/*
 * Turns ids into sprites by filling in path formats read from a table, and keeps the texture cache
 * behind them within a budget. Most getters end in picture, which resolves the path with its
 * fallback and then applies mask, scale and anchor. While m_preloading is set, picture and plain
 * only ask for their files to be decoded and return blank sprites, so a getter can be run just to
 * warm the cache.
 */
#include "components/ResourceManager.h"

#include "armature/ArmatureDataManager.h"
#include "components/DMaskedSprite.h"
#include "engine/base/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/widget/RenderTexture.h"
#include "utils/Format.h"
#include "utils/TableRow.h"

using engine::Sprite;

namespace {

engine::TextureCache* textures() { return engine::TextureCache::shared(); }

}  // namespace

ResourceManager* ResourceManager::sharedResourceManager() { return engine::singleton<ResourceManager>(); }

void ResourceManager::purgeResourceManager() { engine::singletonSlot<ResourceManager>().reset(); }

bool ResourceManager::init() {
    // The keys stand in the order of Kind, since the index is all that joins them: kItem is 2 and
    // takes "item". A new kind needs its key at the same position.
    static constexpr std::array<const char*, kKinds> kKeys{
        "warrior",     "equip",         "item",     "skill",       "chapter", "goods",     "destiny",
        "mask",        "chapter_thumb", "recharge", "tutorial",    "movie",   "alchemy",   "gundam",
        "gundam_head", "gundam_bg",     "unit_ani", "warrior_ani", "stars",   "stars_font"};
    std::map<std::string, std::string> formats;
    for (const TableRow& row : readTable("data/resource")) formats[row.text(0)] = row.text(1);
    for (int kind = 0; kind < kKinds; ++kind) {
        // A key without a row yields an empty format, which is logged, and init still succeeds.
        m_config[kind] = formats[kKeys[kind]];
        if (m_config[kind].empty()) logError("data/resource has no path for \"{}\"", kKeys[kind]);
    }
    return true;
}

engine::String* ResourceManager::getResPath(const std::string& format, unsigned id) const {
    std::string path = formatText(format, id);
    // With id 7, "a/%d.png" becomes "a/7.png", or "a/default.png" if that file does not exist. The
    // fallback replaces the literal text "%d", so the format has to spell its placeholder that
    // way.
    if (!engine::FileUtils::shared().isFileExist(path)) path = engine::replaceAll(format, "%d", "default");
    return engine::String::create(path);
}

engine::Texture* ResourceManager::addImage(const std::string& path, engine::PixelFormat format) const {
    return textures()->addImage(path, format);
}

Sprite* ResourceManager::maskSprite(Sprite* image, Sprite* mask, const std::string& imageName,
                                    const std::string& maskName, engine::PixelFormat format) const {
    using engine::BlendFactor;
    std::string key = imageName + maskName;
    // A cached result is returned before the sprites are looked at, so they may be null then. The
    // format counts only on the call that fills the cache.
    if (engine::Texture* cached = textures()->textureForKey(key)) return Sprite::createWithTexture(cached);
    if (!image || !mask) return nullptr;

    auto* target = engine::RenderTexture::create(static_cast<int>(mask->getContentSize().width),
                                                 static_cast<int>(mask->getContentSize().height));
    if (!target) return nullptr;
    // The mask is written as it is, which puts its alpha into the target. The image then replaces
    // it, multiplied by that alpha: 0.5 halves the image and 0 leaves nothing. The mask therefore
    // has to be drawn first. Both sprites keep these blend settings afterwards.
    mask->setBlendFunc({BlendFactor::kOne, BlendFactor::kZero});
    image->setBlendFunc({BlendFactor::kDstAlpha, BlendFactor::kZero});
    target->begin();
    mask->visit();
    image->visit();
    target->end();
    return Sprite::createWithTexture(textures()->addImage(target->readImage(), key, format));
}

void ResourceManager::removeAnimationCache() const {
    sp::ArmatureDataManager::sharedArmatureDataManager()->removeAllDataCache();
}

void ResourceManager::clearCache() const {
    engine::logInfo("before clearing: {}", textures()->summary());
    removeAnimationCache();
    textures()->removeUnusedTextures();
    engine::logInfo("after clearing: {}", textures()->summary());
}

void ResourceManager::trimCache() const {
    if (!isOverTextureBudget()) return;
    // What the screen on show and the pictures read ahead for the next use are the most recently used: the idle
    // ones go from the oldest, and the animations only when those are not enough.
    textures()->removeUnusedTextures(kTextureBudget);
    // Textures in use count towards the total but are not freed, so it can still be over the
    // budget here.
    if (isOverTextureBudget()) clearCache();
}

// Exactly 64 << 20, or 67108864 bytes, is still within the budget.
bool ResourceManager::isOverTextureBudget() { return engine::Texture::totalBytes() > kTextureBudget; }

Sprite* ResourceManager::picture(Kind kind, unsigned id, const Cut& cut) const {
    // The path is resolved before the preloading branch, so when the id has no picture of its own
    // it is the default that gets decoded.
    std::string file = path(kind, id);
    if (m_preloading) {
        textures()->preloadImages({file});
        if (cut.mask)
            textures()->preloadImages({formatText(m_config[kMask], cut.mask, cut.maskNumber)},
                                      DMaskedSprite::kMaskFormat);
        return Sprite::create();
    }
    Sprite* sprite = cut.mask ? DMaskedSprite::create(file, formatText(m_config[kMask], cut.mask, cut.maskNumber))
                              : Sprite::create(file);
    // Even a missing default, which has been logged, leaves the screens something to place.
    if (!sprite) sprite = Sprite::create();
    // The sprite is not null from here on, and scenery relies on that when it sets the blend
    // without a check.
    sprite->setScale(cut.scale);
    sprite->setAnchorPoint(cut.anchor);
    return sprite;
}

// In 16 bits and without alpha, to save texture memory.
Sprite* ResourceManager::opaquePicture(Kind kind, unsigned id, const Cut& cut) const {
    // Has to come before picture, which asks for the same path without naming a pixel format.
    addImage(path(kind, id), engine::PixelFormat::kRGB565);
    return picture(kind, id, cut);
}

void ResourceManager::preloadSceneIcon(unsigned id) const {
    // Names the same kind and pixel format as getSceneIcon, so that the getter can use what was
    // read ahead.
    textures()->preloadImages({path(kChapter, id)}, engine::PixelFormat::kRGB565);
}

Sprite* ResourceManager::scenery(Kind kind, unsigned id, const char* mask, int maskNumber) const {
    Sprite* sprite = opaquePicture(kind, id, {mask, maskNumber, 1, kMiddle});
    sprite->setBlendFunc(engine::kBlendStraightAlpha);
    return sprite;
}

Sprite* ResourceManager::hero(unsigned id, int mask, float scale, engine::Point anchor) const {
    // Mask 0 becomes a null name, which picture takes as uncut.
    return picture(kWarrior, id, {mask ? "warrior" : nullptr, mask, scale, anchor});
}

Sprite* ResourceManager::gundam(unsigned id, int mask, float scale, engine::Point anchor) const {
    // Unlike in hero, the mask's name is always passed, so 0 does not mean uncut here.
    return picture(kGundamHead, id, {"warrior", mask, scale, anchor});
}

Sprite* ResourceManager::getMoviePic(unsigned chapter, unsigned position) const {
    // This format is filled with two numbers, while getResPath takes only one.
    return Sprite::create(formatText(m_config[kMovie], chapter, position));
}

Sprite* ResourceManager::plain(const std::string& file) const {
    // The file is taken as named: there is no default picture and no blank sprite in place of one
    // that fails to load, as picture has.
    if (!m_preloading) return Sprite::create(file);
    textures()->preloadImages({file});
    return Sprite::create();
}

Sprite* ResourceManager::levelBadge(const char* format, int level) const {
    // Level 0 still names a file: getUpLevel(0) shows "ui/common/0jie.png".
    return level < 0 ? Sprite::create() : plain(formatText(format, level));
}

Sprite* ResourceManager::alchemyLabel(const std::array<const char*, 4>& names, unsigned index) const {
    // The index is unsigned, so a negative number passed in turns into a large one and gives null
    // too. Index 2 of getAlchemyType shows "ui/alchemy/font_blood.png".
    return index < names.size() ? plain(formatText("ui/alchemy/%s.png", names[index])) : nullptr;
}

Sprite* ResourceManager::getUpLevel(std::int8_t level) const { return levelBadge("ui/common/%djie.png", level); }

Sprite* ResourceManager::getAdvanceLevel(std::int8_t level) const { return levelBadge("ui/equip/%dduan.png", level); }

Sprite* ResourceManager::getStarQuality(unsigned quality) const {
    return plain(formatText("ui/constellation/q%d.png", quality));
}

Sprite* ResourceManager::getAlchemyType(unsigned index) const {
    return alchemyLabel({"fong_attack", "font_resist", "font_blood", "font_renyi"}, index);
}

Sprite* ResourceManager::getAlchemyPosition(unsigned index) const {
    return alchemyLabel({"img_tianwei", "img_diwei", "img_renwei", "img_daowei"}, index);
}
