/*
 * Opens a line-up popup over a screen, hiding that screen only after the popup exists, so a
 * refused creation is logged and leaves the screen visible.
 */
#include "scenes/game/pvp/RivalLineUp.h"

#include "components/SubView.h"
#include "scenes/game/Game.h"
#include "scenes/game/formation/OtherFormationView.h"

void showRivalLineUp(engine::Node* screen, DPopupDelegate* host, otherFormation::FormationInfo* info) {
    OtherFormationView* view = OtherFormationView::create();
    if (!view) return logRefusedView(typeid(OtherFormationView));
    view->setPopupDelegate(host);
    view->setFormationInfo(info);
    screen->setVisible(false);
    game()->openPopup(view);
}
