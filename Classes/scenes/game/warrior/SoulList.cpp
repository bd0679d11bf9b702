/*
 * Lists the player's soul stacks, recruits a hero from a stack and presents the hero gained. The
 * table copies the model's souls and hands them to reused rows, and a row watches its own soul for
 * changes. A recruit tap only sends a request: the result opens when the model announces
 * kFinishRecruit, which the table passes to its delegate as kRecruitSettleView. The delegate must
 * therefore be set on the table before it listens.
 */
#include "scenes/game/warrior/SoulList.h"

#include "armature/Armature.h"
#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/share/ShareEvents.h"
#include "model/share/ShareModel.h"
#include "model/warrior/WarriorEvents.h"
#include "model/warrior/WarriorModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/common/gui/WarriorTypeMark.h"
#include "scenes/game/warrior/WarriorInfoView.h"
#include "utils/Lang.h"

using warrior::SoulInfo;
using warrior::WarriorCurInfo;

namespace {

constexpr engine::Size kRow{640, 112};
constexpr float kEmptyFontSize = 24;

WarriorModel* heroes() { return models()->getWarriorModel(); }

// The price comes from the growth entry of the hero's real grade. It is 0 when the configuration
// or that entry is missing, a case that callers have to allow for.
unsigned recruitCost(const SoulInfo* soul) {
    auto* base = soul->getBaseInfo();
    auto* growth = base ? heroes()->getWarriorGrowInfoByGrade(base->getRealGrade()) : nullptr;
    return growth ? growth->getRctSoul() : 0;
}

}  // namespace

// Rows

void SoulCell::bind(LayoutBinder& layout) {
    layout.member("m_pName", m_pName);
    layout.member("m_pAvatorContainer", m_pAvatorContainer);
    layout.member("m_pSpriteGrade", m_pSpriteGrade);
    layout.member("m_pAmount", m_pAmount);
    layout.member("m_pWarriorTypeMark", m_pWarriorTypeMark);
    layout.member("m_pRecruitContainer", m_pRecruitContainer);
    layout.member("m_pRecruitButton", m_pRecruitButton);
    layout.member("m_pNotEnough", m_pNotEnough);
    layout.member("m_pRecruited", m_pRecruited);
    layout.menu("viewCallBack", &SoulCell::viewCallBack);
}

void SoulCell::setSoul(SoulInfo* soul) {
    // Rows are reused while the table refreshes; one that gets the soul it already watches keeps
    // its watch and its content.
    if (soul == m_soul) return;
    m_pWarriorTypeMark->setWarriorInfo(soul ? soul->getBaseInfo() : nullptr);
    m_soul.watch(soul, kUpdateSoulInfo, &SoulCell::updateView);
}

void SoulCell::updateView() {
    warrior::WarriorBaseInfo* base = m_soul ? m_soul->getBaseInfo() : nullptr;
    if (!base) return;
    const unsigned cost = recruitCost(m_soul);
    m_pName->setString(base->getWarriorName());
    fillHolder(m_pAvatorContainer, resources()->getWarriorIcon50PForList(base->getResId()));
    m_pSpriteGrade->setColor(heroes()->getWarriorColorByColorGrade(base->getColorGrade()));
    m_pAmount->setString(formatText("%d/%d", m_soul->getNum(), cost));
    // Owning the hero outranks the count. With a cost of 20, an owned hero shows the recruited
    // mark at 30 souls as well as at 10. A hero not owned shows the button at 30 and the
    // not-enough mark at 10.
    if (heroes()->getWarriorCurInfoByWID(m_soul->getWid())) {
        m_pRecruitContainer->setVisible(false);
        m_pNotEnough->setVisible(false);
        m_pRecruited->setVisible(true);
        return;
    }
    const bool enough = m_soul->getNum() >= cost;
    m_pRecruited->setVisible(false);
    m_pRecruitContainer->setVisible(enough);
    m_pNotEnough->setVisible(!enough);
    if (enough) m_pRecruitButton->getButton()->setCallback({this, &SoulCell::onRecruitClick});
}

void SoulCell::onRecruitClick() {
    // The test for more than 0 matters when the cost is 0: an empty stack would pass 0 >= 0 and
    // send a request.
    if (m_soul && m_soul->getNum() > 0 && m_soul->getNum() >= recruitCost(m_soul))
        httpClient()->recruitSoul(m_soul->getWid());
}

void SoulCell::viewCallBack() {
    // A soul is not yet a hero of the player, so a hero record is made from its configuration for
    // the info view to display.
    if (m_delegate && m_soul)
        m_delegate->showInfoView(kSoulInfo, WarriorCurInfo::create(m_soul->getBaseInfo()), nullptr);
}

// The table

bool SoulListTable::init(engine::Size size) {
    if (!DLayer::init()) return false;
    m_table =
        ListView<SoulCell>::create(size, kRow, "ui/ccb/warrior/warriorSoulCell", {this, &SoulListTable::fillCell});
    addChild(m_table);
    m_empty = engine::TtfLabel::create(localText("WarriorNoSouls"), "fonts/regular.ttf", kEmptyFontSize);
    m_empty->setPosition(size.center());
    m_empty->setVisible(false);
    addChild(m_empty);
    return true;
}

void SoulListTable::listen() {
    // Only this observer asks for an immediate refresh. It fills the whole table, so the others
    // need not do it again.
    observe(heroes(), kUpdateWarriorList, &SoulListTable::updateView, Refresh::now);
    observe(heroes(), kUpdateSoulList, &SoulListTable::updateView);
    observe(heroes(), kFinishRecruit, &SoulListTable::onWarriorRecruit);
}

void SoulListTable::updateView() {
    // Until the heroes are synced an empty list means nothing, so the "no souls" text must not
    // appear yet.
    if (!heroes()->isSynced()) return;
    m_souls.clear();
    for (SoulInfo* soul : ArrayOf<SoulInfo>(heroes()->getSoulVec())) m_souls.add(soul);
    // Follows the refill, because fillCell looks its rows up in m_souls by index and the count
    // must match it.
    m_table->setCount(m_souls.size());
    m_empty->setVisible(m_souls.empty());
}

void SoulListTable::fillCell(SoulCell* cell, unsigned index) {
    cell->m_delegate = m_delegate;
    cell->setSoul(m_souls.at(index));
}

void SoulListTable::onWarriorRecruit(engine::Object* hero) {
    // Refreshes first, so the list under the result already reflects the recruitment.
    updateView();
    // The event carries the new hero as a plain object; anything else refreshes the list but opens
    // no result.
    if (auto* recruited = dynamic_cast<WarriorCurInfo*>(hero); recruited && m_delegate)
        m_delegate->showInfoView(kRecruitSettleView, recruited, nullptr);
}

bool SoulListView::init(engine::Size size) {
    if (!DLayer::init() || !(m_table = SoulListTable::create(size))) return false;
    addChild(m_table);
    return true;
}

// The recruit result

bool RecruitSettleView::init() {
    if (!DLayerModal::init() || !addLayout("ui/ccb/warrior/warriorRecruitSettle")) return false;
    m_pDBtnView->getButton()->setCallback({this, &RecruitSettleView::viewCallback});
    m_pDBtnShare->getButton()->setCallback({this, &RecruitSettleView::shareCallback});
    if (models()->getShareModel()->getHideShare()) {
        m_pDBtnShare->setVisible(false);
        // Without the share button the other node moves to the middle of the two: at 200 and 440
        // it goes to 320.
        m_pNode1->setPositionX((m_pNode1->getPositionX() + m_pDBtnShare->getPositionX()) * 0.5f);
    }
    return true;
}

void RecruitSettleView::bind(LayoutBinder& layout) {
    m_showcase.bind(layout);
    layout.member("m_pDBtnShare", m_pDBtnShare);
    layout.member("m_pDBtnView", m_pDBtnView);
    layout.member("m_pNode1", m_pNode1);
    layout.menu("menuCallBack", &RecruitSettleView::menuCallBack);
}

void RecruitSettleView::onEnter() {
    DLayerModal::onEnter();
    game()->setNavigatorVisable(false);
    // Filled on each entry, not in setWarrior, because the view is kept and may come back with
    // another hero.
    m_showcase.show(m_hero);
}

void RecruitSettleView::onExit() {
    game()->setNavigatorVisable(true);
    // Closes the detail view opened by viewCallback, so that a kept result does not return with it
    // still on top.
    closeChildren();
    DLayerModal::onExit();
}

void RecruitSettleView::viewCallback() {
    if (!m_hero) return;
    WarriorInfoView* detail = WarriorInfoView::create(WarriorInfoView::kTypeCloseOnly);
    if (!detail) return;
    // Set before openChild, so the detail view has its hero by the time it is placed.
    detail->setWarrior(m_hero.get());
    openChild(detail, {.zOrder = 1});
}

void RecruitSettleView::shareCallback() {
    globalEvents()->postNotification(kShareMsg, engine::String::create(localText("ShareMessage")));
    // Sharing also closes the result, along the same path as the close button.
    menuCallBack();
}

void RecruitSettleView::menuCallBack() {
    if (m_delegate) return m_delegate->closeInfoView(kRecruitSettleView);
    removeFromParent();
}

// Once its detail view is closed; a hosted result closes through its host.
void RecruitSettleView::onBackKey() { menuCallBack(); }
