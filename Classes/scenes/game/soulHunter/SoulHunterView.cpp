/*
 * Shows the player's heroes in sorted pages and leads from a tap on one of them to an attack and
 * its result. The tap passes from a hero's button to its page, which checks the hunt power, and on
 * to the view, which asks the server for targets. The answer arrives as a model event that opens
 * the rival list, and the end of the attack as another that opens a result popup. m_isShowing
 * links these steps, so that new rivals for an open list do not open a second one.
 */
#include "scenes/game/soulHunter/SoulHunterView.h"

#include <algorithm>

#include "armature/Armature.h"

#include "components/BaseTips.h"
#include "components/DPageDot.h"
#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "components/SubView.h"
#include "model/DataManager.h"
#include "model/config/ErrorTipModel.h"
#include "model/soulhunter/SoulHunterModel.h"
#include "model/warrior/WarriorCurInfo.h"
#include "model/warrior/WarriorEvents.h"
#include "model/warrior/WarriorModel.h"
#include "model/warrior/WarriorTables.h"
#include "network/HttpClient.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/soulHunter/SoulHunter.h"
#include "scenes/game/soulHunter/SoulHunterRival.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"

using warrior::WarriorCurInfo;

namespace {

const LayoutWidget<SoulHunterWarriorView> kWidget{"SoulHunterWarriorView", "ui/ccb/soulHunter/soulHunterWarrior"};

constexpr const char* kNoMoreSouls = "3604";

bool hasPower() { return models()->getSoulHunterModel()->getSoulHunterInfo()->getPower() > 0; }

// A popup that could not be built is refused by name, and the screen stays as it was.
template <class Popup>
Popup* made() {
    Popup* popup = Popup::create();
    if (!popup) logRefusedView(typeid(Popup));
    return popup;
}

}  // namespace

void SoulHunterWarriorView::bind(LayoutBinder& layout) {
    layout.member("m_pBgGrade", m_pBgGrade);
    layout.member("m_pSoulNumBg", m_pSoulNumBg);
    layout.member("m_pAvatorContainer", m_pAvatorContainer);
    layout.member("m_pName", m_pName);
    layout.member("m_pSoulNum", m_pSoulNum);
    layout.member("m_pProtectLeftTime", m_pProtectLeftTime);
    layout.member("m_pProtectOn", m_pProtectOn);
    layout.member("m_pSnatchMenuItem", m_pSnatchMenuItem);
    layout.member("m_pEffectNode", m_pEffectNode);
}

void SoulHunterWarriorView::onEnter() {
    OnStage<engine::Node>::onEnter();
    // Clearing first means that a repeated entry never stacks two glows. The glow is held only
    // while the view is on stage, and a missing one leaves the node empty.
    m_pEffectNode->removeAllChildren();
    if (engine::Node* glow = resources()->getUIAnimate("soul")) m_pEffectNode->addChild(glow);
}

void SoulHunterWarriorView::onExit() {
    m_pEffectNode->removeAllChildren();
    OnStage<engine::Node>::onExit();
}

void SoulHunterWarriorView::setData(WarriorCurInfo* hero) {
    m_pAvatorContainer->removeAllChildren();
    // The hero pointer serves as the condition: null hides all of these, and a hero shows them
    // again after the slot was blank.
    showAll({m_pProtectOn, m_pSoulNum, m_pSoulNumBg, m_pSnatchMenuItem, m_pBgGrade, m_pAvatorContainer}, hero);
    if (!hero) {
        // Stops watching the former hero, whose changes would otherwise redraw a slot that is now
        // blank.
        m_hero.reset();
        m_pName->setString("? ? ?");
        return;
    }
    // From here on a change in the hero's info runs updateView, without the page having to be
    // filled again.
    m_hero.watch(hero, kUpdateWarriorInfo, &SoulHunterWarriorView::updateView);
    m_pBgGrade->setColor(models()->getWarriorModel()->getWarriorColorByWid(hero->getWid()));
    fillHolder(m_pAvatorContainer, resources()->getWarriorIcon50ForSoulHunter(hero->getAvatarId()));
    // A hero may lack base info, and then gets an empty name.
    m_pName->setString(hero->getBaseInfo() ? hero->getBaseInfo()->getWarriorName() : "");
    setVisible(true);
}

void SoulHunterWarriorView::updateView() {
    if (!m_hero) return;
    // A hero who has given all his souls today, or a hunter out of power, takes the tap to say so.
    m_pSnatchMenuItem->setReady(hasPower() && !models()->getSoulHunterModel()->cannotSnatchWarroir(m_hero));
    warrior::SoulInfo* souls = models()->getWarriorModel()->getSoulInfoByWID(m_hero->getWid());
    // No record of souls counts as none held, so there is nothing to protect either.
    if (!souls) {
        m_pSoulNum->setString("0");
        m_pProtectOn->setVisible(false);
        return;
    }
    m_pSoulNum->setVisible(true);
    m_pSoulNumBg->setVisible(true);
    m_pSoulNum->setString(fmt::format("{}", souls->getNum()));
    m_pProtectLeftTime->setString(TimeUtil::getSeconds2String(souls->getHpts(), "%H:%M"));
    // Zero means that no protection is left. The time text set above is then hidden along with the
    // mark.
    m_pProtectOn->setVisible(souls->getHpts() != 0);
}

void SoulHunterPageView::bind(LayoutBinder& layout) {
    // The layout counts its nodes from 1: slot 0 binds to SoulHunterNode1.
    for (unsigned slot = 0; slot < kPerPage; ++slot)
        layout.member(fmt::format("SoulHunterNode{}", slot + 1), m_slots[slot]);
}

void SoulHunterPageView::setData(engine::Array* page) {
    m_page = page;
    for (unsigned slot = 0; slot < kPerPage; ++slot) {
        SoulHunterWarriorView* view = m_slots[slot];
        // Slots past the end of a short last page, and all slots when there is no page, get null
        // and are drawn blank.
        auto* hero = page && slot < page->count() ? static_cast<WarriorCurInfo*>(page->objectAtIndex(slot)) : nullptr;
        view->setData(hero);
        // The slot number travels in the tag, and SnatchCallBack uses it to find the hero in
        // m_page.
        view->getSnatchMenuItem()->setTag(static_cast<int>(slot));
        view->getSnatchMenuItem()->setCallback({this, [this](engine::MenuItem* item) { SnatchCallBack(item); }});
    }
}

void SoulHunterPageView::SnatchCallBack(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    // The cast also rejects negative tags: -1 becomes a huge unsigned number and fails the
    // comparison with the count.
    if (!item || !m_page || static_cast<unsigned>(item->getTag()) >= m_page->count()) return;
    if (!hasPower()) return BaseTips::sharedTips()->warning(localText("SoulHunterNotEnoughPower"));
    if (m_delegate) m_delegate->sendRivalRequst(static_cast<WarriorCurInfo*>(m_page->objectAtIndex(item->getTag())));
}

bool SoulHunterView::init(SoulHunter* owner) {
    m_owner = owner;
    m_model = models()->getSoulHunterModel();
    if (!DLayer::init() || !addLayout("ui/ccb/soulHunter/soulHunterView")) return false;
    const engine::Size page = m_pContainer->getContentSize();
    // The cell is as large as the table itself, so one page fills the whole view.
    m_table = ListView<SoulHunterPageView, DStepTableView>::create(page, page, "ui/ccb/soulHunter/soulHunterPage",
                                                                   {this, &SoulHunterView::fillPage});
    m_table->setDirection(engine::kScrollHorizontal);
    m_pContainer->addChild(m_table);
    m_dots = DPageDot::create();
    m_dots->setPosition(m_pDotContainer->getContentSize().width / 2, m_pDotContainer->getContentSize().height / 2);
    m_pDotContainer->addChild(m_dots);
    // A zero interval runs followPage each frame, so the dots keep up with a swipe.
    scheduleOnServer({this, &SoulHunterView::followPage}, 0);
    return true;
}

void SoulHunterView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pDotContainer", m_pDotContainer);
}

void SoulHunterView::onEnter() {
    DLayer::onEnter();
    WarriorModel* heroes = models()->getWarriorModel();
    observe(heroes, kUpdateWarriorList, &SoulHunterView::soulUpdate);
    observe(heroes, kUpdateSoulList, &SoulHunterView::soulUpdate);
    observe(m_model, kSnatchFinish, &SoulHunterView::showHunterFinish);
    observe(m_model, kRivalsUpdate, &SoulHunterView::showChooseRivalView);
    // Calls updateView directly, not soulUpdate: the table was emptied in onExit, and soulUpdate
    // would overwrite the offset saved there with that of the empty table.
    updateView();
}

void SoulHunterView::onExit() {
    m_isShowing = false;
    // Must be read before the table is emptied below, as updateView uses it to return the player
    // to the same place.
    m_offset = m_table->getContentOffset();
    m_pages.clear();
    m_table->setCount(0);
    // Off stage the page cells are given up too. updateView builds the pages anew on the next
    // entry.
    m_table->releaseCellsFreed();
    DLayer::onExit();
}

void SoulHunterView::updateView() {
    WarriorModel* heroes = models()->getWarriorModel();
    // Until the heroes have arrived there is nothing to sort. The list event calls soulUpdate
    // later, which comes back here.
    if (!heroes->isSynced()) return;
    std::vector<WarriorCurInfo*> list;
    for (auto* hero : ArrayOf<WarriorCurInfo>(heroes->getWarriorVec())) list.push_back(hero);
    // Higher colour grades come first, and within a grade the lower id. Grade 4 id 30, grade 5 id
    // 90 and grade 4 id 12 end up as 90, 12, 30. A hero without base info counts as grade 0, and
    // equal entries keep their order.
    std::stable_sort(list.begin(), list.end(), [](const WarriorCurInfo* a, const WarriorCurInfo* b) {
        const int ga = a->getBaseInfo() ? a->getBaseInfo()->getColorGrade() : 0;
        const int gb = b->getBaseInfo() ? b->getBaseInfo()->getColorGrade() : 0;
        return ga != gb ? ga > gb : a->getWid() < b->getWid();
    });
    m_pages.clear();
    // Cuts the sorted list into pages, the last one possibly short: one hero more than two full
    // pages makes a third page with a single hero. An empty list makes no pages.
    for (std::size_t first = 0; first < list.size(); first += SoulHunterPageView::kPerPage) {
        auto* page = engine::Array::create();
        for (std::size_t index = first; index < std::min(list.size(), first + SoulHunterPageView::kPerPage); ++index)
            page->addObject(list[index]);
        m_pages.add(page);
    }
    m_dots->setPages(static_cast<int>(m_pages.size()));
    // m_pages must be complete by now, because fillPage reads it by index.
    m_table->setCount(m_pages.size());
    m_table->setContentOffset(m_table->restingOffset(m_offset));
    m_table->updateContentOffset();
    // Sets the dot at once instead of waiting for the next scheduled call.
    followPage(0);
}

void SoulHunterView::soulUpdate() {
    // On stage the live position is the one to keep, so it replaces the saved offset before the
    // pages are rebuilt.
    m_offset = m_table->getContentOffset();
    updateView();
}

void SoulHunterView::followPage(float) { m_dots->setCurrentPage(m_table->getCurrentPage()); }

void SoulHunterView::fillPage(SoulHunterPageView* cell, unsigned index) {
    cell->setDelegate(this);
    cell->setData(m_pages.at(index));
}

void SoulHunterView::sendRivalRequst(WarriorCurInfo* hero) {
    // Kept because the rivals arrive later, in an event that does not name the hero.
    // showChooseRivalView passes it to the list.
    m_chosen = hero;
    // Here the player gets a tip, and no request goes to the server.
    if (m_model->cannotSnatchWarroir(hero)) return models()->getErrorTipModel()->showErrorTips(kNoMoreSouls);
    m_model->seTargetWarrior(hero);
    httpClient()->huntTargets(hero->getWid());
}

void SoulHunterView::showChooseRivalView() {
    // The list's own refresh sends the same request as a tap on a hero, so the event also comes
    // while the list is open. The list then updates itself, and no second one is wanted.
    if (m_isShowing || !m_owner) return;
    SoulHunterRivalView* list = made<SoulHunterRivalView>();
    if (!list) return;
    // Set only once the list exists, so that a failed build does not block the next attempt.
    m_isShowing = true;
    list->setData(m_chosen);
    list->setDelegate(this);
    // The weak reference lets the callback do nothing if this view is gone before the list closes.
    list->whenClosed([view = WeakRef<SoulHunterView>(this)] {
        if (view) view->changeRinalViewClosed();
    });
    m_owner->openPopup(list);
}

void SoulHunterView::showHunterFinish() {
    // The attack is over, so the next answer with rivals may open a list again, even if no result
    // popup follows.
    m_isShowing = false;
    if (!m_owner) return;
    switch (m_model->getCurSoulHunterType()) {
    case SoulHunterModel::kHuntSuccess: return m_owner->openPopup(made<SoulHunterSuccess>());
    case SoulHunterModel::kHuntFail: return m_owner->openPopup(made<SoulHunterFail>());
    case SoulHunterModel::kHuntDefeated: return m_owner->openPopup(made<SoulHunterDefeate>());
    // Any other type opens nothing.
    default: return;
    }
}
