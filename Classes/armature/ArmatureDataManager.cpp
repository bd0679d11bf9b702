/*
 * Keeps the loaded skeletons in four tables, for armatures, animations, texture data and file
 * infos, and hands the loading itself to the shared DataReaderHelper. The add methods fill the
 * tables one entry at a time, and a file info also registers the sprite frames of its picture.
 * Removal has to undo this in order: sprite frames go while the file info still tells the
 * picture's path, and the info itself goes last. Dropping everything at once queues the objects
 * for a later release before the tables are cleared.
 */
#include "armature/ArmatureDataManager.h"

#include "armature/AnimationData.h"
#include "armature/ArmatureData.h"
#include "armature/DataReaderHelper.h"
#include "armature/SpriteFrameCacheHelper.h"
#include "engine/base/ReleaseLater.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace sp {
namespace {

// A battle's animations are many small objects: they are freed over the next frames, a track at a time. Each part goes
// after what holds it, so that it dies alone.
void releaseGradually(AnimationData* data) {
    engine::releaseLater(data);
    for (int index = 0; index < data->getMovementCount(); ++index) {
        MovementData* movement = data->getMovementByIndex(index);
        engine::releaseLater(movement);
        // The wrapper gives the movement's untyped dictionary typed iteration, one track for each
        // bone that the movement moves.
        for (MovementBoneData* track : engine::DictionaryOf<MovementBoneData>(movement->getMovBoneDataDic()))
            engine::releaseLater(track);
    }
}

DataReaderHelper* reader() { return DataReaderHelper::sharedDataReaderHelper(); }

// The frames hold the texture, which could otherwise never be freed.
void removeSpriteFrames(const _ArmatureFileInfo* info) {
    if (info->imagePath.empty()) return;
    // A picture whose texture is not in the cache is passed over, so this has to run before the
    // texture is taken out of the cache.
    if (engine::Texture* texture = engine::TextureCache::shared()->textureForKey(info->imagePath)) {
        engine::SpriteFrameCache::shared()->removeSpriteFramesFromTexture(texture);
    }
}

}  // namespace

std::string ArmatureDataManager::addArmatureFileInfo(const std::string& imagePath, const std::string& skeletonName,
                                                     const std::string& xmlPath, const std::string& plistPath) {
    // Without an XML path the skeleton is read from behind the picture; with one, the picture only
    // goes along as the source of the texture.
    return xmlPath.empty() ? reader()->addDataFromImage(imagePath, skeletonName, plistPath)
                           : reader()->addDataFromXML(xmlPath, skeletonName, imagePath, plistPath);
}

std::string ArmatureDataManager::addArmatureFileInfo(const std::string& skeletonName, const char* xml,
                                                     std::size_t length) {
    // The length bounds the text, so the XML needs no terminating zero.
    return reader()->addDataFromXMLData({xml, length}, skeletonName);
}

void ArmatureDataManager::addArmatureFileInfoAsync(const std::string& imagePath, const std::string& skeletonName,
                                                   engine::Callback<> done, bool fullColor) {
    reader()->addDataFromImageAsync(imagePath, skeletonName, std::move(done), fullColor);
}

void ArmatureDataManager::preloadArmatureFileInfo(const std::string& imagePath, const std::string& skeletonName) {
    reader()->preloadDataFromImage(imagePath, skeletonName);
}

bool ArmatureDataManager::hasCache(const std::string& path, const std::string& skeletonName) const {
    return reader()->hasCache(path, skeletonName);
}

void ArmatureDataManager::removeTextureCache(const std::string& skeletonName) {
    // The reference keeps the info and its list of names alive until the end, even after the last
    // line has taken it out of m_files.
    const engine::RefPtr<_ArmatureFileInfo> info = getArmatureFileInfo(skeletonName);
    if (!info) return;
    removeSpriteFrames(info);
    if (!info->imagePath.empty()) engine::TextureCache::shared()->removeTextureForKey(info->imagePath);
    // The two tables know nothing of skeletons but their joined keys, so the names noted in the
    // info are needed to find the entries.
    for (const std::string& name : info->armatureNames) {
        removeAnimationData(skeletonName, name);
        removeArmatureData(skeletonName, name);
    }
    removeTextureData(skeletonName);
    // The loop runs over a copy, so removeCache can change the reader's own cache meanwhile.
    const DataReaderHelper::FileCache files = reader()->getFileCache();
    for (const auto& [path, name] : files) reader()->removeCache(path, skeletonName);
    removeArmatureFileInfo(skeletonName);
}

void ArmatureDataManager::removeAllTextureCache(const std::vector<std::string>& keptSkeletons) {
    const DataReaderHelper::FileCache files = reader()->getFileCache();
    for (const auto& [path, name] : files) {
        // Should two paths carry one name, the second call finds no file info any more and returns
        // at once.
        if (std::ranges::find(keptSkeletons, name) == keptSkeletons.end()) removeTextureCache(name);
    }
}

void ArmatureDataManager::removeAllDataCache() {
    // This comes first because it needs the picture paths in m_files, which is cleared below.
    for (const _ArmatureFileInfo* info : m_files) removeSpriteFrames(info);
    for (AnimationData* data : m_animations) releaseGradually(data);
    for (ArmatureData* data : m_armatures) engine::releaseLater(data);
    // A file's sprite frame layout and its texture data are as many small objects again.
    for (_ArmatureFileInfo* info : m_files) engine::releaseLater(info);
    for (engine::Dictionary* textures : m_textures) engine::releaseLater(textures);
    // The objects must be queued by now: clearing a table first would leave nothing to loop over,
    // and would free its contents in one go.
    m_armatures.clear();
    m_animations.clear();
    m_textures.clear();
    m_files.clear();
    reader()->clearLoadingQueue();
    reader()->clearAll();
}

void ArmatureDataManager::addArmatureData(const std::string& skeleton, const std::string& name, ArmatureData* data) {
    // The key is the two names joined, so "hero" and "body" give "herobody". Adding, getting and
    // removing must build it alike, or entries can't be found again. Adding under a key in use
    // replaces the entry.
    m_armatures.set(skeleton + name, data);
}

ArmatureData* ArmatureDataManager::getArmatureData(const std::string& skeleton, const std::string& name) const {
    return m_armatures.at(skeleton + name);
}

void ArmatureDataManager::addAnimationData(const std::string& skeleton, const std::string& name, AnimationData* data) {
    m_animations.set(skeleton + name, data);
}

AnimationData* ArmatureDataManager::getAnimationData(const std::string& skeleton, const std::string& name) const {
    return m_animations.at(skeleton + name);
}

void ArmatureDataManager::addTextureData(const std::string& skeleton, const std::string& name, TextureData* data) {
    // The first texture of a skeleton finds no dictionary here, which is why the filled one is
    // stored under the skeleton's name at the end.
    const engine::DictionaryOf<TextureData> textures = getTextureDatas(skeleton);
    textures.set(name, data);
    m_textures.set(skeleton, textures);
}

TextureData* ArmatureDataManager::getTextureData(const std::string& skeleton, const std::string& name) const {
    return engine::DictionaryOf<TextureData>(getTextureDatas(skeleton)).at(name);
}

void ArmatureDataManager::_addArmatureFileInfo(_ArmatureFileInfo* info) {
    // Registered before the path is tested, so that a skeleton without a picture can be found and
    // removed too; it merely has no sprite frames to add.
    m_files.set(info->skeletonName, info);
    if (info->imagePath.empty()) return;
    // A property list takes precedence over the atlas of the skeleton's file.
    if (info->frames) {
        SpriteFrameCacheHelper::addSpriteFrameFromDict(info->frames, info->imagePath);
    } else {
        SpriteFrameCacheHelper::addSpriteFrames(info->atlas, info->imagePath);
    }
}

}  // namespace sp
