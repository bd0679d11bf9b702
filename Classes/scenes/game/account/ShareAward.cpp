/*
 * Holds two popups: one offers the platforms to share on, the other shows the points a share has
 * earned. In the first, a tap sends the platform's key to the share manager with the text and
 * address kept since creation, then closes the popup; its reward hint follows the share model's
 * notifications. The second takes its count from a drop and its icon, name and description from
 * the configured points item.
 */
#include "scenes/game/account/ShareAward.h"

#include "app/ShareManager.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/drop/Drop.h"
#include "model/item/ItemModel.h"
#include "model/share/ShareEvents.h"
#include "model/share/ShareModel.h"

namespace {

constexpr engine::Size kPlatformCell{130, 110};

}  // namespace

void ShareAwardCell::setIcon(const std::string& path) {
    // The cell may be showing another platform's icon from an earlier filling. If the new image
    // cannot be loaded, the cell stays empty.
    removeAllChildren();
    auto* icon = engine::Sprite::create(path);
    if (!icon) return;
    icon->setAnchorPoint({0, 0});
    addChild(icon);
}

ShareAward* ShareAward::create(const std::string& text, const std::string& url, engine::Array* platforms) {
    auto* popup = engine::construct<ShareAward>();
    return popup->init(text, url, platforms) ? popup : nullptr;
}

bool ShareAward::init(const std::string& text, const std::string& url, engine::Array* platforms) {
    if (!DPopup::init() || !addLayout("ui/ccb/account/shareAward")) return false;
    m_text = text;
    m_url = url;
    // Without a platform list m_platforms stays empty, and the popup opens with no cells.
    if (platforms) m_platforms = ArrayOf<share::ShareInfo>(platforms);
    m_table = ListView<ShareAwardCell>::addTo(m_pContainer, kPlatformCell, "", {this, &ShareAward::fillCell});
    m_table->setDirection(engine::kScrollHorizontal);
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    m_table->setOnTap({this, &ShareAward::onTapCell});
    m_table->setCount(m_platforms.size());
    // Must be set before the popup enters the stage, since onEnter() observes this model and
    // updateView() reads it.
    m_model = models()->getShareModel();
    return true;
}

void ShareAward::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pNodeReward", m_pNodeReward);
    layout.menu("closeCallBack", &ShareAward::doClosePopup);
}

void ShareAward::onEnter() {
    DPopup::onEnter();
    observe(m_model, kShareTimesUpdated, &ShareAward::updateView, Refresh::now);
}

void ShareAward::updateView() { m_pNodeReward->setVisible(m_model->isCanReward()); }

void ShareAward::fillCell(ShareAwardCell* cell, unsigned index) {
    share::ShareInfo* platform = m_platforms.at(index);
    if (platform) cell->setIcon(platform->getIconPath());
}

void ShareAward::onTapCell(ShareAwardCell*, unsigned index) {
    share::ShareInfo* platform = m_platforms.at(index);
    ShareManager* sharing = ShareManager::sharedShareManager();
    // With nothing to share on, the popup stays open and the tap has no effect.
    if (!platform || !sharing) return;
    sharing->doShare(platform->getKey(), m_text, m_url);
    closePopup();
}

AwardShareItemView* AwardShareItemView::create(drop::Drop* drop) {
    auto* popup = engine::construct<AwardShareItemView>();
    return popup->init(drop) ? popup : nullptr;
}

bool AwardShareItemView::init(drop::Drop* drop) {
    // A missing drop ends the creation here, before the layout is loaded, and create() returns
    // null.
    if (!DPopup::init(true) || !drop) return false;
    m_drop = drop;
    return setPointInfo(drop->getPoint());
}

bool AwardShareItemView::setPointInfo(unsigned points) {
    // The layout is loaded here and not in init(), so this has to come before the labels and the
    // container are touched.
    if (!addLayout("ui/ccb/common/reward/rewardShare")) return false;
    const unsigned itemId = configUInt("ITEM_POINT");
    m_pContainer->removeAllChildren();
    m_pContainer->addChild(resources()->getItemIcon(itemId));
    // Without the points' item the gift is still shown, by its icon and count.
    const item::ItemBase* item = models()->getItemModel()->getItemBaseByID(itemId);
    m_pName->setString(item ? item->getItemName() : "");
    m_pDesc->setString(item ? item->getItemDesc() : "");
    // A gift of 50 points reads "x50".
    m_pItemNum->setString(fmt::format("x{}", points));
    m_pButton->getButton()->setCallback({this, &AwardShareItemView::doClosePopup});
    return true;
}

void AwardShareItemView::bind(LayoutBinder& layout) {
    layout.member("m_pName", m_pName);
    layout.member("m_pItemNum", m_pItemNum);
    layout.member("m_pDesc", m_pDesc);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pButton", m_pButton);
    layout.member("m_pEffectNode", m_pEffectNode);
}
