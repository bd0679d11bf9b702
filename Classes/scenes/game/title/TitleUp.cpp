/*
 * Fills the new-title popup from the title model each time it enters, so the model must already
 * hold the new level by then. The level leads to a base row, whose salary id gives the three daily
 * awards, and directly to the one-time reward for the fourth box.
 */
#include "components/gui/DProgressBar.h"
#include "model/DataManager.h"
#include "model/title/TitleModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/gui/ItemBox.h"
#include "scenes/game/title/Title.h"
#include "scenes/game/title/TitleAward.h"

bool TitleUp::init() { return DPopup::init(true) && addLayout("ui/ccb/title/titleUp"); }

void TitleUp::bind(LayoutBinder& layout) {
    layout.member("m_pTitleLevel", m_pTitleLevel);
    layout.member("m_pProgress", m_pProgress);
    layout.member("m_pProgressText", m_pProgressText);
    layout.member("m_pReward", m_pReward);
    layout.member("m_pItemBox1", m_pItemBox1);
    layout.member("m_pItemBox2", m_pItemBox2);
    layout.member("m_pItemBox3", m_pItemBox3);
    layout.member("m_pItemBox4", m_pItemBox4);
    layout.menu("goCallBack", &TitleUp::goCallBack);
}

void TitleUp::onEnter() {
    DPopup::onEnter();
    updateView();
}

void TitleUp::updateView() {
    showTitleProgress(m_pTitleLevel, m_pProgress, m_pProgressText);
    TitleModel* model = models()->getTitleModel();
    const unsigned level = model->getTitleInfo()->getTitleLevel();
    const title::TitleBaseInfo* row = model->getTitleBaseInfoByLevel(level);
    // Without a base row or a salary, the three boxes stay as the layout made them.
    if (const title::TitleSalaryInfo* salary = row ? model->getTitleSalaryInfoById(row->getSalaryId()) : nullptr) {
        const auto types = salary->getItemTypes(), ids = salary->getItemIds(), nums = salary->getItemNums();
        ItemBox* boxes[] = {m_pItemBox1, m_pItemBox2, m_pItemBox3};
        for (unsigned p = 0; p < 3; ++p) showTitleAward(TitleAwardParts::of(boxes[p]), types[p], ids[p], nums[p]);
    }
    const title::TitleRewardInfo* reward = model->getTitleRewardByLevel(level);
    // A level without a one-time reward hides the whole reward block, so the fourth box needs no
    // clearing.
    m_pReward->setVisible(reward != nullptr);
    if (reward) {
        showTitleAward(TitleAwardParts::of(m_pItemBox4), reward->getItemType(), reward->getItemId(),
                       reward->getItemNum());
    }
}

void TitleUp::goCallBack() {
    // After closing, the navigation goes through game() and touches no member of this popup.
    closePopup();
    game()->NavigateTo(navigation::kNavTitle);
}
