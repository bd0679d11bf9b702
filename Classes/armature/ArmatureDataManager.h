#pragma once

#include <string>
#include <vector>

#include "armature/ProcessBase.h"
#include "armature/SpriteFrameCacheHelper.h"
#include "engine/base/Callback.h"
#include "engine/base/Dictionary.h"

namespace sp {

class AnimationData;
class ArmatureData;
class TextureData;

// What is known of one loaded skeleton.
class _ArmatureFileInfo : public engine::Object {
public:
    std::string skeletonName;
    // Empty for a skeleton that was loaded from memory.
    std::string imagePath;
    double timeStep = kDefaultTimeStep;
    float fileScale = 1;
    std::vector<std::string> armatureNames;
    // The sprite frames: those of the file's own picture, or a property list of them read from its own file.
    std::vector<SpriteFrameCacheHelper::AtlasPicture> atlas;
    engine::RefPtr<engine::Dictionary> frames;
};

// The loaded skeletons, by the name that each was loaded under. A file that is refused logs an error.
class ArmatureDataManager : public engine::Object {
public:
    static ArmatureDataManager* sharedArmatureDataManager() { return engine::singleton<ArmatureDataManager>(); }
    static void purgeArmatureDataManager() { engine::singletonSlot<ArmatureDataManager>().reset(); }
    ~ArmatureDataManager() override { removeAllDataCache(); }

    // Loads at once: the skeleton behind the picture, or else the XML file, whose frames may come from a property list.
    // An empty name takes the document's; the name is returned, empty when the file is refused.
    std::string addArmatureFileInfo(const std::string& imagePath, const std::string& skeletonName,
                                    const std::string& xmlPath = {}, const std::string& plistPath = {});
    // A skeleton without a picture, from XML in memory.
    std::string addArmatureFileInfo(const std::string& skeletonName, const char* xml, std::size_t length);
    // Reads the skeleton behind the picture on the loader's thread. `done` is called at once for a file that is loaded,
    // and also when the file is refused. Without `fullColor` the texture takes 16 bits to a pixel.
    void addArmatureFileInfoAsync(const std::string& imagePath, const std::string& skeletonName,
                                  engine::Callback<> done, bool fullColor);
    // Starts reading on the loader's thread what `addArmatureFileInfo` of the picture would read at once.
    void preloadArmatureFileInfo(const std::string& imagePath, const std::string& skeletonName);
    bool hasCache(const std::string& path, const std::string& skeletonName) const;

    // Armatures that exist keep what they need.
    void removeTextureCache(const std::string& skeletonName);
    void removeAllTextureCache(const std::vector<std::string>& keptSkeletons);
    // Also drops the loads that have not begun, without calling back.
    void removeAllDataCache();

    void addArmatureData(const std::string& skeleton, const std::string& name, ArmatureData* data);
    ArmatureData* getArmatureData(const std::string& skeleton, const std::string& name) const;
    void removeArmatureData(const std::string& skeleton, const std::string& name) {
        m_armatures.remove(skeleton + name);
    }
    engine::Dictionary* getArmarureDatas() const { return m_armatures; }

    void addAnimationData(const std::string& skeleton, const std::string& name, AnimationData* data);
    AnimationData* getAnimationData(const std::string& skeleton, const std::string& name) const;
    void removeAnimationData(const std::string& skeleton, const std::string& name) {
        m_animations.remove(skeleton + name);
    }
    engine::Dictionary* getAnimationDatas() const { return m_animations; }

    void addTextureData(const std::string& skeleton, const std::string& name, TextureData* data);
    TextureData* getTextureData(const std::string& skeleton, const std::string& name) const;
    engine::Dictionary* getTextureDatas(const std::string& skeleton) const { return m_textures.at(skeleton); }
    void removeTextureData(const std::string& skeleton) { m_textures.remove(skeleton); }

    // Also adds its sprite frames.
    void _addArmatureFileInfo(_ArmatureFileInfo* info);
    _ArmatureFileInfo* getArmatureFileInfo(const std::string& skeleton) const { return m_files.at(skeleton); }
    void removeArmatureFileInfo(const std::string& skeleton) { m_files.remove(skeleton); }

private:
    engine::DictionaryOf<ArmatureData> m_armatures;
    engine::DictionaryOf<AnimationData> m_animations;
    engine::DictionaryOf<engine::Dictionary> m_textures;
    engine::DictionaryOf<_ArmatureFileInfo> m_files;
};

}  // namespace sp
