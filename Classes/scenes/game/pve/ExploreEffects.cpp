/*
 * Builds the short animations that accompany a run: the walk, the encounter, the gains and the
 * events met on the way. Each effect's init starts a named animation through the shared base and
 * then replaces some of its bones with pictures or numbers. When the animation completes, the base
 * calls the effect's callback and takes the effect off its parent. playWonders creates a batch of
 * event effects and hands them to the game in order, with the end callback on the last.
 */
#include "scenes/game/pve/ExploreEffects.h"

#include "armature/Armature.h"
#include "armature/Bone.h"
#include "components/DesignSize.h"
#include "components/ResourceManager.h"
#include "engine/scene/LayerColor.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/ClippingNode.h"
#include "engine/widget/Sprite.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/mall/MallModel.h"
#include "model/pve/PveInfo.h"
#include "model/settlement/SettlementInfo.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/Game.h"

namespace {

// The walk is slower on the run that ends a stage's cycle, where its battle waits.
constexpr float kLastStepSpeed = 0.8f;
// The walk is visible in a 640 by 625 window that starts 120 above the bottom, so it reaches up to
// 745.
const engine::Rect kWalkWindow{0, 120, 640, 625};
enum WonderType { kWonderProduct = 3, kWonderTribute = 7, kWonderQuestion = 9 };

engine::Node* gain(int amount) { return engine::BitmapLabel::create(fmt::format("+{}", amount), "fonts/number1.fnt"); }

// Finds the picture number for an event. The meaning of the id depends on the type: a product id
// for kWonderProduct, otherwise the configured special icon or a hero id. An id that matches
// nothing gives 0.
unsigned wonderIcon(const settlement::WonderInfo& wonder) {
    if (wonder.type == kWonderProduct) {
        mall::ProductBase* product = models()->getMallModel()->getProductBaseByID(wonder.id);
        if (!product) logWarning("no product {} for a wonder", wonder.id);
        return product ? unsigned(product->getResId()) : 0;
    }
    if (unsigned(wonder.id) == configUInt("WONDER_SHILAY_ICON")) return unsigned(wonder.id);
    warrior::WarriorBaseInfo* hero = models()->getWarriorModel()->getWarriorBaseByWID(unsigned(wonder.id));
    return hero ? hero->getResId() : 0;
}

}  // namespace

// Must succeed before replaceBone is used, since that reads m_armature without a test.
bool ExploreEffectBase::play(const std::string& animation, engine::Node* parent) {
    if (!DEffectNode::init() || !(m_armature = resources()->getUIAnimate(animation))) {
        logError("the effect {} cannot be played", animation);
        return false;
    }
    m_armature->setPosition(kDesignSize.center());
    // The observer is in place before playback starts, so the completion cannot come unheard.
    m_armature->getAnimation()->addObserver({this, &ExploreEffectBase::onComplete}, sp::COMPLETE);
    m_armature->getAnimation()->playByIndex(0, -1, 0, true);
    (parent ? parent : this)->addChild(m_armature);
    return true;
}

void ExploreEffectBase::replaceBone(const char* bone, engine::Node* display) {
    sp::Bone* found = m_armature->getBone(bone);
    // A picture that could not be loaded arrives as null and leaves the bone with its original
    // display.
    if (!found || !display) return logWarning("the effect has no bone {}", bone);
    found->replaceDisplayAt(display, 0);
}

void ExploreEffectBase::onComplete() {
    // The callback or the removal may drop the last outside reference, so this one keeps the
    // effect alive until the method returns.
    RefPtr<ExploreEffectBase> keep(this);
    callback();
    removeFromParent();
}

bool ExploreEffect::init(pve::MapInfo* stage) {
    auto* stencil = engine::LayerColor::create({255, 255, 255, 255}, kWalkWindow.size);
    stencil->setPosition(kWalkWindow.origin);
    auto* clip = engine::ClippingNode::create(stencil);
    // The armature goes inside the clipping node instead of directly under the effect, which cuts
    // the walk to the window.
    if (!play("walk", clip)) return false;
    addChild(clip);
    m_picture = resources()->getSceneIcon(stage->chapterId);
    replaceBone("img1", m_picture);
    // True for the run that completes a cycle: with 5 steps, 4 or 9 earlier runs give 4 + 1 = 5,
    // while 5 earlier runs give 0 + 1 = 1. The test for zero comes first because it guards the
    // remainder.
    const bool lastStep = stage->steps != 0 && stage->steps == stage->times % stage->steps + 1;
    m_armature->getAnimation()->setAnimationScale(lastStep ? kLastStepSpeed : 1.0f);
    return true;
}

void ExploreEffect::setOffset(engine::Point offset, float scale) {
    if (!m_picture) return;
    m_picture->setPosition(offset);
    m_picture->setScale(scale);
}

bool ExploreBattleEffect::init(pve::MapInfo* stage) {
    if (!play("encounter")) return false;
    engine::Sprite* foe = resources()->getWarriorIcon(stage->warriorId);
    if (foe) foe->setFlipX(true);
    replaceBone("character", foe);
    return true;
}

bool ExploreResultEffect::init(settlement::SettlementInfoPve* run) {
    if (!run || !play("jumpgold")) return false;
    replaceBone("gold", gain(run->coin));
    replaceBone("exp", gain(run->exp));
    return true;
}

bool DropWonderEffect::init(settlement::WonderInfo* wonder) {
    if (!wonder || !play(fmt::format("wonder{}", wonder->type))) return false;
    // Types 3, 7, 8 and 9 carry a portrait; another type, such as 4, plays its animation
    // unchanged.
    const bool withPortrait =
        wonder->type == kWonderProduct || (wonder->type >= kWonderTribute && wonder->type <= kWonderQuestion);
    if (!withPortrait) return true;
    engine::Sprite* portrait = resources()->getWarriorIcon50PForLottery(wonderIcon(*wonder));
    if (portrait) portrait->setFlipX(true);
    replaceBone("character", portrait);
    return true;
}

void playWonders(const ArrayOf<settlement::WonderInfo>& wonders, Callback<DEffectNode*> onEnd) {
    std::vector<RefPtr<DropWonderEffect>> effects;
    for (settlement::WonderInfo* wonder : wonders) {
        // An event whose effect cannot be created is dropped here, so the end callback lands on
        // one that will really be played.
        if (DropWonderEffect* effect = DropWonderEffect::create(wonder)) effects.emplace_back(effect);
    }
    // With nothing to play the callback still comes, with null in place of an effect, so it must
    // accept null.
    if (effects.empty()) return onEnd(nullptr);
    effects.back()->setCallBack(onEnd);
    for (DropWonderEffect* effect : effects) game()->playEffect(effect);
}
