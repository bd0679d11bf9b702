/*
 * Shows a chapter's prestige progress and its reward boxes, and passes the player's taps on.
 * UpdateInfo sets the chapter and the delegate; after that, updates of the chapter and of the item
 * list lead back to updateInfo, which redraws everything from the models. Collecting a box or
 * leaving goes through the delegate, while spending prestige items goes straight to the server. No
 * handler changes the shown numbers itself: they follow from the models.
 */
#include "scenes/game/pve/PveReward.h"

#include "components/gui/DButton.h"
#include "engine/widget/Label.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/drop/Drop.h"
#include "model/item/ItemEvents.h"
#include "model/item/ItemModel.h"
#include "model/pve/PveEvents.h"
#include "model/pve/PveModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/common/gui/AwardItemSmall.h"
#include "scenes/game/pve/PveDelegate.h"
#include "scenes/game/pve/RewardItemBox.h"

namespace {

unsigned prestigeItem() { return configUInt("ADDPRES"); }

}  // namespace

bool PveReward::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/pve/PveReward")) return false;
    m_pBtnUserOne->getButton()->setCallback({this, &PveReward::onUserItemOneClick});
    m_pBtnUserTen->getButton()->setCallback({this, &PveReward::onUserItemTenClick});
    m_pItemIcon->updateView(drop::Drop::create(item::ItemInfo::create(prestigeItem(), 1)));
    // The icon names the laurel; the count beside it is the one the player owns.
    m_pItemIcon->getItemNum()->setVisible(false);
    // Item updates can arrive before UpdateInfo has set a chapter, so updateInfo has to cope with
    // having none.
    observe(models()->getItemModel(), kUpdateItemList, &PveReward::updateInfo);
    return true;
}

void PveReward::bind(LayoutBinder& layout) {
    layout.member("m_ChapterName", m_ChapterName);
    layout.member("m_pLblPlan", m_pLblPlan);
    layout.members("m_itemIcon{}", m_itemIcons);
    layout.members("m_btnGet{}", m_btnGets);
    layout.member("m_pBtnUserTen", m_pBtnUserTen);
    layout.member("m_pBtnUserOne", m_pBtnUserOne);
    layout.member("m_pItemIcon", m_pItemIcon);
    layout.member("m_pItemName", m_pItemName);
    layout.menu("onTouchGet", &PveReward::onTouchGet);
    layout.menu("onTouchBack", &PveReward::onTouchBack);
}

void PveReward::UpdateInfo(pve::ChapterInfo* chapter, PveRewardDelegate* delegate) {
    m_delegate = delegate;
    // A different chapter replaces the watched one, so that its kPveChapterUpdated leads to
    // updateInfo. The same chapter is watched already and is just redrawn.
    if (chapter != m_chapter.get()) return m_chapter.watch(chapter, kPveChapterUpdated, &PveReward::updateInfo);
    updateInfo();
}

unsigned PveReward::itemsOwned() const {
    return static_cast<unsigned>(models()->getItemModel()->getItemNum(prestigeItem()));
}

void PveReward::updateInfo() {
    if (!m_chapter) {
        for (unsigned i = 0; i < kBoxes; ++i) {
            m_btnGets[i]->setVisible(false);
            m_itemIcons[i]->setVisible(false);
        }
        m_ChapterName->setString("");
        m_pLblPlan->setString("");
        return;
    }
    const unsigned cap = m_chapter->getMaxPrestige();
    // Prestige at the cap closes both spending buttons: with a cap of 100, 99 still leaves them
    // open and 100 shuts them.
    const bool full = m_chapter->pres >= cap;
    m_pBtnUserOne->getButton()->setEnabled(!full);
    m_pBtnUserTen->getButton()->setEnabled(!full);
    // With no laurel left their taps only say so: they look shut.
    m_pBtnUserOne->getButton()->setReady(itemsOwned() > 0);
    m_pBtnUserTen->getButton()->setReady(itemsOwned() > 0);
    for (unsigned i = 0; i < kBoxes; ++i) {
        pve::PrestigeReward* box = m_chapter->getAwardByIndex(i);
        m_btnGets[i]->setVisible(box);
        m_itemIcons[i]->setVisible(box);
        if (!box) continue;
        // The tag carries the VIP level of the box to onTouchGet, which has no other way to tell
        // the buttons apart.
        m_btnGets[i]->setTag(int(box->vipLv));
        // True for an uncollected box when prestige is full and just the VIP level is missing. For
        // a box of level 3 and a player of level 1, the button stays enabled but looks shut, and
        // its tap ends in the VIP notice of onTouchGet.
        const bool waitsForVip =
            !m_chapter->isPresAwardIsGotten(box->vipLv) && full && player()->getVipLevel() < box->vipLv;
        m_btnGets[i]->setEnabled(m_chapter->isPresAwardCanGet(box->vipLv) || waitsForVip);
        // A box of a higher VIP level takes the tap to say so, but looks shut.
        m_btnGets[i]->setReady(!waitsForVip);
        m_itemIcons[i]->setInfo(m_chapter, box->vipLv);
    }
    m_ChapterName->setString(m_chapter->name);
    m_pLblPlan->setString(fmt::format("{}/{}", m_chapter->pres, cap));
    m_pItemName->setString(fmt::format("x{}", itemsOwned()));
}

void PveReward::onTouchGet(engine::MenuItem* button) {
    const int vip = button->getTag();
    if (player()->getVipLevel() < vip) return globalEvents()->postNotification(kNotEnoughVipLevel);
    if (m_delegate && m_chapter) m_delegate->onTouchPveRewardOk(m_chapter->cid, std::uint8_t(vip));
}

void PveReward::onTouchBack() {
    if (m_delegate && m_chapter) m_delegate->onTouchPveRewardCancel(m_chapter->cid);
}

void PveReward::onUserItemOneClick() { userItem(1); }

void PveReward::onUserItemTenClick() { userItem(itemsOwned()); }

void PveReward::userItem(unsigned count) {
    if (!m_chapter) return;
    // Using none asks for one more than there is.
    if (!prompts::hasItems(prestigeItem(), std::max(count, 1u))) return;
    // The chapter is noted in the model before the request goes out, so it is in place by the time
    // a reply can come.
    models()->getPveModel()->setAddChapterID(int(m_chapter->cid));
    httpClient()->usePrestigeItem(m_chapter->cid, count);
}
