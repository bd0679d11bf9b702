#include "scenes/game/stars/OtherStarsFormation.h"

#include "components/DPopup.h"
#include "components/gui/UIAnimate.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/otherformation/FormationInfo.h"
#include "model/stars/StarsEvents.h"
#include "model/stars/StarsModel.h"
#include "scenes/game/stars/StarLook.h"
#include "scenes/game/stars/StarsBox.h"

using namespace stars;

namespace {

constexpr float kSwitchSeconds = 1.0f;

}  // namespace

bool OtherStarsFormation::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/constellation/otherStarsView")) return false;
    for (unsigned k = 1; k <= kSlots; ++k) m_boxes[k - 1]->setTag(int(k));
    m_pEquipAlchemy->setCallback({this, &OtherStarsFormation::equipAlchemyCallBack});
    m_pAnimateAlchemy->playByIndex(1, 0, 0, true);
    return true;
}

void OtherStarsFormation::bind(LayoutBinder& layout) {
    layout.members("m_pStar{}", m_boxes, 1);
    layout.members("m_pProp{}", m_props, 1);
    layout.member("m_pWarriorListContainer", m_pWarriorListContainer);
    layout.member("m_pWarriorInfoContainer", m_pWarriorInfoContainer);
    layout.member("m_pGetExp", m_pGetExp);
    layout.member("m_pImage1", m_pImage1);
    layout.member("m_pImage2", m_pImage2);
    layout.member("m_pBgFront", m_pBgFront);
    layout.member("m_pBgBack", m_pBgBack);
    layout.member("m_pAnimateAlchemy", m_pAnimateAlchemy);
    layout.member("m_pEquipAlchemy", m_pEquipAlchemy);
    layout.menu("closeCallBack", &OtherStarsFormation::closeCallBack);
}

void OtherStarsFormation::onEnter() {
    DLayer::onEnter();
    m_pAnimateAlchemy->playByIndex(1, 0, 0, true);
}

void OtherStarsFormation::setFormationInfo(otherFormation::FormationInfo* snapshot) { m_snapshot = snapshot; }

void OtherStarsFormation::upDataBox() {
    for (unsigned k = 1; k <= kSlots; ++k) {
        StarsBox* box = m_boxes[k - 1];
        box->isOpen(true);
        box->getCanImg()->setVisible(false);
        const unsigned position = unsigned(box->getTag()) + (m_side == kStarFront ? 100 : 200);
        StarCurInfo* star = m_snapshot ? m_snapshot->findStarByPos(position) : nullptr;
        // An empty slot lets go of the star that it showed, which a level change would bring back.
        box->setData(star);
    }
    upData();
}

void OtherStarsFormation::upData() {
    static constexpr StarPropType kShown[kStatLabels] = {
        kStarPropAttack, kStarPropAttack100, kStarPropDefence,      kStarPropDefence100,     kStarPropHp,
        kStarPropHp100,  kStarPropUprising,  kStarPropSkillThrough, kStarPropCriticalDamage, kStarPropAddHp,
    };
    for (unsigned i = 0; i < kStatLabels; ++i)
        m_props[i]->setString(sumPropText(kShown[i], m_snapshot ? m_snapshot->getPropByPType(m_side, kShown[i]) : 0));
    m_pImage1->setVisible(m_side == kStarFront);
    m_pBgFront->setVisible(m_side == kStarFront);
    m_pImage2->setVisible(m_side == kStarBack);
    m_pBgBack->setVisible(m_side == kStarBack);
}

void OtherStarsFormation::equipAlchemyCallBack() {
    if (m_pAnimateAlchemy->isRunningAnimation()) return;
    changeType();
    scheduleOnceOnServer({this, &OtherStarsFormation::finishAnimateCallBack}, kSwitchSeconds);
    m_pEquipAlchemy->setEnabled(false);
    upDataBox();
}

void OtherStarsFormation::finishAnimateCallBack(float) { m_pEquipAlchemy->setEnabled(true); }

void OtherStarsFormation::changeType() {
    m_pAnimateAlchemy->playByIndex(m_side == kStarFront ? 3 : 2, -1, -1, false);
    m_side = m_side == kStarFront ? kStarBack : kStarFront;
    StarsModel* model = models()->getStarsModel();
    model->curPType = m_side;
    model->postNotification(kStarDataChangeType);
}

void OtherStarsFormation::closeCallBack() {
    RefPtr<OtherStarsFormation> self = this;
    removeAllChildren();
    removeFromParent();
    if (m_owner) m_owner->closePopup();
}
