/*
 * Loads the layout of a page of heroes, wires its places to touchSlot, and on a refresh redraws
 * them and shows either the list or the note. The page holds the shared list only until onExit.
 */
#include "scenes/game/formation/ChangeHeroesPage.h"

#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/formation/ChangeFormationList.h"
#include "scenes/game/formation/ChangeFormationSlot.h"

bool ChangeHeroesPage::initPage(const std::string& layout) {
    if (!DLayer::init() || !addLayout(layout)) return false;
    for (unsigned i = 0; i < slotCount(); ++i) {
        // setIndex draws the place at once through its bound nodes, so the layout must be loaded
        // by now.
        slotAt(i)->setIndex(i);
        slotAt(i)->setOnTouch({this, &ChangeFormationPage::touchSlot});
    }
    return true;
}

void ChangeHeroesPage::bindPage(LayoutBinder& layout, const std::string& listContainer) {
    layout.member(listContainer, m_pListContainer);
    layout.member("m_pNoneWarrior", m_pNoneWarrior);
    layout.member("m_pLotteryButton", m_pLotteryButton);
    layout.menu("navToLottery", &ChangeHeroesPage::navToLottery);
}

void ChangeHeroesPage::onExit() {
    // This detaches the list from whatever parent it has at that moment, so it must run before the
    // next page takes the list.
    setChangeFormationListView(nullptr);
    DLayer::onExit();
}

void ChangeHeroesPage::updateView() {
    for (unsigned i = 0; i < slotCount(); ++i) slotAt(i)->updateView();
    const bool free = models()->getWarriorModel()->isHasWarriorsUnBattle();
    m_pNoneWarrior->setVisible(!free);
    if (!m_list) return;
    m_list->setVisible(free);
    // A hidden list is not rebuilt.
    if (free) m_list->updateWarriorList();
}

bool ChangeHeroesPage::isManned(unsigned index) const { return slotAt(index)->isHaveWarrior(); }

void ChangeHeroesPage::navToLottery() { game()->NavigateTo(navigation::kNavLottery); }
