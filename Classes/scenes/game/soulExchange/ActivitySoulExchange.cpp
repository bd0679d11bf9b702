/*
 * Fills a small panel from the activity model's soul point info: the points held, a gain for each
 * draw type, and one or two recommended heroes. Entering the stage asks the server for fresh data
 * and then subscribes to two model events. One event only shows or hides the panel, the other also
 * redraws it. The draw type gains are written once, in init.
 */
#include "scenes/game/soulExchange/ActivitySoulExchange.h"

#include "components/ResourceManager.h"
#include "components/gui/UIAnimate.h"
#include "engine/base/Boxed.h"
#include "engine/widget/Label.h"
#include "model/DataManager.h"
#include "model/activity/ActivityEvents.h"
#include "model/activity/ActivityModel.h"
#include "model/drop/Drop.h"
#include "model/warrior/WarriorCurInfo.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/gui/AwardItemSmall.h"

namespace {

ActivityModel* activities() { return models()->getActivityModel(); }

// The head's own caption would shrink with it; the name shows beside it instead.
void showSoul(AwardItemSmall* icon, engine::Label* name, unsigned wid) {
    // The name is copied from the caption that the icon fills in for this one-soul drop, so
    // updateView has to run before the caption is read.
    icon->updateView(drop::Drop::create(warrior::SoulInfo::create(wid, 1)));
    icon->getItemName()->setVisible(false);
    name->setString(icon->getItemName()->getString());
}

}  // namespace

void ActivitySoulExchange::preloadPictures() {
    const activity::SoulPointInfo* state = activities()->getSoulPointInfo();
    // A closed activity keeps the panel hidden, so there are no heads worth decoding.
    if (!state->isOpen()) return;
    for (unsigned wid : state->getWarriorID()) {
        resources()->preload(&ResourceManager::getWarriorIcon50P, wid);
        resources()->preload(&ResourceManager::getWarriorIconForAward, wid);
    }
}

bool ActivitySoulExchange::init() {
    if (!DLayer::init() || !addLayout(kLayout)) return false;
    const activity::SoulPointInfo* state = activities()->getSoulPointInfo();
    for (unsigned i = 0; i < kDrawTypes; ++i)
        m_pBMFSoul[i]->setString(std::to_string(state->getSoulPointFromCardAtIndex(int(i))));
    // Stays hidden until updateVisible finds the activity open.
    setVisible(false);
    return true;
}

void ActivitySoulExchange::bind(LayoutBinder& layout) {
    layout.member("m_pBMFPoint", m_pBMFPoint);
    layout.members("m_pBMFSoul{}", m_pBMFSoul, 0);
    layout.members("m_pNode{}", m_pNode, 0);
    layout.member("m_pNode0Container0", m_pNode0Container0);
    layout.members("m_pNode1Container{}", m_pNode1Container, 0);
    layout.member("m_pNode0Name0", m_pNode0Name0);
    layout.members("m_pNode1Name{}", m_pNode1Name, 0);
    layout.member("m_pBtnEnter", m_pBtnEnter);
    layout.member("m_pAnimationSoulPoint", m_pAnimationSoulPoint);
    layout.menu("callBackEnter", &ActivitySoulExchange::callBackEnter);
}

void ActivitySoulExchange::onEnter() {
    activities()->syncFromServer();
    observe(activities(), kActivitySoulExchangeRefresh, &ActivitySoulExchange::updateView, Refresh::now);
    observe(activities(), kActivityRefreshCpp, &ActivitySoulExchange::updateVisible, Refresh::now);
    DLayer::onEnter();
}

void ActivitySoulExchange::updateVisible() { setVisible(activities()->getSoulPointInfo()->isOpen()); }

void ActivitySoulExchange::updateView() {
    // Visibility is settled first, so a closed activity leaves the labels, heroes and animation
    // untouched.
    updateVisible();
    if (!isVisible()) return;
    activity::SoulPointInfo* state = activities()->getSoulPointInfo();
    m_pBMFPoint->setString(std::to_string(state->getSoulPoint()));
    const std::vector<unsigned>& recommended = state->getWarriorID();
    // Node 0 is laid out for one hero and node 1 for two. With no hero, or with three or more,
    // both stay hidden and no head is drawn.
    m_pNode[0]->setVisible(recommended.size() == 1);
    m_pNode[1]->setVisible(recommended.size() == 2);
    if (recommended.size() == 1) showSoul(m_pNode0Container0, m_pNode0Name0, recommended[0]);
    if (recommended.size() == 2) {
        for (unsigned i = 0; i < 2; ++i) {
            m_pNode1Container[i]->setIconType(kIconTypeCircle);
            showSoul(m_pNode1Container[i], m_pNode1Name[i], recommended[i]);
        }
    }
    // Each gain rises once.
    if (state->getSoulPointAdded() > 0) {
        m_pAnimationSoulPoint->playAtIndex(0);
        // The gain lives in the model, not in this panel. Without this reset the next refresh, or
        // the next entry, would play the same gain again.
        state->setSoulPointAdded(0);
    }
}

void ActivitySoulExchange::callBackEnter() {
    game()->NavigateTo(navigation::kNavActivity, true, engine::Integer::create(ActivityTypeSoulExchange));
}
