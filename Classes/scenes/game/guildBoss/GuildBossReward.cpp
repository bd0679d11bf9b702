/*
 * Fills the guild boss reward screen, with stage rewards in one tab and guild rewards in the
 * other, and runs the two-page rules screen. The model holds both reward lists as dictionaries
 * whose keys start at 1, while table rows start at 0, so the fill methods add one and hand the
 * record to a cell. A stage's claim button sends a request and changes nothing locally; the stage
 * list and the red dot follow when the model reports a new reward state. The model's current stage
 * decides what can be claimed.
 */
#include "scenes/game/guildBoss/GuildBossReward.h"

#include "components/BaseTips.h"
#include "components/gui/DButton.h"
#include "engine/widget/ScrollView.h"
#include "model/DataManager.h"
#include "model/drop/Drop.h"
#include "model/guildboss/GuildBossEvents.h"
#include "model/guildboss/GuildBossModel.h"
#include "network/HttpClient.h"
#include "scenes/game/common/gui/AwardItemSmall.h"
#include "scenes/game/guildBoss/GuildBossRank.h"
#include "utils/Lang.h"

namespace {

constexpr engine::Size kCellSize{640, 110};
constexpr float kTabMargin = 350;
constexpr engine::Point kRedDot{420, 873};

unsigned currentStage() { return models()->getGuildBossModel()->getGuildExplore()->getCurExplore(); }

// A current stage of 0 counts as having passed each stage. Otherwise the current stage itself is
// still open: with current 4, stage 3 is passed and stage 4 is not.
bool passed(unsigned stage) {
    const unsigned current = currentStage();
    return current == 0 || stage < current;
}

// Fills the three slots in list order. With two awards the third slot is still updated, with null,
// because the cell may have shown another reward before; a fourth award would not be shown.
void showAwards(RefPtr<AwardItemSmall> (&slots)[3], engine::Array* list) {
    ArrayOf<drop::Drop> awards(list);
    for (unsigned n = 0; n < 3; ++n) slots[n]->updateView(n < awards.size() ? awards.at(n) : nullptr);
}

void bindAwards(LayoutBinder& layout, RefPtr<AwardItemSmall> (&slots)[3]) {
    for (unsigned n = 0; n < 3; ++n) layout.member(fmt::format("m_pCellReward{}", n), slots[n]);
}

}  // namespace

void GuildBossRewardCheckCell::bind(LayoutBinder& layout) {
    layout.member("m_pStep", m_pStep);
    layout.member("m_pBossName", m_pBossName);
    bindAwards(layout, m_pCellReward);
    layout.member("m_pComplete", m_pComplete);
    layout.member("m_pButton", m_pButton);
    layout.member("m_pGeted", m_pGeted);
    layout.menu("receiveCallBack", &GuildBossRewardCheckCell::receiveCallBack);
}

void GuildBossRewardCheckCell::setData(guildboss::GuildBossRewardExplore* reward) {
    // Stored before the null check, so that a press on a cell without a record finds null and does
    // nothing.
    m_reward = reward;
    if (!reward) return;
    m_pStep->setString(fmt::format("{}", reward->getId()));
    DictionaryOf<guildboss::GuildBossMapInfo> names(models()->getGuildBossModel()->getMapInfoList());
    // The map list uses the same number as the reward; a stage without an entry gets an empty
    // name.
    guildboss::GuildBossMapInfo* stage = names.at(reward->getId());
    m_pBossName->setString(stage ? stage->getName() : "");
    // Three states: a stage not passed shows a disabled button, a passed one an enabled button
    // with the completion mark, and a claimed one the claimed mark in place of the button. Both
    // branches set all four properties, as a reused cell keeps its old ones.
    if (!passed(reward->getId())) {
        m_pButton->setVisible(true);
        m_pButton->setEnabled(false);
        m_pGeted->setVisible(false);
        m_pComplete->setVisible(false);
    } else {
        m_pComplete->setVisible(true);
        m_pButton->setVisible(!reward->getIsReceived());
        m_pButton->setEnabled(!reward->getIsReceived());
        m_pGeted->setVisible(reward->getIsReceived());
    }
    showAwards(m_pCellReward, reward->getItemList());
}

void GuildBossRewardCheckCell::receiveCallBack() {
    if (!m_reward) return;
    // Tested again at the press, as the model may have changed since the cell was filled.
    if (!passed(m_reward->getId())) {
        return BaseTips::sharedTips()->alert(localText("GuildBossNotComplete", currentStage()));
    }
    httpClient()->guildExploreGetExploreReward(m_reward->getId());
}

void GuildBossRewardGuildCell::bind(LayoutBinder& layout) {
    layout.member("m_pStep", m_pStep);
    layout.member("m_pCondition", m_pCondition);
    bindAwards(layout, m_pCellReward);
}

void GuildBossRewardGuildCell::setData(guildboss::GuildBossRewardGuild* reward) {
    if (!reward) return;
    m_pStep->setString(fmt::format("{}", reward->getId()));
    m_pCondition->setString(reward->getCondition());
    showAwards(m_pCellReward, reward->getItemList());
}

bool GuildBossReward::init() {
    if (!initPart("ui/ccb/guildBoss/guildReward")) return false;
    m_pOk->getButton()->setCallback({this, &GuildBossReward::callBackClose});
    m_tabs = tabsOver(m_pContainer, kTabMargin, 1, this);
    if (!m_tabs) return false;
    const engine::Size size = m_pContainer->getContentSize();
    // Both tables are made before the first tab is added, because SelectTabAtIndex uses them
    // without a null check.
    m_stageTable = ListView<GuildBossRewardCheckCell>::create(
        size, kCellSize, "ui/ccb/guildBoss/guildBossRewardCheckCell", {this, &GuildBossReward::fillStage});
    m_guildTable = ListView<GuildBossRewardGuildCell>::create(
        size, kCellSize, "ui/ccb/guildBoss/guildBossRewardGuildCell", {this, &GuildBossReward::fillGuild});
    m_stageTable->setVerticalFillOrder(engine::kFillTopDown);
    m_guildTable->setVerticalFillOrder(engine::kFillTopDown);
    m_tabs->addTab(m_stageTable, "", "ui/common/sheet_bg.png", "ui/common/sheet_bg_h.png", "",
                   fmt::format("ui/common/{}.png", "font_sheet_tongguan"));
    m_tabs->addTab(m_guildTable, "", "ui/common/sheet_bg.png", "ui/common/sheet_bg_h.png", "",
                   fmt::format("ui/common/{}.png", "font_sheet_guild"));
    m_pContainer->getParent()->addChild(m_tabs);
    m_redDot = engine::Sprite::create("ui/chat/icon_prompt.png");
    // The dot stays hidden until updateExploreRewardState finds a reward to claim; the screen also
    // works without the picture.
    if (m_redDot) {
        m_redDot->setPosition(kRedDot);
        m_redDot->setVisible(false);
        m_pContainer->getParent()->addChild(m_redDot, 1);
    }
    m_stageTable->setCount(DictionaryOf<engine::Object>(m_model->getRewardExploreList()).size());
    m_guildTable->setCount(DictionaryOf<engine::Object>(m_model->getRewardGuildList()).size());
    m_pGuildTips->setVisible(false);
    return true;
}

void GuildBossReward::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pOk", m_pOk);
    layout.member("m_pGuildTips", m_pGuildTips);
}

void GuildBossReward::onEnter() {
    DLayer::onEnter();
    observe(m_model, kGuildexploreGetExplorerewardstate, &GuildBossReward::updateExploreRewardState, Refresh::now);
}

void GuildBossReward::updateExploreRewardState() {
    m_stageTable->setCount(DictionaryOf<engine::Object>(m_model->getRewardExploreList()).size());
    if (m_redDot) m_redDot->setVisible(m_model->getIsHaveCheckReward());
}

// Tab 0 is the stage table and tab 1 the guild table, to which the tips belong. The table is
// reloaded before it is moved, because its minimum offset depends on the size of its content.
void GuildBossReward::SelectTabAtIndex(DTabView*, unsigned index) {
    m_pGuildTips->setVisible(index == 1);
    if (index > 1) return;
    DTableView* table = index == 0 ? static_cast<DTableView*>(m_stageTable) : m_guildTable;
    table->reloadData();
    table->setContentOffset(table->minContainerOffset());
}

// Row 0 shows reward 1. The row count is the dictionary's size, so the keys have to run from 1
// without gaps for each row to find its record.
void GuildBossReward::fillStage(GuildBossRewardCheckCell* cell, unsigned index) {
    cell->setData(DictionaryOf<guildboss::GuildBossRewardExplore>(m_model->getRewardExploreList()).at(index + 1));
}

void GuildBossReward::fillGuild(GuildBossRewardGuildCell* cell, unsigned index) {
    cell->setData(DictionaryOf<guildboss::GuildBossRewardGuild>(m_model->getRewardGuildList()).at(index + 1));
}

bool GuildBossRule::init() {
    if (!initPart("ui/ccb/guildBoss/guildBossRule")) return false;
    for (auto& button : m_pBtnSwitch) button->setCallback({this, &GuildBossRule::callBackSwitch});
    for (auto& page : m_pPage) page->setTouchEnabled(true);
    // Takes the same path as a press, so that the buttons and the pages agree from the start.
    callBackSwitch(m_pBtnSwitch[0]);
    return true;
}

void GuildBossRule::bind(LayoutBinder& layout) {
    for (unsigned n = 0; n < 2; ++n) {
        layout.member(fmt::format("m_pPage{}", n), m_pPage[n]);
        layout.member(fmt::format("m_pNode{}", n), m_pNode[n]);
        layout.member(fmt::format("m_pBtnSwitch{}", n), m_pBtnSwitch[n]);
    }
    layout.menu("closeCallBack", &GuildBossRule::closeCallBack);
}

void GuildBossRule::onEnter() {
    DLayer::onEnter();
    // Drops the scroll position that an earlier visit left on either page.
    for (auto& page : m_pPage) page->setContentOffset(page->minContainerOffset());
}

void GuildBossRule::callBackSwitch(engine::Object* sender) {
    auto* pressed = dynamic_cast<engine::MenuItem*>(sender);
    // A press on the button already selected, or a sender that is no menu item, leaves the pages
    // as they are.
    if (!pressed || pressed->isSelected()) return;
    for (unsigned n = 0; n < 2; ++n) {
        const bool selected = m_pBtnSwitch[n].get() == pressed;
        selected ? m_pBtnSwitch[n]->selected() : m_pBtnSwitch[n]->unselected();
        m_pNode[n]->setVisible(selected);
    }
}
