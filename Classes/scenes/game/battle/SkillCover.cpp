#include "scenes/game/battle/SkillCover.h"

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
// Where the first letter of a full-screen cover stands, on the screen, and the room that its name has below it and
// around it: down to the lower part of the cover's band, and sideways within the screen.
constexpr Point kNameTop{500, 700};
constexpr Size kNameRoom{280, 500};
// The two-caster cover writes its name on the upper of its two bands, the four-caster one on its only band.
constexpr Size kTwoCasterRoom{280, 236};
constexpr Point kFourCasterNameTop{500, 580};
constexpr Size kFourCasterRoom{280, 256};
// The letters of a full-screen cover rest at twice their size.
constexpr float kLetterGrow = 2.2f, kLetterRest = 2.0f;
// A caster's own cover writes its letters at their own size, and a little larger as they come, on a narrow panel.
constexpr float kUnitLetterGrow = 1.3f, kUnitLetterRest = 1.0f;
constexpr Point kUnitNameTop{90, 164};
constexpr Size kUnitNameRoom{48, 230};
// A gundam's name stands within its band.
constexpr Point kGundamNameTop{220, 130};
constexpr Size kGundamNameRoom{200, 260};
constexpr char32_t kBlank = U' ';
// A letter's picture leaves this much room around the letter, in all; the letters of a line stand closer by it.
constexpr float kLetterMargin = 8;

// The letters of a name, each as a sprite shaded from the top colour to the bottom one, with its size at rest; a letter
// without a picture is left out.
void addLetters(const std::string& name, const skill::SkillColorConfig& colors, float spacing, float rest,
                std::vector<Sprite*>& sprites, std::vector<NameLetter>& sizes) {
    for (char32_t letter : decodeUtf8(name)) {
        if (DSprite* sprite = SkillFont::createWithSkillName(char16_t(letter))) {
            sprite->setColor(colors.top, colors.bottom);
            sprites.push_back(sprite);
            Size size = sprite->getContentSize();
            const bool blank = letter == kBlank;
            const float width = blank ? size.width : std::max(size.width - kLetterMargin, size.width / 2);
            sizes.push_back({spacing * size.height, rest * width, blank, isUprightLetter(letter)});
        }
    }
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
    m_nameTop = kNameTop;
    m_nameRoom = kNameRoom;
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

void SkillCover::showSkillName() {
    std::vector<Sprite*> letters;
    std::vector<NameLetter> sizes;
    addLetters(m_name, *m_color, 2, kLetterRest, letters, sizes);
    writeName(letters, sizes, m_nameTop - kDesignSize.center(), m_nameRoom, kLetterGrow, kLetterRest);
}

NameColumns SkillCover::writeName(const std::vector<Sprite*>& letters, const std::vector<NameLetter>& sizes, Point top,
                                  Size room, float grow, float rest) {
    NameColumns columns = arrangeName(sizes, room);
    m_letters = Node::create();
    m_letters->setName("letters");
    addChild(m_letters, 2);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (!columns.places[i]) continue;
        Sprite* letter = letters[i];
        letter->setPosition(top + *columns.places[i]);
        letter->setScale(1.2f * columns.fit);
        letter->setOpacity(0);
        m_letters->addChild(letter);
        animateLetter(letter, m_t + 0.3f + 0.1f * static_cast<float>(i), grow * columns.fit, rest * columns.fit);
    }
    return columns;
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
    m_nameRoom = kTwoCasterRoom;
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
    m_nameTop = kFourCasterNameTop;
    m_nameRoom = kFourCasterRoom;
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
    std::vector<Sprite*> letters;
    std::vector<NameLetter> sizes;
    addLetters(m_name, *m_color, 0.9f * kUnitLetterRest, kUnitLetterRest, letters, sizes);
    // A two-letter name spaces its first letter twice as far.
    if (sizes.size() == 2) sizes[0].step *= 2;
    NameColumns columns = writeName(letters, sizes, kUnitNameTop, kUnitNameRoom, kUnitLetterGrow, kUnitLetterRest);
    // The name stands in the middle of its panel. A mirrored cover flips it back about its first column, so that it
    // reads the right way round and from the left.
    m_letters->setPosition({m_mirrored ? 2 * kUnitNameTop.x : 0, (columns.height - 130) / 2});
    m_letters->setScaleX(m_mirrored ? -1 : 1);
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
    std::vector<Sprite*> letters;
    std::vector<NameLetter> sizes;
    for (char32_t c : decodeUtf8(m_name)) {
        BitmapLabel* glyph = BitmapLabel::create(encodeUtf8(std::u32string(1, c)), "fonts/gundam.fnt");
        if (!glyph) return;  // the font's error names it
        Sprite* letter = Sprite::create();
        letter->setContentSize(glyph->getContentSize());
        glyph->setPosition(glyph->getContentSize().center());
        letter->addChild(glyph);
        letter->setCascadeOpacityEnabled(true);
        letters.push_back(letter);
        sizes.push_back(
            {1.1f * glyph->getContentSize().height, glyph->getContentSize().width, c == kBlank, isUprightLetter(c)});
    }
    writeName(letters, sizes, kGundamNameTop, kGundamNameRoom, 1.2f, 1.0f);
}
