/*
 * Sets up and swaps two stacked sets of boxes, equipment and pills. Binding fills the box
 * pointers, set-up then gives each box its type, tag and rights and records where the equipment
 * boxes rest, and a swap slides the front set aside while the other grows in its place. The front
 * flag ties these together: it picks the animation, the outgoing set and the stacking order.
 */
#include "scenes/game/formation/GearBoxes.h"

#include "components/gui/UIAnimate.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/action/Tween.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/user/UserModel.h"
#include "scenes/game/common/gui/AlchemyBox.h"
#include "scenes/game/common/gui/EquipBox.h"

namespace {

// Passed to playAtIndex as plain indices, so the order here has to match the order of the
// sequences in the animation.
enum Sequence { kEquipsShown, kPillsShown, kToPills, kToEquips };
constexpr float kStep = 0.1f, kMove = 0.3f, kIdle = 1, kSmall = 0.1f;
constexpr engine::Point kAway{300, 0};

}  // namespace

void GearBoxes::bind(LayoutBinder& layout) {
    for (unsigned i = 0; i < kBoxes; ++i) {
        layout.member(fmt::format("m_pEquipBox{}", i + 1), m_equips[i]);
        layout.member(fmt::format("m_pAlchemyBox{}", i + 1), m_pills[i]);
    }
    layout.member("m_pAnimateAlchemy", m_pAnimateAlchemy);
    layout.member("m_pEquipAlchemy", m_pEquipAlchemy);
}

// Needs the boxes at rest, because their current positions are stored as the homes that later
// swaps return to.
void GearBoxes::setUp(bool equipFront, bool operable) {
    m_equipFront = equipFront;
    m_operable = operable;
    for (unsigned i = 0; i < kBoxes; ++i) {
        EquipBox* equip = m_equips[i];
        equip->setShowCanEnhance(operable);
        equip->setShowDianjiTip(operable);
        equip->setUserLevel(operable ? player()->getUserLv() : configUInt("EQUIP_ADVANCE_LV"));
        // Types count from 1 while tags count from 0: the box at index 2 gets type 3 and tag 2.
        equip->setEquipType(equip::EquipType(i + 1));
        equip->getTouchMenu()->setTag(int(i));
        equip->getTouchMenu()->setEnabled(operable);
        equip->reset();
        m_homes[i] = equip->getPosition();
        equip->setVisible(equipFront);
        AlchemyBox* pill = m_pills[i];
        pill->setShowCanEnhance(operable);
        pill->setShowDianjiTip(operable);
        pill->setAlchemyType(alchemy::AlchemyType(i + 1));
        pill->getTouchEvent()->setTag(int(i));
        pill->getTouchEvent()->setEnabled(operable);
        pill->reset();
        pill->setVisible(!equipFront);
    }
    setZOrders(!equipFront);
    m_pAnimateAlchemy->playAtIndex(equipFront ? kEquipsShown : kPillsShown);
}

void GearBoxes::clear() {
    for (unsigned i = 0; i < kBoxes; ++i) {
        m_equips[i]->reset();
        m_pills[i]->reset();
    }
}

void GearBoxes::setZOrders(bool pillsFront) {
    for (unsigned i = 0; i < kBoxes; ++i) {
        m_pills[i]->setZOrder(pillsFront ? 1 : 0);
        m_equips[i]->setZOrder(pillsFront ? 0 : 1);
    }
}

void GearBoxes::swap(Observing& owner) {
    if (m_pAnimateAlchemy->isRunningAnimation()) return;
    m_pAnimateAlchemy->playAtIndex(m_equipFront ? kToPills : kToEquips);
    const bool wasEquipFront = m_equipFront;
    for (unsigned i = 0; i < kBoxes; ++i) {
        engine::Node* equip = m_equips[i];
        engine::Node* pill = m_pills[i];
        engine::Node* outgoing = wasEquipFront ? equip : pill;
        engine::Node* incoming = wasEquipFront ? pill : equip;
        // Read before the move starts, since the box is put back here once it has slid away.
        const engine::Point home = wasEquipFront ? m_homes[i] : outgoing->getPosition();
        // The boxes leave one after another: the first starts after 0.1 s, the fourth after 0.4 s
        // and is gone at 0.7 s, within the button's idle second.
        const float delay = kStep * float(i + 1);
        outgoing->setVisible(true);
        incoming->setVisible(true);
        incoming->setZOrder(0);
        outgoing->setZOrder(1);
        outgoing->stopAllActions();
        outgoing->runAction(engine::Sequence::create(
            {engine::DelayTime::create(delay), engine::MoveTo::create(kMove, home + kAway), engine::Hide::create(),
             engine::CallFunc::create({outgoing, [this, home, wasEquipFront](engine::Node* box) {
                                           // The box is already hidden here, so its jump back is
                                           // not seen. The stacking follows the captured flag,
                                           // because the member has been flipped by the time this
                                           // runs.
                                           box->setPosition(home);
                                           setZOrders(wasEquipFront);
                                       }})}));
        incoming->stopAllActions();
        incoming->setScale(kSmall);
        incoming->runAction(
            engine::Sequence::create({engine::DelayTime::create(delay), engine::ScaleTo::create(kMove, 1)}));
    }
    // Flipped at once, so isEquipFront names the incoming set while the boxes are still moving.
    m_equipFront = !m_equipFront;
    m_pEquipAlchemy->setEnabled(false);
    engine::MenuItem* button = m_pEquipAlchemy;
    owner.scheduleOnceOnServer({button, [button] { button->setEnabled(true); }}, kIdle);
}
