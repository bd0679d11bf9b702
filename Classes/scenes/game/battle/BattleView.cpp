/*
 * Builds the stage of the current battle and shows on it what the battle scene asks for. init
 * fetches the battle, loads the layout, then fills in scene, names and units, in that order,
 * because each step uses what the earlier ones set up. The skill methods add their visuals to a
 * layer and return a duration, or the time they were given when there is nothing to show. Hp
 * events from the unit views drive both power bars, while skip and dialogue taps go on to the
 * delegate. reset jumps to the state in which the record ends.
 */
#include "scenes/game/battle/BattleView.h"

#include <algorithm>

#include "armature/Animation.h"
#include "armature/Armature.h"
#include "components/DEffectLayer.h"
#include "components/DesignSize.h"
#include "components/ResourceManager.h"
#include "components/gui/DProgressBar.h"
#include "engine/action/Actions.h"
#include "engine/scene/LayerColor.h"
#include "engine/widget/ClippingNode.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/RichLabel.h"
#include "engine/widget/TtfLabel.h"
#include "model/DataManager.h"
#include "model/battle/BattleEvents.h"
#include "model/friends/FriendsModel.h"
#include "model/guildboss/GuildBossModel.h"
#include "model/gundam/GundamModel.h"
#include "model/gundam/GundamTables.h"
#include "model/pve/PveModel.h"
#include "model/setting/SettingModel.h"
#include "model/warrior/WarriorModel.h"
#include "model/warrior/WarriorTables.h"
#include "model/weekly/WeeklyModel.h"
#include "scenes/game/battle/BattleOutcome.h"
#include "scenes/game/battle/EffectNodes.h"
#include "scenes/game/battle/SkillCover.h"
#include "scenes/game/battle/UnitView.h"
#include "scenes/game/common/gui/StoryTalk.h"

using namespace engine;

namespace {

// Seconds the bars and their smoke take to follow an hp change.
constexpr float kPowerFollows = 0.3f;

// Rounds down per unit, so 101 hp at a factor of 0.5 counts 50. The totals and the current values
// both come from here, so a side whose views all show full hp gets a ratio of exactly 1.
std::uint64_t power(unsigned hp, float factor) { return static_cast<std::uint64_t>(static_cast<float>(hp) * factor); }

}  // namespace

bool BattleView::init() {
    if (!DLayer::init()) return false;
    m_battle = models()->getBattleModel()->getBattleInfo();
    if (!m_battle) {
        logError("the battle stage has no battle to show");
        return false;
    }
    if (!addLayout(kLayout)) return false;
    initBattleInfo();
    initUnits();
    m_effectLayer = DEffectLayer::create();
    m_pEffectLayerContainer->addChild(m_effectLayer);
    return true;
}

void BattleView::bind(LayoutBinder& layout) {
    layout.member("m_PowerLeft", m_PowerLeft);
    layout.member("m_PowerRight", m_PowerRight);
    layout.member("m_EffectNodeLeft", m_EffectNodeLeft);
    layout.member("m_EffectNodeRight", m_EffectNodeRight);
    layout.member("m_pNameLeft", m_pNameLeft);
    layout.member("m_pNameRight", m_pNameRight);
    layout.member("m_pSceneName", m_pSceneName);
    layout.member("m_pSceneNode", m_pSceneNode);
    layout.member("m_pBg", m_pBg);
    layout.member("m_px", m_px);
    layout.member("m_p1xLabel", m_p1xLabel);
    layout.member("m_p2xLabel", m_p2xLabel);
    layout.member("m_p3xLabel", m_p3xLabel);
    layout.member("m_pSkipBtn", m_pSkipBtn);
    layout.member("m_pDialogContainer", m_pDialogContainer);
    layout.member("m_pSkillCoverContainer", m_pSkillCoverContainer);
    layout.member("m_pEffectLayerContainer", m_pEffectLayerContainer);
    layout.member("m_pSceneEffectContainer", m_pSceneEffectContainer);
    layout.member("m_pSkillUpContainer", m_pSkillUpContainer);
    layout.member("m_pSkillBottomContainer", m_pSkillBottomContainer);
    layout.member("m_pNumLayer", m_pNumLayer);
    layout.member("m_pHpTracks", m_pHpTracks);
    layout.member("m_pHpFills", m_pHpFills);
    layout.member("m_pGundamLeft", m_pGundamLeft);
    layout.member("m_pGundamRight", m_pGundamRight);
    layout.member("m_pGundamContainerLeft", m_pGundamContainerLeft);
    layout.member("m_pGundamContainerRight", m_pGundamContainerRight);
    layout.member("m_pGundamBorderLeft", m_pGundamBorderLeft);
    layout.member("m_pGundamBorderRight", m_pGundamBorderRight);
    // The layout names count forces and positions from 1, so m_pUnitContainer2_9 lands in
    // m_unitHolders[1][9] and index 0 of each side is not filled. The members are optional: a
    // position the layout leaves out has a null holder, which initUnits tests for.
    for (int force = 1; force <= 2; ++force) {
        for (int position = 1; position < 10; ++position) {
            layout.optionalMember(fmt::format("m_pUnitContainer{}_{}", force, position),
                                  m_unitHolders[force - 1][position]);
        }
    }
    layout.menu("toggleSpeed", &BattleView::toggleSpeed);
    layout.menu("skipBattle", &BattleView::skipBattle);
}

// Returns 0 for an unknown scene. A scene with a weeklyWeatherId takes the weekly effect if that
// is above 0 and its own effectId otherwise: with an effectId of 4, a weekly result of 7 gives 7
// and one of 0 gives 4. Guild weather is used only without a weeklyWeatherId, and then it replaces
// the effectId.
unsigned BattleView::weatherOf(unsigned sceneId) {
    battle::SceneInfo* scene = models()->getBattleModel()->getSceneInfo(sceneId);
    if (!scene) return 0;
    // Kept signed until it is tested, since a negative result cast to unsigned would become a huge
    // effect id.
    int weekly = scene->weeklyWeatherId ? models()->getWeeklyModel()->getWeatherEffect(scene->weeklyWeatherId) : 0;
    unsigned effect = weekly > 0 ? static_cast<unsigned>(weekly) : scene->effectId;
    if (!scene->weeklyWeatherId && scene->useGuildWeather)
        effect = models()->getGuildBossModel()->getGuildExploreWeatherEffect();
    return effect;
}

void BattleView::initBattleInfo() {
    m_pBg->addChild(resources()->getSceneIcon(m_battle->scene));
    if (unsigned effect = weatherOf(m_battle->scene)) {
        if (sp::Armature* weather = resources()->getEffect(effect)) {
            weather->setPosition(kDesignSize.center());
            m_pSceneEffectContainer->addChild(weather);
        }
    }
    updateSpeedUp();

    // A map of 0, or one without map info, leaves the stage null. That hides the scene name and
    // also changes how a nameless opponent is called below.
    pve::MapInfo* stage = m_battle->map ? models()->getPveModel()->getMapInfo(m_battle->map) : nullptr;
    m_pSceneNode->setVisible(stage != nullptr);
    if (stage) {
        if (!m_sceneName) m_sceneName = RichLabel::replacing(dynamic_cast<TtfLabel*>(m_pSceneName.get()));
        m_sceneName->setString(stage->name);
    }

    battle::BattleForce* left = m_battle->getForce(battle::kForcePlayer);
    battle::BattleForce* right = m_battle->getForce(battle::kForceOpponent);
    m_pNameLeft->setString(left ? left->name : "");
    std::string rightName = right ? right->name : "";
    // An opponent without a name takes that of the stage's warrior, or of the stage itself if the
    // warrior is unknown. Without a stage the name comes from the friends model. With no opposing
    // force at all the label stays empty.
    if (right && rightName.empty() && stage) {
        warrior::WarriorBaseInfo* speaker = models()->getWarriorModel()->getWarriorBaseByWID(stage->warriorId);
        rightName = speaker ? speaker->getWarriorName() : stage->name;
    } else if (right && rightName.empty()) {
        rightName = models()->getFriendsModel()->getBattleName();
    }
    m_pNameRight->setString(rightName);

    // The smoke has to exist before initUnits runs, because the doUpdatePower call there puts it
    // in place and passes over a side that has none.
    addSmoke(m_EffectNodeLeft, m_PowerLeft, 0);
    addSmoke(m_EffectNodeRight, m_PowerRight, 1);
}

// The stencil reaches from minus the bar's width to 0, and 100 up and down, so with a bar 300 wide
// the smoke shows only between x -300 and 0. doUpdatePower moves the smoke to the left inside this
// fixed window as the side loses power.
void BattleView::addSmoke(Node* holder, DProgressBar* bar, int side) {
    Size size = bar->getContentSize();
    auto* stencil = LayerColor::create({255, 255, 255, 255}, size.width, 200);
    stencil->setPosition({-size.width, -100});
    ClippingNode* clip = ClippingNode::create(stencil);
    if (sp::Armature* smoke = resources()->getUIAnimate("bloodSmoke")) {
        clip->addChild(smoke);
        m_smoke[side] = smoke;
    }
    holder->addChild(clip);
    holder->setVisible(true);
}

void BattleView::initUnits() {
    m_units = DictionaryOf<UnitView>();
    m_totalPower = {};
    m_hasGundam = {};
    for (battle::BattleUnit* unit : m_battle->units) {
        // A unit without a force counts for the player's side. doUpdatePower sorts units by the
        // same rule, and the two must agree, or a side's current power would be measured against
        // the wrong total.
        int side = unit->force && unit->force->id == battle::kForceOpponent ? 1 : 0;
        m_totalPower[side] += power(unit->max_hp, unit->fight_factor);
        if (unit->type == battle::kUnitGundam) placeGundam(unit);
        UnitView* view = UnitView::create(unit);
        if (!view) continue;
        view->setNumLayer(m_pNumLayer);
        observe(view, kHpChanged, &BattleView::updatePower);
        m_units.set(unit->id, view);
        // Holders exist for positions below 10 at most. A view without one is not added to the
        // stage here, but it stays in m_units, so getUnit finds it and its hp counts towards the
        // power.
        if (unit->position < 10 && m_unitHolders[side][unit->position])
            m_unitHolders[side][unit->position]->addChild(view);
    }
    // Set before marksAtTheTop is called, which leaves out a golem border whose parent is hidden.
    m_pGundamLeft->setVisible(m_hasGundam[0]);
    m_pGundamRight->setVisible(m_hasGundam[1]);
    auto room = std::make_shared<NumberRoom>();
    room->marks = marksAtTheTop();
    arrangeField(m_unitHolders, room, m_pNumLayer);
    for (UnitView* view : m_units) view->setHpLayers(m_pHpTracks, m_pHpFills);
    // Runs last because it sums the hp of the views now in m_units. The duration of 0 places bars
    // and smoke at once instead of moving them there.
    doUpdatePower(0);
}

// The sides' names and power bars, and their golems when they show, in the number layer with a margin round each.
std::vector<Rect> BattleView::marksAtTheTop() const {
    constexpr float kMargin = 6;
    std::vector<Rect> marks;
    auto add = [&](Node* node, Rect box) {
        // The box goes from the node's own space through world space into that of the number
        // layer, so marks from different parents can be compared.
        Rect seen = m_pNumLayer->worldToNodeTransform().apply(node->nodeToWorldTransform().apply(box));
        // The margin applies on both sides: a box at (100, 50) of 80 by 20 becomes one at (94, 44)
        // of 92 by 32.
        marks.push_back({{seen.minX() - kMargin, seen.minY() - kMargin},
                         {seen.size.width + 2 * kMargin, seen.size.height + 2 * kMargin}});
    };
    for (Node* node : std::initializer_list<Node*>{m_pNameLeft, m_pNameRight, m_PowerLeft, m_PowerRight}) {
        if (node) add(node, {{}, node->getContentSize()});
    }
    for (Node* golem : std::initializer_list<Node*>{m_pGundamBorderLeft, m_pGundamBorderRight}) {
        if (golem && golem->getParent()->isVisible()) add(golem, {{}, golem->getContentSize()});
    }
    return marks;
}

void BattleView::placeGundam(battle::BattleUnit* unit) {
    gundam::GundamBaseInfo* base = models()->getGundamModel()->getGundamBaseInfoByConfigId(unit->sid);
    // Returning here leaves m_hasGundam untouched, so a side without another golem on show has its
    // panel hidden by initUnits.
    if (!base || !base->getShowInFighting()) return;
    bool right = unit->force && unit->force->id == battle::kForceOpponent;
    Node* holder = right ? m_pGundamContainerRight : m_pGundamContainerLeft;
    // If a side has several golems to show, the last one in the unit list replaces the pictures of
    // those before it.
    holder->removeAllChildren();
    holder->addChild(resources()->getGundamIconForBattleView(unit->getAvatarId()));
    if (base->getGradeInfo())
        (right ? m_pGundamBorderRight : m_pGundamBorderLeft)->setColor(base->getGradeInfo()->getColor());
    m_hasGundam[right ? 1 : 0] = true;
}

UnitView* BattleView::getUnit(unsigned id) const { return m_units.at(id); }

void BattleView::playEffect(DEffectNode* effect) { m_effectLayer->addNode(effect, false); }

// Layer 0 is the upper container and every other number the bottom one, for a skill's view and its
// effect alike.
Node* BattleView::skillLayer(unsigned layer) const {
    return layer == 0 ? m_pSkillUpContainer : m_pSkillBottomContainer;
}

float BattleView::playSkill(battle::ActionSkill* action, float t) {
    battle::Skill* presentation = models()->getBattleModel()->getSkill(action->skill_id);
    SkillView* view = presentation ? SkillView::create(action->skill_id, t) : nullptr;
    if (!view) return t;
    battle::BattleUnit* actor = m_battle->getUnit(action->actor);
    // The visuals are drawn for the player's side and mirrored for the rest, which includes an
    // actor or a force that cannot be found.
    if (!actor || !actor->force || actor->force->id != battle::kForcePlayer) view->setScaleX(-1);
    view->setPosition(kDesignSize.center());
    skillLayer(presentation->skill_layer)->addChild(view);
    return view->getDuration();
}

float BattleView::playSkillEffect(battle::ActionSkill* action, float t) {
    battle::Skill* presentation = models()->getBattleModel()->getSkill(action->skill_id);
    SkillEffect* effect = presentation ? SkillEffect::create(action->skill_id, t) : nullptr;
    if (!effect) return t;
    battle::BattleUnit* actor = m_battle->getUnit(action->actor);
    if (!actor || !actor->force || actor->force->id != battle::kForcePlayer) effect->setScaleX(-1);
    // Effect types above 2 keep the position they were created with.
    if (presentation->effect_type <= 2) effect->setPosition(kDesignSize.center());
    skillLayer(presentation->effect_layer)->addChild(effect);
    return effect->getDuration();
}

float BattleView::playSkillCover(battle::ActionSkill* action, float t) {
    SkillCover* cover = SkillCover::create(action, t);
    if (!cover) return t;
    m_pSkillCoverContainer->addChild(cover);
    return cover->getDuration();
}

float BattleView::playSkillCoverGundam(battle::ActionSkill* action, float t) {
    SkillCoverGundam* cover = SkillCoverGundam::create(action, t);
    if (!cover) return t;
    m_pSkillCoverContainer->addChild(cover);
    return cover->getDuration();
}

// The box is built for the first line and reused for the following ones until hideDialog drops it.
// If its layout cannot be read, the line is not shown and the next call tries again.
void BattleView::playDialog(battle::BattleDialogInfo* line) {
    if (!m_talk) {
        m_talk = readLayout<StoryTalk>("ui/ccb/common/storyTalk");
        if (!m_talk) return;
        m_talk->getNextDialogButton()->setCallback({this, &BattleView::nextDialog});
        m_pDialogContainer->addChild(m_talk);
    }
    m_talk->showInfo(line);
}

void BattleView::hideDialog() {
    if (m_talk) m_talk->removeFromParent();
    // Without this, playDialog would go on writing into a box that is no longer on the stage
    // instead of building a new one.
    m_talk.reset();
}

bool BattleView::dTouchBegan(Touch* touch, bool* stop) {
    // A local flag tells what the base class reports for this touch apart from what the caller's
    // flag already held, and the caller's flag, which may be null, is only ever raised. The talk
    // gets the tap only when nothing else took or stopped it, so buttons keep working while a line
    // is on show.
    bool claimedBelow = false;
    const bool claimed = DLayer::dTouchBegan(touch, &claimedBelow);
    if (claimedBelow && stop) *stop = true;
    m_tapOnTalk = !claimed && !claimedBelow && m_talk && m_talk->isVisibleInTree();
    return claimed || m_tapOnTalk;
}

void BattleView::dTouchEnded(Touch* touch) {
    DLayer::dTouchEnded(touch);
    // The flag is cleared before the call, so one tap asks for one line at most, even if the
    // delegate removes the talk meanwhile.
    if (std::exchange(m_tapOnTalk, false)) nextDialog();
}

void BattleView::dTouchCancelled(Touch* touch) {
    m_tapOnTalk = false;
    DLayer::dTouchCancelled(touch);
}

void BattleView::nextDialog() {
    if (m_delegate) m_delegate->playNextDialog();
}

void BattleView::skipBattle() {
    if (m_delegate) m_delegate->skipBattle();
}

void BattleView::createSkipButton(bool enabled) {
    auto* button = dynamic_cast<MenuItemSprite*>(m_pSkipBtn.get());
    if (!button) return;
    // A battle that must be fought to the end takes the tap to say so.
    button->setReady(enabled);
    for (Node* image : {button->getNormalImage(), button->getSelectedImage()}) {
        if (!image) continue;
        enabled ? image->setShaderProgram(nullptr) : image->setShader("shader_gray");
    }
}

// The setting changes first and updateSpeedUp reads it back, so the labels and the actual speed
// both follow the stored value.
void BattleView::toggleSpeed() {
    models()->getSettingModel()->speedUp();
    updateSpeedUp();
}

void BattleView::updateSpeedUp() {
    SettingModel* settings = models()->getSettingModel();
    int status = settings->getBattleSpeedStatus();
    m_p1xLabel->setVisible(status == 0);
    m_p2xLabel->setVisible(status == 1);
    m_p3xLabel->setVisible(status == 2);
    // This affects everything the main scheduler times, not just this view. initBattleInfo also
    // gets here, so a battle starts at the speed already set.
    Scheduler::main()->setTimeScale(settings->getBattleSpeed());
}

// Runs on the kHpChanged of any unit view and sums all units afresh, so no running total can
// drift.
void BattleView::updatePower() { doUpdatePower(kPowerFollows); }

void BattleView::doUpdatePower(float duration) {
    std::array<std::uint64_t, 2> current{};
    for (UnitView* view : m_units) {
        battle::BattleUnit* unit = view->getUnitInfo();
        // Uses the hp that the view shows, which keeps the bar in step with the replay.
        current[unit->force && unit->force->id == battle::kForceOpponent ? 1 : 0] +=
            power(view->getShowHp(), unit->fight_factor);
    }
    std::array<Node*, 2> holders{m_EffectNodeLeft, m_EffectNodeRight};
    std::array<DProgressBar*, 2> bars{m_PowerLeft, m_PowerRight};
    for (int side = 0; side < 2; ++side) {
        // A side without power shows an empty bar.
        float ratio = m_totalPower[side] ? static_cast<float>(current[side]) / m_totalPower[side] : 0;
        // The smoke's offset is computed from the ratio too, so the limits also keep it from
        // moving past either end.
        ratio = std::clamp(ratio, 0.f, 1.f);
        bars[side]->setPercent(ratio, duration);
        if (!m_smoke[side]) continue;
        // Full power puts the smoke at x 0. At a ratio of 0.25 with a holder 400 wide it stands at
        // -300.
        Point to{-(1 - ratio) * holders[side]->getContentSize().width, 0};
        // An earlier move may still be running and would pull the smoke towards an outdated place.
        m_smoke[side]->stopAllActions();
        duration > 0 ? static_cast<void>(m_smoke[side]->runAction(MoveTo::create(duration, to)))
                     : m_smoke[side]->setPosition(to);
    }
}

// The final state is computed from the battle's record, not from what the views show at the
// moment, so actions not yet played are included. A unit whose view could not be made is passed
// over.
void BattleView::reset() {
    m_pSkillCoverContainer->removeAllChildren();
    for (const battle::UnitOutcome& outcome : battle::outcomeOf(*m_battle)) {
        if (UnitView* view = getUnit(outcome.id)) view->settle(outcome.hp, outcome.shown);
    }
}
