/*
 * Builds armatures from a picture file and the name of the skeleton that goes with it. Both are
 * formatted from an id, a number or a name, the file is registered with the shared data manager,
 * and the armature is then created by skeleton name. Units, warriors and effects come back already
 * playing, and the asynchronous getters hand the same names to a loader instead.
 */
#include "armature/Animation.h"
#include "armature/Armature.h"
#include "armature/ArmatureDataManager.h"
#include "components/ArmatureLoader.h"
#include "components/ResourceManager.h"
#include "engine/widget/Sprite.h"
#include "utils/Format.h"
#include "utils/SystemUtil.h"

namespace {

constexpr const char* kUnitSkeleton = "UNIT_%d";
constexpr const char* kWarriorSkeleton = "WARRIOR_%d";

sp::ArmatureDataManager* registry() { return sp::ArmatureDataManager::sharedArmatureDataManager(); }

// Two digits at least: 7 gives "effect/effect07.png" with the skeleton "SCENE_INFO_07", and 123
// keeps all three digits.
std::string effectFile(unsigned number) { return formatText("effect/effect%02d.png", number); }
std::string effectSkeleton(unsigned number) { return formatText("SCENE_INFO_%02d", number); }
std::string uiAnimateFile(const std::string& name) { return formatText("ui/animation/%s.png", name); }

sp::Armature* load(const std::string& file, const std::string& skeleton, const char* name, sp::RENDER_TYPE type,
                   bool restoreScale) {
    // The file has to be registered first, because create is given only the skeleton's name and
    // not the file.
    registry()->addArmatureFileInfo(file, skeleton);
    auto* armature = sp::Armature::create(skeleton, name, type, restoreScale);
    if (!armature) logError("{} holds no armature \"{}\"", file, name);
    return armature;
}

// Lets null through, so that the result of a failed load can be passed straight in.
sp::Armature* playing(sp::Armature* armature) {
    if (armature) armature->getAnimation()->playByIndex(0);
    return armature;
}

sp::Armature* fighter(const std::string& fileFormat, const char* skeletonFormat, unsigned id) {
    return playing(
        load(formatText(fileFormat, id), formatText(skeletonFormat, id), "unit", sp::BATCHNODE_ZORDER, false));
}

// Has to use the same file, skeleton, armature name and render type as fighter, or the two ways
// would show different things. Starting the movement is not done here.
ArmatureLoader* fighterLater(const std::string& fileFormat, const char* skeletonFormat, unsigned id) {
    auto* loader = ArmatureLoader::create();
    loader->load(formatText(fileFormat, id), formatText(skeletonFormat, id), "unit", SystemUtil::isNBDevice(),
                 sp::BATCHNODE_ZORDER, false);
    return loader;
}

}  // namespace

sp::Armature* ResourceManager::getUnitAnimate(unsigned id) const {
    return fighter(m_config[kUnitAni], kUnitSkeleton, id);
}

sp::Armature* ResourceManager::getWarriorAnimate(unsigned id) const {
    return fighter(m_config[kWarriorAni], kWarriorSkeleton, id);
}

ArmatureLoader* ResourceManager::getUnitAnimateAsync(unsigned id) const {
    return fighterLater(m_config[kUnitAni], kUnitSkeleton, id);
}

ArmatureLoader* ResourceManager::getWarriorAnimateAsync(unsigned id) const {
    return fighterLater(m_config[kWarriorAni], kWarriorSkeleton, id);
}

sp::Armature* ResourceManager::getEffect(unsigned number) const {
    return playing(load(effectFile(number), effectSkeleton(number), "effect", sp::BATCHNODE_ZORDER, true));
}

sp::Armature* ResourceManager::getUIAnimateOnly(const std::string& name, sp::RENDER_TYPE type) const {
    // The name serves twice: "higher_level" gives the file "ui/animation/higher_level.png" and the
    // skeleton "higher_level".
    return load(uiAnimateFile(name), name, "ani", type, true);
}

void ResourceManager::preloadEffects(const std::vector<unsigned>& numbers) const {
    // The names come from the same helpers as in getEffect, so what is read ahead is what that
    // getter later registers.
    for (unsigned number : numbers) registry()->preloadArmatureFileInfo(effectFile(number), effectSkeleton(number));
}

void ResourceManager::preloadUIAnimates(const std::vector<std::string>& names) const {
    for (const std::string& name : names) registry()->preloadArmatureFileInfo(uiAnimateFile(name), name);
}

sp::Armature* ResourceManager::getUIAnimateOnly(engine::String* name, sp::RENDER_TYPE type) const {
    return name ? getUIAnimateOnly(name->getValue(), type) : nullptr;
}

sp::Armature* ResourceManager::getUIAnimate(const std::string& name, sp::RENDER_TYPE type) const {
    return playing(getUIAnimateOnly(name, type));
}

void ResourceManager::addEquipAim(Sprite* sprite) const {
    sp::Armature* mark = sprite ? getUIAnimate(kEquipAim) : nullptr;
    if (!mark) return;
    // The middle is taken from the content size, in the sprite's own coordinates: a sprite of 100
    // by 80 gets the mark at (50, 40), whatever its anchor is.
    mark->setPosition(sprite->getContentSize().center());
    sprite->addChild(mark);
}
