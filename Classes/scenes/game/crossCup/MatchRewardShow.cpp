/*
 * Lists the cross-server rewards ready to collect and shows the champion to worship.
 * MatchRewardShowView refills its list from the model on entering and on kMatchGetAward, and a
 * tapped cell sends the request that fits the kind of its reward. MatchWorshipView observes
 * nothing: its owner has to call upDataView to fill it and to refresh it.
 */
#include "scenes/game/crossCup/MatchRewardShow.h"

#include "components/ArmatureLoader.h"
#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/matchserver/MatchServerEvents.h"
#include "model/matchserver/MatchServerModel.h"
#include "network/HttpClient.h"
#include "utils/Lang.h"

using namespace marchServer;

namespace {

constexpr engine::Size kCellSize{616, 130};

// 1 for the round of 64 up to 6 for the final.
unsigned roundOf(unsigned finalNum) {
    // The stage here is the number of players left, halving from 64 to 2: 8 gives round 4. The
    // title rows of the match list count from 63 instead, and such a value gives 0 here.
    for (unsigned round = 1, stage = 64; round <= 6; ++round, stage /= 2) {
        if (finalNum == stage) return round;
    }
    return 0;
}

// The number of cheers that reaches the tier; tier 2 reads MATCH_REWARD_LV2.
unsigned tierNeed(unsigned tier) { return configUInt(fmt::format("MATCH_REWARD_LV{}", tier).c_str()); }

}  // namespace

void MatchRewardShowCell::bind(LayoutBinder& layout) {
    layout.member("m_pTTFContent", m_pTTFContent);
    layout.member("m_pMatch", m_pMatch);
    layout.member("m_pBet", m_pBet);
    layout.member("m_pCheer", m_pCheer);
    layout.menu("callBackReward", &MatchRewardShowCell::callBackReward);
}

// The reward must not be null, as it is read at once. The cell keeps its own reference, so a tap
// can still use the record after the view has cleared its list.
void MatchRewardShowCell::updateCellView(RewardInfo* reward) {
    m_reward = reward;
    m_pMatch->setVisible(reward->type == RewardInfo::kMatchReward);
    m_pBet->setVisible(reward->type == RewardInfo::kBetReward);
    m_pCheer->setVisible(reward->type == RewardInfo::kCheerReward);
    const unsigned round = roundOf(reward->finalNum);
    switch (reward->type) {
    case RewardInfo::kMatchReward: m_pTTFContent->setString(localText("match%dReward1", round)); break;
    case RewardInfo::kCheerReward: {
        // The tier has a text of its own for levels 1 to 3, so level 2 reads matchReward2. Any
        // other level leaves that part of the line blank.
        const std::string tier =
            reward->lv >= 1 && reward->lv <= 3 ? localText(fmt::format("matchReward{}", reward->lv)) : std::string();
        m_pTTFContent->setString(localText("match%sName%dReward%s2", reward->name, round, tier));
        break;
    }
    case RewardInfo::kBetReward: m_pTTFContent->setString(localText("match%sReward3", reward->name)); break;
    default: m_pTTFContent->setString(""); break;
    }
}

void MatchRewardShowCell::callBackReward() {
    if (!m_reward) return;
    // The model learns which reward is being collected before the request goes out.
    models()->getMatchServerModel()->setRewardInfo(m_reward);
    const auto finalNum = static_cast<std::uint16_t>(m_reward->finalNum);
    const auto mid = static_cast<std::uint16_t>(m_reward->mid);
    switch (m_reward->type) {
    case RewardInfo::kMatchReward: return httpClient()->crossCupMatchReward(finalNum, mid);
    case RewardInfo::kBetReward: return httpClient()->crossCupBetReward(finalNum, mid);
    // A cheer reward is also told apart by its tier, so this request carries the level besides the
    // pairing.
    case RewardInfo::kCheerReward:
        return httpClient()->crossCupCheerReward(finalNum, mid, static_cast<std::uint16_t>(m_reward->lv));
    default: return;
    }
}

bool MatchRewardShowView::init() {
    m_model = models()->getMatchServerModel();
    if (!DLayer::init() || !addLayout("ui/ccb/match/matchRewardView")) return false;
    // Needs m_pContainer, which is bound while the layout loads. The row callback reads m_rewards,
    // so the count given to the table must match that list.
    m_table = ListView<MatchRewardShowCell>::addTo(
        m_pContainer, kCellSize, "ui/ccb/match/matchRewardsCell",
        {this, [this](MatchRewardShowCell* cell, unsigned row) { cell->updateCellView(m_rewards.at(row)); }});
    return true;
}

void MatchRewardShowView::bind(LayoutBinder& layout) {
    layout.member("m_pTitle", m_pTitle);
    layout.member("m_pBg", m_pBg);
    layout.member("m_pTimeTTF", m_pTimeTTF);
    layout.member("m_pNextTimeTTF", m_pNextTimeTTF);
    layout.member("m_pContainer", m_pContainer);
}

void MatchRewardShowView::onEnter() {
    observe(m_model, kMatchGetAward, &MatchRewardShowView::upDataView, Refresh::now);
    DLayer::onEnter();
}

// The old rewards are dropped before the model fills the list again, and the table is counted
// after that, so its rows stay within the list.
void MatchRewardShowView::upDataView() {
    m_rewards.clear();
    m_model->getRewards(m_rewards);
    const bool champion = m_model->getCrossChampion() && m_model->getCrossChampion()->exists();
    // The title stands in for a tourney with neither matches nor a champion.
    m_pTitle->setVisible(m_model->getServerMatches()->count() == 0 && !champion);
    m_table->setCount(m_rewards.size());
    const unsigned cheers = m_model->getmCrossUser()->cheerNum;
    m_pTimeTTF->setString(fmt::format("{}", cheers));
    // Finds the distance to the first tier not yet reached; a result above 0 ends the loop. With
    // needs of 10, 50 and 100, 30 cheers pass tier 1 and stop at tier 2 with 20 to go. With 100 or
    // more it stays 0.
    unsigned toGo = 0;
    for (unsigned tier = 1; tier <= 3 && toGo == 0; ++tier) {
        if (cheers < tierNeed(tier)) toGo = tierNeed(tier) - cheers;
    }
    m_pNextTimeTTF->setString(fmt::format("{}", toGo));
    // Shown while the top tier is still out of reach and a champion is known.
    m_pBg->setVisible(cheers < tierNeed(3) && champion);
}

bool MatchWorshipView::init() {
    m_model = models()->getMatchServerModel();
    return DLayer::init() && addLayout("ui/ccb/match/matchWorship");
}

void MatchWorshipView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pLabelLevel", m_pLabelLevel);
    layout.member("m_pLabelName", m_pLabelName);
    layout.member("m_pAniUpLevel1", m_pAniUpLevel1);
    layout.member("m_pOwn", m_pOwn);
    layout.member("m_pServerTTF", m_pServerTTF);
    layout.member("m_pWorship", m_pWorship);
    layout.menu("btnCallBack", {this, [this] {
                                    // isWorshipOk() is true once today's worship is done, so the
                                    // tap then ends in a tip and no request is sent.
                                    if (m_model->isWorshipOk()) {
                                        return BaseTips::sharedTips()->alert(localText("WorshipFail"));
                                    }
                                    httpClient()->crossCupWorship({this, [this](JsonView, JsonView reply) {
                                                                       // The reply can come after the view has left the
                                                                       // scene, so the button is touched only while the
                                                                       // view is running. A refused request leaves it ready
                                                                       // for another try.
                                                                       if (succeeded(reply) && isRunning())
                                                                           m_pWorship->setReady(false);
                                                                   }});
                                }});
}

// Before the first reply there is no champion: the view stays empty.
void MatchWorshipView::upDataView() {
    // Removes the figure of the previous call, which would otherwise stand under the new one.
    m_pContainer->removeAllChildren();
    const CrossChampion* champion = m_model->getCrossChampion();
    // The champion's player is read only behind this flag. Without a champion the texts are set
    // empty, which also clears those of an earlier call.
    const bool known = champion && champion->exists();
    m_pLabelName->setString(known ? champion->player->oppDesp->name : "");
    m_pLabelLevel->setString(known ? fmt::format("{}", champion->player->oppDesp->lv) : "");
    m_pServerTTF->setString(known ? champion->server : "");
    m_pOwn->setVisible(known && champion->same);
    // The champion is honoured once a day: after that the button takes its tap to say so.
    m_pWorship->setReady(!m_model->isWorshipOk());
    if (known) m_pContainer->addChild(resources()->getWarriorAnimateAsync(champion->player->oppDesp->lid));
}
