/*
 * Shows the player's title and honour progress with two tabs, salary and rewards, and lets him
 * draw the daily salary. Title observes the title model and redraws on kTitleInfoUpdate; the
 * receive button only sends the request. Item and equipment details from either kind of callback
 * open in one shared info layer. TitleGetHonor is a popup for honour gained and draws its progress
 * through the same function as the screen.
 */
#include "scenes/game/title/Title.h"

#include "components/gui/DButton.h"
#include "components/gui/DProgressBar.h"
#include "model/DataManager.h"
#include "model/title/TitleEvents.h"
#include "model/title/TitleModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/inventory/AwardInfoLayer.h"
#include "scenes/game/title/TitleLists.h"
#include "scenes/game/user/UserInfoView.h"

namespace {

constexpr int kZHeader = 10;
constexpr float kTabMargin = 30;
// Must match the order in which init adds the tabs, the salary view first.
constexpr unsigned kSalaryTab = 0;

TitleModel* titles() { return models()->getTitleModel(); }

}  // namespace

void showTitleProgress(engine::Label* name, DProgressBar* bar, engine::Label* text) {
    TitleModel* model = titles();
    name->setString(model->getTitleNameByLevel(model->getTitleInfo()->getTitleLevel()));
    // At the top level both numbers are that level's honour and the bar is full, as in 500/500.
    unsigned cur = model->getTitleMaxLevelExp(), need = cur;
    float fraction = 1;
    if (!model->getTitleIsMaxLevel()) {
        cur = model->getTitleCurExp();
        need = model->getTitleNeedExp();
        // A level that spans no honour is full from the start.
        fraction = need == 0 ? 1.f : static_cast<float>(cur) / static_cast<float>(need);
    }
    // Only the bar is capped: honour of 120 with 100 needed fills it, while the text still reads
    // 120/100.
    bar->setPercent(std::min(fraction, 1.f), 0);
    text->setString(fmt::format("{}/{}", cur, need));
}

bool Title::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/title/title")) return false;
    m_model = titles();
    m_pReceiveButton->getButton()->setCallback({this, &Title::receiveCallBack});
    const engine::Rect area = m_pContainer->boundingBox();
    m_tabs = DTabView::create(area, kTabMargin);
    m_tabs->setTopMenuisLeftAlignment(false);
    m_tabs->setDelegate(this);
    // The area was measured in the coordinates of the container's parent, so the tabs are added to
    // that parent and not to the container.
    m_pContainer->getParent()->addChild(m_tabs);
    m_tabs->addTabWithFontImg(TitleSalaryView::create(this, area.size), "ui/common/font_sheet_fenglu.png");
    m_tabs->addTabWithFontImg(TitleRewardView::create(this, area.size), "ui/common/font_sheet_fengshang.png");
    m_pSalaryNum->setZOrder(1);
    m_pRewardNum->setZOrder(1);
    m_infoLayer = AwardInfoLayer::create();
    // Stays below the user header, which goes in at kZHeader.
    addChild(m_infoLayer, 1);
    UserInfoView::showIn(this, kZHeader);
    return true;
}

void Title::showInfoView(InventoryType type, item::ItemInfo* item, engine::Object* sender) {
    // The base method runs first, then the info layer opens. The equipment overload and both
    // closing methods work on the same layer, so closing either kind closes whatever it shows.
    InventoryDelegate::showInfoView(type, item, sender);
    m_infoLayer->showItem(item, this);
}

void Title::showInfoView(EquipViewType type, equip::EquipCurInfo* piece, engine::Object* sender) {
    EquipDelegate::showInfoView(type, piece, sender);
    m_infoLayer->showEquip(type, piece, this);
}

void Title::closeInfoView(InventoryType type) {
    InventoryDelegate::closeInfoView(type);
    m_infoLayer->close();
}

void Title::closeInfoView(EquipViewType type) {
    EquipDelegate::closeInfoView(type);
    m_infoLayer->close();
}

std::vector<std::string> Title::layoutsAhead() const {
    return {"ui/ccb/title/title", "ui/ccb/title/titleSalaryCell", "ui/ccb/title/titleRewardCell"};
}

void Title::bind(LayoutBinder& layout) {
    layout.member("m_pTitleLevel", m_pTitleLevel);
    layout.member("m_pProgress", m_pProgress);
    layout.member("m_pProgressText", m_pProgressText);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pReceive", m_pReceive);
    layout.member("m_pReceiveButton", m_pReceiveButton);
    layout.member("m_pDrawn", m_pDrawn);
    layout.member("m_pSalaryNum", m_pSalaryNum);
    layout.member("m_pRewardNum", m_pRewardNum);
}

void Title::onEnter() {
    DLayer::onEnter();
    observe(m_model, kTitleInfoUpdate, &Title::updateView, Refresh::now);
    // Set from the tab already selected, without waiting for SelectTabAtIndex to report one.
    m_pReceive->setVisible(m_tabs->getSelectedIndex() == kSalaryTab);
}

void Title::updateView() {
    showTitleProgress(m_pTitleLevel, m_pProgress, m_pProgressText);
    // Chooses between the button and the drawn mark; whether m_pReceive shows at all depends on
    // the tab and is not touched here.
    const bool salaryWaits = !m_model->getDailyRewardReceived();
    m_pReceiveButton->getButton()->setEnabled(salaryWaits);
    // Today's salary, once drawn, says so in the button's place.
    m_pReceiveButton->setVisible(salaryWaits);
    m_pDrawn->setVisible(!salaryWaits);
    m_pSalaryNum->setVisible(salaryWaits);
    m_pRewardNum->setVisible(m_model->getTitleRewardReceiveNum() != 0);
}

void Title::SelectTabAtIndex(DTabView*, unsigned index) { m_pReceive->setVisible(index == kSalaryTab); }

// Changes nothing on screen itself; the button gives way to the drawn mark in updateView once the
// model reports the salary as received.
void Title::receiveCallBack() { httpClient()->getDailyReward(); }

bool TitleGetHonor::init(int honor) {
    if (!DPopup::init(true) || !addLayout("ui/ccb/title/titleHonor")) return false;
    m_pHonor->setString(fmt::format("{}", honor));
    return true;
}

void TitleGetHonor::bind(LayoutBinder& layout) {
    layout.member("m_pTitleLevel", m_pTitleLevel);
    layout.member("m_pProgress", m_pProgress);
    layout.member("m_pProgressText", m_pProgressText);
    layout.member("m_pHonor", m_pHonor);
    layout.menu("goCallBack", &TitleGetHonor::doClosePopup);
}

void TitleGetHonor::onEnter() {
    DPopup::onEnter();
    // Read on entering and not in init, so the popup shows the model's progress as it is when it
    // appears.
    showTitleProgress(m_pTitleLevel, m_pProgress, m_pProgressText);
}
