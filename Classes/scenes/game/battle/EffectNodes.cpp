/*
 * Builds the short-lived animations of a fight: blows, buffs, skills, and the numbers that rise
 * from hits and heals. Each effect's init looks up an armature and hands it to TimedEffect::init,
 * which starts it now or after a delay; start then adds the armature as a child and calls onStart,
 * where the subclasses play their sounds. The end of the movement takes the node off again.
 * Floating numbers bypass TimedEffect: their armature is returned to the caller already playing.
 */
#include "scenes/game/battle/EffectNodes.h"

#include "armature/Animation.h"
#include "armature/Armature.h"
#include "armature/Bone.h"
#include "engine/action/Actions.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/Sprite.h"
#include "model/DataManager.h"
#include "model/battle/BattleModel.h"
#include "model/battle/BuffModel.h"
#include "model/sound/SoundModel.h"
#include "scenes/game/battle/SkillArt.h"

using namespace engine;

namespace {

SoundModel* sounds() { return models()->getSoundModel(); }

sp::Armature* armatureOf(const std::string& skeleton, const std::string& name) {
    sp::Armature* armature = sp::Armature::create(skeleton, name);
    if (!armature) logError("the armature {} of {} is not loaded", name, skeleton);
    return armature;
}

}  // namespace

bool TimedEffect::init(sp::Armature* armature, float t, int movement) {
    if (!armature || !Node::init()) return false;
    m_armature = armature;
    m_movement = movement;
    m_end = t + armature->getAnimation()->getMovementSecondsByIndex(movement);
    armature->getAnimation()->addObserver({this, &TimedEffect::finish}, sp::COMPLETE);
    if (isNow(t)) {
        start();
    } else {
        runAction(callAfter(t, {this, &TimedEffect::start}));
    }
    return true;
}

// Until this point the armature has no parent, so nothing is drawn during the delay; m_armature
// keeps it alive.
void TimedEffect::start() {
    m_armature->getAnimation()->playByIndex(m_movement, -1, 0, true);
    addChild(m_armature);
    onStart();
}

bool UnitEffect::init(battle::ResultDamage* result, float t) {
    // A blow both blocked and critical counts as blocked, the same order as in
    // createFloatingNumber; a dodge has no case of its own here.
    m_animation = result->is_block ? "parry" : result->is_critical ? "crit" : "ordinary";
    return TimedEffect::init(armatureOf("effect", m_animation), t);
}

void UnitEffect::onStart() { sounds()->playEffectSound("effect", 0, m_animation); }

bool BuffEffect::init(unsigned buffId, const std::string& animation, float t) {
    m_buffId = buffId;
    buff::Buff* buff = models()->getBuffModel()->getBuff(buffId);
    // A null buff fails here, before its skeleton name is read.
    return buff && TimedEffect::init(armatureOf(buff->getSkeletonName(), animation), t);
}

void BuffEffect::onStart() { sounds()->playBuffSound(m_buffId, 0, "none"); }

bool SkillView::init(unsigned skillId, float t) {
    m_skillId = skillId;
    battle::Skill* presentation = models()->getBattleModel()->getSkill(skillId);
    return presentation && TimedEffect::init(armatureOf(skillSkeleton(presentation), "skill"), t);
}

void SkillView::onStart() { sounds()->playSkillSound(m_skillId, 0, "none"); }

bool SkillEffect::init(unsigned skillId, float t) {
    m_skillId = skillId;
    battle::Skill* presentation = models()->getBattleModel()->getSkill(skillId);
    return presentation && TimedEffect::init(armatureOf(skillSkeleton(presentation), "effect"), t);
}

void SkillEffect::onStart() { sounds()->playEffectSound(m_skillId, 0, "none"); }

bool SkillUnitEffect::init(battle::Skill* presentation, float t) {
    m_sid = presentation->sid;
    if (presentation->unit_effect_num > 0) {
        // The counter lives in the shared presentation, so it runs on from one effect to the next:
        // with 3 variants, successive effects get 0, 1, 2, 0.
        m_variant = presentation->unit_effect_count++ % presentation->unit_effect_num;
    }
    sp::Armature* armature = armatureOf(skillSkeleton(presentation), "unit_effect");
    if (!armature) return false;
    // A variant that the armature lacks plays its first movement.
    int variant = static_cast<int>(m_variant) < armature->getAnimation()->getMovementCount() ? m_variant : 0;
    // Only the movement falls back to 0; onStart still passes the original m_variant to the sound.
    return TimedEffect::init(armature, t, variant);
}

void SkillUnitEffect::onStart() { sounds()->playUnitEffSound(m_sid, m_variant, "none"); }

bool SteadyNumber::init(Node* content) {
    m_content = content;
    addChild(content);
    return true;
}

// Drops the inherited opacity and passes 255 down instead.
void SteadyNumber::updateDisplayedOpacity(std::uint8_t) { Node::updateDisplayedOpacity(255); }

Node* createFloatingNumber(battle::Result* result, bool mirrored) {
    Node* content = nullptr;
    bool strong = false;
    // A mark or a font that cannot be loaded is left out; its error names the file.
    auto withMark = [&](const char* mark, unsigned amount, const char* font, float x) {
        Sprite* sprite = Sprite::create(mark);
        if (!sprite) sprite = Sprite::create();
        if (BitmapLabel* number = font ? BitmapLabel::create(std::to_string(amount), font) : nullptr) {
            number->setAnchorPoint({0, 0.5f});
            number->setPosition({sprite->getContentSize().width + x, sprite->getContentSize().height / 2});
            sprite->addChild(number);
            // Widened to span mark and number, so that the centre anchor set below centres the
            // pair: a mark 40 wide, a gap of 10 and a number 60 wide make 110.
            sprite->setContentSize(
                {sprite->getContentSize().width + x + number->getContentSize().width, sprite->getContentSize().height});
        }
        strong = true;
        return sprite;
    };
    if (auto* hit = dynamic_cast<battle::ResultDamage*>(result)) {
        constexpr const char* kFont = "fonts/battle_dmg.fnt";
        if (hit->is_block) {
            content = withMark("battle/ui/font_zhaojia.png", hit->damage, kFont, 30);
        } else if (hit->is_critical) {
            content = withMark("battle/ui/font_bao.png", hit->damage, kFont, 10);
        } else if (hit->is_dodge) {
            content = withMark("battle/ui/font_shanbi.png", 0, nullptr, 0);
        } else {
            content = BitmapLabel::create(std::to_string(hit->damage), kFont);
        }
    } else if (auto* heal = dynamic_cast<battle::ResultHeal*>(result)) {
        constexpr const char* kFont = "fonts/battle_heal.fnt";
        content = heal->is_critical ? static_cast<Node*>(withMark("battle/ui/font_bao.png", heal->heal, kFont, 10))
                                    : BitmapLabel::create(std::to_string(heal->heal), kFont);
    } else {
        content = BitmapLabel::create();
    }
    sp::Armature* armature = content ? armatureOf("num", strong ? "crit" : "ordinary") : nullptr;
    // Also reached when a plain number's label could not be created, as content is then null.
    if (!armature) return nullptr;
    content->setAnchorPoint({0.5f, 0.5f});
    content->setScale(0.6f);
    if (sp::Bone* bone = armature->getBone("num")) bone->replaceDisplayAt(SteadyNumber::create(content), 0);
    if (mirrored) {
        armature->setScaleX(-1);
        // The two flips cancel out, -1 times -0.6, so the digits still read left to right.
        content->setScaleX(-0.6f);
    }
    // Registered for both events, so the number goes at the first end of its movement, whether
    // that is reported as complete or as a loop.
    auto removing = [armature] { armature->removeFromParent(); };
    armature->getAnimation()->addObserver({armature, removing}, sp::COMPLETE);
    armature->getAnimation()->addObserver({armature, removing}, sp::LOOP_COMPLETE);
    armature->getAnimation()->playByIndex(0, -1, 0, true);
    return armature;
}

void TimedEffect::finish() { removeFromParent(); }
