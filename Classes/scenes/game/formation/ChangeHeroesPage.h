#pragma once

#include <string>

#include "scenes/game/formation/ChangeFormationPage.h"

class ChangeFormationSlot;
class DButton;

// The hero and engineer pages: numbered places that take heroes of the shared list, the list under them or a note
// that no hero is free, and the way to the lottery for more. A page keeps its places in an array of its own kind.
class ChangeHeroesPage : public ChangeFormationPage {
public:
    void onExit() override;
    void updateView() override;

protected:
    // Reads the page's layout and numbers its places.
    bool initPage(const std::string& layout);
    // The list's holder, the note and the lottery button.
    void bindPage(LayoutBinder& layout, const std::string& listContainer);
    virtual ChangeFormationSlot* slotAt(unsigned index) const = 0;
    virtual unsigned slotCount() const = 0;
    bool isManned(unsigned index) const override;
    engine::Node* listContainer() const override { return m_pListContainer; }

private:
    void navToLottery();

    RefPtr<engine::Node> m_pListContainer, m_pNoneWarrior;
    RefPtr<DButton> m_pLotteryButton;
};
