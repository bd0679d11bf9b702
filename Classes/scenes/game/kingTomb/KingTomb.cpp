/*
 * Runs the screen where the player searches for tombs, watches their output, speeds them up, robs
 * and collects, with one sliding page for each slot. init reads the pictures ahead and build makes
 * the widgets once they are in, so m_built tells whether updateView may run. m_slot counts from 1
 * and selects the page and m_tomb, from which updateView redraws the screen, while a timer of one
 * second keeps countdown and output current. A search is carried by its request, the model's
 * search counter and animationComplete together, with touches off.
 */
#include "scenes/game/kingTomb/KingTomb.h"

#include <cmath>

#include "components/DSlideView.h"
#include "components/LayoutWidget.h"
#include "components/SubView.h"
#include "components/gui/DButton.h"
#include "engine/render/TextureCache.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/RequestEvents.h"
#include "model/config/ConfigModel.h"
#include "model/drop/Drop.h"
#include "model/item/ItemInfo.h"
#include "model/kingtomb/KingTombEvents.h"
#include "model/kingtomb/KingTombModel.h"
#include "model/user/UserModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/gui/AwardItemSmall.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/kingTomb/KingTombFight.h"
#include "scenes/game/kingTomb/KingTombHistory.h"
#include "utils/Counts.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"

using namespace kingTomb;

namespace {

// Movements of the search animation: kSearching is played again and again until the model has a
// result, then kFound once.
constexpr int kSearching = 0, kFound = 1;
constexpr double kRobShare = 0.3;

// A search animation's movement plays once; the screen starts the next.
void playOnce(UIAnimate* animate, int movement) { animate->playByIndex(movement, -1, 0, true); }

std::string countdown(unsigned seconds) { return TimeUtil::getSeconds2String(seconds); }

// Amounts below the threshold are written in full, larger ones as thresholds rounded up with the
// caption. With a threshold of 10000, 9999 stays as it is and 10001 becomes 2 with the caption.
// The threshold is at least 1, so that a setting of 0 does not divide by zero.
std::string coins(std::uint64_t amount) {
    const unsigned threshold = std::max(configUInt("KINGTOMB_OUT_PUT"), 1u);
    if (amount < threshold) return fmt::format("{}", amount);
    return fmt::format("{}{}", static_cast<unsigned>(std::ceil(static_cast<double>(amount) / threshold)),
                       localText("TenThousand"));
}

unsigned secondsTo(unsigned time) { return remaining(time, serverTime()); }

}  // namespace

bool KingTombMine::init() { return DLayer::init() && addLayout("ui/ccb/kingTomb/kingTombMine"); }

void KingTombMine::bind(LayoutBinder& layout) {
    // The order matters: setData shows the icon whose index equals the tomb's type. Index 0 also
    // serves a slot without a tomb, and a type beyond the last icon hides them all.
    layout.member("m_pIconOpen", m_icons[0]);
    layout.member("m_pIconLost", m_icons[1]);
    layout.member("m_pIconIOld", m_icons[2]);
    layout.member("m_pIconISmall", m_icons[3]);
    layout.member("m_pIconMid", m_icons[4]);
    layout.member("m_pIconBig", m_icons[5]);
}

void KingTombMine::setData(unsigned type) {
    for (unsigned index = 0; index < m_icons.size(); ++index) m_icons[index]->setVisible(index == type);
}

bool KingTombRule::init() {
    if (!DPopup::init(true) || !addLayout("ui/ccb/kingTomb/kingTombRule")) return false;
    m_pCloseBtn->getButton()->setCallback({this, [this](engine::MenuItem*) { closePopup(); }});
    return true;
}

void KingTombRule::bind(LayoutBinder& layout) { layout.member("m_pCloseBtn", m_pCloseBtn); }

bool KingTomb::init() {
    m_model = models()->getKingTombModel();
    if (!DLayer::init()) return false;
    // The screen is built once its pictures, read ahead, have come in: a frame or two the first time.
    preloadLayoutPictures(layoutsAhead());
    // init has already returned true when this runs later, so a failed build can only be logged.
    engine::TextureCache::shared()->whenPreloaded({this, [this] {
                                                       if (!build()) logRefusedView(typeid(KingTomb));
                                                   }});
    return true;
}

bool KingTomb::build() {
    if (!addLayout("ui/ccb/kingTomb/kingTomb")) return false;
    const engine::Size area = m_pContainer->getContentSize();
    m_slide = DSlideView::create({0, 0, 0, 0}, {0, 0, area.width, area.height});
    if (!m_slide) return false;
    m_pContainer->addChild(m_slide);
    // Slots count from 1 and m_pages from 0, so slot 3 has its page at index 2.
    for (unsigned slot = 1; slot <= configUInt("TOMBS_NUM"); ++slot) {
        KingTombMine* page = KingTombMine::create();
        if (!page) return false;
        m_slide->addSlideWithTab(page, "ui/kingTomb/img_point_h.png", "ui/kingTomb/img_point_h.png",
                                 "ui/kingTomb/img_point_h.png");
        m_pages.add(page);
    }
    m_slide->reloadSlideData(0, false);
    // Wraps an action without arguments as a button callback. The member pointer is captured by
    // value, since the callback outlives this call.
    const auto on = [this](DButton* button, void (KingTomb::*action)()) {
        button->getButton()->setCallback({this, [this, action](engine::MenuItem*) { (this->*action)(); }});
    };
    on(m_pSearchButtonFirst, &KingTomb::search);
    on(m_pSearchButton, &KingTomb::search);
    on(m_pQiangButton, &KingTomb::rob);
    on(m_pSpeedUpBtn, &KingTomb::speedUp);
    on(m_pCompleteBtn, &KingTomb::collect);
    m_pAnimate->setDelegate(this);
    m_pAnimate->stop();
    // The two result animations stay hidden until updateView finds that a fight has ended;
    // animationComplete hides them again.
    for (UIAnimate* result : {m_pSuccessAim.get(), m_pDefeatAim.get()}) {
        result->setDelegate(this);
        result->stop();
        result->setVisible(false);
    }
    // An interval of 0 lets the background follow the finger closely, where the countdown needs
    // only one call a second.
    scheduleOnServer({this, &KingTomb::followSlide}, 0);
    // Set once all widgets exist, because updateView touches them. If the screen was entered
    // before this point, onEnter has skipped its observation and the next line makes up for it.
    m_built = true;
    observe(m_model, kKingtomblistGet, &KingTomb::updateView, Refresh::now);
    return true;
}

// Names the layouts of the popups too, so that history, rules, fight and guild list have their
// pictures read ahead as well.
std::vector<std::string> KingTomb::layoutsAhead() const {
    return {"ui/ccb/kingTomb/kingTomb",
            "ui/ccb/kingTomb/kingTombMine",
            "ui/ccb/kingTomb/kingTombfight",
            "ui/ccb/kingTomb/kingTombGuildList",
            "ui/ccb/kingTomb/kingTombGuildListCell",
            "ui/ccb/kingTomb/kingTombHistory",
            "ui/ccb/kingTomb/kingTombHistoryRewardsCell",
            "ui/ccb/kingTomb/kingTombHistoryLogCell",
            "ui/ccb/kingTomb/kingTombRule"};
}

void KingTomb::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pKingTombBack", m_pKingTombBack);
    layout.member("m_pLayer", m_pLayer);
    layout.member("m_pNameTf", m_pNameTf);
    layout.member("m_pTimeBmTf", m_pTimeBmTf);
    layout.member("m_BtnStateFriest", m_BtnStateFriest);
    layout.member("m_BtnState", m_BtnState);
    layout.member("m_pSearchButtonFirst", m_pSearchButtonFirst);
    layout.member("m_pSearchButton", m_pSearchButton);
    layout.member("m_pQiangButton", m_pQiangButton);
    layout.member("m_pSpeedUpBtn", m_pSpeedUpBtn);
    layout.member("m_pCompleteBtn", m_pCompleteBtn);
    layout.member("m_pNumBMTf", m_pNumBMTf);
    layout.member("m_pNumBMTf1", m_pNumBMTf1);
    layout.member("m_pFont_free1", m_pFont_free1);
    layout.member("m_pFont_free2", m_pFont_free2);
    layout.member("m_pFindYuan1", m_pFindYuan1);
    layout.member("m_pFindYuan2", m_pFindYuan2);
    layout.member("m_pYuanBMFindTf1", m_pYuanBMFindTf1);
    layout.member("m_pYuanBMFindTf2", m_pYuanBMFindTf2);
    // The names are numbered from 1, which matches the test of index + 1 against m_slot in
    // updateView.
    layout.members("m_pD{}", m_pD, 1);
    layout.member("m_pVip", m_pVip);
    layout.member("m_pVipBmTf", m_pVipBmTf);
    layout.member("m_pBtnBG", m_pBtnBG);
    layout.member("m_pInfos", m_pInfos);
    layout.member("m_pReward", m_pReward);
    layout.member("m_punOpenTip", m_punOpenTip);
    layout.member("m_pDoneTip", m_pDoneTip);
    layout.member("m_pSpeedUp", m_pSpeedUp);
    layout.member("m_pSpeedYuan", m_pSpeedYuan);
    layout.member("m_pYuanBMTf", m_pYuanBMTf);
    layout.member("m_pSpeedNumBmTf", m_pSpeedNumBmTf);
    layout.member("m_pGetNumBmTf", m_pGetNumBmTf);
    layout.member("p_pOutPut", p_pOutPut);
    layout.member("m_fightItemImg", m_fightItemImg);
    layout.member("m_pFisish", m_pFisish);
    layout.member("m_pIsOkImg", m_pIsOkImg);
    layout.member("m_pSnatch", m_pSnatch);
    layout.member("m_pItemIcon", m_pItemIcon);
    layout.member("m_pItemNum", m_pItemNum);
    layout.member("m_pItemSpeed", m_pItemSpeed);
    layout.member("m_pItemNone", m_pItemNone);
    layout.member("m_pAnimate", m_pAnimate);
    layout.member("m_pSuccessAim", m_pSuccessAim);
    layout.member("m_pDefeatAim", m_pDefeatAim);
    layout.menu("HistoryBtnCallBack", {this, [this] {
                                           if (KingTombHistory* history = KingTombHistory::create())
                                               return openInside(history, 2);
                                           logRefusedView(typeid(KingTombHistory));
                                       }});
    layout.menu("RuleBtnCallBack", {this, [] {
                                        if (KingTombRule* rules = KingTombRule::create())
                                            return void(game()->openPopup(rules));
                                        logRefusedView(typeid(KingTombRule));
                                    }});
}

void KingTomb::onEnter() {
    DLayer::onEnter();
    m_model->getModeData();
    // Before the build the widgets are not bound and updateView must not run; build then starts
    // the observation itself.
    if (m_built) observe(m_model, kKingtomblistGet, &KingTomb::updateView, Refresh::now);
    // A search whose reply is lost stops as a refused one does.
    observe(globalEvents(), kRequestFailed, &KingTomb::stopSearch);
    // Touches come back with the screen, however it is left.
    whenLeaving([] { game()->setTouchEnable(true); });
}

void KingTomb::onExit() {
    // Marks the search as over without a redraw, so a failure that comes in later finds nothing to
    // stop.
    m_searching = false;
    // The animation is null when the screen is left before it was built.
    if (m_pAnimate) m_pAnimate->stop();
    DLayer::onExit();
}

// Scheduling it again starts its second afresh.
void KingTomb::restartTimer() { scheduleOnServer({this, &KingTomb::updata}, 1); }

void KingTomb::stopTimer() { unscheduleOnServer(&KingTomb::updata); }

// These groups belong to the tomb on show, so they go while the slide moves or a search runs;
// updateView brings back those that the slot's state needs.
void KingTomb::hideTombGroups() {
    showAll({m_fightItemImg, p_pOutPut, m_pInfos, m_pSnatch, m_pIsOkImg, m_pReward}, false);
}

// Redraws everything for m_slot. The widgets may still show another slot or state, so each branch
// must hide what does not belong to it as well as show what does.
void KingTomb::updateView() {
    // Only the result that fits the last fight is shown and played; rob clears the flag before the
    // next one.
    if (m_model->getDragonEnd()) {
        UIAnimate* shown = m_model->getDragonWin() ? m_pSuccessAim : m_pDefeatAim;
        UIAnimate* other = m_model->getDragonWin() ? m_pDefeatAim : m_pSuccessAim;
        other->setVisible(false);
        shown->setVisible(true);
        playOnce(shown, 0);
    }
    m_pBtnBG->setVisible(true);
    m_tomb = m_model->getKingTombInfoByPos(m_slot);
    restartTimer();
    const unsigned free = m_model->getFreeFindNum(), price = m_model->getFindYuan();
    // Both search buttons carry the same captions: the number of free searches while some are
    // left, otherwise the price.
    showAll({m_pFindYuan1, m_pFindYuan2}, free == 0);
    showAll({m_pFont_free1, m_pFont_free2, m_pNumBMTf, m_pNumBMTf1}, free > 0);
    for (engine::Label* label : {m_pYuanBMFindTf1.get(), m_pYuanBMFindTf2.get()})
        label->setString(fmt::format("{}", price));
    for (engine::Label* label : {m_pNumBMTf.get(), m_pNumBMTf1.get()}) label->setString(fmt::format("{}", free));
    for (unsigned index = 0; index < m_pD.size(); ++index) m_pD[index]->setVisible(index + 1 == m_slot);
    const bool open = m_model->isOpenTombByPos(m_slot);
    // A slot that is not open shows the VIP level it asks for and keeps both search buttons
    // disabled.
    m_pVip->setVisible(!open);
    m_pSearchButtonFirst->getButton()->setEnabled(open);
    m_pSearchButton->getButton()->setEnabled(open);
    kingTombVipInfo* vip = m_model->getTombVipInfo(m_slot);
    m_pVipBmTf->setString(fmt::format("{}", vip ? vip->getVip() : 0));
    KingTombMine* page = m_pages.at(m_slot - 1);
    // An empty slot offers only the first search button, and only when the slot is open. Nothing
    // counts down there, so the timer started above is stopped.
    if (!m_tomb) {
        showAll({m_fightItemImg, p_pOutPut, m_BtnState, m_pSpeedUp, m_pInfos, m_pFisish, m_pReward}, false);
        m_pNameTf->setString("");
        if (page) page->setData(0);
        m_pBtnBG->setVisible(open);
        m_BtnStateFriest->setVisible(open);
        m_pTimeBmTf->setVisible(false);
        return stopTimer();
    }
    kingTombBaseInfo* mine = m_tomb->getMyInfo();
    if (page) page->setData(mine->getType());
    showAll({m_pInfos, m_pReward}, true);
    m_pDoneTip->setVisible(m_tomb->theKingTombIsWork());
    m_punOpenTip->setVisible(!m_tomb->theKingTombIsWork());
    // No occupation time yet: the find lapses TOMBS_TIMELIMIT seconds after the search. With a
    // limit of 600 and a search at 1000, server time 1200 leaves 400 seconds. Once the limit has
    // passed, the model is told to remove the tomb and the rest of the redraw is skipped.
    if (mine->getOccupyTs() == 0) {
        if (m_tomb->isTimeLimit()) return m_model->removeKingTombInfoByPos(m_slot, true);
        showCountdown(secondsTo(configUInt("TOMBS_TIMELIMIT") + m_tomb->getSearchTs()));
    }
    showOutput(m_tomb);
    kingTombTypeInfo* type = m_model->getTombTypeInfo(mine->getType());
    m_pNameTf->setString(type ? type->getName() : "");
    switch (m_tomb->getState()) {
    case kingTombInfo::kRobbed:
        showAll({m_pFisish, m_pSnatch}, true);
        showAll({m_pSpeedUp, m_BtnStateFriest, m_BtnState, m_pTimeBmTf, m_pIsOkImg}, false);
        stopTimer();
        // Must come after showOutput, which has written its own numbers to the same labels. Coins
        // go to the output label, points or an item's count to the item label.
        for (drop::Drop* award : ArrayOf<drop::Drop>(m_tomb->getBonus())) {
            if (award->getType() == drop::kDropTypeCoin) {
                m_pGetNumBmTf->setString(coins(award->getCoin()));
            } else if (award->getType() == drop::kDropTypePoint) {
                m_pItemNum->setString(fmt::format("{}", award->getPoint()));
            } else if (item::ItemInfo* item = award->getItem()) {
                m_pItemNum->setString(fmt::format("{}", item->getNum()));
            }
        }
        return;
    case kingTombInfo::kFinished:
        showAll({m_pFisish, m_pIsOkImg}, true);
        showAll({m_pSpeedUp, m_pSnatch, m_BtnStateFriest, m_BtnState, m_pTimeBmTf}, false);
        return stopTimer();
    case kingTombInfo::kProducing: {
        showAll({m_pSpeedUp, m_pTimeBmTf}, true);
        showAll({m_pFisish, m_BtnStateFriest, m_BtnState}, false);
        // Speeding up works once for a tomb: when its time is set, the button is disabled and the
        // price hidden.
        const bool fresh = mine->getSpeedUpTs() == 0;
        m_pSpeedUpBtn->getButton()->setEnabled(fresh);
        showAll({m_pYuanBMTf, m_pSpeedYuan}, fresh);
        m_pYuanBMTf->setString(fmt::format("{}", m_tomb->getSpeedUpYuan()));
        return showCountdown(secondsTo(m_tomb->getEndTs()));
    }
    // The timer started above keeps running here, so updata goes on with the countdown set before
    // showOutput.
    case kingTombInfo::kFound:
        showAll({m_BtnState, m_pTimeBmTf}, true);
        showAll({m_pFisish, m_pSpeedUp, m_BtnStateFriest}, false);
        return;
    }
}

void KingTomb::showCountdown(unsigned seconds) {
    m_pTimeBmTf->setVisible(true);
    m_pTimeBmTf->setString(countdown(seconds));
}

// Writes output and speed for three cases: a tomb held by another user shows the share of that
// user's output, one just found shows 0, and any other shows the player's own output.
void KingTomb::showOutput(kingTombInfo* tomb) {
    kingTombBaseInfo* mine = tomb->getMyInfo();
    const bool found = tomb->getState() == kingTombInfo::kFound;
    const bool held = tomb->theKingTombIsUser();
    m_fightItemImg->setVisible(held);
    p_pOutPut->setVisible(!held);
    // The cast drops the fraction: an output of 1005 on the other side gives 301.
    const std::uint64_t output = held ? static_cast<std::uint64_t>(tomb->getOtherInfo()->getOutputNum() * kRobShare)
                                      : (found ? 0 : mine->getOutputNum());
    m_pGetNumBmTf->setString(coins(output));
    const bool doubled = mine->getSpeedUpTs() != 0;
    // Any speed-up time means double speed, so a speed of 50 reads 100; the item speed below
    // follows the same rule.
    m_pSpeedNumBmTf->setString(fmt::format("{}", mine->getSpeedNum() * (doubled ? 2 : 1)));
    kingTombItemInfo* row = m_model->getTombItemInfo(mine->getExtraOutputType());
    // The model may have no row for the extra output, and the row no number for this type of tomb;
    // either leads to the display without an item.
    auto* perHour = row ? static_cast<engine::Integer*>(row->getItemNumByLv()->objectForKey(mine->getType())) : nullptr;
    if (mine->getExtraOutputType() == 0 || !perHour) {
        m_pItemNone->setVisible(true);
        showAll({m_pItemIcon, m_pItemSpeed}, false);
        m_pItemNum->setString("0");
        return;
    }
    m_pItemNone->setVisible(false);
    showAll({m_pItemIcon, m_pItemSpeed}, true);
    // A negative number counts as 0, since the conversion to unsigned would turn -1 into a huge
    // count.
    const unsigned count = static_cast<unsigned>(std::max(perHour->getValue(), 0));
    // Item type 1 builds an award of that item by its id; the other types are shown as points.
    RefPtr<drop::Drop> award = row->getItemtype() == 1
                                   ? drop::Drop::create(drop::kDropTypeItem, row->getItemid(), count)
                                   : drop::Drop::createPoint(count);
    m_pItemIcon->updateView(award);
    m_pItemSpeed->setString(fmt::format("{}", doubled ? 2 * count : count));
    const unsigned items = held ? static_cast<unsigned>(tomb->getOtherInfo()->getOutputItemNum() * kRobShare)
                                : (found ? 0 : mine->getOutputItemNum());
    m_pItemNum->setString(fmt::format("{}", items));
}

// The tick of each second. It removes a find whose time limit has passed, and otherwise refreshes
// the countdown, with the output too while the tomb is producing.
void KingTomb::updata(float) {
    if (!m_tomb) return;
    if (m_tomb->getMyInfo()->getOccupyTs() == 0) {
        if (m_tomb->isTimeLimit()) return m_model->removeKingTombInfoByPos(m_slot, true);
        return showCountdown(secondsTo(configUInt("TOMBS_TIMELIMIT") + m_tomb->getSearchTs()));
    }
    switch (m_tomb->getState()) {
    case kingTombInfo::kProducing: showOutput(m_tomb); return showCountdown(secondsTo(m_tomb->getEndTs()));
    // The end of production is noticed here, by the clock and without news from the server; the
    // full redraw swaps the groups and stops this timer.
    case kingTombInfo::kFinished: updateView(); return showCountdown(0);
    default: return showCountdown(0);
    }
}

// The slide's page on show, and its background a little behind it.
void KingTomb::followSlide(float) {
    DTableView* content = m_slide->getContentView();
    const float x = content->getContentOffset().x;
    const float width = m_pContainer->getContentSize().width;
    // Counting at least one page keeps the total from falling below the width of the view.
    const float total = width * static_cast<float>(std::max(m_pages.size(), 1u));
    const float back = m_pKingTombBack->getContentSize().width;
    // With a single page total equals width, and the division below would be by zero.
    if (total > width) {
        // The background's surplus width is spread over the whole slide. With a view of 640, three
        // pages and a background of 1000, x = -640 gives -640 * 360 / 1280 = -180. The clamp stops
        // it at its edges when the slide is pulled past an end, and the inner min keeps the bounds
        // in order for a background narrower than the view.
        const float parallax = std::clamp(x * (back - width) / (total - width), std::min(width - back, 0.f), 0.f);
        m_pKingTombBack->setPositionX(parallax);
    }
    m_pLayer->setPositionX(x);
    const bool dragging = content->isDragging() || content->isTouchMoved();
    // Pulling past either end does not count as moving, since no other page lies there. With three
    // pages of 640, x must lie strictly between -1280 and 0.
    if (dragging && x < 0 && x > width - total) {
        if (!m_moving) hideTombGroups();
        m_moving = true;
        return;
    }
    // m_moving makes the groups hide once when a drag starts and the new slot redraw once when it
    // ends, though this method runs all the time.
    if (!dragging && m_moving) {
        m_moving = false;
        m_slot = m_slide->getSelectedSlideIdx() + 1;
        updateView();
    }
}

void KingTomb::search() {
    if (m_searching) return;
    // The price is checked only when no free search is left; without enough points the search does
    // not start.
    if (m_model->getFreeFindNum() == 0 && !prompts::hasPoints(m_model->getFindYuan())) return;
    m_searching = true;
    m_model->setStopAin(false);
    m_pAnimate->setVisible(true);
    // Read before the request goes out, so that animationComplete can tell by a changed counter
    // that a result has come, however fast the reply is.
    m_searchTimes = m_model->getSearchTimes();
    playOnce(m_pAnimate, kSearching);
    hideTombGroups();
    stopTimer();
    m_model->search(m_slot, {this, &KingTomb::searchReplied});
    // Touches stay off until stopSearch runs, the found animation has ended or the screen is left;
    // each of these must turn them on again.
    game()->setTouchEnable(false);
}

// A found tomb takes the place of the one before, whose assistants may then help again.
void KingTomb::searchReplied(JsonView, JsonView reply) {
    if (!succeeded(reply)) return stopSearch();
    if (m_tomb) m_model->removemAssistUser(m_tomb);
}

void KingTomb::stopSearch() {
    // kRequestFailed may concern any request, so without a running search there is nothing to stop
    // or redraw. The check also makes a second call for the same search harmless.
    if (!m_searching) return;
    m_searching = false;
    m_model->setStopAin(false);
    m_pAnimate->stop();
    m_pAnimate->setVisible(false);
    game()->setTouchEnable(true);
    updateView();
}

// Runs when a movement has ended and decides how a search goes on. If the counter was 4 at the
// start and is still 4, the search movement plays again; at 5 the found movement plays. The
// model's stop flag ends the search instead.
void KingTomb::animationComplete(UIAnimate* animate) {
    if (animate != m_pAnimate.get()) return animate->setVisible(false);
    // The search was already settled and the found movement has now ended, so the tomb is revealed
    // only here and touches return.
    if (!m_searching) {
        m_pAnimate->setVisible(false);
        game()->setTouchEnable(true);
        return updateView();
    }
    if (m_model->getSearchTimes() != m_searchTimes) {
        // Cleared before the found movement plays, so that its end takes the branch above instead
        // of searching on.
        m_searching = false;
        return playOnce(m_pAnimate, kFound);
    }
    if (m_model->getStopAin()) return stopSearch();
    m_searchTimes = m_model->getSearchTimes();
    playOnce(m_pAnimate, kSearching);
}

void KingTomb::rob() {
    // Cleared before the panel opens, so that a redraw meanwhile does not play the result of the
    // previous fight.
    m_model->setDragonEnd(false);
    openFightPanel();
}

void KingTomb::speedUp() {
    // Without a tomb or enough points nothing is sent to the model.
    if (!m_tomb || !prompts::hasPoints(m_tomb->getSpeedUpYuan())) return;
    m_model->speedUp(m_slot);
}

void KingTomb::collect() { m_model->getReword(m_slot); }

// Makes a new panel on each call and hands it the slot then on show; one that cannot be made is
// logged and nothing opens.
void KingTomb::openFightPanel() {
    KingTombfight* fight = KingTombfight::create();
    if (!fight) return logRefusedView(typeid(KingTombfight));
    fight->setDelegate(this);
    game()->openPopup(fight);
    fight->setData(m_slot);
}

void KingTomb::openGuildListPanel(unsigned position) {
    // The list takes slot and position at creation, where the fight panel gets its slot through
    // setData afterwards.
    KingTombGuildList* list = KingTombGuildList::create(m_slot, position);
    if (!list) return logRefusedView(typeid(KingTombGuildList));
    list->setDelegate(this);
    game()->openPopup(list);
}
