/*
 * Gives the tower pages their common start: initPage fetches the model before building the layout,
 * and onEnter subscribes to climb updates and draws at once.
 */
#include "model/DataManager.h"
#include "model/tower/TowerEvents.h"
#include "model/tower/TowerModel.h"
#include "scenes/game/tower/TowerDelegate.h"

bool TowerPage::initPage(const std::string& layout) {
    m_model = models()->getTowerModel();
    return DLayer::init() && addLayout(layout);
}

void TowerPage::onEnter() {
    DLayer::onEnter();
    observe(m_model, kUpdateTowerInfo, &TowerPage::NotificationUpdate, Refresh::now);
}

tower::TowerInfo* TowerPage::climb() const { return m_model->getTowerInfo(); }
