#include "scenes/game/battle/UnitView.h"

#include <algorithm>
#include <cmath>

#include "armature/Animation.h"
#include "armature/Armature.h"
#include "armature/ArmatureData.h"
#include "armature/ArmatureDataManager.h"
#include "armature/Bone.h"
#include "armature/DisplayManager.h"
#include "armature/SPContainer.h"
#include "components/DMaskedSprite.h"
#include "components/DesignSize.h"
#include "components/ResourceManager.h"
#include "components/gui/DProgressBar.h"
#include "engine/action/Actions.h"
#include "engine/base/Text.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/RichLabel.h"
#include "engine/widget/Sprite.h"
#include "model/DataManager.h"
#include "model/battle/BattleEvents.h"
#include "model/battle/BattleModel.h"
#include "model/battle/BuffModel.h"
#include "model/sound/SoundModel.h"
#include "model/warrior/WarriorModel.h"
#include "model/warrior/WarriorTables.h"
#include "scenes/game/battle/EffectNodes.h"
#include "scenes/game/battle/FieldPlaces.h"
#include "scenes/game/battle/SkillArt.h"
#include "scenes/game/battle/SkillCover.h"
#include "utils/Format.h"

using namespace engine;

namespace {

constexpr float kPassage = 0.6f;  // a unit appears or vanishes this long after its effect starts
constexpr float kBarFollows = 0.3f;
constexpr Point kHpBarAt{0, -10};
constexpr const char* kHpTrack = "battle/ui/bg_hp.png";
constexpr const char* kHpFill = "battle/ui/bar_hp.png";
constexpr const char* kHpMask = "battle/ui/mask_hp.png";
constexpr const char* kBossMark = "battle/ui/bosshpmark.png";
constexpr const char* kBossHalo = "bosshalo";
// Where a floating number's movement starts it above its origin and how far it rises, the most that it grows on the
// way, for a plain number and a marked one, and the room kept below it.
constexpr float kNumberStart = 190, kNumberRise = 20, kNumberGrowth = 1.43f;
constexpr float kCritStart = 200, kCritRise = 20, kCritGrowth = 1.49f;
constexpr float kNumberGap = 18;  // above the head, clear of its sway
constexpr float kPlateGap = 4;    // between a fighter's head and its name plate
constexpr float kColumnGap = 10;  // between the columns of the field, which a number may reach into
constexpr float kEdge = 2;        // kept between a number and the window's edge
constexpr float kBeside = 40;     // the furthest that a number's middle moves aside from its fighter's
// The scale of a fighter's place at which its name plate is drawn as made, the plate's height in the plate, and the
// most that it grows as it pops up.
constexpr float kNamePlateScale = 0.9f, kNamePlateAt = 255, kNamePlatePop = 1.19f;
// The plate's backdrop as made, the room kept beside and above a name on a narrowed one, and the backdrop's rounded
// corners in its picture.
constexpr Size kNamePlate{190, 40};
constexpr Size kNamePlatePadding{5, 8};
constexpr float kNamePlateCorner = 28;
constexpr float kNameSmallest = 0.5f;  // of its size, the least that a name is set at to keep its words whole

// The first display of a bone, whether or not it shows yet.
sp::DecorativeDisplay* firstDisplay(sp::Bone* bone) {
    return dynamic_cast<sp::DecorativeDisplay*>(
        bone->getDisplayManager()->getDecorativeDisplayList()->objectAtIndex(0));
}

// A plate narrower than made: there a long name stands in lines, word by word, set smaller if need be, and the backdrop
// grows to hold them. Gives the backdrop's size.
Size fitName(RichLabel* label, const std::string& name, float room) {
    Size backdrop = kNamePlate;
    // A long name widens the plate, as far as its fighter's column allows; a narrow column narrows it.
    const float needed = label->getContentSize().width + 2 * kNamePlatePadding.width;
    backdrop.width = std::max(kNamePlate.width, needed);
    if (room > 0) backdrop.width = std::min(backdrop.width, room);
    if (needed <= backdrop.width) return backdrop;
    const float width = room - 2 * kNamePlatePadding.width, fontSize = label->getFontSize();
    // The name keeps to two lines, broken between words where its longer line is shortest, with a point to spare for
    // the rounding of its width; it is set smaller as far as that needs.
    const std::vector<std::string> words = split(name, ' ');
    auto measure = [&](std::size_t from, std::size_t to) {
        std::string line;
        for (std::size_t i = from; i < to; ++i) line += (i > from ? " " : "") + words[i];
        return RichLabel::create("[b]" + escapeMarkup(line) + "[/b]", "Arial", fontSize)->getContentSize().width;
    };
    float longer = measure(0, words.size());
    for (std::size_t at = 1; at < words.size(); ++at)
        longer = std::min(longer, std::max(measure(0, at), measure(at, words.size())));
    if (longer > width - 1) label->setFontSize(std::max(kNameSmallest, (width - 1) / longer) * fontSize);
    label->setDimensions({width, 2 * TtfLabel::lineHeightFor(fontSize)});
    label->setHorizontalAlignment(TextAlignment::kCenter);
    label->setVerticalAlignment(VerticalAlignment::kCenter);
    backdrop.height = std::max(backdrop.height, label->getContentSize().height + 2 * kNamePlatePadding.height);
    return backdrop;
}

// The movements that may end a stun.
bool isActiveAction(const std::string& name) {
    return name == UnitView::ATTACK || name == UnitView::CONJURE_BEGIN || name == UnitView::STAND;
}

}  // namespace

UnitView* UnitView::create(battle::BattleUnit* unit) {
    switch (unit->type) {
    case battle::kUnitHero: return make<UnitNormalView>(unit);
    case battle::kUnitGundam: return make<UnitGundamView>(unit);
    case battle::kUnitAssistant: return make<UnitAssistView>(unit);
    default: return nullptr;
    }
}

bool UnitView::init(battle::BattleUnit* unit) {
    if (!Node::init()) return false;
    m_unit = unit;
    return true;
}

bool UnitNormalView::init(battle::BattleUnit* unit) {
    if (!UnitView::init(unit)) return false;
    initView();
    setHp(unit->hp, 0);
    return true;
}

void UnitNormalView::readAhead(bool boss) {
    TextureCache* textures = TextureCache::shared();
    textures->preloadImages({kHpTrack, kHpFill});
    textures->preloadImages({kHpMask}, DMaskedSprite::kMaskFormat);
    if (!boss) return;
    textures->preloadImages({kBossMark});
    resources()->preloadUIAnimates({kBossHalo});
}

void UnitNormalView::initView() {
    m_hpClock = Node::create();
    addChild(m_hpClock);
    // The track is a sprite of its own, so that all tracks and all fills can each be drawn at once.
    m_hpTrack = Sprite::create(kHpTrack);
    if (!m_hpTrack) m_hpTrack = Sprite::create();
    // Named after its fighter's place, and a boss's after its rank too, so that each can be told apart.
    m_hpTrack->setName("bar " + placeWord("bar") + (m_unit->is_boss ? " " + placeWord("boss") : ""));
    m_hpBar = DProgressBar::create(Sprite::create(), DMaskedSprite::create(kHpFill, kHpMask));
    for (Node* part : {static_cast<Node*>(m_hpTrack), static_cast<Node*>(m_hpBar)}) {
        part->setPosition(kHpBarAt);
        addChild(part);
    }
    if (m_unit->is_boss) {
        m_halo = resources()->getUIAnimate(kBossHalo);
        if (m_halo) addChild(m_halo, -2);
        if (Sprite* mark = Sprite::create(kBossMark)) {
            mark->setPosition({-6, -8});
            mark->setName("mark " + placeWord("mark"));
            m_hpBar->addChild(mark, 1);
        }
    } else {
        setScale(0.8f);
    }
    m_hp = m_showHp = m_unit->hp;
    m_armature = resources()->getUnitAnimate(m_unit->getAvatarId());
    if (m_armature) {
        m_armature->getAnimation()->addObserver({this, &UnitNormalView::onMovement}, sp::START);
        m_armature->getAnimation()->addObserver({this, &UnitNormalView::onMovement}, sp::COMPLETE);
        if (isMirrored()) m_armature->setScaleX(-1);
        m_armature->setName(m_armature->getName() + " " + placeWord("figure"));
        addChild(m_armature, -1);
    }
    if (m_unit->hp == 0) {
        m_dead = true;
        if (m_armature) m_armature->getAnimation()->play(DEATH, -1, 0, true);
    } else if (m_armature) {
        m_armature->getAnimation()->play(STAND);
    }
    if (!m_unit->is_show) hideUnit();
}

std::optional<Rect> UnitNormalView::figure() {
    if (!m_armature) return std::nullopt;
    m_armature->update(0);
    Rect box = m_armature->nodeToParentTransform().apply(m_armature->getBoundingBox());
    return nodeToParentTransform().apply(box.unionWith(m_hpTrack->boundingBox()));
}

std::optional<Rect> UnitNormalView::reach() {
    std::optional<Rect> standing = figure();
    RefPtr<sp::Armature> scratch = standing ? resources()->getUnitAnimate(m_unit->getAvatarId()) : nullptr;
    if (!scratch) return standing;
    constexpr float kStep = 1.f / 20;  // fine enough for the widest pose of a movement
    Rect box = m_armature->getBoundingBox();
    sp::Animation* animation = scratch->getAnimation();
    for (int movement = 0; movement < animation->getMovementCount(); ++movement) {
        animation->playByIndex(movement, -1, 0, true);
        const float seconds = animation->getMovementSecondsByIndex(movement);
        for (float at = 0; at <= seconds + kStep; at += kStep) {
            scratch->update(at == 0 ? 0 : kStep);
            box = box.unionWith(scratch->getBoundingBox());
        }
    }
    return standing->unionWith(nodeToParentTransform().apply(m_armature->nodeToParentTransform().apply(box)));
}

void UnitNormalView::setHpLayers(Node* tracks, Node* fills) {
    if (!tracks || !fills || !getParent()) return;
    Point world = convertToWorldSpace(kHpBarAt);
    float scale = convertToWorldSpace({1, 0}).x - convertToWorldSpace({}).x;
    for (auto [part, layer] : {std::pair<Node*, Node*>{m_hpTrack, tracks}, {m_hpBar, fills}}) {
        RefPtr<Node> held = part;
        part->removeFromParent(false);
        part->setPosition(layer->convertToNodeSpace(world));
        part->setScale(scale);
        layer->addChild(part);
    }
    if (m_numberRoom && m_numLayer) {
        m_numberRoom->bars.push_back(
            m_numLayer->worldToNodeTransform().apply(tracks->nodeToWorldTransform().apply(m_hpTrack->boundingBox())));
    }
}

std::string UnitView::placeWord(const std::string& word) const {
    return fmt::format("{}{}_{}", word, isMirrored() ? 2 : 1, m_unit->position);
}

void UnitNormalView::at(float t, std::function<void()> work) {
    if (isNow(t)) return work();
    runAction(callAfter(t, {this, [work = std::move(work)](Node*) { work(); }}));
}

float UnitNormalView::playAction(const std::string& name, float t, bool loop, float scale, bool clearStun) {
    if (m_dead) return t;
    at(t, [this, name, loop, clearStun] {
        if (name == DEATH) stopAllActions();
        if (name == VERTIGO) m_vertigo = true;
        if (clearStun && isActiveAction(name)) m_vertigo = false;
        startAction(name, loop);
    });
    return t + getActionDuration(name) * scale;
}

void UnitNormalView::startAction(const std::string& name, bool loop) {
    if (name == ATTACK || name == CONJURE_BEGIN) showName();
    if (!m_armature || getActionDuration(name) <= 0) return;
    m_armature->getAnimation()->play(name, -1, -1, loop);
    models()->getSoundModel()->playUnitSound(m_unit->sid, 0, name);
}

float UnitNormalView::getActionDuration(const std::string& name) const {
    return m_armature ? m_armature->getAnimation()->getMovementSeconds(name) : 0;
}

void UnitNormalView::onMovement(sp::Armature*, const std::string& event, const std::string& movement) {
    if (event != sp::COMPLETE || movement == DEATH) return;
    sp::Animation* animation = m_armature->getAnimation();
    if (movement == CONJURE_BEGIN) {
        animation->play(CONJURE, -1, 0);
    } else if (m_vertigo) {
        animation->play(VERTIGO, -1, 0, true);
    } else {
        animation->play(STAND, -1, 1);
    }
}

void UnitNormalView::showName() {
    if (!m_name) {
        m_name = resources()->getUIAnimate("unit_name");
        if (!m_name) return;
        m_name->getAnimation()->addObserver({m_name.get(), [name = m_name.get()] { name->setVisible(false); }},
                                            sp::COMPLETE);
        warrior::WarriorBaseInfo* base = models()->getWarriorModel()->getWarriorBaseByWID(m_unit->sid);
        Color3B color = models()->getWarriorModel()->getWarriorColorByWid(m_unit->sid);
        Size window = Director::shared()->getWinSize();
        int fontSize = static_cast<int>(std::min(window.width, window.height) / 320 * 12);
        const std::string name = base ? base->getWarriorName() : "";
        RichLabel* label = RichLabel::create(
            formatText("[color=ff%02x%02x%02x][b]%s[/b][/color]", color.r, color.g, color.b, escapeMarkup(name)),
            "Arial", fontSize);
        label->enableShadow({2, -2}, {0, 0, 0, 200});
        label->setAnchorPoint({0.5f, 0.5f});
        // The plate reads the same on a fighter drawn small to make room for others, and stays over its head.
        float grown = getParent() ? std::max(1.f, kNamePlateScale / getParent()->getScale()) : 1;
        // The plate keeps within its fighter's column, even at the height of its pop, so that it never runs into the
        // neighbour's.
        const Size backdrop = fitName(label, name, m_column / (grown * getScale() * kNamePlatePop));
        if (sp::Bone* bone = m_name->getBone("name")) bone->replaceDisplayAt(label, 0);
        fitBackdrop(backdrop);
        m_plateSize = backdrop;
        m_name->setScale(grown);
        // The plate stands just over the fighter's head even at the height of its pop, below the hit-point bars of
        // the row behind.
        float head = 0;
        if (m_armature) {
            m_armature->update(0);
            head = m_armature->nodeToParentTransform().apply(m_armature->getBoundingBox()).maxY();
        }
        m_name->setPositionY(head + kPlateGap + backdrop.height / 2 * kNamePlatePop * grown - kNamePlateAt * grown);
        m_nameWidth = label->getContentSize().width * grown;
        m_nameHeight = label->getContentSize().height * grown;
        addChild(m_name, 3);
        keepNameOnScreen();
        keepNameUnderBars();
    }
    keepNameOnScreen();
    m_name->setVisible(true);
    m_name->getAnimation()->playByIndex(0, -1, 0, true);
    if (m_numberRoom && m_numLayer) {
        // The plate grows in: it is kept clear at the height of its pop, with a margin round it.
        constexpr float kMargin = 8;
        const Rect plate = plateArea();
        const Rect kept{{plate.minX() - kMargin, plate.minY() - kMargin},
                        {plate.size.width + 2 * kMargin, plate.size.height + 2 * kMargin}};
        m_numberRoom->showPlate(m_name, m_numLayer->worldToNodeTransform().apply(nodeToWorldTransform().apply(kept)));
    }
}

// The plate at the height of its pop, its backdrop and its name, in the view.
Rect UnitNormalView::plateArea() const {
    const float grown = m_name->getScaleY();
    const Point middle = m_name->getPosition() + Point{0, kNamePlateAt * grown};
    const float width = std::max(m_plateSize.width * grown, m_nameWidth) * kNamePlatePop,
                height = std::max(m_plateSize.height * grown, m_nameHeight) * kNamePlatePop;
    return {{middle.x - width / 2, middle.y - height / 2}, {width, height}};
}

// Where the hit-point bar of the row behind stands lower than the plate's top, at the feet of a fighter drawn at its
// full size, the plate stands lower, over the top of its own fighter.
void UnitNormalView::keepNameUnderBars() {
    if (!m_numberRoom || !m_numLayer) return;
    const Rect plate = plateArea();
    const AffineTransform toView = m_numLayer->nodeToWorldTransform().then(worldToNodeTransform());
    float lower = 0;
    for (const Rect& each : m_numberRoom->bars) {
        const Rect bar = toView.apply(each);
        if (bar.minY() <= plate.minY() || bar.maxX() <= plate.minX() || bar.minX() >= plate.maxX()) continue;
        lower = std::max(lower, plate.maxY() - (bar.minY() - kPlateGap));
    }
    m_name->setPositionY(m_name->getPositionY() - lower);
}

// The plate's backdrop, stretched to that size with its corners kept.
void UnitNormalView::fitBackdrop(Size size) {
    sp::Bone* bone = m_name->getBone("plate");
    sp::DecorativeDisplay* display = bone ? firstDisplay(bone) : nullptr;
    auto* made = display ? dynamic_cast<Sprite*>(display->getDisplay()) : nullptr;
    const sp::TextureData* texture = display ? display->getTextureData() : nullptr;
    if (!made || !texture || size == kNamePlate) return;
    NineSlice* backdrop = NineSlice::createWithSpriteFrame(made->displayFrame());
    if (!backdrop) return;
    backdrop->setInsets({kNamePlateCorner, kNamePlateCorner, kNamePlateCorner, kNamePlateCorner});
    // The picture's margin round the plate, for its shadow, stays as it is, and so the plate's middle stays on the
    // bone's pivot.
    const Size picture = backdrop->getOriginalSize();
    backdrop->setContentSize(
        {picture.width + size.width - kNamePlate.width, picture.height + size.height - kNamePlate.height});
    backdrop->setPosition(picture.center() - Point{texture->pivotX, texture->height - texture->pivotY});
    bone->replaceDisplayAt(sp::SPContainer::around(backdrop), 0);
}

// A long name over a fighter at the edge of the field slides in so that it is read whole, even at the height of the
// pop with which it shows.
void UnitNormalView::keepNameOnScreen() {
    constexpr float kMargin = 4;
    const Point origin = convertToWorldSpace({});
    const float half = std::abs(convertToWorldSpace({m_nameWidth, 0}).x - origin.x) / 2 * kNamePlatePop + kMargin;
    // The field lies in the middle of a window wider than the design, which the game's border frames.
    float left = 0, right = Director::shared()->getWinSize().width;
    if (m_numLayer) {
        left = m_numLayer->convertToWorldSpace({}).x;
        right = m_numLayer->convertToWorldSpace({kDesignSize.width, 0}).x;
    }
    const float inside = half * 2 < right - left ? std::clamp(origin.x, left + half, right - half) : (left + right) / 2;
    m_name->setPositionX(convertToNodeSpace({inside, origin.y}).x);
}

void UnitNormalView::setHp(long long hp, float t) {
    unsigned clamped = static_cast<unsigned>(std::clamp<long long>(hp, 0, m_unit->max_hp));
    m_hp = clamped;
    if (isNow(t)) return showHp(clamped);
    m_hpClock->runAction(callAfter(t, {this, [this, clamped](Node*) { showHp(clamped); }}));
}

void UnitNormalView::showHp(unsigned hp) {
    m_showHp = hp;
    m_hpBar->setPercent(m_unit->max_hp ? static_cast<float>(hp) / m_unit->max_hp : 0, kBarFollows);
    postNotification(kHpChanged);
}

void UnitNormalView::settle(long long hp, bool shown) {
    m_hpClock->stopAllActions();
    stopAllActions();
    std::vector<Node*> covers;
    for (Node* child : getChildren()) {
        if (dynamic_cast<SkillCover*>(child)) covers.push_back(child);
    }
    for (Node* cover : covers) cover->removeFromParent();
    // The name plate of an attack cut short goes, as it does once the attack has played.
    if (m_name) m_name->setVisible(false);
    m_hp = static_cast<unsigned>(std::clamp<long long>(hp, 0, m_unit->max_hp));
    showHp(m_hp);
    shown ? showUnit() : hideUnit();
    if (m_hp > 0) return;
    // A fatal blow still to land was marked dead when it was dealt, and its fall was stopped with the view's actions.
    m_dead = true;
    if (m_armature && m_armature->getAnimation()->getCurrentMovementName() != DEATH)
        m_armature->getAnimation()->play(DEATH, -1, 0, true);
}

void UnitNormalView::playNum(battle::Result* result, float t) {
    if (m_dead) return;
    RefPtr<battle::Result> held = result;
    at(t, [this, held] {
        Node* number = createFloatingNumber(held, !isMirrored());
        if (!number) return;
        if (!m_numLayer || !getParent()) return addChild(number, 4);
        number->setScaleX(number->getScaleX() * getScale());
        number->setScaleY(number->getScaleY() * getScale());
        placeNumber(number);
        // Named after its fighter's place, so that it can be told whose it is.
        number->setName(number->getName() + " number " + placeWord("number"));
        m_numLayer->addChild(number);
    });
}

// A number rises from just above its own fighter's head, in the nearest place clear of faces, hit-point bars and other
// numbers.
void UnitNormalView::placeNumber(Node* number) {
    auto* armature = dynamic_cast<sp::Armature*>(number);
    if (!armature || !m_numberRoom) return number->setPosition(m_numLayer->convertToNodeSpace(convertToWorldSpace({})));
    sp::Bone* bone = armature->getBone("num");
    sp::DecorativeDisplay* shown = bone ? firstDisplay(bone) : nullptr;
    Node* content = shown ? shown->getDisplay() : nullptr;
    if (auto* steady = dynamic_cast<SteadyNumber*>(content)) content = steady->getContent();
    if (!content) return number->setPosition(m_numLayer->convertToNodeSpace(convertToWorldSpace({})));
    const bool crit = armature->getName() == "crit";
    float grown = getScale() * std::abs(content->getScaleY()) * (crit ? kCritGrowth : kNumberGrowth);
    // A marked number's digits stand taller than its mark, about the same middle.
    float tallest = content->getContentSize().height;
    for (Node* part : content->getChildren()) tallest = std::max(tallest, part->boundingBox().size.height);
    float width = content->getContentSize().width * grown, height = tallest * grown;
    float scale = getScale();
    Point from = m_numLayer->convertToNodeSpace(getParent()->convertToWorldSpace({getPositionX(), m_numbersFrom}));
    Rect box({from.x - width / 2, from.y + kNumberGap}, {width, height});
    // The number layer lies over the whole field, which the layout draws in design points; a number keeps above its
    // own fighter, within its column, and a little inside the window.
    const float half =
        std::max(width, std::min(m_column * getParent()->getScale() + kColumnGap, width + 2 * kBeside)) / 2;
    const float slide =
        std::max(0.f, kEdge - (from.x - half)) - std::max(0.f, from.x + half - (kDesignSize.width - kEdge));
    const Point bar =
        m_numLayer->convertToNodeSpace(m_hpTrack->convertToWorldSpace({0, m_hpTrack->getContentSize().height}));
    box.origin = m_numberRoom->place(box, (crit ? kCritRise : kNumberRise) * scale, from.x - half + slide,
                                     from.x + half + slide, bar.y);
    number->setPosition({box.center().x, box.center().y - (crit ? kCritStart : kNumberStart) * scale});
    m_numberRoom->rising.push_back({armature, box, (crit ? kCritRise : kNumberRise) * scale});
}

float UnitNormalView::playUnitEffect(battle::ResultDamage* result, float t) {
    if (m_dead) return t;
    UnitEffect* effect = UnitEffect::create(result, t);
    if (!effect) return t;
    if (isMirrored()) effect->setScaleX(-1);
    addChild(effect, 1);
    return effect->getDuration();
}

float UnitNormalView::playUnitEffect(battle::Skill* presentation, float t) {
    if (m_dead || !getParent()) return t;
    SkillUnitEffect* effect = SkillUnitEffect::create(presentation, t);
    if (!effect) return t;
    if (!isMirrored()) effect->setScaleX(-1);
    effect->setPosition(getPosition());
    effect->setScaleX(effect->getScaleX() * getScale());
    effect->setScaleY(getScale());
    getParent()->addChild(effect, getZOrder() + (presentation->unit_effect_layer == 0 ? 1 : -1));
    return effect->getDuration();
}

float UnitNormalView::playBuffAction(unsigned buffId, float t) {
    if (m_dead || buffId == 0) return t;
    BuffEffect* effect = BuffEffect::create(buffId, "buff", t);
    if (!effect) return t;
    addChild(effect, 2);
    return effect->getDuration();
}

float UnitNormalView::playAddBuff(unsigned buffId, float t) {
    if (m_dead) return t;
    if (buff::isStun(buffId)) {
        playAction(VERTIGO, t, false, 1, false);
        return t;
    }
    buff::Buff* buff = models()->getBuffModel()->getBuff(buffId);
    if (buffId != 0 && buff) {
        if (BuffEffect* effect = BuffEffect::create(buffId, "buff", t)) addChild(effect, 2);
    }
    return t + (buff ? buff->getDuration() : 0);
}

float UnitNormalView::playRemoveBuff(unsigned buffId, float t) {
    if (!m_dead && buff::isStun(buffId) && m_vertigo) playAction(STAND, t);
    return t;
}

float UnitNormalView::playSkillCover(battle::ActionSkill* action, float t) {
    SkillCoverUnit* cover = SkillCoverUnit::create(action, t, isMirrored());
    if (!cover) return t;
    addChild(cover, 5);
    return cover->getDuration();
}

float UnitNormalView::playPassage(bool show, float t) {
    at(t, [this, show] {
        const char* name = show ? "unit_show" : "unit_hide";
        sp::ArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(
            show ? "battle/skill/common/unit_show.png" : "battle/skill/common/unit_hide.png", name);
        if (sp::Armature* passage = sp::Armature::create(name, "ani")) {
            passage->getAnimation()->addObserver({passage, [passage] { passage->removeFromParent(); }}, sp::COMPLETE);
            passage->getAnimation()->playByIndex(0, -1, 0, true);
            if (isMirrored()) passage->setScaleX(-1);
            addChild(passage, 2);
        }
        runAction(callAfter(kPassage, {this, [this, show](Node*) { show ? showUnit() : hideUnit(); }}));
    });
    return t + kPassage;
}

void UnitNormalView::setUnitVisible(bool visible) {
    if (m_armature) m_armature->setVisible(visible);
    m_hpTrack->setVisible(visible);
    m_hpBar->setVisible(visible);
    if (m_halo) m_halo->setVisible(visible);
}
