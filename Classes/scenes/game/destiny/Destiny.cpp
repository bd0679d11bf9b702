/*
 * Shows the destinies on two tabs, four icons to a page, and opens their detail views. Destiny is
 * the delegate for the tabs, the icons and the detail views: taps and reward requests come up to
 * it, and it opens a view or sends the request. The data stays in the model; each icon watches its
 * own DestinyInfo and redraws on kDestinyUpdated. Destiny posts that event when heroes, souls or
 * the formation change. m_destinyView remembers the detail view opened last, so that it can be
 * closed before another opens.
 */
#include "scenes/game/destiny/Destiny.h"

#include "components/CountdownLabel.h"
#include "components/DPageDot.h"
#include "components/DTabView.h"
#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/destiny/DestinyEvents.h"
#include "model/destiny/DestinyModel.h"
#include "model/formation/FormationEvents.h"
#include "model/formation/FormationModel.h"
#include "model/warrior/WarriorEvents.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/destiny/DestinyInfoViews.h"
#include "scenes/game/destiny/DestinyWarriorView.h"
#include "scenes/game/destiny/DestinyWarriors.h"
#include "scenes/game/inventory/AwardInfoLayer.h"
#include "scenes/game/user/UserInfoView.h"
#include "utils/TimeUtil.h"

using namespace destiny;

namespace {

// The award information is added at 2, which puts it above the destiny views at 1 and below the
// header at 10.
constexpr int kZHeader = 10, kZDestinyViews = 1;
constexpr engine::Size kPageSize{640, 960};
constexpr unsigned kPerPage = 4;
// Places in reading order: y grows upward, so the two at 320 form the upper row and the two at 40
// the lower.
const engine::Point kGrid[kPerPage] = {{75, 320}, {384, 320}, {75, 40}, {384, 40}};
const engine::Rect kTabArea{{0, 165}, {620, 580}};
constexpr float kTabMargin = 199;

DestinyModel* destinies() { return models()->getDestinyModel(); }

}  // namespace

bool DestinyViewItem::init(DestinyDelegate* delegate) {
    m_delegate = delegate;
    if (!addLayout("ui/ccb/destiny/destinyIcon")) return false;
    m_pRewardMenuItem->setCallback({this, &DestinyViewItem::reward});
    CountdownLabel* countdown = CountdownLabel::attachTo(
        m_pInterval, [] { return TimeUtil::getTimeDiffToTomorrow(serverTime()); }, hoursMinutesSeconds);
    // At the day's change the reward can be collected again.
    countdown->setOnEnd({this, &DestinyViewItem::updateView});
    return true;
}

void DestinyViewItem::bind(LayoutBinder& layout) {
    layout.member("m_pHighLight", m_pHighLight);
    layout.member("m_pCanBeCollected", m_pCanBeCollected);
    layout.member("m_pRewarded", m_pRewarded);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pRewardMenuItem", m_pRewardMenuItem);
    layout.member("m_pProperty", m_pProperty);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pInterval", m_pInterval);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pRewardEffect", m_pRewardEffect);
    layout.menu("touchItem", &DestinyViewItem::touchItem);
}

void DestinyViewItem::setDestinyInfo(DestinyInfo* destiny) {
    // Setting the same destiny again changes nothing, as it is already watched. Null is let
    // through each time, so that updateView runs and hides an icon that has no destiny.
    if (destiny == m_destiny.get() && destiny) return;
    m_destiny.watch(destiny, kDestinyUpdated, &DestinyViewItem::updateView);
}

void DestinyViewItem::updateView() {
    const DestinyInfo* destiny = m_destiny;
    setVisible(destiny != nullptr);
    if (!destiny) return;
    m_pCanBeCollected->setVisible(destiny->isCanCollect());
    showAnimation(m_pCanBeCollected, destiny->isCanCollect(), "collect");
    m_pInterval->setVisible(destiny->isNeedShowInterval());
    // The effects are made once they show; the reward's goes on playing from then.
    m_pHighLight->setVisible(destiny->isCanReward());
    showAnimation(m_pHighLight, destiny->isCanReward(), "destinycomplete");
    m_pRewardMenuItem->setVisible(destiny->isCanReward());
    m_pRewardEffect->setVisible(m_pRewardMenuItem->isVisible());
    // updateView runs on every notification. The test for children keeps the effect from being
    // made a second time while it is playing.
    if (m_pRewardEffect->isVisible() && m_pRewardEffect->getChildren().empty()) {
        showAnimation(m_pRewardEffect, true, "destinyreward");
    }
    m_pRewarded->setVisible(destiny->isReWard());
    const bool property = destiny->getRewardType() == kDestinyRewardProperty;
    m_pProperty->setVisible(property);
    // An amount of 5 shows as +5. The record can be null, in which case the text is left as it
    // was.
    if (DestinyUpgradeInfo* record = destiny->getCurrentDestinyUpgradeInfo(); property && record) {
        m_pProperty->setString(fmt::format("+{}", record->getRewardItemNum()));
    }
    m_pGrade->setColor(destinies()->getDestinyColorByGrade(destiny->getDestinyGrade()));
    fillHolder(m_pContainer, resources()->getDestinyIcon(destiny->getID()));
    m_pLevel->setString(fmt::format("{}", destiny->getLvDisplay()));
}

void DestinyViewItem::touchItem() {
    if (m_delegate && m_destiny) m_delegate->showDestinyInfoView(m_destiny);
}

void DestinyViewItem::reward() {
    // The icon changes nothing itself; it redraws when the destiny posts kDestinyUpdated.
    if (m_delegate && m_destiny) m_delegate->reward(m_destiny->getID());
}

// These are the three animations that DestinyViewItem::updateView plays; one added there belongs
// in this list too.
void Destiny::readAhead() { resources()->preloadUIAnimates({"collect", "destinycomplete", "destinyreward"}); }

bool DestinyView::init(DestinyRequireType type, DestinyDelegate* delegate) {
    if (!DLayer::init()) return false;
    m_type = type;
    m_delegate = delegate;
    setContentSize(kTabArea.size);
    m_pageView = DPageView::create(this, kPageSize);
    m_pageView->setFade(false);
    addChild(m_pageView);
    m_dots = DPageDot::create();
    m_dots->setPosition(kPageSize.width / 2, 0);
    addChild(m_dots);
    // The page is polled on a schedule, so the dots need no event from the page view.
    scheduleOnServer({this, &DestinyView::followPage}, 0);
    return true;
}

engine::Size DestinyView::cellSizeForTable(DPageView*) { return kPageSize; }

void DestinyView::onEnter() {
    DLayer::onEnter();
    // The icons are built anew on each entering, which picks up a changed number of destinies.
    showDestiny();
}

void DestinyView::showDestiny() {
    const unsigned count = destinies()->getDestinyCount(m_type);
    // Rounds up: 8 destinies give 11 / 4 = 2 pages, 9 give 12 / 4 = 3, and none give 0.
    const unsigned pages = (count + kPerPage - 1) / kPerPage;
    m_pages.clear();
    m_dots->setPages(static_cast<int>(pages));
    for (unsigned page = 0; page < pages; ++page) {
        auto* node = engine::Node::create();
        m_pages.add(node);
        // The last page may be part full: with 9 destinies, page 2 runs from 8 up to min(9, 12)
        // and so holds one icon, in the first place of the grid.
        for (unsigned i = page * kPerPage; i < std::min(count, (page + 1) * kPerPage); ++i) {
            DestinyViewItem* item = DestinyViewItem::create(m_delegate);
            // An icon that can't be made leaves a gap; the others keep their places, as these come
            // from i and not from a count of icons made.
            if (!item) continue;
            item->setDestinyInfo(destinies()->getDestinyInfoByIndex(m_type, i));
            item->setPosition(kGrid[i % kPerPage]);
            node->addChild(item);
        }
    }
    // Comes last, when all the pages are filled; reloading earlier would show an incomplete set.
    m_pageView->reloadData();
}

void DestinyView::setCurrentPage(int page) {
    // Set here as well, so the dots are right at once and don't wait for the next followPage.
    m_dots->setCurrentPage(page);
    m_pageView->setCurrentPage(page, false);
}

// The dots follow the page that the player swipes to.
void DestinyView::followPage(float) { m_dots->setCurrentPage(m_pageView->getCurrentPage()); }

bool Destiny::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/destiny/destiny")) return false;
    m_infoLayer = AwardInfoLayer::create();
    addChild(m_infoLayer, 2);
    m_tabs = DTabView::create(kTabArea, kTabMargin);
    addChild(m_tabs);
    m_tabs->addTabWithFontImg(DestinyView::create(kDestinyRequireAssign, this), "ui/common/font_sheet_tianzhi.png");
    m_tabs->addTabWithFontImg(DestinyView::create(kDestinyRequireAny, this), "ui/common/font_sheet_wangming.png");
    UserInfoView::showIn(this, kZHeader);
    return true;
}

// Names this screen's own layout and those of the icons and views it shows later. The names must
// match the ones passed to addLayout, as with destinyIcon in DestinyViewItem::init.
std::vector<std::string> Destiny::layoutsAhead() const {
    return {"ui/ccb/destiny/destiny", "ui/ccb/destiny/destinyIcon", "ui/ccb/destiny/destinyInfoViewAward",
            "ui/ccb/destiny/destinyInfoViewAny", "ui/ccb/destiny/destinyWarriorView"};
}

void Destiny::onEnter() {
    DLayer::onEnter();
    WarriorModel* heroes = models()->getWarriorModel();
    observe(heroes, kUpdateWarriorList, &Destiny::updateCanCollectStatus);
    observe(heroes, kUpdateSoulList, &Destiny::updateCanCollectStatus);
    observe(models()->getFormationModel(), kUpdateFormation, &Destiny::updateCanCollectStatus);
    // The observers above report later changes only, so the icons get one update by hand.
    updateCanCollectStatus();
    // Requested after the observers are in place, so that a soul list update that follows is not
    // missed.
    updateSoulList();
}

void Destiny::updateCanCollectStatus() {
    // Posts to the destinies and doesn't look for icons: whichever icon watches a destiny redraws
    // itself. Both types are covered, so the tab that isn't showing is kept up to date too.
    for (DestinyRequireType type : {kDestinyRequireAssign, kDestinyRequireAny}) {
        for (auto* destiny : ArrayOf<DestinyInfo>(destinies()->getDestinyListByRequireType(type))) {
            destiny->postNotification(kDestinyUpdated);
        }
    }
}

void Destiny::updateSoulList() { httpClient()->getSouls(); }

void Destiny::showDestinyInfoView(DestinyInfo* destiny) {
    // Closing comes before the null test, so a call with null just closes the open view.
    closeChild(m_destinyView.get());
    if (!destiny) return;
    // Shared by the three views below. The delegate and the destiny are set before openChild, so
    // the view has its data when it enters.
    const auto show = [&](DestinyInfoView& view) {
        view.setDelegate(this);
        view.setDestinyInfo(destiny);
        m_destinyView = &view;
        openChild(&view, {.zOrder = kZDestinyViews});
    };
    // A destiny of the "any" type gets m_anyView whatever its reward. An "assign" one gets
    // m_noAwardView for a property reward and m_awardView for other rewards. Any further type
    // opens nothing.
    if (destiny->getRequireType() == kDestinyRequireAny) {
        m_anyView.open(show);
    } else if (destiny->getRequireType() == kDestinyRequireAssign) {
        if (destiny->getRewardType() == kDestinyRewardProperty) {
            m_noAwardView.open(show);
        } else {
            m_awardView.open(show);
        }
    }
}

void Destiny::showInfoView(InventoryType type, item::ItemInfo* item, engine::Object* sender) {
    InventoryDelegate::showInfoView(type, item, sender);
    // One layer serves both items and equipment, which is why both closeInfoView overloads close
    // m_infoLayer.
    m_infoLayer->showItem(item, this);
}

void Destiny::showInfoView(EquipViewType type, equip::EquipCurInfo* piece, engine::Object* sender) {
    EquipDelegate::showInfoView(type, piece, sender);
    m_infoLayer->showEquip(type, piece, this);
}

void Destiny::closeInfoView(InventoryType type) {
    InventoryDelegate::closeInfoView(type);
    m_infoLayer->close();
}

void Destiny::closeInfoView(EquipViewType type) {
    EquipDelegate::closeInfoView(type);
    m_infoLayer->close();
}

void Destiny::showDestinyWarriorView(DestinyInfo* destiny, unsigned char slot) {
    closeChild(m_destinyView.get());
    // Made on first use and then kept. After a failure the pointer stays null, so the next call
    // tries again.
    if (!m_warriorView) m_warriorView = DestinyWarriorView::create();
    if (!m_warriorView) return;
    m_warriorView->setDelegate(this);
    m_warriorView->setDestinyInfo(destiny, slot);
    // Recorded like the other detail views, so the next one to open closes this one first.
    m_destinyView = m_warriorView.get();
    openChild(m_warriorView, {.zOrder = kZDestinyViews});
}

void Destiny::reward(unsigned destinyId) { httpClient()->destinyReward(destinyId); }

void Destiny::improveDestinys(unsigned destinyId, const Json::Value& warriors, const Json::Value& souls,
                              ReplyCallback callback) {
    // The reply goes straight to the caller's callback; this screen neither checks it nor updates
    // the destiny.
    httpClient()->improveDestinys(destinyId, warriors, souls, std::move(callback));
}
