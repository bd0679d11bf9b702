/*
 * Shows two lists over the king tomb screen, assist bonuses and the robbery log, one visible at a
 * time. Entering the scene subscribes to the model's two list events and then asks the model to
 * sync. Each update copies the model's list into a local array and resizes the table, whose cells
 * read that array by index. Claims go straight to the HTTP client, and the rows change only when
 * the model reports a new list. Whether a list has news is kept as a flag in the model, so the
 * marks on the tabs are drawn from there.
 */
#include "scenes/game/kingTomb/KingTombHistory.h"

#include "model/DataManager.h"
#include "model/drop/DropModel.h"
#include "model/kingtomb/KingTombEvents.h"
#include "model/kingtomb/KingTombModel.h"
#include "network/HttpClient.h"
#include "utils/Lang.h"

using namespace kingTomb;

namespace {

constexpr engine::Size kRewardSize{640, 145}, kLogSize{640, 105};

std::string typeName(unsigned type) {
    // A type without a row gives an empty name instead of a null dereference.
    kingTombTypeInfo* row = models()->getKingTombModel()->getTombTypeInfo(type);
    return row ? row->getName() : "";
}

// "nothing" for no award.
std::string awardsText(engine::Array* awards) {
    if (ArrayOf<drop::Drop>(awards).empty()) return localText("KingTombNothing");
    std::string text;
    for (drop::Drop* award : ArrayOf<drop::Drop>(awards)) {
        // The comma depends on the text so far, not on the index: contents "a" and "b" give "a,b",
        // while an empty first content followed by "b" gives just "b".
        if (!text.empty()) text += ",";
        text += DropModel::dropContent(award);
    }
    return text;
}

}  // namespace

void KingTombAssistBonusCell::bind(LayoutBinder& layout) {
    layout.member("m_pBtnAdd", m_pBtnAdd);
    layout.member("m_pContent", m_pContent);
    layout.menu("receiveCallBack", &KingTombAssistBonusCell::receive);
}

void KingTombAssistBonusCell::setAssistBonusInfo(AssistBonusInfo* info) {
    // Kept for receive(), which needs the id. A null info also disarms the button, since receive()
    // then sends nothing.
    m_info = info;
    if (!info) return m_pContent->setString("");
    // The strings behind the c_str() calls are temporaries that live until the end of this
    // statement, so the calls can't be moved out into pointers kept for later.
    m_pContent->setString(localText("KingTomb%sAssist%sBonus%s", info->getAssistName().c_str(),
                                    typeName(info->getTreasureType()).c_str(),
                                    awardsText(info->getBonusData()).c_str()));
}

void KingTombAssistBonusCell::receive() {
    if (m_info) httpClient()->getAssistBonusDragonValley(m_info->getId());
}

void KingTombLogCell::bind(LayoutBinder& layout) { layout.member("m_pContent", m_pContent); }

void KingTombLogCell::setLogInfo(LogInfo* info) {
    if (!info) return m_pContent->setString("");
    m_pContent->setString(localText("KingTomb%sBonus%sAnd%sLose%s", typeName(info->getTreasureType()).c_str(),
                                    info->getName().c_str(), awardsText(info->getBonus()).c_str(),
                                    awardsText(info->getLose()).c_str()));
}

bool KingTombHistory::init() {
    m_model = models()->getKingTombModel();
    if (!DLayer::init() || !addLayout("ui/ccb/kingTomb/kingTombHistory")) return false;
    // The row callback indexes m_bonuses directly, so the table's count must match the array's
    // size; updateReward() sets the two together.
    m_rewardTable = ListView<KingTombAssistBonusCell>::addTo(
        m_pContainer, kRewardSize, "ui/ccb/kingTomb/kingTombHistoryRewardsCell",
        {this,
         [this](KingTombAssistBonusCell* cell, unsigned index) { cell->setAssistBonusInfo(m_bonuses.at(index)); }});
    m_logTable = ListView<KingTombLogCell>::addTo(
        m_pContainer, kLogSize, "ui/ccb/kingTomb/kingTombHistoryLogCell",
        {this, [this](KingTombLogCell* cell, unsigned index) { cell->setLogInfo(m_log.at(index)); }});
    // Comes last because showTab() uses both tables and the model.
    showTab(true);
    return true;
}

void KingTombHistory::bind(LayoutBinder& layout) {
    layout.member("m_pBtnReward", m_pBtnReward);
    layout.member("m_pBtnLog", m_pBtnLog);
    layout.member("m_pNodeNewReward", m_pNodeNewReward);
    layout.member("m_pNodeNewLog", m_pNodeNewLog);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pBtnNodeReward", m_pBtnNodeReward);
    layout.member("m_pBtnNodeLog", m_pBtnNodeLog);
    layout.member("m_pBtnReceive", m_pBtnReceive);
    layout.member("m_pBtnCancel", m_pBtnCancel);
    layout.member("m_pBtnCancel1", m_pBtnCancel1);
    layout.menu("rewardTabCallBack", {this, [this] { showTab(true); }});
    layout.menu("logTabCallBack", {this, [this] { showTab(false); }});
    layout.menu("receiveAllCallBack", {this, [] { httpClient()->getAllAssistBonusDragonValley(); }});
    layout.menu("closeCallBack", &KingTombHistory::closeCallBack);
}

void KingTombHistory::onEnter() {
    DLayer::onEnter();
    observe(m_model, kKingtombGetAssistBonusList, &KingTombHistory::updateReward, Refresh::now);
    observe(m_model, kKingtombGetLog, &KingTombHistory::updateLog, Refresh::now);
    // Asked for once the observers are in place, so that an answer posted at once is not missed.
    m_model->syncAssistBonusList();
    m_model->syncLog();
}

// The tab on show is the one selected, which a tab's disabled look shows.
void KingTombHistory::showTab(bool rewards) {
    m_pBtnReward->setEnabled(!rewards);
    m_pBtnLog->setEnabled(rewards);
    m_rewardTable->setVisible(rewards);
    m_logTable->setVisible(!rewards);
    m_pBtnNodeReward->setVisible(rewards);
    m_pBtnNodeLog->setVisible(!rewards);
    if (rewards) {
        // Opening a tab counts as seeing its list. Hiding the mark alone would not do: the flag
        // would still be set, and the next updateReward() behind the log tab would bring the mark
        // back.
        m_model->setHaveNewAssistBonus(false);
        m_pNodeNewReward->setVisible(false);
    } else {
        m_model->setHaveNewLog(false);
        m_pNodeNewLog->setVisible(false);
    }
}

void KingTombHistory::updateReward() {
    // Emptied before the model fills it, so no row of the former list can remain.
    m_bonuses.clear();
    m_model->getAssistBonusList(m_bonuses);
    m_rewardTable->setCount(m_bonuses.size());
    // The flag is cleared before it is read below: a list that arrives while its tab is open
    // counts as seen, so the mark appears only for news behind the other tab.
    if (m_rewardTable->isVisible()) m_model->setHaveNewAssistBonus(false);
    m_pNodeNewReward->setVisible(m_model->getHaveNewAssistBonus());
    m_pBtnReceive->setEnabled(!m_bonuses.empty());
}

void KingTombHistory::updateLog() {
    m_log.clear();
    m_model->getLogList(m_log);
    m_logTable->setCount(m_log.size());
    // The same order as in updateReward(): first settle whether the log is being looked at, then
    // draw the mark from the flag.
    if (m_logTable->isVisible()) m_model->setHaveNewLog(false);
    m_pNodeNewLog->setVisible(m_model->getHaveNewLog());
}

void KingTombHistory::closeCallBack() {
    // Leaving the parent may drop the last reference, and this one keeps the object alive until
    // the method returns.
    RefPtr<KingTombHistory> hold(this);
    removeFromParent();
}
