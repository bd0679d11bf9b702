/*
 * Fills two lists from the title model, the salaries by level and the one-time rewards, and lets
 * the player inspect awards and draw rewards. Each view takes its rows from the model in init and
 * observes title updates from onEnter; an update sets the table's count, and fillCell hands a row
 * to a recycled cell. Table rows run opposite to the model's arrays, so fillCell and the scroll
 * calculations must use the same reversal. Cells keep the record they show and go to the delegate
 * for details.
 */
#include "scenes/game/title/TitleLists.h"

#include "model/DataManager.h"
#include "model/title/TitleEvents.h"
#include "network/HttpClient.h"
#include "scenes/game/common/gui/ItemBox.h"
#include "scenes/game/title/TitleAward.h"

namespace {

constexpr engine::Size kCellSize{620, 176};

TitleModel* titles() { return models()->getTitleModel(); }
unsigned playerTitle() { return titles()->getTitleInfo()->getTitleLevel(); }

}  // namespace

void TitleSalaryCell::bind(LayoutBinder& layout) {
    layout.member("m_pTitleLevel", m_pTitleLevel);
    layout.member("m_pCurrent", m_pCurrent);
    layout.member("m_pItembox1", m_pItembox1);
    layout.member("m_pItembox2", m_pItembox2);
    layout.member("m_pItembox3", m_pItembox3);
}

void TitleSalaryCell::viewCallBack(unsigned position) {
    // Stops before the salary's arrays are read when the cell holds no salary or the position is
    // past its three awards.
    if (!m_salary || position >= 3) return;
    viewTitleAward(m_delegate, m_salary->getItemTypes()[position], m_salary->getItemIds()[position],
                   m_salary->getItemNums()[position]);
}

void TitleSalaryCell::setData(title::TitleSalaryInfo* salary) {
    m_salary = salary;
    ItemBox* boxes[] = {m_pItembox1, m_pItembox2, m_pItembox3};
    // A recycled cell must not keep another level's awards.
    for (ItemBox* box : boxes) box->setVisible(false);
    if (!salary) return;
    const auto types = salary->getItemTypes(), ids = salary->getItemIds(), nums = salary->getItemNums();
    for (unsigned p = 0; p < 3; ++p) {
        // The position is captured by value, but the salary is read at the tap, so a recycled cell
        // opens the award of the level it shows by then.
        boxes[p]->getTouchEvent()->setCallback({this, [this, p] { viewCallBack(p); }});
        // An award whose type has no display leaves its box hidden.
        boxes[p]->setVisible(showTitleAward(TitleAwardParts::of(boxes[p]), types[p], ids[p], nums[p]));
    }
}

void TitleRewardCell::bind(LayoutBinder& layout) {
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pTarget", m_pTarget);
    layout.member("m_pContent", m_pContent);
    layout.member("m_pNum", m_pNum);
    layout.member("m_pCanntGet", m_pCanntGet);
    layout.member("m_pGotten", m_pGotten);
    layout.member("m_pCanGet", m_pCanGet);
    layout.menu("receiveCallBack", &TitleRewardCell::receiveCallBack);
    layout.menu("viewCallBack", &TitleRewardCell::viewCallBack);
}

void TitleRewardCell::viewCallBack() {
    if (m_reward) viewTitleAward(m_delegate, m_reward->getItemType(), m_reward->getItemId(), m_reward->getItemNum());
}

// Unlike the salary cell, this one needs a reward that is not null, as it is read at once.
void TitleRewardCell::setData(title::TitleRewardInfo* reward) {
    m_reward = reward;
    const TitleAwardParts parts{m_pGrade, m_pContainer, m_pContent, m_pNum};
    if (!showTitleAward(parts, reward->getItemType(), reward->getItemId(), reward->getItemNum())) {
        // Nothing of another row's award may stay in a recycled cell.
        m_pContainer->removeAllChildren();
        m_pContent->setString("");
        m_pNum->setString("");
        m_pGrade->setColor(engine::kWhite);
    }
    m_pTarget->setString(reward->getDesc());
    const unsigned level = reward->getTitleLevel();
    // One of the three marks shows at a time. With a player at title 4, a reward for level 5 is
    // out of reach, and one for level 4 is either drawn or ready.
    const bool reached = playerTitle() >= level, drawn = titles()->getTitleRewardIsReceivedById(level);
    m_pCanntGet->setVisible(!reached);
    m_pGotten->setVisible(reached && drawn);
    m_pCanGet->setVisible(reached && !drawn);
}

void TitleRewardCell::receiveCallBack() {
    if (!m_reward) return;
    const unsigned level = m_reward->getTitleLevel();
    // Repeats the condition under which m_pCanGet shows, against the model as it is at the tap, so
    // a reward out of reach or already drawn sends no request.
    if (playerTitle() < level || titles()->getTitleRewardIsReceivedById(level)) return;
    httpClient()->getTitleReward(level);
}

bool TitleSalaryView::init(TitleDelegate* delegate, engine::Size size) {
    if (!DLayer::init()) return false;
    m_delegate = delegate;
    setContentSize(size);
    m_model = titles();
    m_rows = m_model->getTitleBaseInfoList();
    m_table = ListView<TitleSalaryCell>::create(size, kCellSize, "ui/ccb/title/titleSalaryCell",
                                                {this, &TitleSalaryView::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    addChild(m_table);
    return true;
}

void TitleSalaryView::onEnter() {
    DLayer::onEnter();
    observe(m_model, kTitleInfoUpdate, &TitleSalaryView::updateView, Refresh::now);
    // The player's level, which is row n - L.
    const unsigned level = playerTitle();
    // Assumes the rows hold levels 1 to n in order. With 10 rows and level 3 this scrolls to row
    // 7, which fillCell maps to element 2, the third level. The bounds keep the unsigned
    // subtraction from wrapping and skip a level the table lacks.
    if (level >= 1 && level <= m_rows.size()) m_table->scrollToRow(m_rows.size() - level);
}

void TitleSalaryView::updateView() { m_table->setCount(m_rows.size()); }

void TitleSalaryView::fillCell(TitleSalaryCell* cell, unsigned index) {
    // Table row 0 takes the last element, which puts the highest level on top.
    const title::TitleBaseInfo* row = m_rows.at(m_rows.size() - 1 - index);
    cell->setDelegate(m_delegate);
    cell->setTitleLevel(row->getName());
    cell->setIsCurrent(row->getTitleLevel() == playerTitle());
    cell->setData(m_model->getTitleSalaryInfoById(row->getSalaryId()));
}

bool TitleRewardView::init(TitleDelegate* delegate, engine::Size size) {
    if (!DLayer::init()) return false;
    m_delegate = delegate;
    setContentSize(size);
    m_model = titles();
    m_rows = m_model->getTitleRewardList();
    m_table = ListView<TitleRewardCell>::create(size, kCellSize, "ui/ccb/title/titleRewardCell",
                                                {this, &TitleRewardView::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    addChild(m_table);
    return true;
}

void TitleRewardView::onEnter() {
    DLayer::onEnter();
    observe(m_model, kTitleInfoUpdate, &TitleRewardView::updateView, Refresh::now);
}

// Runs on every title update, so this list may scroll again while it is open; the salary list
// scrolls on entering.
void TitleRewardView::updateView() {
    m_table->setCount(m_rows.size());
    if (m_rows.size() == 0) return;
    // A beginner sees the first rewards; later, the last of those that wait.
    if (playerTitle() == 1) return m_table->scrollToRow(m_rows.size() - 1);
    if (m_model->getTitleRewardReceiveNum() == 0) return;
    // The clamp keeps the row from wrapping below zero. With 12 rows and a maximum of 4 the list
    // goes to row 7, which fillCell turns back into element 4; a maximum of 20 becomes 11 and
    // gives row 0.
    const unsigned last = std::min<unsigned>(m_model->getTitleRewardReceiveMax(), m_rows.size() - 1);
    m_table->scrollToRow(m_rows.size() - 1 - last);
}

void TitleRewardView::fillCell(TitleRewardCell* cell, unsigned index) {
    cell->setDelegate(m_delegate);
    cell->setData(m_rows.at(m_rows.size() - 1 - index));
}
