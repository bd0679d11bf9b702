#pragma once

#include <array>
#include <string>
#include <type_traits>

#include "armature/RenderType.h"
#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"
#include "utils/Core.h"

class ArmatureLoader;
namespace engine {
class Sprite;
}
namespace sp {
class Armature;
}

// Turns an id into a new sprite or armature. The paths come from the table "data/resource", and a missing picture is
// replaced by its folder's default. docs/content.md gives the size of each variant.
class ResourceManager : public engine::Object {
public:
    // The mark that the top grade of equipment shows over its picture.
    static constexpr const char* kEquipAim = "higher_level";

    using Sprite = engine::Sprite;

    static ResourceManager* sharedResourceManager();
    static void purgeResourceManager();
    bool init();

    engine::String* getResPath(const std::string& format, unsigned id) const;
    engine::Texture* addImage(const std::string& path, engine::PixelFormat format) const;
    // The image cut by the mask, each at its own position, as a texture that is cached under the two names.
    Sprite* maskSprite(Sprite* image, Sprite* mask, const std::string& imageName, const std::string& maskName,
                       engine::PixelFormat format) const;
    void removeAnimationCache() const;
    // Frees the armature data and every texture that is not in use.
    void clearCache() const;
    // Once the textures pass their budget, frees the least recently used of those not in use down to it, and the
    // armature data too when that is not enough; below it, a screen that comes back finds what it loaded.
    void trimCache() const;
    static constexpr std::size_t kTextureBudget = 64 << 20;
    static bool isOverTextureBudget();

    // An id without a record shows the default picture.
    Sprite* getItemIcon(unsigned id) const { return item(id, kWhole); }
    Sprite* getItemIcon80P(unsigned id) const { return item(id, kIcon80); }
    Sprite* getItemIcon50P(unsigned id) const { return item(id, kIcon50); }
    Sprite* getItemIcon50PForList(unsigned id) const { return item(id, kListIcon); }
    Sprite* getItemIcon40P(unsigned id) const { return item(id, kIcon40); }
    Sprite* getGoodsIcon(unsigned id) const { return picture(kGoods, id); }
    Sprite* getGoodsIcon80P(unsigned id) const { return picture(kGoods, id, kIcon80); }
    Sprite* getEquipIcon(unsigned id) const { return equip(id, kWhole); }
    Sprite* getEquipIcon80P(unsigned id) const { return equip(id, kIcon80); }
    Sprite* getEquipIcon50P(unsigned id) const { return equip(id, kIcon50); }
    Sprite* getEquipIcon50PForList(unsigned id) const { return equip(id, kListIcon); }
    Sprite* getEquipIcon40P(unsigned id) const { return equip(id, kIcon40); }
    // Adds the mark of the top grade.
    void addEquipAim(Sprite* sprite) const;
    // Null for an unknown product.
    Sprite* getProductIconForList(unsigned id, std::uint16_t type = 0) const;
    Sprite* getProductIconForShow(unsigned id) const;

    // Mask, scale and anchor of each variant.
    Sprite* getWarriorIcon(unsigned id) const { return hero(id, 0, 2, {0.67f, 0.5f}); }
    Sprite* getWarriorIcon50PForLottery(unsigned id) const { return hero(id, 0, 1, {0.53f, 0.5f}); }
    Sprite* getWarriorIcon50PForActivityList(unsigned id) const { return hero(id, 11, 1, {0.55f, 0.61f}); }
    Sprite* getWarriorIcon50PForList(unsigned id) const { return hero(id, 5, 1, {0.54f, 0.61f}); }
    Sprite* getWarriorIcon50PForFormation(unsigned id) const { return hero(id, 6, 1, {0.59f, 0.59f}); }
    Sprite* getWarriorIcon50PForDetail(unsigned id) const { return hero(id, 7, 1, {0.56f, 0.67f}); }
    Sprite* getWarriorIcon50PForMall(unsigned id) const { return hero(id, 9, 1, {0.61f, 0.51f}); }
    Sprite* getWarriorIcon50P(unsigned id) const { return hero(id, 8, 0.9f, {0.56f, 0.65f}); }
    Sprite* getWarriorIcon40P(unsigned id) const { return hero(id, 8, 0.73f, {0.56f, 0.65f}); }
    Sprite* getWarriorIcon40PForDestiny(unsigned id) const { return hero(id, 1, 0.82f, {0.56f, 0.64f}); }
    Sprite* getWarriorIcon60PForFriendFound(unsigned id) const { return hero(id, 13, 1.2f, {0.5f, 0.5f}); }
    Sprite* getWarriorIcon40PForFormation(unsigned id) const { return hero(id, 2, 0.85f, {0.55f, 0.63f}); }
    Sprite* getWarriorIcon40PForMatch(unsigned id) const { return hero(id, 3, 0.81f, {0.61f, 0.59f}); }
    Sprite* getWarriorIcon40PForChangeFormation(unsigned id) const { return hero(id, 4, 0.85f, {0.55f, 0.63f}); }
    Sprite* getWarriorIcon40PForGuildBoss(unsigned id) const { return hero(id, 5, 0.8f, {0.7f, 0.57f}); }
    Sprite* getWarriorIcon176PForPve(unsigned id) const { return hero(id, 10, 3.52f, {0.51f, 0.51f}); }
    Sprite* getWarriorIcon50ForSoulHunter(unsigned id) const { return hero(id, 13, 0.8f, {0.564f, 0.653f}); }
    // The round face of a stage's boss on the stage's track.
    Sprite* getWarriorIconForBossMark(unsigned id) const { return hero(id, 13, 0.46f, {0.564f, 0.653f}); }
    Sprite* getWarriorIconForTutorial(unsigned id) const { return hero(id, 12, 1.06f, {0.59f, 0.48f}); }
    Sprite* getWarriorIconForDress(unsigned id) const { return hero(id, 15, 1, {0.56f, 0.55f}); }
    Sprite* getWarriorIconForAward(unsigned id) const { return hero(id, 14, 0.9f, {0.554f, 0.625f}); }
    Sprite* getWarriorIcon50PForMirage(unsigned id) const { return hero(id, 7, 1, {0.5f, 0.35f}); }
    Sprite* getWarriorIcon40PForMirage(unsigned id) const { return hero(id, 7, 0.8f, {0.5f, 0.35f}); }
    Sprite* getUnitImage(unsigned id) const { return getWarriorIcon(id); }

    Sprite* getGundamIcon50P(unsigned id) const { return gundam(id, 8, 0.9f, {0.56f, 0.65f}); }
    Sprite* getGundamIcon50PForList(unsigned id) const { return gundam(id, 5, 1, {0.54f, 0.61f}); }
    Sprite* getGundamIcon50PForFormation(unsigned id) const { return gundam(id, 6, 1, {0.66f, 0.46f}); }
    Sprite* getGundamIcon40P(unsigned id) const { return gundam(id, 8, 0.73f, {0.56f, 0.65f}); }
    Sprite* getGundamIcon40PForFormation(unsigned id) const { return gundam(id, 2, 0.85f, {0.55f, 0.63f}); }
    Sprite* getGundamIcon40PForChangeFormation(unsigned id) const { return gundam(id, 4, 0.85f, {0.55f, 0.63f}); }
    Sprite* getGundamIconForAward(unsigned id) const { return gundam(id, 14, 0.9f, {0.554f, 0.625f}); }
    Sprite* getGundamIconForBattleView(unsigned id) const {
        return picture(kGundamHead, id, {"gundam", 1, 1, {0.555f, 0.61f}});
    }
    Sprite* getGundamIcon50PForActivityList(unsigned id) const {
        return picture(kGundamHead, id, {"gundam", 2, 1, {0.56f, 0.5f}});
    }
    Sprite* getGundamImage(unsigned id) const { return picture(kGundam, id); }
    Sprite* getGundamIcon(unsigned id) const { return picture(kGundam, id); }
    Sprite* getGundamIcon80P(unsigned id) const { return picture(kGundam, id, {nullptr, 0, 0.7f, kMiddle}); }
    Sprite* getGundamIcon50PForDetail(unsigned id) const { return picture(kGundam, id, {nullptr, 0, 0.5f, kMiddle}); }
    Sprite* getGundamBgImage(unsigned id) const { return picture(kGundamBg, id); }

    Sprite* getSkillIcon(unsigned id) const { return picture(kSkill, id); }
    Sprite* getRechargeIcon(unsigned id) const { return picture(kRecharge, id); }
    Sprite* getTutorialEmotion(unsigned id) const { return picture(kTutorial, id); }
    Sprite* getAlchemyIcon(unsigned id) const { return picture(kAlchemy, id); }
    Sprite* getAlchemyIcon80P(unsigned id) const { return picture(kAlchemy, id, {nullptr, 0, 0.8f, kMiddle}); }
    Sprite* getAlchemyIcon50P(unsigned id) const { return picture(kAlchemy, id, {nullptr, 0, 0.5f, kMiddle}); }
    Sprite* getStarIcon(unsigned id) const { return picture(kStars, id); }
    Sprite* getSceneIcon(unsigned id) const { return opaquePicture(kChapter, id, kWhole); }
    Sprite* getSceneThumbIcon(unsigned id) const { return scenery(kChapterThumb, id, "chapterThumb", 1); }
    Sprite* getSceneThumbIconForTeam(unsigned id) const { return scenery(kChapterThumb, id, "chapterThumb", 2); }
    Sprite* getSettlementTitle(unsigned id) const { return scenery(kChapter, id, "chapter", 1); }
    Sprite* getDestinyIcon(unsigned id) const { return opaquePicture(kDestiny, id, {"destiny", 1, 1, kMiddle}); }
    // Has no default.
    Sprite* getMoviePic(unsigned chapter, unsigned position) const;

    // An empty sprite for a negative level.
    Sprite* getUpLevel(std::int8_t level) const;
    Sprite* getAdvanceLevel(std::int8_t level) const;
    Sprite* getStarQuality(unsigned quality) const;
    // Null for an index above 3.
    Sprite* getAlchemyType(unsigned index) const;
    Sprite* getAlchemyPosition(unsigned index) const;

    // These play their first movement. One that cannot be loaded is logged, and null.
    sp::Armature* getUnitAnimate(unsigned id) const;
    sp::Armature* getWarriorAnimate(unsigned id) const;
    ArmatureLoader* getUnitAnimateAsync(unsigned id) const;
    ArmatureLoader* getWarriorAnimateAsync(unsigned id) const;
    sp::Armature* getEffect(unsigned number) const;
    sp::Armature* getUIAnimate(const std::string& name, sp::RENDER_TYPE type = sp::BATCHNODE_ZORDER) const;
    // Not yet playing.
    sp::Armature* getUIAnimateOnly(const std::string& name, sp::RENDER_TYPE type = sp::BATCHNODE_ZORDER) const;
    sp::Armature* getUIAnimateOnly(engine::String* name, sp::RENDER_TYPE type = sp::BATCHNODE_ZORDER) const;
    // Start reading in the background the files of these, so that making them later finds the files read.
    void preloadEffects(const std::vector<unsigned>& numbers) const;
    void preloadUIAnimates(const std::vector<std::string>& names) const;
    // Starts decoding the picture of `getSceneIcon`.
    void preloadSceneIcon(unsigned id) const;
    using Getter = Sprite* (ResourceManager::*)(unsigned) const;
    // Starts decoding on a thread the pictures that `getter` shows for `id`, so that a view can wait for them with
    // `TextureCache::whenPreloaded` rather than decode them while it fills.
    template <class Id>
    void preload(Sprite* (ResourceManager::*getter)(Id) const, std::type_identity_t<Id> id) const {
        m_preloading = true;
        (this->*getter)(id);
        m_preloading = false;
    }

private:
    // clang-format off
    enum Kind {
        kWarrior, kEquip, kItem, kSkill, kChapter, kGoods, kDestiny, kMask, kChapterThumb, kRecharge, kTutorial, kMovie,
        kAlchemy, kGundam, kGundamHead, kGundamBg, kUnitAni, kWarriorAni, kStars, kStarsFont, kKinds
    };
    // clang-format on
    // The path format of each kind.
    using ResourceConfig = std::array<std::string, kKinds>;

    // How a picture is cut and placed.
    struct Cut {
        const char* mask;  // null for none
        int maskNumber;
        float scale;
        engine::Point anchor;
    };
    static constexpr engine::Point kMiddle{0.5f, 0.5f};
    static constexpr Cut kWhole{nullptr, 0, 1, kMiddle};
    static constexpr Cut kIcon80{"item", 5, 0.8f, kMiddle}, kIcon50{"item", 4, 0.5f, kMiddle};
    static constexpr Cut kListIcon{"item", 2, 0.5f, kMiddle}, kIcon40{"item", 1, 0.4f, kMiddle};

    std::string path(Kind kind, unsigned id) const { return getResPath(m_config[kind], id)->getValue(); }
    // The picture of that file, uncut; while preloading, an empty sprite.
    Sprite* plain(const std::string& file) const;
    Sprite* levelBadge(const char* format, int level) const;
    Sprite* alchemyLabel(const std::array<const char*, 4>& names, unsigned index) const;
    Sprite* picture(Kind kind, unsigned id, const Cut& cut = kWhole) const;
    Sprite* opaquePicture(Kind kind, unsigned id, const Cut& cut) const;
    Sprite* scenery(Kind kind, unsigned id, const char* mask, int maskNumber) const;
    Sprite* item(unsigned id, const Cut& cut) const;
    Sprite* equip(unsigned id, const Cut& cut) const;
    // Through the "warrior" mask of that number; 0 for none.
    Sprite* hero(unsigned id, int mask, float scale, engine::Point anchor) const;
    Sprite* gundam(unsigned id, int mask, float scale, engine::Point anchor) const;

    ResourceConfig m_config;
    mutable bool m_preloading = false;  // pictures then only start decoding, and come back blank
};

inline ResourceManager* resources() { return ResourceManager::sharedResourceManager(); }
