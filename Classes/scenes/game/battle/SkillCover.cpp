#include "scenes/game/battle/SkillCover.h"

#include <numeric>

#include "armature/Animation.h"
#include "armature/Armature.h"
#include "armature/Bone.h"
#include "components/DSprite.h"
#include "components/DesignSize.h"
#include "components/ResourceManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/Sprite.h"
#include "model/DataManager.h"
#include "model/battle/BattleModel.h"
#include "model/gundam/GundamModel.h"
#include "model/gundam/GundamTables.h"
#include "model/skill/SkillModel.h"
#include "utils/Format.h"

using namespace engine;

namespace {

constexpr const char* kCoverBackground = "battle/skill/common/skillcoverbg.png";
// Where the first letter of a full-screen cover stands, on the screen, and how far down its name may reach.
constexpr Point kNameTop{500, 700};
constexpr float kNameRoom = 500;
// A caster's own cover writes its letters at their own size, and a little larger as they come.
constexpr float kUnitLetterGrow = 1.3f, kUnitLetterRest = 1.0f;
// A gundam's name stands within its band.
constexpr Point kGundamNameTop{220, 130};
constexpr float kGundamNameRoom = 260;

// The letters of a name, each as a sprite shaded from the top colour to the bottom one; a letter without a picture is
// left out.
std::vector<DSprite*> letters(const std::string& name, const skill::SkillColorConfig& colors) {
    std::vector<DSprite*> sprites;
    for (char32_t letter : decodeUtf8(name)) {
        if (DSprite* sprite = SkillFont::createWithSkillName(char16_t(letter))) {
            sprite->setColor(colors.top, colors.bottom);
            sprites.push_back(sprite);
        }
    }
    return sprites;
}

// How much a column of letters is shrunk so that its steps fit into the room: a long name is written smaller rather
// than beyond its cover.
float fitting(const std::vector<float>& steps, float room) {
    float total = std::accumulate(steps.begin(), steps.end(), 0.f);
    return total > room ? room / total : 1;
}

// The steps of one letter: it grows in, rests, and shrinks away.
void animateLetter(Sprite* letter, float d, float grow, float rest) {
    letter->runAction(
        Sequence::create({DelayTime::create(d), ScaleTo::create(0.16f, grow), ScaleTo::create(0.1f, rest)}));
    letter->runAction(Sequence::create({DelayTime::create(d), FadeIn::create(0.16f)}));
    letter->runAction(Sequence::create(
        {DelayTime::create(d + 0.26f + 0.8f), ScaleTo::create(0.1f, grow), ScaleTo::create(0.16f, 0)}));
    letter->runAction(Sequence::create({DelayTime::create(d + 0.26f + 0.1f + 0.8f), FadeOut::create(0.16f)}));
}

}  // namespace

DSprite* SkillFont::createWithSkillName(char16_t letter) {
    return DSprite::create(formatText("skillfonts/%d.png", static_cast<int>(letter)));
}

SkillCover* SkillCover::create(battle::ActionSkill* action, float t) {
    switch (action->coactors.size()) {
    case 1: return make<SkillCoverTwo>(action, t);
    case 2: return make<SkillCoverThree>(action, t);
    case 3: return make<SkillCoverFour>(action, t);
    default: return make<SkillCoverOne>(action, t);
    }
}

bool SkillCover::init(battle::ActionSkill* action, float t) {
    if (!Node::init()) return false;
    m_t = t;
    m_action = action;
    SkillModel* skills = models()->getSkillModel();
    skill::Skill* config = skills->getSkill(action->skill_id);
    m_name = config ? config->getSkillName() : "";
    m_color = skills->getSkillColorConfig(config ? config->grade : 0);
    if (!m_color) m_color = skill::SkillColorConfig::create();
    Size window = Director::shared()->getWinSize();
    m_dim = LayerColor::create({0, 0, 0, 127}, window);
    m_dim->setPosition({-window.width / 2, -window.height / 2});
    addChild(m_dim, -1);
    setPosition(kDesignSize.center());
    setVisible(false);
    after(t, [this] { show(); });
    return true;
}

void SkillCover::after(float t, std::function<void()> work) {
    runAction(callAfter(std::max(t, 0.f), {this, [work = std::move(work)](Node*) { work(); }}));
}

void SkillCover::show() {
    setVisible(true);
    if (m_armature) m_armature->getAnimation()->playByIndex(0, -1, 0, true);
}

void SkillCover::finish() {
    after(getDuration(), [this] { removeFromParent(); });
}

void SkillCover::hideCover() {
    if (m_armature && m_armature->getAnimation()->getMovementCount() > 1) {
        m_armature->getAnimation()->playByIndex(1, -1, 0, true);
    }
}

unsigned SkillCover::avatarOf(unsigned unitId) const {
    battle::BattleInfo* battle = models()->getBattleModel()->getBattleInfo();
    battle::BattleUnit* unit = battle ? battle->getUnit(static_cast<std::uint8_t>(unitId)) : nullptr;
    return unit ? unit->getAvatarId() : 0;
}

void SkillCover::addArmature(const std::string& skeleton, const std::string& animation) {
    m_armature = sp::Armature::create(skeleton, animation);
    if (!m_armature) return logError("the cover {} of {} is not loaded", animation, skeleton);
    addChild(m_armature);
}

void SkillCover::addPortraits(const std::vector<std::pair<const char*, unsigned>>& bones) {
    if (!m_armature) return;
    for (auto [bone, unitId] : bones) {
        if (sp::Bone* slot = m_armature->getBone(bone))
            slot->replaceDisplayAt(resources()->getUnitImage(avatarOf(unitId)), 0);
    }
}

void SkillCover::showSkillName() { writeName(kNameTop - kDesignSize.center(), 2.2f, 2.0f, 2); }

void SkillCover::writeName(Point top, float grow, float rest, float spacing) {
    std::vector<DSprite*> column = letters(m_name, *m_color);
    std::vector<float> steps;
    for (DSprite* letter : column) steps.push_back(spacing * letter->getContentSize().height);
    const float fit = fitting(steps, kNameRoom);
    float y = top.y;
    for (std::size_t i = 0; i < column.size(); ++i) {
        DSprite* letter = column[i];
        letter->setPosition({top.x, y});
        letter->setScale(1.2f * fit);
        letter->setOpacity(0);
        addChild(letter, 2);
        animateLetter(letter, m_t + 0.3f + 0.1f * static_cast<float>(i), grow * fit, rest * fit);
        y -= steps[i] * fit;
    }
}

bool SkillCoverOne::init(battle::ActionSkill* action, float t) {
    if (!SkillCover::init(action, t)) return false;
    addArmature("skill_cover", "1p");
    addPortraits({{"character0", action->actor}});
    if (m_armature) {
        if (sp::Bone* bg = m_armature->getBone("bg")) bg->replaceDisplayAt(Sprite::create(kCoverBackground), 0);
    }
    showSkillName();
    finish();
    after(getDuration() - 0.5f, [this] { hideCover(); });
    return true;
}

bool SkillCoverTwo::init(battle::ActionSkill* action, float t) {
    if (!SkillCover::init(action, t)) return false;
    addArmature("skill_cover", "2p");
    addPortraits({{"character0", action->actor}, {"character1", action->coactors[0]}});
    if (m_armature) {
        for (const char* name : {"bgtop", "bgbottom"}) {
            if (sp::Bone* bg = m_armature->getBone(name)) bg->replaceDisplayAt(Sprite::create(kCoverBackground), 0);
        }
    }
    showSkillName();
    finish();
    after(getDuration() - 0.5f, [this] { hideCover(); });
    return true;
}

bool SkillCoverThree::init(battle::ActionSkill* action, float t) {
    if (!SkillCover::init(action, t)) return false;
    addArmature("skill_cover", "3p");
    addPortraits(
        {{"character0", action->actor}, {"character1", action->coactors[0]}, {"character2", action->coactors[1]}});
    showSkillName();
    finish();
    after(getDuration() - 1.0f, [this] { hideCover(); });
    return true;
}

bool SkillCoverFour::init(battle::ActionSkill* action, float t) {
    if (!SkillCover::init(action, t)) return false;
    std::vector<unsigned> casters{action->actor};
    casters.insert(casters.end(), action->coactors.begin(), action->coactors.end());
    // On the cover's band, left of the name's column.
    std::vector<Sprite*> shown;
    if (Sprite* band = Sprite::create(kCoverBackground)) shown.push_back(band);
    float x = -250;
    for (unsigned unitId : casters) {
        Sprite* portrait = resources()->getUnitImage(avatarOf(unitId));
        portrait->setScale(0.55f);
        portrait->setPosition({x, -10});
        shown.push_back(portrait);
        x += 120;
    }
    for (Sprite* sprite : shown) {
        sprite->setOpacity(0);
        sprite->runAction(Sequence::create(
            {DelayTime::create(t), FadeIn::create(0.3f), DelayTime::create(2.2f), FadeOut::create(0.3f)}));
        addChild(sprite);
    }
    showSkillName();
    finish();
    return true;
}

bool SkillCoverUnit::init(battle::ActionSkill* action, float t, bool mirrored) {
    if (!SkillCover::init(action, t)) return false;
    m_mirrored = mirrored;
    setPosition({});
    m_dim->removeFromParent();
    addArmature("skill_cover_unit", "ani");
    showSkillName();
    finish();
    after(getDuration() - 0.3f, [this] { hideCover(); });
    if (mirrored) setScaleX(-1);
    return true;
}

void SkillCoverUnit::showSkillName() {
    std::vector<DSprite*> column = letters(m_name, *m_color);
    float y = 164, height = 0;
    std::vector<float> places;
    for (std::size_t i = 0; i < column.size(); ++i) {
        float step =
            0.9f * kUnitLetterRest * column[i]->getContentSize().height * (i == 0 && column.size() == 2 ? 2 : 1);
        places.push_back(y);
        y -= step;
        height += step;
    }
    float lift = (height - 130) / 2;
    for (std::size_t i = 0; i < column.size(); ++i) {
        DSprite* letter = column[i];
        letter->setScale(1.2f);
        letter->setOpacity(0);
        // A mirrored cover still writes its letters the right way round.
        Node* place = Node::create();
        place->setPosition({90, places[i] + lift});
        place->setScaleX(m_mirrored ? -1 : 1);
        place->addChild(letter);
        addChild(place, 2);
        animateLetter(letter, m_t + 0.3f + 0.1f * i, kUnitLetterGrow, kUnitLetterRest);
    }
}

bool SkillCoverGundam::init(battle::ActionSkill* action, float t) {
    if (!SkillCover::init(action, t)) return false;
    m_dim->removeFromParent();
    addArmature("skill_cover_gundam", "ani");
    if (m_armature) {
        for (const char* name : {"gundam1", "gundam2", "gundam3"}) {
            if (sp::Bone* bone = m_armature->getBone(name)) {
                bone->replaceDisplayAt(resources()->getGundamImage(avatarOf(action->actor)), 0);
            }
        }
    }
    showSkillName();
    finish();
    return true;
}

void SkillCoverGundam::showSkillName() {
    std::vector<Sprite*> column;
    std::vector<float> steps;
    for (char32_t c : decodeUtf8(m_name)) {
        BitmapLabel* glyph = BitmapLabel::create(encodeUtf8(std::u32string(1, c)), "fonts/gundam.fnt");
        if (!glyph) return;  // the font's error names it
        Sprite* letter = Sprite::create();
        letter->setContentSize(glyph->getContentSize());
        glyph->setPosition(glyph->getContentSize().center());
        letter->addChild(glyph);
        letter->setCascadeOpacityEnabled(true);
        column.push_back(letter);
        steps.push_back(1.1f * glyph->getContentSize().height);
    }
    const float fit = fitting(steps, kGundamNameRoom);
    float y = kGundamNameTop.y;
    for (std::size_t i = 0; i < column.size(); ++i) {
        Sprite* letter = column[i];
        letter->setPosition({kGundamNameTop.x, y});
        letter->setScale(1.2f * fit);
        letter->setOpacity(0);
        addChild(letter, 2);
        animateLetter(letter, m_t + 0.3f + 0.1f * static_cast<float>(i), 1.2f * fit, 1.0f * fit);
        y -= steps[i] * fit;
    }
}
