/*
 * Counts how many of a hero or soul stack the player has chosen, and draws the remainder on a
 * touchable head. A touch on DestinyWarriorHead leads to DestinyWarriorData::add, which may
 * refuse, ask first or count one more. The data then posts a notification, and the head watching
 * it redraws. The head keeps no count itself, so it stays hidden and ignores touches until setData
 * gives it data.
 */
#include "scenes/game/destiny/DestinyWarriors.h"

#include "armature/Armature.h"
#include "components/BaseTips.h"
#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/destiny/DestinyEvents.h"
#include "model/warrior/WarriorCurInfo.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/Holder.h"
#include "utils/Lang.h"

namespace {

const LayoutWidget<DestinyWarriorHead> kHead{"DestinyWarriorHead", "ui/ccb/destiny/destinyWarriorHead"};
const LayoutWidget<DestinyWarriorIcon> kIcon{"DestinyWarriorIcon", "ui/ccb/destiny/destinyWarriorIcon"};
const LayoutWidget<DestinyWarriorIconItem> kIconItem{"DestinyWarriorIconItem", "ui/ccb/destiny/destinyWarriorIconItem"};

// Seconds. A held head first repeats after 0.5, then after 0.18, 0.16 and so on, because repeat
// shortens the interval before scheduling the next call.
constexpr float kFirstRepeat = 0.5f, kStartInterval = 0.2f, kIntervalStep = 0.02f;
constexpr unsigned kAskAboveLevel = 1;

WarriorModel* heroes() { return models()->getWarriorModel(); }

}  // namespace

void showAnimation(engine::Node* holder, bool shown, const std::string& name, float scale) {
    if (!holder) return;
    // Emptying comes before the check of shown, so repeated calls never stack animations and a
    // call with false clears the old one.
    holder->removeAllChildren();
    if (!shown) return;
    if (engine::Node* animation = resources()->getUIAnimate(name)) {
        animation->setScale(scale);
        holder->addChild(animation);
    }
}

void DestinyWarriorData::initBase(const warrior::WarriorBaseInfo* base, unsigned wid) {
    // Set even without base info; avatar, grade and name then keep their defaults.
    m_id = wid;
    m_color = heroes()->getWarriorColorByWid(wid);
    if (!base) return;
    m_avatarId = base->getResId();
    m_grade = base->getColorGrade();
    m_name = base->getWarriorName();
}

// The count stays 0 here, so add does nothing until setCount is called.
DestinyWarriorData* DestinyWarriorData::create(const warrior::WarriorBaseInfo* base) {
    auto* data = engine::construct<DestinyWarriorData>();
    data->initBase(base, base ? base->getWarriorId() : 0);
    return data;
}

DestinyWarriorData* DestinyWarriorData::create(const warrior::WarriorCurInfo* hero) {
    auto* data = engine::construct<DestinyWarriorData>();
    data->initBase(hero->getBaseInfo(), hero->getWid());
    if (hero->getDressId() != 0) data->m_avatarId = hero->getDressId();
    data->m_count = 1;
    return data;
}

DestinyWarriorData* DestinyWarriorData::create(const warrior::SoulInfo* souls) {
    auto* data = engine::construct<DestinyWarriorData>();
    data->initBase(souls->getBaseInfo(), souls->getWid());
    data->m_isWarrior = false;
    data->m_count = souls->getNum();
    return data;
}

void DestinyWarriorData::setCount(unsigned count) {
    m_count = count;
    postNotification(kDestinyWarriorUpdate);
}

// Replaces the chosen number instead of adding to it: with a count of 5, fixAdd(2) leaves 3,
// whatever was chosen before.
void DestinyWarriorData::fixAdd(int added) {
    m_added = added;
    postNotification(kDestinyWarriorUpdate);
}

void DestinyWarriorData::add() {
    if (getRemain() < 1 || m_asking) return;
    if (m_isWarrior && WarriorModel::isFielded(m_id)) {
        return BaseTips::sharedTips()->alert(localText("DestinyEnrolledUnitError"));
    }
    const warrior::WarriorCurInfo* hero = m_isWarrior ? heroes()->getWarriorCurInfoByWID(m_id) : nullptr;
    // hero is null for souls and for a hero the model does not find; both are added without a
    // question. So is a hero of level 1, while level 2 brings up the box.
    if (!hero || hero->getWarriorLv() <= kAskAboveLevel) return addOne();
    // Held down, the head keeps adding: one question stands for all of them.
    m_asking = true;
    DMessageBox::showMessageBox(localText("DestinyAddWarrior"), {this, &DestinyWarriorData::confirmAdd});
}

void DestinyWarriorData::confirmAdd(MessageType answer, DMessageBox*) {
    // Cleared on cancel as well, since add refuses while it is set.
    m_asking = false;
    // What is left may have changed while the box was open.
    if (answer != kMessageTypeCancel && getRemain() >= 1) addOne();
}

void DestinyWarriorData::addOne() {
    ++m_added;
    postNotification(kDestinyWarriorAdd);
}

void DestinyWarriorHead::bind(LayoutBinder& layout) {
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pBorderHighLight", m_pBorderHighLight);
    layout.member("m_pBorder", m_pBorder);
    layout.member("m_pSoulMark", m_pSoulMark);
    layout.member("m_pWarriorMark", m_pWarriorMark);
    layout.member("m_pCount", m_pCount);
    layout.member("m_pName", m_pName);
}

void DestinyWarriorHead::setData(DestinyWarriorData* data) {
    if (data == m_data.get()) return;
    m_data.watch(data, kDestinyWarriorUpdate, &DestinyWarriorHead::updateView);
    m_data.alsoWatch(kDestinyWarriorAdd, &DestinyWarriorHead::updateView);
}

void DestinyWarriorHead::updateView() {
    setVisible(m_data.get() != nullptr);
    if (!m_data) return;
    m_pGrade->setColor(m_data->getColor());
    fillHolder(m_pContainer, resources()->getWarriorIcon40PForFormation(m_data->getAvatarId()));
    // Grade 3 gets the highlighted border, grade 2 the plain one; exactly one of the two is
    // visible.
    const bool bright = m_data->getGrade() > warrior::WarriorGrade(2);
    m_pBorderHighLight->setVisible(bright);
    m_pBorder->setVisible(!bright);
    m_pSoulMark->setVisible(!m_data->getIsWarrior());
    m_pWarriorMark->setVisible(m_data->getIsWarrior());
    m_pName->setString(m_data->getName());
    m_pCount->setString(fmt::format("{}", m_data->getRemain()));
}

bool DestinyWarriorHead::dTouchBegan(engine::Touch* touch, bool* stop) {
    if (!m_data || !isVisible() || !worldBoundingBox().containsPoint(touch->getLocation())) return false;
    m_interval = kStartInterval;
    m_held = true;
    // Drops a repeat left from an earlier touch, so the new hold starts with the full delay.
    // Nothing is added yet: a quick tap gets its one from dTouchEnded.
    unschedule(engine::MethodId(&DestinyWarriorHead::repeat));
    schedule({this, &DestinyWarriorHead::repeat}, m_interval, engine::Scheduler::kForever, kFirstRepeat);
    if (stop) *stop = true;
    return true;
}

// Each repeat comes a little sooner than the last, until it comes every frame.
void DestinyWarriorHead::repeat(float) {
    // At 0 the callback already runs every frame and is left alone. Before that it is taken off
    // and scheduled again, so that the shorter interval applies.
    if (m_interval > 0) {
        m_interval = std::max(0.f, m_interval - kIntervalStep);
        unschedule(engine::MethodId(&DestinyWarriorHead::repeat));
        schedule({this, &DestinyWarriorHead::repeat}, m_interval);
    }
    if (m_data) m_data->add();
}

void DestinyWarriorHead::dTouchEnded(engine::Touch*) {
    // Release tries to add one even after repeats, so a hold that repeated three times makes four
    // attempts. Without m_held, an end with no accepted start would add too.
    if (!m_held) return;
    m_held = false;
    unschedule(engine::MethodId(&DestinyWarriorHead::repeat));
    if (m_data) m_data->add();
}

// Skips the final add of dTouchEnded; what the repeats added stays chosen.
void DestinyWarriorHead::dTouchCancelled(engine::Touch*) {
    m_held = false;
    unschedule(engine::MethodId(&DestinyWarriorHead::repeat));
}

void DestinyWarriorIcon::bind(LayoutBinder& layout) {
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pMenuItem", m_pMenuItem);
    layout.member("m_pHighLight", m_pHighLight);
    layout.member("m_pFullEffect", m_pFullEffect);
    layout.member("m_pName", m_pName);
}

void DestinyWarriorIconItem::bind(LayoutBinder& layout) {
    layout.member("m_pCount", m_pCount);
    layout.member("m_pCanBeCollected", m_pCanBeCollected);
    layout.member("m_pIcon", m_pIcon);
}

void DestinyWarriorIconItem::setCanBeCollected(bool can) {
    m_pCanBeCollected->setVisible(can);
    showAnimation(m_pCanBeCollected, can, "collect");
}
