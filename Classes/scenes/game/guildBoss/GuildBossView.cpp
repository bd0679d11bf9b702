/*
 * Draws the guild boss map and its figures from the model and sends the player's attacks. On
 * entering, the view subscribes to the model, draws what is already held and then asks for a
 * synchronisation; later model events draw it again through updateView. Without a guild, with one
 * founded today, or before the first synchronisation, reset blanks the main figures instead. Stage
 * numbers start at 1, with 0 for no stage under attack, while the node arrays start at 0. The
 * other buttons lead to further pages through navigate.
 */
#include "scenes/game/guildBoss/GuildBossView.h"

#include <algorithm>

#include "armature/Animation.h"
#include "armature/Armature.h"
#include "armature/Bone.h"
#include "armature/SPContainer.h"
#include "armature/SPNotification.h"
#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "components/gui/UIAnimate.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/ClippingNode.h"
#include "engine/widget/ScrollView.h"
#include "model/DataManager.h"
#include "model/battle/BattleEvents.h"
#include "model/config/ConfigModel.h"
#include "model/guild/GuildModel.h"
#include "model/guildboss/GuildBossEvents.h"
#include "model/guildboss/GuildBossModel.h"
#include "network/HttpClient.h"
#include "scenes/game/guildBoss/GuildBoss.h"
#include "utils/Lang.h"

namespace {

constexpr engine::Size kMapSize{1280, 700};
// The x within the visible map at which centreMap places the current stage.
constexpr float kMapCentre = 320;
constexpr const char* kWeathers[] = {"guildboss_fine", "guildboss_rain", "guildboss_snow", "guildboss_wind",
                                     "guildboss_fog"};

// Guild id 0 counts as no guild, and is tested first so that the guild's own record is not read in
// that case.
bool inGuildOfYesterday() {
    GuildModel* guilds = models()->getGuildModel();
    return guilds->getSelfInfo()->getGuildID() != 0 && !guilds->getGuildInfo()->getIsCreatedToday();
}

}  // namespace

bool GuildBossView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/guildBoss/guildBoss")) return false;
    m_model = models()->getGuildBossModel();
    m_pMap->setDirection(engine::kScrollHorizontal);
    m_pMap->setContentSize(kMapSize);
    m_pMap->setTouchEnabled(false);
    m_pMap->setBounceable(false);
    m_pMap->setContentOffset(m_pMap->maxContainerOffset());
    for (auto& stage : m_pMapNode) stage->setVisible(false);
    m_pFightCost->setString(fmt::format("{}", configUInt("GUILDBOSS_ATTACK_COST")));
    observeAlways(globalEvents(), kEndBattle, &GuildBossView::afterBattle);
    return true;
}

void GuildBossView::bind(LayoutBinder& layout) {
    layout.member("m_pMap", m_pMap);
    for (unsigned n = 0; n < kStages; ++n) {
        layout.member(fmt::format("{}{}", "m_pMapNode", n), m_pMapNode[n]);
        layout.member(fmt::format("{}{}", "m_pBgNodeH", n), m_pBgNodeH[n]);
        layout.member(fmt::format("{}{}", "m_pBgNodeL", n), m_pBgNodeL[n]);
    }
    for (unsigned n = 0; n < 3; ++n) layout.member(fmt::format("m_pYun{}", n), m_pYun[n]);
    for (unsigned n = 0; n < kBuffs; ++n) {
        layout.member(fmt::format("m_pBuff{}", n), m_pBuff[n]);
        layout.member(fmt::format("m_pBuffNum{}", n), m_pBuffNum[n]);
    }
    layout.member("m_pExploit", m_pExploit);
    layout.member("m_pWan", m_pWan);
    layout.member("m_pProgress", m_pProgress);
    layout.member("m_pInjured", m_pInjured);
    layout.member("m_pFightCost", m_pFightCost);
    layout.member("m_pNeedMoney", m_pNeedMoney);
    layout.member("m_pWeather", m_pWeather);
    layout.member("m_pWeatherMask", m_pWeatherMask);
    layout.member("m_pGuildBossBox", m_pGuildBossBox);
    layout.member("m_pFighting", m_pFighting);
    layout.member("m_pFreeTimes", m_pFreeTimes);
    layout.member("m_pPayTimes", m_pPayTimes);
    layout.member("m_pTimes", m_pTimes);
    layout.member("m_pFight", m_pFight);
    layout.menu("personalRankCallBack", {this, [this] { navigate(kGuildBossNavMemberRank); }});
    layout.menu("guildRankCallBack", {this, [this] { navigate(kGuildBossNavGuildRank); }});
    layout.menu("ruleCallBack", {this, [this] { navigate(kGuildBossNavRule); }});
    layout.menu("rescueCallBack", {this, [this] { navigate(kGuildBossNavRescue); }});
    layout.menu("kitsCallBack", {this, [this] { navigate(kGuildBossNavKits); }});
    layout.menu("treasureCallBack", {this, [this] { navigate(kGuildBossNavReward); }});
    layout.menu("weatherCallBack", {this, [this] { navigate(kGuildBossNavWeather); }});
    layout.menu("fightCallBack", &GuildBossView::fightCallBack);
}

void GuildBossView::onEnter() {
    DLayer::onEnter();
    observe(m_model, kGuildexploreGet, &GuildBossView::updateView);
    observe(m_model, kGuildexploreUpdate, &GuildBossView::updateView);
    observe(m_model, kGuildexploreGetExplorerewardstate, &GuildBossView::updateRewardState);
    observe(m_model, kGuildexploreGetKit, &GuildBossView::onGetKit);
    // Cleared before updateView, so that the map centres afresh on this entry; otherwise a return
    // to the screen would keep the old offset.
    m_mapPositioned = false;
    updateView();
    m_model->syncGuildBoss();
    // Stays set while the view is on screen; onExit clears it.
    m_model->setRefreshGuildBoss(true);
}

void GuildBossView::onExit() {
    m_model->setRefreshGuildBoss(false);
    DLayer::onExit();
}

void GuildBossView::updateView() {
    // Until the exploration has come there is nothing to show, and the map waits to centre on its first real stage.
    if (!inGuildOfYesterday() || !m_model->isSynced()) return reset();
    guildboss::GuildExplore* explore = m_model->getGuildExplore();
    guildboss::GuildExploreUser* self = m_model->getGuildExploreUser();
    const unsigned current = explore->getCurExplore();
    centreMap(current);
    showStages(current);
    // The boss's health left, within 0 and 1 whatever the reply held.
    const float left = explore->getHpPct() >= 0 ? std::min(explore->getHpPct(), 1.0f) : 0;
    // Shows the damage done, cut to a whole percent: 0.375 of the health left gives 62%.
    m_pProgress->setString(fmt::format("{}%", static_cast<int>((1 - left) * 100)));

    // Free attacks go before paid ones. With 0 free and 3 paid, the cost and the paid caption
    // show, the count is 3 and the button works; with none of either, the count is 0 and the
    // button is disabled.
    const unsigned free = self->getAvailTimes(), paid = self->getPaidTimes();
    m_pNeedMoney->setVisible(free == 0 && paid != 0);
    m_pFight->setEnabled(free != 0 || paid != 0);
    m_pFreeTimes->setVisible(free != 0);
    m_pPayTimes->setVisible(free == 0);
    m_pTimes->setVisible(true);
    m_pTimes->setString(fmt::format("{}", free != 0 ? free : paid));
    m_pInjured->setVisible(self->getAddBuffTs() != 0);

    const unsigned exploit = self->getExploitToday();
    // Above 10000 the number is given in units of ten thousand with one decimal, beside m_pWan:
    // 12345 becomes 1.2, while 10000 itself is written in full.
    m_pWan->setVisible(exploit > 10000);
    m_pExploit->setString(exploit > 10000 ? fmt::format("{:.1f}", static_cast<float>(exploit) / 10000.0f)
                                          : fmt::format("{}", exploit));
    showWeather();
    const std::vector<unsigned> buffs = m_model->getGuildExploreBuffAdd()->getBuffList();
    for (unsigned i = 0; i < kBuffs; ++i) {
        // Buffs past the end of a short list count as 0 and turn grey. The other branch has to
        // take the grey shader off again, since the same sprites serve each update.
        const unsigned count = i < buffs.size() ? buffs[i] : 0;
        if (count < 1) {
            m_pBuff[i]->setShader("shader_gray");
        } else {
            m_pBuff[i]->setShaderProgram(nullptr);
        }
        m_pBuffNum[i]->setString(fmt::format("{}", count));
    }
    updateRewardState();
}

// The marker goes to the stage under attack, and the map centres on it once each time the screen is entered; the
// offset stays within the map.
void GuildBossView::centreMap(unsigned current) {
    // False for 0 and for numbers above fifteen, which keeps the array index below in range.
    const bool onMap = current >= 1 && current <= kStages;
    m_pFighting->setVisible(onMap);
    if (onMap) m_pFighting->setPosition(m_pMapNode[current - 1]->getPosition());
    // A number beyond the map returns with the flag still unset, so that a later update can centre
    // the map.
    if (m_mapPositioned || (!onMap && current != 0)) return;
    m_mapPositioned = true;
    const float x = m_pMapNode[onMap ? current - 1 : kStages - 1]->getPositionX();
    // A stage at x 500 gives 320 - 500 = -180, which moves the map left until the stage stands at
    // 320, unless the clamp stops it at an edge.
    const float wanted = onMap ? kMapCentre - x : x;
    const float lowest = m_pMap->minContainerOffset().x, highest = m_pMap->maxContainerOffset().x;
    m_pMap->setContentOffset({std::clamp(wanted, lowest, highest), 0});
}

void GuildBossView::showStages(unsigned current) {
    // With current 4, stages 1 to 4 show and 1 to 3 carry the overlay; with 0, all fifteen show
    // and carry it.
    for (unsigned k = 1; k <= kStages; ++k) {
        const bool reached = current == 0 || k <= current;
        m_pMapNode[k - 1]->setVisible(reached);
        // A stage not reached shows no overlay either, so that a new week's map is clear again.
        m_pBgNodeL[k - 1]->setVisible(reached && k != current);
    }
    // Stage 5 shows the three m_pYun nodes, stage 9 just the last of them, and stage 13 or 0 none.
    const bool near = current >= 1 && current <= 6, middle = current >= 1 && current <= 12;
    m_pYun[0]->setVisible(near);
    m_pYun[1]->setVisible(near);
    m_pYun[2]->setVisible(middle);
}

void GuildBossView::showWeather() {
    // The animation is built anew at each update, so the earlier one has to go first or they would
    // pile up.
    m_pWeather->removeAllChildren();
    const unsigned weather = m_model->getGuildExploreWeather();
    sp::Armature* animation = resources()->getUIAnimate("guildboss_weather");
    if (!animation) return;
    // A weather number past the end of the table starts no animation.
    if (weather < std::size(kWeathers)) animation->getAnimation()->play(kWeathers[weather]);
    RefPtr<engine::Node> mask = m_pWeatherMask;
    // The mask becomes the clip's stencil, so it leaves its place in the layout and moves to the
    // clip's origin.
    mask->setPosition({0, 0});
    mask->removeFromParent();
    auto* clip = engine::ClippingNode::create(mask);
    // The animation shows just where the mask's alpha is above one half.
    clip->setAlphaThreshold(0.5f);
    clip->addChild(animation);
    m_pWeather->addChild(clip);
}

void GuildBossView::updateRewardState() {
    m_pGuildBossBox->playWithName(m_model->getIsHaveCheckReward() ? "open_guildbossbox" : "stop_guildbossbox");
}

void GuildBossView::reset() {
    m_pFighting->setVisible(false);
    for (auto& stage : m_pMapNode) stage->setVisible(false);
    m_pProgress->setString("0%");
    m_pNeedMoney->setVisible(false);
    m_pInjured->setVisible(false);
    m_pExploit->setString("0");
    m_pWeather->removeAllChildren();
    m_pGuildBossBox->playWithName("stop_guildbossbox");
    m_pFreeTimes->setVisible(false);
    m_pPayTimes->setVisible(false);
    m_pTimes->setVisible(false);
}

void GuildBossView::fightCallBack() {
    // Of the three refusals only this one tells the player; without a current stage or an attack
    // left, the press is ignored.
    if (guildBossWaiting()) return BaseTips::sharedTips()->alert(localText("GuildBossNoStart"));
    if (m_model->getGuildExplore()->getCurExplore() == 0) return;
    guildboss::GuildExploreUser* self = m_model->getGuildExploreUser();
    if (self->getAvailTimes() == 0 && self->getPaidTimes() == 0) return;
    // 1 asks for a paid attack and 0 for a free one, so paid attacks are not touched while free
    // ones remain.
    httpClient()->guildExploreFight(self->getAvailTimes() == 0 ? 1 : 0);
}

// The exploit that the attack earned jumps up from the middle of the screen.
void GuildBossView::afterBattle() {
    sp::Armature* jump = resources()->getUIAnimate("jumpgongxun", sp::ZORDER);
    if (!jump) return;
    // The animation removes itself when it completes, so that repeated battles leave no finished
    // nodes behind.
    jump->getAnimation()->addObserver({jump, [jump] { jump->removeFromParent(); }}, sp::COMPLETE);
    jump->setPosition({320, 480});
    auto* gain = engine::BitmapLabel::create(fmt::format("+{}", m_model->getExploitAdd()), "fonts/warrior_value.fnt");
    gain->setAnchorPoint({0, 0.5f});
    // The number replaces the display of the bone and so moves with it; without that bone the
    // animation plays with no number.
    if (sp::Bone* bone = jump->getBone("exp")) bone->replaceDisplayAt(sp::SPContainer::around(gain, sp::ZORDER), 0);
    addChild(jump);
}

void GuildBossView::onGetKit(engine::Object* object) { navigate(kGuildBossNavGetKit, object); }
