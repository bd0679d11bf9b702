#include "scenes/game/stars/StarsView.h"

#include <fmt/format.h>

#include "armature/Animation.h"
#include "armature/Armature.h"
#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "components/gui/UIAnimate.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/formation/FormationDelegate.h"
#include "model/stars/StarsEvents.h"
#include "model/stars/StarsModel.h"
#include "model/user/UserModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/stars/StarLook.h"
#include "scenes/game/stars/StarsBox.h"
#include "scenes/game/stars/StarsEnhance.h"
#include "scenes/game/stars/StarsInfoView.h"
#include "utils/Lang.h"

using namespace stars;

namespace {

StarsModel* model() { return models()->getStarsModel(); }

constexpr float kSwitchSeconds = 1.0f;

}  // namespace

bool StarsView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/constellation/starsView")) return false;
    for (unsigned k = 1; k <= kSlots; ++k) {
        m_boxes[k - 1]->setTag(int(k));
        m_touches[k - 1]->setTag(int(k));
        m_touches[k - 1]->setCallback({this, &StarsView::starBoxCallback});
    }
    m_install = resources()->getUIAnimate("constellation_install", sp::BATCHNODE_ZORDER);
    m_pEquipAlchemy->setCallback({this, &StarsView::equipAlchemyCallBack});
    m_pAnimateAlchemy->playByIndex(1, 0, 0, true);
    m_pEffect->setVisible(false);
    return true;
}

void StarsView::bind(LayoutBinder& layout) {
    layout.members("m_pStar{}", m_boxes, 1);
    layout.members("m_pTouch{}", m_touches, 1);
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
    layout.member("m_pEffect", m_pEffect);
}

// Every entry shows the front.
void StarsView::onEnter() {
    DLayer::onEnter();
    m_pAnimateAlchemy->playByIndex(1, 0, 0, true);
    model()->curPType = kStarFront;
    model()->postNotification(kStarDataChangeType);
    observe(model(), kStarUserUpdate, &StarsView::upDataBox);
    observe(model(), kStarDataChangeType, &StarsView::upDataBox);
    observe(model(), kStarDataUpdate, &StarsView::upDataBox);
    model()->starGetStarUser();
}

unsigned StarsView::boxPosition(unsigned slot) const { return slot + (m_side == kStarFront ? 100 : 200); }

void StarsView::upDataBox() {
    m_side = model()->curPType;
    const unsigned level = player()->getUserLv();
    for (unsigned k = 1; k <= kSlots; ++k) {
        StarsBox* box = m_boxes[k - 1];
        const unsigned unlock = model()->starBoxIsUnLock(k, m_side);
        const bool open = level >= unlock;
        box->isOpen(open);
        m_touches[k - 1]->setEnabled(open);
        if (!open) {
            box->setLockLv(unlock);
            continue;
        }
        StarCurInfo* star = model()->findStarByPos(boxPosition(unsigned(box->getTag())));
        if (star && star != box->getData() && model()->getStarIsChange() && m_install) {
            m_install->removeFromParent();
            box->addChild(m_install, 1);
            m_install->getAnimation()->playByIndex(0, -1, -1, true);
        }
        box->setData(star);
    }
    m_pGetExp->setString(fmt::format("{}", model()->getLeftPower(m_side)));
    if (model()->getStarIsChange()) {
        m_pEffect->setVisible(true);
        m_pEffect->playByIndex(0, -1, -1, true);
        model()->setStarIsChange(false);
    }
    upData();
}

void StarsView::upData() {
    static constexpr StarPropType kShown[kStatLabels] = {
        kStarPropAttack, kStarPropAttack100, kStarPropDefence,      kStarPropDefence100,     kStarPropHp,
        kStarPropHp100,  kStarPropUprising,  kStarPropSkillThrough, kStarPropCriticalDamage, kStarPropAddHp,
    };
    for (unsigned i = 0; i < kStatLabels; ++i)
        m_props[i]->setString(sumPropText(kShown[i], model()->getPropByPType(m_side, kShown[i])));
    m_pImage1->setVisible(m_side == kStarFront);
    m_pBgFront->setVisible(m_side == kStarFront);
    m_pImage2->setVisible(m_side == kStarBack);
    m_pBgBack->setVisible(m_side == kStarBack);
}

void StarsView::starBoxCallback(engine::MenuItem* sender) {
    m_tapped = int(boxPosition(unsigned(sender->getTag())));
    if (StarCurInfo* star = model()->findStarByPos(unsigned(m_tapped))) return showInfoView(kStarsInfo, star, nullptr);
    if (model()->getLeftPower(m_side) < kLeastPowerToInlay) return tips()->error(localText("StarNeedError"));
    openStarsSeleteView(0);
}

void StarsView::openStarsSeleteView(unsigned need) {
    if (m_delegate) m_delegate->showStarsSelectView(m_side, int(need), this);
}

void StarsView::equipAlchemyCallBack() {
    if (m_pAnimateAlchemy->isRunningAnimation()) return;
    changeType();
    scheduleOnceOnServer({this, &StarsView::finishAnimateCallBack}, kSwitchSeconds);
    m_pEquipAlchemy->setEnabled(false);
    upData();
}

void StarsView::finishAnimateCallBack(float) { m_pEquipAlchemy->setEnabled(true); }

void StarsView::changeType() {
    if (m_side == kStarFront) {
        m_pAnimateAlchemy->playByIndex(3, -1, -1, false);
        m_side = kStarBack;
    } else {
        m_pAnimateAlchemy->playByIndex(2, -1, -1, false);
        m_side = kStarFront;
    }
    model()->curPType = m_side;
    model()->postNotification(kStarDataChangeType);
}

void StarsView::selectedStar(StarCurInfo* star) {
    if (star && m_tapped > 0) model()->StarInlayInlay(star, unsigned(m_tapped));
}

void StarsView::showInfoView(StarsViewType type, StarCurInfo* star, engine::Object* sender) {
    StarsDelegate::showInfoView(type, star, sender);
    if (!star) return;
    if (type == kStarsInfo) {
        if (!m_info) {
            m_info = StarsInfoView::create();
            if (!m_info) return;
            m_info->setDelegate(this);
        }
        m_info->setData(star);
        game()->openPopup(m_info);
    } else if (type == kStarsEnhance) {
        if (!m_enhance && !(m_enhance = StarsEnhance::create())) return;
        m_enhance->setData(star);
        game()->openPopup(m_enhance);
    } else if (type == kStarsSelete) {
        openStarsSeleteView(star->getBaseInfo() ? star->getBaseInfo()->getNeed() : 0);
    }
}
