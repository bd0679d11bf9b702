/*
 * Lists the recharge products three to a row and shows what the player still needs for a higher
 * VIP level. The page cuts the platform model's product list into rows once, in init(); after that
 * fillCell() hands a row to a cell, and the cell hands a product or null to its slots. The
 * delegate goes down the same path at filling time, so one set later reaches only cells filled
 * after it. A tap on a slot comes back through that delegate as recharge().
 */
#include "scenes/game/account/RechargeView.h"

#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/platform/PlatformModel.h"
#include "model/platform/PlatformRecords.h"
#include "model/user/UserEvents.h"
#include "model/user/UserModel.h"
#include "utils/Lang.h"

namespace {

const LayoutWidget<RechargeItem> kWidget{"RechargeItem", "ui/ccb/account/rechargeItem"};

constexpr engine::Size kRow{640, 270};
constexpr unsigned kPerRow = 3;

}  // namespace

void RechargeItem::bind(LayoutBinder& layout) {
    layout.member("m_PYuanbao", m_PYuanbao);
    layout.member("m_pMonthCard", m_pMonthCard);
    layout.member("m_pNum", m_pNum);
    layout.member("m_pInfoTTF", m_pInfoTTF);
    layout.member("m_pAdditionalTf", m_pAdditionalTf);
    layout.member("m_pYuanbaoTF", m_pYuanbaoTF);
    layout.member("m_pEveryDayYuanbaoTf", m_pEveryDayYuanbaoTf);
    layout.member("m_pInfo", m_pInfo);
    layout.member("m_pAdditionalIco", m_pAdditionalIco);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pRechageButton", m_pRechageButton);
}

void RechargeItem::setInfoData(platform::RechargeInfo* product) {
    m_info = product;
    updateView();
}

void RechargeItem::updateView() {
    if (!m_info) return reset();
    setVisible(true);
    // A slot is filled again when its cell takes another row, so the old picture goes first;
    // otherwise pictures would pile up.
    m_pContainer->removeAllChildren();
    if (auto* picture = resources()->getRechargeIcon(m_info->getResId())) m_pContainer->addChild(picture);
    m_pRechageButton->getButton()->setCallback({this, &RechargeItem::menuCallback});

    const bool monthCard = m_info->getMonthCardId() != 0;
    // A month card puts its price here and its points in m_pYuanbaoTF, while an ordinary product
    // puts its points here and keeps m_pYuanbaoTF hidden.
    m_pNum->setString(monthCard ? m_info->getPrice() : fmt::format("{}", m_info->getPoint()));
    m_pInfoTTF->setString(localText("%sYuan", m_info->getPrice().c_str()));
    m_pYuanbaoTF->setString(fmt::format("{}", m_info->getPoint()));
    // One rate feeds two labels: a rate of 10 reads "10%" on an ordinary product and "10" on a
    // month card. Both are written each time, and the visibility set below picks the one that is
    // seen.
    m_pAdditionalTf->setString(fmt::format("{}%", m_info->getExtRate()));
    m_pEveryDayYuanbaoTf->setString(fmt::format("{}", m_info->getExtRate()));

    m_pInfo->setVisible(monthCard);
    m_pYuanbaoTF->setVisible(monthCard);
    m_pEveryDayYuanbaoTf->setVisible(monthCard);
    m_pMonthCard->setVisible(monthCard);
    // A rate of 0 hides the bonus, so an ordinary product never shows "0%". The label follows the
    // icon's flag to keep the two together.
    m_pAdditionalIco->setVisible(!monthCard && m_info->getExtRate() != 0);
    m_pAdditionalTf->setVisible(m_pAdditionalIco->isVisible());
    m_PYuanbao->setVisible(!monthCard);
}

void RechargeItem::menuCallback() {
    if (m_delegate && m_info) m_delegate->recharge(m_info);
}

void RechargeViewCell::bind(LayoutBinder& layout) {
    // The layout numbers its slots from 0, so the names run from RechargeItem0 to RechargeItem2.
    // kPerRow has to equal the length of m_items, as both loops over the slots index that array
    // with it.
    for (unsigned slot = 0; slot < kPerRow; ++slot) layout.member(fmt::format("RechargeItem{}", slot), m_items[slot]);
}

void RechargeViewCell::setRechargeInfo(std::vector<RefPtr<platform::RechargeInfo>> row) {
    m_row = std::move(row);
    updateCellView();
}

void RechargeViewCell::updateCellView() {
    for (unsigned slot = 0; slot < kPerRow; ++slot) {
        m_items[slot]->setDelegate(m_delegate);
        // Slots past the end of a short row get null and hide, which also clears what a fuller row
        // left in them.
        m_items[slot]->setInfoData(slot < m_row.size() ? m_row[slot].get() : nullptr);
    }
}

RechargeView* RechargeView::create() {
    auto* page = engine::construct<RechargeView>();
    return page->init() ? page : nullptr;
}

RechargeFirstView* RechargeFirstView::create() {
    auto* page = engine::construct<RechargeFirstView>();
    return page->init() ? page : nullptr;
}

bool RechargeView::init() {
    if (!DLayer::init()) return false;
    const ArrayOf<platform::RechargeInfo> products(models()->getPlatformModel()->getRechargeList());
    for (unsigned index = 0; index < products.size(); ++index) {
        // A row opens at index 0, 3, 6 and so on, so back() always has a row to return. Seven
        // products give rows of 3, 3 and 1, and no products give no rows.
        if (index % kPerRow == 0) m_rows.emplace_back();
        m_rows.back().emplace_back(products.at(index));
    }
    // The layout comes before the list and the button callbacks, because they use the container
    // and buttons that it binds.
    if (!addLayout(layoutName())) return false;
    m_table = ListView<RechargeViewCell>::addTo(m_pContainer, kRow, "ui/ccb/account/recharge_multiCell",
                                                {this, &RechargeView::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    m_pViewVipButton->getButton()->setCallback({this, &RechargeView::viewVipCallBack});
    m_pCloseButton->getButton()->setCallback({this, &RechargeView::closeCallBack});
    return true;
}

std::vector<std::string> RechargeView::layoutsAhead() const {
    return {layoutName(), "ui/ccb/account/recharge_multiCell", "ui/ccb/account/rechargeItem"};
}

void RechargeView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pViewVipButton", m_pViewVipButton);
    layout.member("m_pCloseButton", m_pCloseButton);
    layout.member("m_pVipTips", m_pVipTips);
    layout.member("m_pVipMaxLevelTips", m_pVipMaxLevelTips);
    layout.member("m_pCost", m_pCost);
    layout.member("m_pVipLevelCurrent", m_pVipLevelCurrent);
    layout.member("m_pVipLevelNext", m_pVipLevelNext);
}

void RechargeView::viewVipCallBack() {
    if (m_delegate) m_delegate->showInfo(kAccountTypeVip, 0);
}

void RechargeView::closeCallBack() {
    if (m_delegate) m_delegate->closeInfo();
}

void RechargeView::onEnter() {
    DLayer::onEnter();
    observe(player(), kUpdateUseinfo, &RechargeView::updateVipInfo, Refresh::now);
    updateRechargeView();
}

// Rows are not rebuilt here: the count comes from what init() collected.
void RechargeView::updateRechargeView() { m_table->setCount(m_rows.size()); }

void RechargeView::updateVipInfo() {
    const unsigned vip = player()->getVipLevel();
    const unsigned top = models()->getUserModel()->getMaxVipLevel();
    m_pVipMaxLevelTips->setVisible(vip >= top);
    m_pVipTips->setVisible(vip < top);
    // At the top level there is no next level to price, so the labels below are left alone; their
    // tips were hidden above.
    if (vip >= top) return;
    // Without VIP the way leads to level 2, not 1.
    const unsigned next = vip == 0 ? 2 : vip + 1;
    m_pCost->setString(fmt::format("{}", models()->getUserModel()->getToVipLevelCost(next)));
    m_pVipLevelCurrent->setString(fmt::format("{}", vip));
    m_pVipLevelNext->setString(fmt::format("{}", next));
}

void RechargeView::fillCell(RechargeViewCell* cell, unsigned index) {
    cell->setDelegate(m_delegate);
    cell->setRechargeInfo(m_rows.at(index));
}
