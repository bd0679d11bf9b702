/*
 * Binds and wires the buttons shared by the award popups. `connect` uses the bound members
 * directly, so it must run after the layout has been read.
 */
#include "scenes/game/common/AwardPopupButtons.h"

#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/share/ShareEvents.h"
#include "model/share/ShareModel.h"
#include "utils/Lang.h"

void AwardPopupButtons::bind(LayoutBinder& layout) {
    layout.member("m_pButton", m_pButton);
    layout.member("m_pDBtnShare", m_pDBtnShare);
    layout.member("m_pNode1", m_pNode1);
}

void AwardPopupButtons::connect(DPopup* popup) {
    m_pButton->getButton()->setCallback({popup, [popup] { popup->closePopup(); }});
    m_pDBtnShare->getButton()->setCallback({popup, [popup] { shareAward(popup); }});
    if (!models()->getShareModel()->getHideShare()) return;
    m_pDBtnShare->setVisible(false);
    // Moves the node to the midpoint between itself and the hidden share button: x of 200 and 440
    // gives 320.
    m_pNode1->setPositionX((m_pNode1->getPositionX() + m_pDBtnShare->getPositionX()) / 2);
}

void shareAward(DPopup* popup) {
    globalEvents()->postNotification(kShareMsg, engine::String::create(localText("ShareMessage")));
    popup->closePopup();
}
